#!/usr/bin/env bash
# Under a window manager, a right-click on the main window's background at
# client point (420, 305), then the key S, opens a window whose title holds
# "Statistiques". Run inside tests/support/x_session.sh --wm.
# Argument: the program.
set -euo pipefail
program=$1

dir=$(mktemp -d)
cd "$dir"  # the settings file goes to the current folder
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT

# Polls a command for up to ten seconds; prints its output once it succeeds.
poll() {
  local out
  for _ in $(seq 100); do
    if out=$("$@" 2>/dev/null) && [[ -n $out ]]; then
      echo "$out"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

main=$(poll xdotool search --onlyvisible --name '^Sorbane V3\.10$' | head -n 1) ||
  { echo "FAIL: the main window never showed" >&2; exit 1; }
# The window manager has framed the window once it names its frame extents.
poll xprop -id "$main" _NET_FRAME_EXTENTS | grep -q '=' ||
  { echo "FAIL: openbox never framed the main window" >&2; exit 1; }

windows() { xdotool search --onlyvisible --class sorbane | wc -l; }
before=$(windows)
xdotool mousemove --window "$main" 420 305 click 3
# The menu is a window of its own.
for _ in $(seq 100); do
  (($(windows) > before)) && break
  sleep 0.1
done
(($(windows) > before)) || { echo "FAIL: no menu opened" >&2; exit 1; }
xdotool key s

stats=$(poll xdotool search --onlyvisible --name 'Statistiques' | head -n 1) ||
  { echo "FAIL: no window titled Statistiques opened" >&2; exit 1; }
title=$(xprop -id "$stats" _NET_WM_NAME)
echo "$title"
[[ $title == *Statistiques* ]] || { echo "FAIL: title $title" >&2; exit 1; }
