#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR), with any extra
# CMake arguments given on the command line.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@"
# Two cores: keep one build at a time and two jobs at most.
cmake --build "$build_dir" -j 2
