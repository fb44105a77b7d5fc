#!/usr/bin/env bash
# The package command: installs what is missing, builds, and makes the Debian
# package build/sorbane_<version>_<arch>.deb (or in $BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$@"
cd "$build_dir"
cpack --config CPackConfig.cmake
ls "$build_dir"/sorbane_*.deb
