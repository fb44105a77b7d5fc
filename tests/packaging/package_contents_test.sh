#!/usr/bin/env bash
# The package holds the program with its help document beside it, the command
# that links to it, the menu entry and its launcher, the icons, the metadata,
# the manual page (compressed) and the Debian documents.
# Argument: the package.
set -euo pipefail
deb=$1

listing=$(dpkg-deb -c "$deb")
failures=0
expect() {
  grep -qE "$1" <<<"$listing" || { echo "FAIL: no entry matching: $1" >&2; failures=$((failures + 1)); }
}

expect '^-rwxr-xr-x root/root .* \./usr/lib/sorbane/sorbane$'
expect '^-rw-r--r-- root/root .* \./usr/lib/sorbane/sorbane\.chm$'
expect '^lrwxrwxrwx root/root .* \./usr/games/sorbane -> \.\./lib/sorbane/sorbane$'
expect '^-rwxr-xr-x root/root .* \./usr/lib/sorbane/sorbane-menu$'
expect ' \./usr/share/applications/io\.github\.sorbane\.Sorbane\.desktop$'
for size in 16 32 48 64 128; do
  expect " \./usr/share/icons/hicolor/${size}x${size}/apps/sorbane\.png$"
done
expect ' \./usr/share/icons/hicolor/scalable/apps/sorbane\.svg$'
expect ' \./usr/share/metainfo/io\.github\.sorbane\.Sorbane\.metainfo\.xml$'
expect ' \./usr/share/man/man6/sorbane\.6\.gz$'
expect ' \./usr/share/doc/sorbane/copyright$'
expect ' \./usr/share/doc/sorbane/changelog\.gz$'

# Nothing outside /usr, and no file of the build or the tests.
if grep -vE ' \./(usr/.*)?$' <<<"$listing" | grep -q .; then
  echo "FAIL: files outside /usr:" >&2
  grep -vE ' \./(usr/.*)?$' <<<"$listing" >&2
  failures=$((failures + 1))
fi
if grep -qE 'test|bench|fuzz|\.a$|\.h$' <<<"$listing"; then
  echo "FAIL: build or test files in the package" >&2
  failures=$((failures + 1))
fi

# No maintainer script: dpkg alone installs the files, and removes every one
# of them with the package.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep . | sort | tr '\n' ' ')
[[ $control == "control md5sums " ]] ||
  { echo "FAIL: the control archive holds: $control" >&2; failures=$((failures + 1)); }

# The manual page is the French page of section 6, readable by man.
page=$(mktemp)
trap 'rm -f "$page"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/man/man6/sorbane.6.gz | gzip -dc >"$page"
grep -q '^\.TH SORBANE 6 ' "$page" || { echo "FAIL: not a page of section 6" >&2; failures=$((failures + 1)); }
grep -q '^\.SH NOM$' "$page" || { echo "FAIL: the manual page is not French" >&2; failures=$((failures + 1)); }

((failures == 0))
