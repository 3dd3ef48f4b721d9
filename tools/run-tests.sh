#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the sanitizer build
# (address, undefined), and prints the benchmark figures.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x build/bench/eibench ]; then
  build/bench/eibench --benchmark_min_time=0.2
fi
if [ -x build/bench/eisheetbench ]; then
  QT_QPA_PLATFORM=offscreen build/bench/eisheetbench
fi
