#!/usr/bin/env bash
# The display server goes first, under the program: Qt ends the program with
# status 1, and the settings are saved all the same, from what the program
# last knew.
#
#   display_loss_test.sh x11 program       inside tests/support/x_session.sh --wm
#   display_loss_test.sh xwayland program  under a headless weston of its own,
#                                          the program on its Xwayland
set -euo pipefail
mode=$1
program=$(realpath "$2")

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/session_processes.sh
source "$here/../../support/session_processes.sh"
cd "$work"

if [[ $mode == x11 ]]; then
  [[ -n ${X_SERVER_PID:-} ]] || { echo "display_loss_test.sh: run inside x_session.sh" >&2; exit 2; }
  server=$X_SERVER_PID
else
  # shellcheck source=tests/support/weston_session.sh
  source "$here/../../support/weston_session.sh"
  start_weston xwayland
  server=$weston
  export DISPLAY=$display WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM
fi

# A file that a save rewrites whole, with a combination to keep.
printf '[TForm1]\r\nFormVersion=0\r\nEdit3_Text=1 - 2 - 3 - 4 - 5 - 6 - 7\r\n' >SorbaneV310.ini
# Qt ends the program from inside its event loop, and nothing is torn down:
# what the libraries hold then is no leak of the program's own.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$program" 2>"$work/program.log" &
pid=$!
shown=0
for _ in $(seq 600); do
  xdotool search --onlyvisible --name '^Sorbane V3\.10$' >/dev/null 2>&1 && shown=1 && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
((shown)) || { cat "$work/program.log" >&2; echo "FAIL: the window was not shown" >&2; exit 1; }

kill -KILL "$server"
status=0
timeout 60 tail --pid="$pid" -f /dev/null || { echo "FAIL: the program did not end" >&2; exit 1; }
wait "$pid" || status=$?

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
grep -q 'connection broke' "$work/program.log" || fail "the program did not see the display go"
[[ $status -eq 1 ]] || fail "exit status $status"
lines=$(tr -d '\r' <SorbaneV310.ini)
grep -qx 'Edit3_Text=1 - 2 - 3 - 4 - 5 - 6 - 7' <<<"$lines" || fail "the combination was not kept"
grep -qx 'Visible=0' <<<"$lines" || fail "not saved as a close request: $lines"
grep -q '^NormPos=' <<<"$lines" || fail "no placement saved"
((failures == 0)) || { cat "$work/program.log" >&2; exit 1; }
echo "PASS: saved at the loss of the display ($mode)"
