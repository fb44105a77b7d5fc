#!/usr/bin/env bash
# Runs on an X server with a window manager (tests/support/x_session.sh --wm).
# Unpacks the package into a scratch root and starts it three ways, as a user
# would, each time with an empty home folder, and ends it with Esc:
#   - from its menu entry's Exec line, in the home folder as a menu does: the
#     settings file lands in ~/.config/sorbane and nothing else in the home;
#   - from a terminal, by its command name through PATH: the settings file
#     stays in the terminal's folder, and F1 finds the help beside the
#     program's real file, not beside the link;
#   - from the build folder: F1 finds the help of the build;
#   - from the menu when the settings folder cannot be made: the program
#     starts, and at exit a box tells that the file could not be written.
# A desktop session gives its programs a session bus and a runtime folder;
# without them, the libraries would make up their own, in the home folder.
# The desktop's opener is replaced by one that notes the file it is given.
# Arguments: the package, the build folder.
set -euo pipefail
if [[ -z ${SORBANE_SESSION_BUS:-} ]]; then
  SORBANE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
deb=$1
build_dir=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
root=$scratch/root
dpkg-deb -x "$deb" "$root"

fakebin=$scratch/fakebin
mkdir -p "$fakebin"
printf '#!/bin/sh\necho xchm.desktop\n' >"$fakebin/xdg-mime"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$scratch" >"$fakebin/xdg-open"
chmod +x "$fakebin/xdg-mime" "$fakebin/xdg-open"

# shellcheck source=../support/find_window.sh
source "$(dirname "$0")/../support/find_window.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# start NAME FOLDER HOME KEYS -- COMMAND...: runs the command in FOLDER with
# HOME, presses KEYS in its window, then Esc, and waits for it to end. With
# EXIT_BOX=1, a message box must come up at exit; Enter closes it.
start() {
  local name=$1 folder=$2 home=$3 keys=$4
  shift 5
  mkdir -p "$folder" "$home"
  rm -f "$scratch/opened"
  (cd "$folder" && exec env -u XDG_CONFIG_HOME HOME="$home" PATH="$fakebin:$PATH" \
    ${CONFIG_HOME:+XDG_CONFIG_HOME=$CONFIG_HOME} "$@") &
  local pid=$! window
  if ! window=$(find_window 30 --onlyvisible --pid "$pid"); then
    kill "$pid" 2>/dev/null || true
    fail "$name: no window"
    return
  fi
  xdotool windowactivate --sync "$window"
  [[ -z $keys ]] || xdotool key --delay 200 $keys
  xdotool key Escape
  if [[ ${EXIT_BOX:-0} == 1 ]]; then
    local box
    if box=$(find_window 10 --onlyvisible --pid "$pid" --name '^Sorbane et combinaisons$'); then
      xdotool windowactivate --sync "$box" key Return
    else
      fail "$name: no message box at exit"
    fi
  fi
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "$name: Esc did not end the program"
  fi
  wait "$pid" || fail "$name: the program ended with status $?"
}

# The help opener runs detached: give it a moment to note its file.
opened_file() {
  for _ in $(seq 100); do
    [[ -s $scratch/opened ]] && break
    sleep 0.1
  done
  cat "$scratch/opened" 2>/dev/null || true
}

# From the menu. The entry names the launcher by its installed path.
entry=$root/usr/share/applications/io.github.sorbane.Sorbane.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
home=$scratch/menu-home
start menu "$home" "$home" "" -- "$root$exec_line"
[[ -s $home/.config/sorbane/SorbaneV310.ini ]] || fail "menu: no settings file in ~/.config/sorbane"
left=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $left == "./.config ./.config/sorbane ./.config/sorbane/SorbaneV310.ini " ]] ||
  fail "menu: the home folder holds: $left"

# From the menu, when the settings folder cannot be made (a file stands in its
# way): the program still starts, and says at exit that it could not save.
home=$scratch/unwritable-home
mkdir -p "$home"
: >"$home/not-a-folder"
CONFIG_HOME=$home/not-a-folder EXIT_BOX=1 start unwritable "$home" "$home" "" -- "$root$exec_line"
left=$(cd "$home" && find . -mindepth 1 | sort | tr '\n' ' ')
[[ $left == "./not-a-folder " ]] || fail "unwritable: the home folder holds: $left"

# From a terminal, through PATH and the link.
home=$scratch/terminal-home
PATH=$root/usr/games:$PATH start terminal "$scratch/terminal" "$home" F1 -- sorbane
[[ -s $scratch/terminal/SorbaneV310.ini ]] || fail "terminal: no settings file in the current folder"
[[ -z $(ls -A "$home") ]] || fail "terminal: the home folder holds: $(ls -A "$home")"
[[ $(opened_file) == "$root/usr/lib/sorbane/sorbane.chm" ]] ||
  fail "terminal: F1 opened '$(opened_file)'"

# From the build folder.
start build "$scratch/build" "$scratch/build-home" F1 -- "$build_dir/sorbane"
[[ $(opened_file) == "$build_dir/sorbane.chm" ]] || fail "build: F1 opened '$(opened_file)'"

((failures == 0))
