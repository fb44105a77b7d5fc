#!/usr/bin/env bash
# The Windows command: installs what is missing, compiles the help document on
# this machine, and cross-builds the Windows program, its tests and its setup
# program in build-windows/ (or $WINDOWS_BUILD_DIR) with MinGW-w64. Extra
# arguments go to the cross-build's CMake configuration.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${WINDOWS_BUILD_DIR:-$root/build-windows}

# The cross-compiler, NSIS for the setup program, Wine to run the tests,
# GoogleTest's sources, what the help document needs on this machine,
# rsvg-convert and ImageMagick for the program's icons, and python3 for the
# setup test.
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix nsis wine wine64 googletest
  g++ fp-utils librsvg2-bin imagemagick python3)
bash "$root/scripts/install-packages.sh" "${packages[@]}"

# The help document, compiled by chmcmd from a build for this machine without
# the Qt program: the same sorbane.chm as the Linux build's.
cmake -S "$root" -B "$build_dir/help-host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSORBANE_UI=OFF -DSORBANE_TESTS=OFF -DSORBANE_BENCH=OFF
cmake --build "$build_dir/help-host" -j 2 --target sorbane_help

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DSORBANE_HELP_DOCUMENT="$build_dir/help-host/sorbane.chm" "$@"
cmake --build "$build_dir" -j 2
