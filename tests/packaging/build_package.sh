#!/usr/bin/env bash
# Makes the Debian package from the build, as scripts/package.sh does, into a
# folder of the tests' own: the other package tests read it there.
# Arguments: cpack, the build folder, the output folder, the version.
set -euo pipefail
cpack=$1
build_dir=$2
out=$3
version=$4

rm -rf "$out"
mkdir -p "$out"
(cd "$build_dir" && "$cpack" --config CPackConfig.cmake -B "$out" >"$out/cpack.log" 2>&1) ||
  { cat "$out/cpack.log" >&2; exit 1; }

expected=sorbane_${version}_$(dpkg --print-architecture).deb
debs=$(cd "$out" && ls -- *.deb)
[[ $debs == "$expected" ]] || { echo "FAIL: made '$debs', expected $expected" >&2; exit 1; }
