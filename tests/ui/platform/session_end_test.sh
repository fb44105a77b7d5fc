#!/usr/bin/env bash
# The end of the session on the real program: SIGTERM, SIGHUP and SIGINT each
# save as the close box does and end the program normally; a save that fails
# (a folder that may not be written, a folder lock that another process
# holds) is told on standard error and in the exit status, and no box waits;
# a second signal waits for the first one's save, at most 5 s, so that the
# pairs that end a session save; a signal ignored at the start stays
# ignored; and copies killed with SIGKILL in the middle of a save leave
# nothing behind once a later copy has saved.
# Arguments: the program, and the library that slows its fsync down.
set -euo pipefail
program=$(realpath "$1")
slow_fsync=$(realpath "$2")
[[ -f $slow_fsync ]] || { echo "session_end_test.sh: no library $2" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Bit n-1 of a signal mask line of /proc/<pid>/status (SigCgt, SigIgn, ShdPnd).
has_bit() {
  local mask
  mask=$(awk -v line="$2:" '$1 == line { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  [[ -n $mask ]] && (((16#$mask >> ($1 - 1)) & 1))
}

# Starts the program, with the environment given (NAME=VALUE arguments) and its
# standard error to the file "errors", and waits until
# it handles SIGHUP. A script starts a command in the background with SIGINT
# ignored, and nohup would ignore SIGHUP, which the program keeps: give them
# the default.
start() {
  env --default-signal=HUP,INT,TERM "$@" "$program" 2>"$work/errors" 9<&- &
  pid=$!
  # The shell's child and env come first under the same process number.
  for _ in $(seq 500); do
    [[ $(readlink "/proc/$pid/exe") == "$program" ]] && has_bit 1 SigCgt && return 0
    sleep 0.01
  done
  fail "the program did not get ready"
}

# Waits for the program's end, at most a minute (a box waiting for a user
# would never end it), and sets status.
finish() {
  local what=$1
  # A process that ends under the leak checker is stopped for tracing (t)
  # while it is checked: that is still running.
  for _ in $(seq 1200); do
    [[ $(awk '/^State:/ { print $2 }' "/proc/$pid/status" 2>/dev/null) =~ ^[RSDt]$ ]] || break
    sleep 0.05
  done
  # Gone from /proc once the shell has collected it.
  local state
  state=$(awk '/^State:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  if [[ -n $state && $state != Z ]]; then
    fail "$what: the program did not end"
    kill -s KILL "$pid" 2>/dev/null || true
  fi
  status=0
  wait "$pid" || status=$?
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
  finish "SIG$signal"
  [[ $status -eq 0 ]] || fail "SIG$signal: exit status $status"
  [[ -f SorbaneV310.ini ]] && whole || fail "SIG$signal: no whole settings file"
  grep -q $'^Visible=0\r$' SorbaneV310.ini || fail "SIG$signal: not saved as a close request"
  ! grep -q '^sorbane: ' errors || fail "SIG$signal: on standard error: $(cat errors)"
done

message="Impossible d'écrire dans ./SorbaneV310.ini."

# A folder that may not be written, even by the super-user: the save fails,
# which is said on standard error and in the exit status, and no box waits.
cd /proc
start
cd "$work"
kill -s TERM "$pid"
finish "unwritable folder"
[[ $status -eq 1 ]] || fail "unwritable folder: exit status $status"
grep -qxF "sorbane: $message" errors || fail "unwritable folder: standard error holds: $(cat errors)"

# Another process (this script) holds the folder's lock: the save gives up
# after its bounded wait, with the same report.
exec 9<"$work"
flock -x 9
rm -f SorbaneV310.ini
start
kill -s TERM "$pid"
finish "held lock"
[[ $status -eq 1 ]] || fail "held lock: exit status $status"
grep -qxF "sorbane: $message" errors || fail "held lock: standard error holds: $(cat errors)"

# A second signal waits for the save of the first; with another process
# holding the lock, the saves (at the close request, then as the window goes,
# 3 s each) outlast the 5 s bound: the program ends with the second signal's
# status.
start
kill -s TERM "$pid"
while has_bit 15 ShdPnd; do sleep 0.01; done
kill -s TERM "$pid"
finish "second signal"
[[ $status -eq 143 ]] || fail "second signal: exit status $status, not 128 + 15"
exec 9<&-

# Two signals back to back, as a session manager sends SIGTERM then SIGHUP at
# logout and a closing terminal sends SIGHUP twice: the second waits for the
# save of the first, which rewrites the file whole.
for pair in "TERM HUP" "HUP HUP"; do
  saved=0
  for _ in $(seq 20); do
    printf '[TForm1]\r\nFormVersion=0\r\n' >SorbaneV310.ini
    start
    # The second may find the program gone already.
    for signal in $pair; do kill -s "$signal" "$pid" 2>/dev/null || true; done
    finish "SIG${pair/ /, SIG}"
    [[ $status -eq 0 ]] && whole && saved=$((saved + 1))
  done
  echo "SIG${pair/ /, SIG}: $saved of 20 saved"
  ((saved == 20)) || fail "SIG${pair/ /, SIG}: only $saved of 20 saved with status 0"
done

# A save stuck on storage that does not answer (each fsync held 30 s) is
# abandoned 5 s after the first signal, once a second one has come: the
# program ends at once with the second signal's status and the old file stays.
printf '[TForm1]\r\nEdit1_Text=avant\r\n' >SorbaneV310.ini
cp SorbaneV310.ini before.ini
# The sanitizers' runtime would want to come before the preloaded library.
start LD_PRELOAD="$slow_fsync" SLOW_FSYNC_MS=30000 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
started=$SECONDS
kill -s TERM "$pid"
while has_bit 15 ShdPnd; do sleep 0.01; done
kill -s HUP "$pid"
finish "stuck save"
[[ $status -eq 129 ]] || fail "stuck save: exit status $status, not 128 + 1"
((SECONDS - started < 20)) || fail "stuck save: the program took $((SECONDS - started)) s to end"
cmp -s SorbaneV310.ini before.ini || fail "stuck save: the old file was not kept"
rm -f before.ini .SorbaneV310.ini.tmp-*

# Started with SIGTERM ignored (nohup): it stays ignored, and a later SIGHUP
# is the first signal, which saves and ends the program normally.
rm -f SorbaneV310.ini
(
  trap '' TERM
  exec env --default-signal=HUP,INT "$program" 2>"$work/errors"
) &
pid=$!
for _ in $(seq 500); do
  has_bit 1 SigCgt && break
  sleep 0.01
done
has_bit 15 SigIgn && ! has_bit 15 SigCgt || fail "ignored SIGTERM: the program handles it"
kill -s TERM "$pid"
kill -s HUP "$pid"
finish "ignored SIGTERM"
[[ $status -eq 0 ]] || fail "ignored SIGTERM: exit status $status"
whole || fail "ignored SIGTERM: no whole settings file"

# Two copies ending together on slow storage (each fsync 150 ms): a save
# takes the folder's lock once for all its keys, so the copy that waits for
# it gets its turn, and both save.
rm -f SorbaneV310.ini
start LD_PRELOAD="$slow_fsync" SLOW_FSYNC_MS=150 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
first=$pid
start LD_PRELOAD="$slow_fsync" SLOW_FSYNC_MS=150 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0"
second=$pid
kill -s TERM "$first" "$second"
for pid in "$first" "$second"; do
  finish "two copies"
  [[ $status -eq 0 ]] || fail "two copies: a copy ended with status $status: $(cat errors)"
done
whole || fail "two copies: no whole settings file"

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
finish "clean run"
[[ $status -eq 0 ]] || fail "the clean run did not end normally"
rm -f errors
[[ $(ls -A) == SorbaneV310.ini ]] || fail "left beside the settings file: $(ls -A | tr '\n' ' ')"
whole || fail "after the kills the file is not whole"

exit $((failures > 0))
