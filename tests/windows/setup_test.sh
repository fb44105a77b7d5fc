#!/usr/bin/env bash
# The setup program under Wine: a silent install (/S) puts the program, its
# help document and the uninstaller under Program Files, the Start-menu
# shortcut that starts in %APPDATA%\Sorbane, that folder, and the entry of
# Add/Remove Programs; the silent uninstall then removes every one of them,
# and the settings file that the program wrote, so that the prefix's drive
# holds exactly what it held before.
# Usage: setup_test.sh <wine> <setup.exe> <program.exe> <sorbane.chm> [--start]
# With --start, the installed program is started from the shortcut, and must
# write its settings file in %APPDATA%\Sorbane; without it, the test writes
# the file there itself.
# Runs in the Wine prefix $WINEPREFIX, which must exist (wineboot -i).
set -euo pipefail
wine=$1 setup=$2 program=$3 help=$4 start=${5:-}
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix made for the tests}"
export WINEDEBUG=${WINEDEBUG:--all}

drive_c=$WINEPREFIX/drive_c
install_dir="$drive_c/Program Files/Sorbane"
roaming="$drive_c/users/$(id -un)/AppData/Roaming"
shortcut="$roaming/Microsoft/Windows/Start Menu/Programs/Sorbane.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Sorbane'
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Every file and folder of the drive, outside Wine's own folder and the
# temporary folders, which Wine itself fills.
snapshot() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print | sort)
}
registry_value() {
  "$wine" reg query "$uninstall_key" /v "$1" /reg:64 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# Whether the shortcut holds a text (links keep their strings in UTF-16).
shortcut_holds() {
  python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' \
    "$shortcut" "$1"
}

before=$(snapshot)

"$wine" "$setup" /S || fail "the setup program exited with $?"
wineserver -w

[[ -d "$install_dir" ]] || fail "no $install_dir"
listing=$(cd "$install_dir" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[[ $listing == "sorbane.chm sorbane.exe uninstall.exe " ]] ||
  fail "Program Files\\Sorbane holds: $listing"
cmp -s "$program" "$install_dir/sorbane.exe" || fail "sorbane.exe is not the program"
cmp -s "$help" "$install_dir/sorbane.chm" || fail "sorbane.chm is not the help document"
[[ -d "$roaming/Sorbane" ]] || fail "no %APPDATA%\\Sorbane folder"
if [[ -f "$shortcut" ]]; then
  shortcut_holds '%APPDATA%\Sorbane' || fail "the shortcut does not start in %APPDATA%\\Sorbane"
  shortcut_holds 'Program Files\Sorbane\sorbane.exe' || fail "the shortcut does not start the program"
else
  fail "no Start-menu shortcut"
fi
[[ $(registry_value DisplayName) == Sorbane ]] || fail "no Add/Remove Programs entry"
[[ $(registry_value DisplayVersion) == 3.10 ]] || fail "wrong version in Add/Remove Programs"
[[ $(registry_value UninstallString) == '"C:\Program Files\Sorbane\uninstall.exe"' ]] ||
  fail "UninstallString: $(registry_value UninstallString)"

# What the program leaves in its folder: the settings file.
if [[ $start == --start ]]; then
  "$wine" start /wait /unix "$shortcut" ||
    fail "the shortcut did not start the program"
  wineserver -w
  [[ -f "$roaming/Sorbane/SorbaneV310.ini" ]] ||
    fail "the program started from the shortcut wrote no settings file in %APPDATA%\\Sorbane"
else
  printf '[TForm1]\r\nFormVersion=0\r\n' >"$roaming/Sorbane/SorbaneV310.ini"
fi

"$wine" "$install_dir/uninstall.exe" /S || fail "the uninstaller exited with $?"
# The uninstaller goes on from a copy of itself: wait for every process.
wineserver -w

after=$(snapshot)
if [[ $before != "$after" ]]; then
  fail "left behind or removed by the uninstall:"
  diff <(echo "$before") <(echo "$after") >&2 || true
fi
[[ -z $(registry_value DisplayName) ]] || fail "the Add/Remove Programs entry is still there"

if ((failures)); then
  exit 1
fi
echo "setup installs and uninstalls silently: ok"
