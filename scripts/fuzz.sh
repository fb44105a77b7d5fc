#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS (30 by default), starting from the seed corpus in tests/fuzz/corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build_dir=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSORBANE_FUZZ=ON -DSORBANE_TESTS=OFF -DSORBANE_BENCH=OFF
# Files that earlier builds of the INI fuzzer left in shared memory.
rm -f /dev/shm/sorbane-ini-fuzz-*
targets=$(cd "$root/tests/fuzz" && ls ./*_fuzzer.cpp | sed 's|^\./||; s|\.cpp$||')
# shellcheck disable=SC2086
cmake --build "$build_dir" -j 2 --target $targets
for target in $targets; do
  name=${target%_fuzzer}
  work=$(mktemp -d)
  cp -r "$root/tests/fuzz/corpus/$name/." "$work/"
  echo "== $target"
  status=0
  "$build_dir/tests/fuzz/$target" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=1 \
    -timeout=10 -rss_limit_mb=2048 "$work" >"$work.log" 2>&1 || status=$?
  # The closing figures: executions, coverage, corpus; the whole log on a finding.
  if [[ $status -eq 0 ]]; then
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)|^Done' "$work.log" || true
  else
    tail -n 60 "$work.log"
  fi
  rm -f "$work.log"
  rm -rf "$work"
  if [[ $status -ne 0 ]]; then
    echo "$target failed" >&2
    exit 1
  fi
done
