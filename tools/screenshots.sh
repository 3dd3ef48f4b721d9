#!/usr/bin/env bash
# Screenshots of both sheets in a real window under Xvfb, into
# BUILD/screenshots: form1.png, form1_computed.png, form2.png,
# form2_computed.png.
#
#   tools/screenshots.sh [BUILD]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out="$build/screenshots"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
  env QT_QPA_PLATFORM=xcb "$build/tests/ui/eisheet_screenshots" "$out"
ls -l "$out"
