#!/usr/bin/env bash
# Runs a command on an X server of its own, optionally under a window manager,
# and takes everything down again when the command ends.
#
#   x_session.sh [--wm] [--slow-wm] [--screen WxHxD] -- command [args...]
#
# The server picks a free display itself (-displayfd), so the command never
# talks to a server that another test or the user started; DISPLAY is set
# for the command, with QT_QPA_PLATFORM=xcb and X_SERVER_PID (the server's
# process). --wm starts openbox with its default configuration and waits
# until it manages the screen. --slow-wm
# runs openbox at the lowest priority beside two busy loops, so that it
# frames new windows late, as on a loaded machine. The exit status is the
# command's.
set -euo pipefail

wm=0
slow=0
screen=1600x1200x24
while (($#)); do
  case $1 in
    --wm) wm=1 ;;
    --slow-wm) wm=1 slow=1 ;;
    --screen) screen=$2; shift ;;
    --) shift; break ;;
    *) echo "x_session.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
(($#)) || { echo "x_session.sh: no command given" >&2; exit 2; }

for tool in Xvfb xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "x_session.sh: $tool is not installed" >&2; exit 2; }
done
if ((wm)); then
  for tool in openbox xprop xmessage xdotool; do
    command -v "$tool" >/dev/null || { echo "x_session.sh: $tool is not installed" >&2; exit 2; }
  done
fi

# shellcheck source=tests/support/session_processes.sh
source "$(dirname "$0")/session_processes.sh"

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
  [[ -s $work/display ]] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "x_session.sh: Xvfb did not start" >&2; exit 2; }
  sleep 0.05
done
[[ -s $work/display ]] || { echo "x_session.sh: Xvfb gave no display" >&2; exit 2; }
export DISPLAY=:$(tr -dc 0-9 <"$work/display")
xdpyinfo >/dev/null 2>&1 || { echo "x_session.sh: display $DISPLAY does not answer" >&2; exit 2; }

if ((wm)); then
  if ((slow)); then
    for _ in 1 2; do
      (while :; do :; done) &
      pids+=($!)
    done
    nice -n 19 openbox --sm-disable >"$work/openbox.log" 2>&1 &
  else
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  fi
  pids+=($!)
  # A window manager announces itself on the root window once it manages it.
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { cat "$work/openbox.log" >&2; echo "x_session.sh: openbox did not start on $DISPLAY" >&2; exit 2; }
  # Announced is not yet managing: a window mapped while openbox still starts
  # up may never be framed. Map probe windows until one gets its frame.
  framed=0
  for _ in $(seq 60); do
    xmessage -name sorbane-probe -title sorbane-probe probe >/dev/null 2>&1 &
    probe=$!
    for _ in $(seq 20); do
      for id in $(xdotool search --name '^sorbane-probe$' 2>/dev/null); do
        xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && framed=1
      done
      ((framed)) && break
      sleep 0.05
    done
    kill "$probe" 2>/dev/null || true
    wait "$probe" 2>/dev/null || true
    ((framed)) && break
  done
  ((framed)) || { cat "$work/openbox.log" >&2; echo "x_session.sh: openbox frames no window on $DISPLAY" >&2; exit 2; }
fi

export QT_QPA_PLATFORM=xcb
# For a command that takes the server away under a program.
export X_SERVER_PID=${pids[0]}
status=0
"$@" || status=$?
exit "$status"
