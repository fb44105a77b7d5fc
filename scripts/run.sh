#!/usr/bin/env bash
# The newcomer's run command: installs what is missing, builds, starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DSORBANE_TESTS=OFF -DSORBANE_BENCH=OFF
if [[ ! -x "${BUILD_DIR:-$root/build}/sorbane" ]]; then
  echo "The engine is built; the window does not exist yet, so there is nothing to start." >&2
  exit 0
fi
exec "${BUILD_DIR:-$root/build}/sorbane"
