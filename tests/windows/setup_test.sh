#!/usr/bin/env bash
# The setup program under Wine, installed silently for the current user
# (/S /CurrentUser) or for all users (/S /AllUsers): the program, its
# launcher, its help document and the uninstaller in the folder, the
# Start-menu shortcut and the Add/Remove Programs entry where Windows keeps
# them for that kind of install, and nowhere else. The entry's
# QuietUninstallString, run as a deployment tool runs it, waits until the
# uninstall is done, and keeps the user's settings; once they are removed
# too, the prefix's drive holds exactly what it held before.
#
# Usage: setup_test.sh <wine> <setup.exe> <program.exe> <sorbane.chm>
#                      <setup_probe.exe> current-user|all-users [options]
#   --version  the setup program, the uninstaller, the program and its
#              launcher carry complete version information
#   --start    the installed program is started from the shortcut: the
#              launcher makes %APPDATA%\Sorbane, where the program writes its
#              settings file; then, while it runs, the uninstaller and the
#              setup program refuse (the program must be
#              tests/windows/settings_writer.cpp)
# Runs in the Wine prefix $WINEPREFIX, which must exist (wineboot -i).
set -euo pipefail
wine=$1 setup=$2 program=$3 help=$4 probe=$5 mode=$6
shift 6
version='' start=''
for option; do
  case $option in
    --version) version=yes ;;
    --start) start=yes ;;
    *) echo "unknown option $option" >&2 && exit 2 ;;
  esac
done
: "${WINEPREFIX:?set WINEPREFIX to a Wine prefix made for the tests}"
export WINEDEBUG=${WINEDEBUG:--all}

drive_c=$WINEPREFIX/drive_c
user=$(id -un)
roaming=$drive_c/users/$user/AppData/Roaming
settings_dir=$roaming/Sorbane
user_menu="$roaming/Microsoft/Windows/Start Menu/Programs"
common_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
case $mode in
  current-user)
    switch=/CurrentUser root=HKCU other_root=HKLM
    install_dir=$drive_c/users/$user/AppData/Local/Programs/Sorbane
    windows_dir="C:\\users\\$user\\AppData\\Local\\Programs\\Sorbane"
    menu=$user_menu other_menu=$common_menu
    ;;
  all-users)
    switch=/AllUsers root=HKLM other_root=HKCU
    install_dir="$drive_c/Program Files/Sorbane"
    windows_dir='C:\Program Files\Sorbane'
    menu=$common_menu other_menu=$user_menu
    ;;
  *) echo "unknown mode $mode" >&2 && exit 2 ;;
esac
shortcut=$menu/Sorbane.lnk

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# Every file and folder of the drive, outside Wine's own folder and the
# temporary folders, which Wine itself fills, and but the folder of the
# programs installed for one user, which Windows shares among them all.
snapshot() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path '*/Temp' -prune -o -print |
    grep -vxF "./users/$user/AppData/Local/Programs" | LC_ALL=C sort)
}
# registry_value ROOT NAME: a value of Sorbane's Add/Remove Programs entry.
registry_value() {
  "$wine" reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Sorbane" \
    /v "$2" /reg:64 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# Whether the shortcut holds a text, in UTF-16 or, as links keep their
# target's path, in the ANSI code page.
shortcut_holds() {
  python3 -c 'import sys
link, text = open(sys.argv[1], "rb").read(), sys.argv[2]
sys.exit(text.encode("utf-16-le") not in link and text.encode("cp1252") not in link)' "$shortcut" "$1"
}
# check_version FILE DESCRIPTION: the strings that its properties show.
check_version() {
  local strings
  strings=$("$wine" "$probe" version "$(winepath -w "$1")" | tr -d '\r') ||
    fail "$2: no version information"
  for expected in "CompanyName=L'équipe Sorbane" "LegalCopyright=© 2026 L'équipe Sorbane" \
    "ProductName=Sorbane" "ProductVersion=3.10" "FileVersion=3.10"; do
    grep -qxF "$expected" <<<"$strings" || fail "$2: no $expected in: $strings"
  done
  grep -q '^FileDescription=..' <<<"$strings" || fail "$2: no description in: $strings"
}
# Runs the entry's QuietUninstallString; its exit status.
quiet_uninstall() {
  local status=0
  "$wine" "$probe" uninstall "$root" || status=$?
  return $status
}

before=$(snapshot)
[[ ! -e $settings_dir ]] || fail "the prefix has a settings folder before the install"

"$wine" "$setup" /S "$switch" || fail "the setup program exited with $?"
wineserver -w

# Where the convention puts each thing, and nowhere else.
listing=$(cd "$install_dir" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')
[[ $listing == "sorbane-start.exe sorbane.chm sorbane.exe uninstall.exe " ]] ||
  fail "$install_dir holds: $listing"
cmp -s "$program" "$install_dir/sorbane.exe" || fail "sorbane.exe is not the program"
cmp -s "$help" "$install_dir/sorbane.chm" || fail "sorbane.chm is not the help document"
if [[ -f $shortcut ]]; then
  shortcut_holds "$windows_dir\\sorbane-start.exe" || fail "the shortcut does not start the launcher"
else
  fail "no shortcut in $menu"
fi
[[ ! -e $other_menu/Sorbane.lnk ]] || fail "a shortcut in $other_menu too"
[[ $(registry_value $root DisplayName) == Sorbane ]] || fail "no Add/Remove Programs entry in $root"
[[ -z $(registry_value $other_root DisplayName) ]] || fail "an Add/Remove Programs entry in $other_root too"
[[ $(registry_value $root DisplayVersion) == 3.10 ]] || fail "wrong version in Add/Remove Programs"
[[ $(registry_value $root UninstallString) == "\"$windows_dir\\uninstall.exe\"" ]] ||
  fail "UninstallString: $(registry_value $root UninstallString)"

if [[ $version ]]; then
  check_version "$setup" "the setup program"
  check_version "$install_dir/uninstall.exe" "the uninstaller"
  check_version "$install_dir/sorbane.exe" "the program"
  check_version "$install_dir/sorbane-start.exe" "the launcher"
fi

if [[ $start ]]; then
  "$wine" start /wait /unix "$shortcut" || fail "the shortcut did not start the launcher"
  wineserver -w
  if [[ ! -f $settings_dir/SorbaneV310.ini ]]; then
    fail "the program started from the shortcut wrote no settings file in %APPDATA%\\Sorbane"
    mkdir -p "$settings_dir"
  fi

  # While the program runs, the uninstaller refuses and changes nothing.
  rm -f "$settings_dir/SorbaneV310.ini"
  touch "$settings_dir/hold"
  "$wine" start /unix "$shortcut"
  for ((tries = 0; tries < 600; tries++)); do
    [[ -f $settings_dir/SorbaneV310.ini ]] && break
    sleep 0.1
  done
  [[ -f $settings_dir/SorbaneV310.ini ]] || fail "the program did not start a second time"
  status=0
  quiet_uninstall || status=$?
  ((status == 2)) || fail "the uninstaller exited with $status while the program ran"
  status=0
  "$wine" "$setup" /S "$switch" || status=$?
  ((status == 2)) || fail "the setup program, run again, exited with $status while the program ran"
  [[ -f $install_dir/sorbane.exe ]] || fail "sorbane.exe was removed while the program ran"
  [[ -f $shortcut ]] || fail "the shortcut was removed while the program ran"
  [[ -n $(registry_value $root DisplayName) ]] ||
    fail "the Add/Remove Programs entry was removed while the program ran"
  rm "$settings_dir/hold"
  wineserver -w
else
  mkdir -p "$settings_dir"
  printf '[TForm1]\r\nFormVersion=0\r\n' >"$settings_dir/SorbaneV310.ini"
fi
# The program started from its own folder, which the user may write, keeps
# its settings there.
if [[ $mode == current-user ]]; then
  printf '[TForm1]\r\nFormVersion=0\r\n' >"$install_dir/SorbaneV310.ini"
fi
settings=$(cat "$settings_dir/SorbaneV310.ini")

status=0
quiet_uninstall || status=$?
((status == 0)) || fail "the quiet uninstall exited with $status"
# Done when its process ends: only the uninstaller's own file may still wait
# for the copy that deletes it.
listing=$(cd "$install_dir" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')
[[ $listing == "SorbaneV310.ini uninstall.exe " || $listing == "uninstall.exe " ]] ||
  fail "when the quiet uninstall returned, $install_dir held: $listing"
[[ ! -e $shortcut ]] || fail "when the quiet uninstall returned, the shortcut was still there"
[[ -z $(registry_value $root DisplayName) ]] ||
  fail "when the quiet uninstall returned, the Add/Remove Programs entry was still there"
wineserver -w

# The user's settings are kept; with them gone, nothing is left.
[[ $(cat "$settings_dir/SorbaneV310.ini" 2>/dev/null) == "$settings" ]] ||
  fail "the uninstall did not keep the settings in %APPDATA%\\Sorbane"
rm -rf "$settings_dir"
if [[ $mode == current-user ]]; then
  [[ -f $install_dir/SorbaneV310.ini ]] || fail "the uninstall did not keep the settings beside the program"
  rm -f "$install_dir/SorbaneV310.ini"
  rmdir "$install_dir" || fail "the uninstall left more than the settings in $install_dir"
fi
after=$(snapshot)
if [[ $before != "$after" ]]; then
  fail "left behind or removed by the uninstall:"
  diff <(echo "$before") <(echo "$after") >&2 || true
fi

if ((failures)); then
  exit 1
fi
echo "setup ($mode) installs and uninstalls silently: ok"
