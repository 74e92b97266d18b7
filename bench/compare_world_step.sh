#!/usr/bin/env bash
# Times the world step's two battles with two release builds of orveld_bench,
# "before" and "after", pinned to each processor in turn and alternating on
# each (before then after, then after then before), and prints for each
# build and battle the best processor's figures beside the memcpy baseline
# of the same run. It first checks that both builds play the same battles:
# the world's digest after every step of both must be the same.
#
#   bench/compare_world_step.sh BEFORE_BENCH AFTER_BENCH [ROUNDS] [PROCESSORS]
#
# BEFORE_BENCH and AFTER_BENCH are orveld_bench programs (release preset);
# ROUNDS (default 2) is the number of before/after pairs per processor;
# PROCESSORS (default: all, e.g. "0 1 2 3 4 5 6 7") the processors to pin to.
# See bench/README.md for building the "before" program from an older commit.
set -euo pipefail

before=$1
after=$2
rounds=${3:-2}
processors=${4:-$(seq -s ' ' 0 $(($(nproc) - 1)))}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

digest() {
  "$1" --benchmark_filter=BattleDigests --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys; c=json.load(sys.stdin)["benchmarks"][0]; print("%08x%08x" % (int(c["digest_hi"]), int(c["digest_lo"])))'
}
digest_before=$(digest "$before")
digest_after=$(digest "$after")
echo "world digests over every step of both battles: before $digest_before, after $digest_after"
if [ "$digest_before" != "$digest_after" ]; then
  echo "the builds play different battles" >&2
  exit 1
fi

run() {  # build-name program processor round
  taskset -c "$3" "$2" --benchmark_filter='BM_WorldStep_Battle2000' --benchmark_format=json \
    >"$out/$1-$3-$4.json" 2>/dev/null
}
for p in $processors; do
  for ((r = 0; r < rounds; ++r)); do
    if ((r % 2 == 0)); then
      run before "$before" "$p" "$r"; run after "$after" "$p" "$r"
    else
      run after "$after" "$p" "$r"; run before "$before" "$p" "$r"
    fi
  done
done

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), pinned to $processors"
python3 - "$out" <<'PY'
import glob, json, os, sys

# best[(build, battle, processor)] = the repetition with the lowest median
best = {}
for path in glob.glob(os.path.join(sys.argv[1], "*.json")):
    build, processor, _ = os.path.basename(path)[:-5].split("-")
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("run_type") != "iteration":
                continue
            battle = b["run_name"].split("/")[0].replace("BM_WorldStep_", "")
            key = (build, battle, int(processor))
            if key not in best or b["median_us"] < best[key]["median_us"]:
                best[key] = b

battles = sorted({k[1] for k in best})
processors = sorted({k[2] for k in best})
for battle in battles:
    print(f"\n{battle}: best median per processor (us), before / after")
    for p in processors:
        print(f"  cpu {p}: {best[('before', battle, p)]['median_us']:8.1f} / {best[('after', battle, p)]['median_us']:8.1f}")
    print(f"  best processor per build: {'':6} median_us    p99_us    max_us  over_1ms  baseline_us  x_baseline")
    for build in ("before", "after"):
        p = min(processors, key=lambda p: best[(build, battle, p)]["median_us"])
        b = best[(build, battle, p)]
        print(f"  {build:6} (cpu {p}) {'':14} {b['median_us']:9.1f} {b['p99_us']:9.1f} {b['max_us']:9.1f}"
              f" {100 * b['over_1ms']:8.2f}% {b['baseline_us']:12.2f} {b['x_baseline']:11.2f}")
PY
