#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, and checks that
# the program comes out as a desktop application: the program, its help
# document beside it, the command that links to it, a menu entry that
# desktop-file-validate accepts and that starts the installed launcher, and
# the icon in every size of the hicolor theme.
# Arguments: cmake, the build folder, desktop-file-validate.
set -euo pipefail
cmake=$1
build_dir=$2
desktop_file_validate=$3

# A blank in the prefix, as in a home folder named after its user, and a "%",
# which the menu entry's Exec line must write "%%".
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/mon dossier 100%"
"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[[ -x $prefix/lib/sorbane/sorbane ]] || fail "lib/sorbane/sorbane is missing or not executable"
[[ $(readlink "$prefix/games/sorbane") == ../lib/sorbane/sorbane ]] ||
  fail "games/sorbane is not a relative link to the program"
# Every compiled help document begins with the signature "ITSF".
[[ $(head -c 4 "$prefix/lib/sorbane/sorbane.chm" 2>/dev/null) == ITSF ]] ||
  fail "lib/sorbane/sorbane.chm is missing or is not a compiled help document"

desktop=$prefix/share/applications/io.github.sorbane.Sorbane.desktop
if [[ -f $desktop ]]; then
  "$desktop_file_validate" "$desktop" || fail "the menu entry does not validate"
  # The entry starts the launcher of this prefix and shows the installed icon.
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [[ $exec_line == "\"${prefix//%/%%}/lib/sorbane/sorbane-menu\"" &&
    -x $prefix/lib/sorbane/sorbane-menu ]] ||
    fail "Exec=$exec_line is not the installed launcher"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "share/applications/io.github.sorbane.Sorbane.desktop is missing"
  icon_name=sorbane
fi

icons=$prefix/share/icons/hicolor
for size in 16 32 48 64 128; do
  png=$icons/${size}x${size}/apps/$icon_name.png
  if [[ $(head -c 8 "$png" 2>/dev/null | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
    fail "${png#"$prefix"/} is missing or is not a PNG image"
    continue
  fi
  # Width and height: two big-endian 32-bit numbers from byte 16 on.
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [[ $width == "$size" && $height == "$size" ]] ||
    fail "${png#"$prefix"/} is ${width}x${height}"
done
[[ -f $icons/scalable/apps/$icon_name.svg ]] || fail "the scalable icon $icon_name.svg is missing"

((failures == 0))
