# shellcheck shell=bash
# Sourced by the tests that drive windows with xdotool.
#
# find_window SECONDS SEARCH_ARGUMENTS...: the first window that
# `xdotool search SEARCH_ARGUMENTS...` finds, looked for again until one shows
# or the time is out. A search walks the window tree and fails when a window
# goes away under it, as the window manager's and the program's own do while
# a program starts or ends: such a search is simply made again.
find_window() {
  local seconds=$1 found
  shift
  local deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    found=$(xdotool search "$@" 2>/dev/null | head -n 1) || true
    if [[ -n $found ]]; then
      echo "$found"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
