#!/usr/bin/env bash
# Peak memory of a start of the program with each hostile stored rectangle:
# starts the program in a folder of its own with "NormPos" set, lets it show
# its window, reads the peak resident size (VmHWM), ends it with SIGTERM
# (which saves) and prints the figure with the rectangle that was saved back.
# Runs on the platform of the environment (offscreen when none is set); run it
# under tests/support/x_session.sh --wm for a real X server. With SHOTS set to
# a folder, a screenshot of the screen is taken for each rectangle (X only).
#
#   bash bench/hostile_placement_memory.sh build/sorbane
set -euo pipefail
program=$(realpath "${1:-build/sorbane}")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
rectangles=(
  "675,171,1125,518"
  "0,0,100000,100000"
  "-2147483648,-2147483648,2147483647,2147483647"
  "5000,5000,5450,5347"
  "-3000,100,-2550,447"
)
printf '%-48s %14s  %s\n' "stored NormPos" "peak RSS (kB)" "saved NormPos"
for rect in "${rectangles[@]}"; do
  dir=$(mktemp -d)
  printf '[TForm1]\r\nNormPos=%s\r\n' "$rect" >"$dir/SorbaneV310.ini"
  (cd "$dir" && exec "$program" 2>/dev/null) &
  pid=$!
  sleep 2
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  if [[ -n ${SHOTS:-} ]]; then
    import -window root "$SHOTS/placement_${rect//[^0-9-]/_}.png"
  fi
  kill -s TERM "$pid"
  wait "$pid" || true
  saved=$(tr -d '\r' <"$dir/SorbaneV310.ini" | sed -n 's/^NormPos=//p')
  printf '%-48s %14s  %s\n' "$rect" "$peak" "$saved"
  rm -rf "$dir"
done
