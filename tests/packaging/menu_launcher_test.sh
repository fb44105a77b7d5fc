#!/usr/bin/env bash
# The menu launcher's choice of folder, with a stand-in for the program that
# notes the folder it runs in and whether it could write its settings file
# there. Argument: the launcher.
set -euo pipefail
launcher=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A blank in the launcher's folder, as in a home folder named after its user.
installed="$scratch/mon dossier"
mkdir -p "$installed"
cp "$launcher" "$installed/sorbane-menu"
cat >"$installed/sorbane" <<'STUB'
#!/bin/sh
if (: >SorbaneV310.ini) 2>/dev/null; then saved=saved; else saved=refused; fi
echo "$(pwd) $saved"
STUB
chmod +x "$installed/sorbane"

home=$scratch/home
mkdir -p "$home"
: >"$scratch/a-file"

failures=0
# check NAME EXPECTED [VAR=VALUE...]: runs the launcher from the home folder,
# as a menu does, with HOME and the given settings.
check() {
  local name=$1 expected=$2
  shift 2
  local got
  got=$(cd "$home" && env -u XDG_CONFIG_HOME HOME="$home" "$@" "$installed/sorbane-menu")
  if [[ $got != "$expected" ]]; then
    echo "FAIL: $name: got '$got', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

check "default folder" "$home/.config/sorbane saved"
check "XDG_CONFIG_HOME" "$scratch/config/sorbane saved" XDG_CONFIG_HOME="$scratch/config"
check "empty XDG_CONFIG_HOME" "$home/.config/sorbane saved" XDG_CONFIG_HOME=
# A relative path is to be ignored by the base directory rules.
check "relative XDG_CONFIG_HOME" "$home/.config/sorbane saved" XDG_CONFIG_HOME=config
# No folder can be made under a file: the program starts anyway, where its
# settings file cannot be written, so that it says so at exit.
check "folder that cannot be made" "/proc refused" XDG_CONFIG_HOME="$scratch/a-file"

# Started by a relative path, from the launcher's own folder or another one:
# the program is found all the same.
relative() {
  local name=$1 from=$2
  shift 2
  local got
  got=$(cd "$from" && env -u XDG_CONFIG_HOME HOME="$home" "$@")
  if [[ $got != "$home/.config/sorbane saved" ]]; then
    echo "FAIL: $name: got '$got'" >&2
    failures=$((failures + 1))
  fi
}
relative "sh sorbane-menu in its folder" "$installed" sh sorbane-menu
relative "./sorbane-menu in its folder" "$installed" ./sorbane-menu
relative "a relative path from elsewhere" "$scratch" sh "mon dossier/sorbane-menu"

# The folder is made with the user's default permissions.
rm -rf "$home/.config"
(umask 077 && check "private umask" "$home/.config/sorbane saved" && ((failures == 0))) ||
  failures=$((failures + 1))
[[ $(stat -c %a "$home/.config/sorbane") == 700 ]] ||
  { echo "FAIL: umask 077 made $(stat -c %a "$home/.config/sorbane")" >&2; failures=$((failures + 1)); }
[[ ! -e $home/SorbaneV310.ini ]] ||
  { echo "FAIL: a settings file in the home folder" >&2; failures=$((failures + 1)); }

((failures == 0))
