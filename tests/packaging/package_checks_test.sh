#!/usr/bin/env bash
# The package as Debian's tools see it: lintian finds no error and no warning,
# and its AppStream metadata and menu entry validate without the network.
# Arguments: the package, lintian, appstreamcli, desktop-file-validate.
set -euo pipefail
deb=$1
lintian=$2
appstreamcli=$3
desktop_file_validate=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# lintian warns when it runs as root, which the test command may do.
"$lintian" --fail-on error,warning --allow-root "$deb" || fail "lintian"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
"$appstreamcli" validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "appstreamcli validate"
"$desktop_file_validate" "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"

# No web address: the project owns none yet, and a software centre would send
# its users to whoever claims one.
if grep -nE 'https?://' "$root"/usr/share/metainfo/*.metainfo.xml; then
  fail "the metadata names a web address"
fi
if dpkg-deb -f "$deb" Homepage | grep -q .; then
  fail "the package names a homepage"
fi

# The metadata names the menu entry that the package installs.
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$root"/usr/share/metainfo/*.metainfo.xml)
[[ -f $root/usr/share/applications/$id.desktop ]] || fail "no menu entry $id.desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the metadata does not launch $id.desktop"

((failures == 0))
