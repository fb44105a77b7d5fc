#!/usr/bin/env bash
# The stored placement in a Wayland session, under a headless weston of its
# own (its own socket in its own XDG_RUNTIME_DIR).
#
#   wayland_session_test.sh xwayland|wayland program
#
# xwayland: weston runs Xwayland and DISPLAY names it. Left to choose its
#   platform in a session that says it is Wayland, the program runs through
#   X11, where the frame keeps its place; asked for Wayland, it runs there.
# wayland: no X server at all; the program runs through Wayland.
# In each run, a start and a close with NormPos=675,171,1125,518 stored keep
# that NormPos: through Wayland, which tells no window its place, the stored
# left and top stay as they were.
set -euo pipefail
mode=$1
program=$(realpath "$2")
for tool in weston xdotool; do
  command -v "$tool" >/dev/null || { echo "wayland_session_test.sh: $tool is not installed" >&2; exit 2; }
done

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/session_processes.sh
source "$here/../../support/session_processes.sh"
# shellcheck source=tests/support/weston_session.sh
source "$here/../../support/weston_session.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if [[ $mode == xwayland ]]; then start_weston xwayland; else start_weston; fi

stored=675,171,1125,518

# What the program and the compositor last said.
tell() {
  echo "--- the program's last Wayland messages:" >&2
  tail -n 15 "$work/program.log" >&2 || true
  echo "--- weston's log:" >&2
  tail -n 15 "$work/weston.log" >&2 || true
}
cd "$work"

# One start and close of the program in the session, the rest of its
# environment given as arguments; $1 names the platform it must end up on.
run() {
  local platform=$1
  shift
  printf '[TForm1]\r\nNormPos=%s\r\n' "$stored" >SorbaneV310.ini
  env -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$socket" \
    WAYLAND_DEBUG=client "$@" "$program" 2>"$work/program.log" &
  local pid=$!
  # Shown: on X11 its window is mapped; on Wayland it has sent its first
  # picture of the window.
  local shown=0
  for _ in $(seq 600); do
    if [[ $platform == x11 ]]; then
      DISPLAY=$display xdotool search --onlyvisible --name '^Sorbane V3\.10$' >/dev/null 2>&1 && shown=1
    else
      grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/program.log" && shown=1
    fi
    ((shown)) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  ((shown)) || { fail "$platform: the window was not shown"; tell; }
  if [[ $platform == x11 ]] && grep -q 'xdg_toplevel' "$work/program.log"; then
    fail "x11: the program ran through Wayland"
  fi
  # The end of the session saves as the close box does. A program that does
  # not end is told of, with what it and the compositor last said, rather
  # than left to the test's time limit.
  kill -TERM "$pid" 2>/dev/null || true
  if ! timeout 20 tail --pid="$pid" -f /dev/null; then
    fail "$platform: the program did not end within 20 s of SIGTERM"
    tell
    kill -KILL "$pid" 2>/dev/null || true
  fi
  local status=0
  wait "$pid" || status=$?
  ((status == 0)) || fail "$platform: the program ended with status $status"
  local norm_pos show_cmd
  norm_pos=$(tr -d '\r' <SorbaneV310.ini | sed -n 's/^NormPos=//p')
  show_cmd=$(tr -d '\r' <SorbaneV310.ini | sed -n 's/^ShowCmd=//p')
  [[ $norm_pos == "$stored" ]] || fail "$platform: saved NormPos=$norm_pos instead of $stored"
  [[ $show_cmd == 1 ]] || fail "$platform: saved ShowCmd=$show_cmd"
  echo "$platform ($*): NormPos=$norm_pos ShowCmd=$show_cmd"
}

if [[ $mode == xwayland ]]; then
  run x11 DISPLAY="$display"
  run wayland DISPLAY="$display" QT_QPA_PLATFORM=wayland
else
  run wayland
fi

((failures == 0)) || exit 1
echo "PASS"
