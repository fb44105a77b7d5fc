#!/usr/bin/env bash
# The main window's frame under a real window manager, read back from the X
# server, and the placement that the close box leaves in the settings file.
# Runs inside tests/support/x_session.sh --wm (or --slow-wm).
#
#   wm_placement_test.sh first-start STARTS PROGRAM
#     STARTS starts in a row, the first without a settings file, each closed
#     with the close box: the frame stays at the designed 675,171 450x347.
#   wm_placement_test.sh unmaximise CYCLES PROGRAM
#     A start maximised over a stored rectangle, then CYCLES un-maximise and
#     maximise cycles: each un-maximise gives back exactly the stored frame.
set -euo pipefail

mode=$1 count=$2 program=$3
for tool in xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() {
  echo "FAIL: $*" >&2
  [[ -f SorbaneV310.ini ]] && sed 's/^/  /' SorbaneV310.ini >&2
  exit 1
}

# Polls a condition for up to 20 s (a slowed window manager is slow).
wait_for() {
  for _ in $(seq 400); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The outer frame of the client window $1 as the X server has it: the client's
# place on the root window and its size, grown by the extents of the frame
# that the window manager put around it. Prints "x,y WxH".
frame_of() {
  local info ext l r t b
  info=$(xwininfo -id "$1")
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [[ -n $ext ]] || { echo "unframed"; return; }
  IFS=, read -r l r t b <<<"$ext"
  awk -v l="$l" -v r="$r" -v t="$t" -v b="$b" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { printf "%d,%d %dx%d\n", x - l, y - t, w + l + r, h + t + b }' <<<"$info"
}

maximised() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# The frame once it has stopped moving: the same reading 0.5 s apart.
settled_frame() {
  local before now
  before=$(frame_of "$1")
  for _ in $(seq 40); do
    sleep 0.5
    now=$(frame_of "$1")
    [[ $now == "$before" && $now != unframed ]] && break
    before=$now
  done
  echo "$now"
}

start() {
  "$program" >/dev/null 2>&1 &
  pid=$!
  # A search walks every window, and fails when one goes away meanwhile.
  window=
  for _ in $(seq 400); do
    window=$(xdotool search --pid "$pid" --name '^Sorbane V3.10$' 2>/dev/null | head -n 1) || true
    [[ -n $window ]] && break
    sleep 0.05
  done
  [[ -n $window ]] || fail "the program showed no window"
  wait_for xprop -id "$window" WM_STATE >/dev/null 2>&1 || fail "the window manager never took the window"
}

# The close box: the window manager asks the window to close.
close_and_wait() {
  wmctrl -i -c "$window"
  wait_for bash -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end on the close box"
  wait "$pid" || fail "the program ended with status $?"
  pid=
}

norm_pos() {
  grep -a '^NormPos=' SorbaneV310.ini | tr -d '\r' || true
}

case $mode in
  first-start)
    for i in $(seq "$count"); do
      start
      frame=$(settled_frame "$window")
      [[ $frame == "675,171 450x347" ]] || fail "start $i: frame at $frame instead of 675,171 450x347"
      close_and_wait
      [[ $(norm_pos) == "NormPos=675,171,1125,518" ]] || fail "start $i saved $(norm_pos)"
    done
    ;;
  unmaximise)
    printf '[TForm1]\r\nShowCmd=3\r\nNormPos=99,60,549,407\r\n' >SorbaneV310.ini
    start
    wait_for maximised "$window" || fail "the window did not come up maximised"
    for i in $(seq "$count"); do
      wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
      wait_for bash -c "! xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED" ||
        fail "cycle $i: the window stayed maximised"
      frame=$(settled_frame "$window")
      [[ $frame == "99,60 450x347" ]] || fail "cycle $i: frame at $frame instead of 99,60 450x347"
      wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
      wait_for maximised "$window" || fail "cycle $i: the window did not maximise again"
    done
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_for bash -c "! xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED" || fail "still maximised"
    settled_frame "$window" >/dev/null
    close_and_wait
    [[ $(norm_pos) == "NormPos=99,60,549,407" ]] || fail "the close saved $(norm_pos)"
    grep -aq $'^ShowCmd=1\r$' SorbaneV310.ini || fail "the close did not save the normal state"
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "ok: $mode $count"
