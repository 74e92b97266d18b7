#!/usr/bin/env bash
# Builds every libFuzzer target and runs each for the given number of seconds,
# starting from the seed inputs that orveld-fuzz-seeds writes from the fixture
# kit's files. New inputs go to the target's own corpus directory; the seeds
# are read only. A crash, a sanitizer's report (undefined behaviour too) or a
# leak ends the run with a failure and keeps the input in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
seeds=build/fuzz/seeds
crashes=build/fuzz/crashes
rm -rf "$seeds"
build/fuzz/orveld-fuzz-seeds "$seeds"
shopt -s nullglob
for f in build/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  [ -d "$seeds/${name#fuzz_}" ] || { echo "no seeds for $name" >&2; exit 1; }
  echo "fuzzing $name for ${seconds}s"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus" "$crashes"
  "$f" -max_total_time="$seconds" -rss_limit_mb=4096 -artifact_prefix="$crashes/$name-" \
    "$corpus" "$seeds/${name#fuzz_}" 2>"build/fuzz/$name.log" || {
    tail -40 "build/fuzz/$name.log"
    echo "$name failed; the input that failed it is kept in $crashes" >&2
    exit 1
  }
done
