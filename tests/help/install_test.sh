#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would, and checks that
# the program comes out as a desktop application: the program, its help
# document beside it, a menu entry that desktop-file-validate accepts, and the
# icon in every size of the hicolor theme.
# Arguments: cmake, the build folder, desktop-file-validate.
set -euo pipefail
cmake=$1
build_dir=$2
desktop_file_validate=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

[[ -x $prefix/bin/sorbane ]] || fail "bin/sorbane is missing or not executable"
# Every compiled help document begins with the signature "ITSF".
[[ $(head -c 4 "$prefix/bin/sorbane.chm" 2>/dev/null) == ITSF ]] ||
  fail "bin/sorbane.chm is missing or is not a compiled help document"

desktop=$prefix/share/applications/sorbane.desktop
if [[ -f $desktop ]]; then
  "$desktop_file_validate" "$desktop" || fail "sorbane.desktop does not validate"
  # The entry starts the installed program and shows the installed icon.
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program"
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "share/applications/sorbane.desktop is missing"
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
