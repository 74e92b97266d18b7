#!/usr/bin/env bash
# Builds every libFuzzer target and runs each for the given number of seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
shopt -s nullglob
for f in build/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  echo "fuzzing $(basename "$f") for ${seconds}s"
  corpus="build/fuzz/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  "$f" -max_total_time="$seconds" -rss_limit_mb=4096 "$corpus" 2>"build/fuzz/$(basename "$f").log" \
    || { tail -40 "build/fuzz/$(basename "$f").log"; exit 1; }
done
