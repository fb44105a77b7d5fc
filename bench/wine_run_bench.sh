#!/usr/bin/env bash
# Runs the Windows program's run benchmark under Wine, on an X server of its
# own with openbox, in a Wine prefix of its own (made on that server, so that
# Wine's desktop belongs to it):
#
#   bash bench/wine_run_bench.sh build-windows/bench/windows/win32_run_bench.exe
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$(realpath "$1")
work=$(mktemp -d)
trap 'WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
cd "$work"
bash "$root/tests/support/x_session.sh" --wm -- \
  bash -c 'wine wineboot -i >/dev/null 2>&1 && wine "$1"' bench "$bench" | tr -d '\r'
