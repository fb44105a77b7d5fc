#!/usr/bin/env bash
# Another client resizes the main window to 32 000 x 32 000 pixels on an X
# server without a window manager, where nothing but the program itself
# enforces its size limit: the window goes back within the screen's
# 1600 x 1200 pixels, and the close saves a frame within them.
# Run under tests/support/x_session.sh (no window manager). Argument: the program.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

"$program" 2>"$work/program.log" &
pid=$!
id=
for _ in $(seq 400); do
  id=$(xdotool search --onlyvisible --name '^Sorbane V3\.10$' 2>/dev/null | head -1) || true
  [[ -n $id ]] && break
  sleep 0.05
done
[[ -n $id ]] || { echo "FAIL: the window was not shown" >&2; exit 1; }

size() { xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }

xdotool windowsize "$id" 32000 32000
# Seen by the server first, then taken back by the program.
within=0
for _ in $(seq 400); do
  read -r width height < <(size)
  if ((width <= 1600 && height <= 1200)); then
    within=1
    break
  fi
  sleep 0.05
done
((within)) || { echo "FAIL: the window stays at ${width}x$height" >&2; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
((status == 0)) || { echo "FAIL: the program ended with status $status" >&2; exit 1; }
norm_pos=$(tr -d '\r' <SorbaneV310.ini | sed -n 's/^NormPos=//p')
IFS=, read -r left top right bottom <<<"$norm_pos"
if ((right - left > 1600 || bottom - top > 1200)); then
  echo "FAIL: saved NormPos=$norm_pos" >&2
  exit 1
fi
echo "PASS: ${width}x$height, NormPos=$norm_pos"
