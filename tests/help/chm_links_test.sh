#!/usr/bin/env bash
# The compiled help document holds every file of its project, and its pages and
# its table of contents link only to pages that it holds.
# Arguments: chmls (Debian's fp-utils), the document, its project (.hhp).
set -euo pipefail
chmls=$1
chm=$2
project=$3

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$chmls" extractall "$chm" "$dir" >/dev/null

failures=0
check() {  # names the file that refers to $2
  if [[ ! -f $dir/$2 ]]; then
    echo "FAIL: $1 names $2, which the help document lacks" >&2
    failures=$((failures + 1))
  fi
}

while read -r file; do
  check "$(basename "$project")" "$file"
done < <(sed -n -e '/^\[FILES\]/,/^\[/{/^\[/d;/^$/d;p}' \
  -e 's/^\(Contents file\|Default topic\)=//p' "$project")

shopt -s nullglob
for file in "$dir"/*.html "$dir"/*.hhc; do
  while read -r target; do
    check "$(basename "$file")" "$target"
  done < <(grep -oE '(href|value)="[^"#:]+\.html' "$file" | sed -E 's/^[a-z]+="//')
done

((failures == 0))
