#!/usr/bin/env bash
# Counts the X requests that wait for the server's answer while the program
# places its main window and while the window manager moves it: a drag over a
# remote X link (ssh -X) stalls for one network round trip per such wait.
# The program talks to the server through xtrace, which logs every request and
# reply; the figures cover the whole program, Qt included.
#
#   bash tests/support/x_session.sh --wm -- bash bench/x11_round_trips.sh build/sorbane [MOVES]
#
# Prints, for the start (first request to the placed frame) and per move
# (mean over MOVES moves by the window manager, wmctrl -e):
#   replies      requests answered by the server
#   round trips  times the program waited: a run of replies after requests,
#                however many requests went out together
set -euo pipefail
program=$(realpath "${1:-build/sorbane}")
moves=${2:-10}
for tool in xtrace xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[[ -n ${DISPLAY:-} ]] || { echo "run inside tests/support/x_session.sh --wm" >&2; exit 2; }

work=$(mktemp -d)
tracer=
cleanup() {
  [[ -n $tracer ]] && kill "$tracer" 2>/dev/null || true
  [[ -n ${KEEP_LOG:-} ]] && cp "$log" "$KEEP_LOG"
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# xtrace serves a display of its own: the first free number from 100 on.
log=$work/trace.log
for n in $(seq 100 199); do
  [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
  xtrace -n -d "$DISPLAY" -D ":$n" -o "$log" -- "$program" >/dev/null 2>&1 &
  tracer=$!
  for _ in $(seq 100); do
    [[ -s $log ]] && break
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.05
  done
  [[ -s $log ]] && break
  tracer=
done
[[ -n $tracer ]] || { echo "xtrace could not serve a display" >&2; exit 1; }

frame_of() {
  local info ext l r t b
  info=$(xwininfo -id "$1")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $ext ]] || { echo unframed; return; }
  IFS=, read -r l r t b <<<"$ext"
  awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { printf "%d,%d %dx%d\n", x - l, y - t, w + l + r, h + t + b }' <<<"$info"
}

# Waits for the frame to read $2, then for the log to stay still for a second.
settle() {
  local size
  for _ in $(seq 600); do
    [[ $(frame_of "$1") == "$2" ]] && break
    sleep 0.05
  done
  [[ $(frame_of "$1") == "$2" ]] || { echo "the frame never reached $2" >&2; exit 1; }
  size=-1
  while [[ $(stat -c %s "$log") != "$size" ]]; do
    size=$(stat -c %s "$log")
    sleep 1
  done
}

# Replies and round trips in the log from line $1 on.
count() {
  tail -n "+$1" "$log" | awk '
    /^[0-9]+:<:[0-9a-f]+:/ { sent = 1 }
    /Reply to / { replies++; if (sent) { trips++; sent = 0 } }
    END { printf "%d %d\n", replies, trips }'
}

window=
for _ in $(seq 400); do
  window=$(xdotool search --onlyvisible --name '^Sorbane V3.10$' 2>/dev/null | head -n 1) || true
  [[ -n $window ]] && break
  sleep 0.05
done
[[ -n $window ]] || { echo "the program showed no window" >&2; exit 1; }
settle "$window" "675,171 450x347"
read -r start_replies start_trips < <(count 1)

mark=$(($(wc -l <"$log") + 1))
for i in $(seq "$moves"); do
  x=$((100 + 20 * i)) y=$((80 + 10 * i))
  wmctrl -i -r "$window" -e "0,$x,$y,-1,-1"
  settle "$window" "$x,$y 450x347"
done
read -r move_replies move_trips < <(count "$mark")

printf '%-34s %8s %12s\n' "" replies "round trips"
printf '%-34s %8d %12d\n' "start, to the placed frame" "$start_replies" "$start_trips"
awk -v m="$moves" -v r="$move_replies" -v t="$move_trips" \
  'BEGIN { printf "%-34s %8.1f %12.1f\n", "one move by the window manager", r / m, t / m }'
wmctrl -i -c "$window"
wait "$tracer" 2>/dev/null || true
tracer=
