# shellcheck shell=bash disable=SC2154 # $wine and $probe come from the test
# Sourced by the Wine shell tests, with $wine and $probe set: a Wine prefix of
# their own, made now and removed on exit with the program started as $pid,
# the current folder a fresh one inside it, and the helpers to drive the
# program and read it back through the probe.

work=$(mktemp -d)
cleanup() {
  [[ -n ${pid:-} ]] && kill "$pid" 2>/dev/null || true
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot -i >/dev/null 2>&1
mkdir "$work/run"
cd "$work/run" || exit

fail() { echo "FAIL: $*" >&2; exit 1; }
probe() { "$wine" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
# Waits until the command succeeds; a loaded machine gets a generous minute.
wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting for $(eval echo "\"$what\"")"
    sleep 0.2
  done
}
shown() { probe rect "$1" >/dev/null; }
gone() { ! probe rect "$1" >/dev/null; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
key() { xdotool key --clearmodifiers "$@"; }
# Opens the statistics window from the main window's background menu: a right
# click between the controls, at 240,160 of the client area.
open_statistics() {
  local x y
  read -r x y < <(probe origin)
  xdotool mousemove $((x + 240)) $((y + 160)) click 3
  wait_for "the background menu" shown '#32768'
  read -r x y _ _ < <(probe rect '#32768')
  xdotool mousemove $((x + 20)) $((y + 10)) click 1
  wait_for "the statistics window" shown TStatisticsForm
}
