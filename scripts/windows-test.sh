#!/usr/bin/env bash
# The Windows checks: cross-builds (scripts/windows.sh), then runs under Wine,
# in a Wine prefix of its own made for this run, the engine and settings test
# suites and the setup program's silent install and uninstall. Exits non-zero
# on any failure. Prints how long the build and the tests took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${WINDOWS_BUILD_DIR:-$root/build-windows}

start=$SECONDS
WINDOWS_BUILD_DIR=$build_dir "$root/scripts/windows.sh" "$@"
build_seconds=$((SECONDS - start))

work=$(mktemp -d "${TMPDIR:-/tmp}/sorbane-wine-XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# No Mono or Gecko installers: the tests need neither, and offline they wait.
export WINEDLLOVERRIDES="mscoree,mshtml="
# shellcheck disable=SC2317 # called by the trap
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start=$SECONDS
wineboot -i >/dev/null 2>&1
wineserver -w
status=0
ctest --test-dir "$build_dir" --output-on-failure || status=$?
test_seconds=$((SECONDS - start))

echo "Windows build: ${build_seconds} s; tests under Wine (prefix included): ${test_seconds} s"
exit $status
