#!/usr/bin/env bash
# The end of the session on the real program: SIGTERM, SIGHUP and SIGINT each
# save as the close box does and end the program normally; two signals in a
# row leave a whole file; and copies killed with SIGKILL in the middle of a
# save leave nothing behind once a later copy has saved.
# Argument: the program.
set -euo pipefail
program=$(realpath "$1")
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Starts the program and waits until it handles SIGTERM (bit 15 of SigCgt).
start() {
  "$program" 2>/dev/null &
  pid=$!
  for _ in $(seq 500); do
    local caught
    caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    if [[ -n $caught ]] && (((16#$caught >> 14) & 1)); then
      return 0
    fi
    sleep 0.01
  done
  fail "the program did not get ready"
}

# The settings file as a whole save writes it: the section and 15 keys, in order.
whole() {
  local keys
  keys=$(tr -d '\r' <SorbaneV310.ini | grep -v '^\[Autre\]$' | grep -v '^garde=' | cut -d= -f1 |
    tr '\n' ' ')
  [[ $keys == "[TForm1] FormVersion Flags ShowCmd PixelsPerInch MinMaxPos(800x800) MinMaxPos \
NormPos(800x800) NormPos Visible Edit1_Text Edit2_Text Edit3_Text Edit4_Text ComboBox1_Text \
CheckBox1_Checked " ]]
}

for signal in TERM HUP INT; do
  rm -f SorbaneV310.ini
  start
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || fail "SIG$signal: exit status $status"
  [[ -f SorbaneV310.ini ]] && whole || fail "SIG$signal: no whole settings file"
  grep -q $'^Visible=0\r$' SorbaneV310.ini || fail "SIG$signal: not saved as a close request"
done

start
kill -s TERM "$pid"
kill -s HUP "$pid"
kill -s INT "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq 0 ]] || fail "three signals in a row: exit status $status"
whole || fail "three signals in a row: the file is not whole"

# A large section of another program makes each key's write long enough to
# be caught in the middle.
{
  printf '[Autre]\r\n'
  head -c 3000000 /dev/zero | tr '\0' 'x' | sed 's/^/garde=/'
  printf '\r\n'
} >SorbaneV310.ini
caught=0
for _ in $(seq 10); do
  start
  kill -s TERM "$pid"
  # Until a new file shows, or the program has ended on its own (a zombie
  # until it is waited for).
  while [[ $(awk '/^State:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) =~ ^[RSD]$ ]]; do
    if compgen -G '.SorbaneV310.ini.tmp-*' >/dev/null; then
      caught=$((caught + 1))
      break
    fi
  done
  kill -s KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
left=$(find . -name '.SorbaneV310.ini.tmp-*' | wc -l)
echo "saves killed in the middle: $caught of 10; new files left: $left"
((caught > 0)) || fail "no save was caught in the middle"

start
kill -s TERM "$pid"
wait "$pid" || fail "the clean run did not end normally"
[[ $(ls -A) == SorbaneV310.ini ]] || fail "left beside the settings file: $(ls -A | tr '\n' ' ')"
whole || fail "after the kills the file is not whole"

exit $((failures > 0))
