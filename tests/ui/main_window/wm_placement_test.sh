#!/usr/bin/env bash
# The main window's frame under a real window manager, read back from the X
# server, and the placement that the close box leaves in the settings file.
# Runs inside tests/support/x_session.sh --wm (or --slow-wm).
#
#   wm_placement_test.sh first-start STARTS PROGRAM
#     STARTS starts in a row, the first without a settings file, each closed
#     with the close box: the frame comes to the designed 675,171 450x347,
#     and the close saves it.
#   wm_placement_test.sh unmaximise CYCLES PROGRAM
#     A start maximised over a stored rectangle, then CYCLES un-maximise and
#     maximise cycles: each un-maximise gives back exactly the stored frame.
#   wm_placement_test.sh dead-wm - PROGRAM
#     The window manager's connection is killed, which leaves its announcement
#     on the root window: the program starts, its window is moved without a
#     window manager, and the session's end (SIGTERM) saves the move.
#   wm_placement_test.sh tiny - PROGRAM
#     Starts over stored rectangles narrower or lower than the frame, too
#     small to use: the window takes its own size, which shows its largest
#     controls whole, and a move by the window manager is what the close
#     saves.
# With PROGRAM_NICE=19 in the environment the program runs at the lowest
# priority.
set -euo pipefail

mode=$1 count=$2 program=$3
program_nice=${PROGRAM_NICE:-0}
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

# Polls a condition for up to 60 s (a slowed window manager or program is
# slow).
wait_for() {
  for _ in $(seq 1200); do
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

# Whether the client window $1 lies with its corner at $2 ("x,y") on the root.
client_at() {
  xwininfo -id "$1" | awk -v want="$2" '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    END { exit !(x "," y == want) }'
}

frame_is() {
  [[ $(frame_of "$1") == "$2" ]]
}

maximised() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

start() {
  nice -n "$program_nice" "$program" >/dev/null 2>&1 &
  pid=$!
  # A search walks every window, and fails when one goes away meanwhile. The
  # window exists before it is mapped: only a mapped one is the shown window.
  window=
  for _ in $(seq 1200); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name '^Sorbane V3.10$' 2>/dev/null | head -n 1) || true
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
      wait_for frame_is "$window" "675,171 450x347" ||
        fail "start $i: frame at $(frame_of "$window") instead of 675,171 450x347"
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
      wait_for frame_is "$window" "99,60 450x347" ||
        fail "cycle $i: frame at $(frame_of "$window") instead of 99,60 450x347"
      wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
      wait_for maximised "$window" || fail "cycle $i: the window did not maximise again"
    done
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_for bash -c "! xprop -id $window _NET_WM_STATE | grep -q MAXIMIZED" || fail "still maximised"
    wait_for frame_is "$window" "99,60 450x347" || fail "the last un-maximise left $(frame_of "$window")"
    close_and_wait
    [[ $(norm_pos) == "NormPos=99,60,549,407" ]] || fail "the close saved $(norm_pos)"
    grep -aq $'^ShowCmd=1\r$' SorbaneV310.ini || fail "the close did not save the normal state"
    ;;
  dead-wm)
    wm=$(xprop -root _NET_SUPPORTING_WM_CHECK | awk '{ print $NF }')
    xkill -id "$wm" >/dev/null
    wait_for bash -c "! xwininfo -id $wm >/dev/null 2>&1" || fail "the window manager did not end"
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "$wm" || fail "the announcement went with it"
    nice -n "$program_nice" "$program" >/dev/null 2>&1 &
    pid=$!
    window=
    wait_for bash -c "xdotool search --pid $pid --name '^Sorbane V3.10\$' >/dev/null 2>&1" ||
      fail "the program showed no window"
    window=$(xdotool search --pid "$pid" --name '^Sorbane V3.10$' | head -n 1)
    wait_for bash -c "xwininfo -id $window | grep -q IsViewable" || fail "the window was not mapped"
    xdotool windowmove "$window" 300 200
    wait_for client_at "$window" 300,200 || fail "the window did not move"
    kill -TERM "$pid"
    wait "$pid" || true
    pid=
    [[ $(norm_pos) == "NormPos=300,200,750,547" ]] || fail "the move to 300,200 saved $(norm_pos)"
    ;;
  tiny)
    read -r screen_width screen_height < <(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
    # Width 1; a height below the frame's; both: none of them of any use.
    for stored in 100,100,101,101 100,100,104,110 100,100,600,101; do
      IFS=, read -r left top right bottom <<<"$stored"
      printf '[TForm1]\r\nNormPos=%s\r\n' "$stored" >SorbaneV310.ini
      start
      wait_for bash -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" ||
        fail "$stored: the window manager never framed the window"
      read -r width height < <(xwininfo -id "$window" | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w, h }')
      # Too small to use: the window's own size instead, which shows the
      # largest controls (264 x 32) whole; never a window larger than the
      # screen.
      ((width >= 264 && width <= screen_width && height >= 32 && height <= screen_height)) ||
        fail "$stored: client of ${width}x$height"
      # The frame's corner to 300,200, its size unchanged.
      frame=$(frame_of "$window")
      size=${frame#* }
      wmctrl -i -r "$window" -e 0,300,200,-1,-1
      wait_for frame_is "$window" "300,200 $size" ||
        fail "$stored: the window did not move to 300,200 (frame at $(frame_of "$window"))"
      close_and_wait
      [[ $(norm_pos) == "NormPos=300,200,$((300 + ${size%x*})),$((200 + ${size#*x}))" ]] ||
        fail "$stored: the move to 300,200 with a frame of $size saved $(norm_pos)"
    done
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
echo "ok: $mode $count"
