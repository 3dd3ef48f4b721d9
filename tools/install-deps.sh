#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (sudo when not root).
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl1-mesa-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
  libqt6sql6 libqt6sql6-sqlite libqt6sql6-psql postgresql-15
  python3 clang-format git
  fonts-noto-cjk fonts-arphic-ukai fonts-liberation
  cups cups-bsd printer-driver-cups-pdf poppler-utils libcups2-dev
  xvfb xauth openbox x11-utils
  desktop-file-utils appstream shared-mime-info man-db groff-base dpkg-dev
)
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
