# shellcheck shell=bash disable=SC2034 # work and pids are the sourcing script's
# Sourced by the scripts that start servers for a session: a work folder of
# their own and the list of the processes they start (pids), all taken down
# and removed when the script exits.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
