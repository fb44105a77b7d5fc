#!/usr/bin/env bash
# Starts the program on an X server of its own with a private D-Bus session
# and the accessibility bus, and reads it from outside as a screen reader does
# (screen_reader.py).
# Arguments: the program, then what to check: "tree" or "announcements".
set -euo pipefail
program=$(realpath "$1")
check=$2
here=$(cd "$(dirname "$0")" && pwd)

for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "screen_reader_test.sh: $tool is not installed" >&2; exit 2; }
done

# The program writes its settings file into the folder it starts in.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

session() {
  cd "$work"
  # Qt speaks to the accessibility bus even when no screen reader has asked
  # the desktop for it yet.
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
  local pid=$! status=0
  /usr/bin/python3 "$here/screen_reader.py" "$check" || status=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return "$status"
}
export -f session
export program check here work

exec bash "$here/../../support/x_session.sh" -- dbus-run-session -- bash -c session
