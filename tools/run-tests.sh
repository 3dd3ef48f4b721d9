#!/usr/bin/env bash
# Builds and runs every test: the normal build with warnings as errors, then the sanitizer build
# (address, undefined), and prints the benchmark figures.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

if [ -x build-ci/bench/eibench ]; then
  build-ci/bench/eibench --benchmark_min_time=0.2
fi
if [ -x build-ci/bench/explorebench ]; then
  build-ci/bench/explorebench --benchmark_min_time=0.2
fi
if [ -x build-ci/bench/eisheetbench ]; then
  QT_QPA_PLATFORM=offscreen build-ci/bench/eisheetbench
fi
if [ -x build-ci/bench/explorerwindowbench ]; then
  QT_QPA_PLATFORM=offscreen build-ci/bench/explorerwindowbench
fi
if [ -x build-ci/bench/archivebench ]; then
  build-ci/bench/archivebench
fi
