#!/usr/bin/env bash
# The newcomer's run command: installs what is missing, builds, starts the program.
# The settings file SorbaneV310.ini is kept in the folder this is run from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$@"
exec "${BUILD_DIR:-$root/build}/sorbane"
