#!/usr/bin/env bash
# Every benchmark in one run and one table of ratios: plush_bench (each kernel beside its anchor,
# repetitions interleaved, medians), then the start-up pair under a private Xvfb, timed with
# hyperfine: the bare SDL2 programs of bench/startup (SDL2 alone, and SDL2 with one word through
# fontconfig and FreeType) and the demo, all ending at their first presented frame; peak memory
# beside it. BENCH_ARGS go to plush_bench (e.g. a filter).
# Each repetition of a benchmark that sets no iterations of its own runs for BENCH_MIN_TIME
# (0.2 s): seven of them give a steady median, and the whole run stays within a few minutes.
set -euo pipefail
build=${1:-build}
out=$build/bench-results
mkdir -p "$out"
for tool in hyperfine Xvfb; do
  command -v "$tool" > /dev/null || { echo "bench: $tool is missing: run scripts/deps.sh" >&2; exit 1; }
done
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# shellcheck disable=SC2086
"$build/bin/plush_bench" --benchmark_repetitions="${BENCH_REPETITIONS:-7}" --benchmark_min_time="${BENCH_MIN_TIME:-0.2}" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=false \
  --benchmark_out="$out/bench.json" --benchmark_out_format=json ${BENCH_ARGS:-} > "$out/bench.txt"

# A private X server on the first free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

# No shell between hyperfine and the programs (-N). SDL's own set-up varies by tens of
# milliseconds from run to run, and the machine drifts over a minute: the three are timed in
# ten blocks of 20 runs each, the order turned from block to block, and the medians are taken
# over all 200 runs of each program.
# A desktop program runs as a user, not as root, and libX11 keeps a compiled compose table only
# for a user: as root the three run as PLUSH_BENCH_USER (nobody), with a cache folder of its own
# that the warm-up runs fill, as a user's starts after the first find it.
as_user=()
startup_out=$out
if [ "$(id -u)" -eq 0 ]; then
  user=${PLUSH_BENCH_USER:-nobody}
  startup_out=$(mktemp -d)
  mkdir -p "$startup_out/cache"
  chown -R "$user" "$startup_out"
  as_user=(runuser -u "$user" -- env HOME="$startup_out" XDG_CACHE_HOME="$startup_out/cache")
  trap 'kill $xvfb 2> /dev/null || true; rm -rf "$startup_out"' EXIT
fi
bare="$build/bin/bare_sdl_plain"
fonts="$build/bin/bare_sdl"
demo="$build/bin/plushdemo --exit-after-first-frame"
blocks=${STARTUP_BLOCKS:-10}
: > "$out/startup.txt"
for block in $(seq "$blocks"); do
  case $((block % 3)) in
  1) order=(-n bare "$bare" -n fonts "$fonts" -n demo "$demo") ;;
  2) order=(-n demo "$demo" -n bare "$bare" -n fonts "$fonts") ;;
  *) order=(-n fonts "$fonts" -n demo "$demo" -n bare "$bare") ;;
  esac
  "${as_user[@]}" hyperfine --style basic -N --warmup 3 --runs "${STARTUP_RUNS:-20}" \
    --export-json "$startup_out/startup-$block.json" "${order[@]}" >> "$out/startup.txt"
  [ "$startup_out" = "$out" ] || cp "$startup_out/startup-$block.json" "$out/"
done
python3 - "$out" "$blocks" << 'PY'
import json, statistics, sys
out, blocks = sys.argv[1], int(sys.argv[2])
times = {}
for block in range(1, blocks + 1):
    with open(f"{out}/startup-{block}.json") as f:
        for r in json.load(f)["results"]:
            times.setdefault(r["command"], []).extend(r["times"])
results = [{"command": c, "median": statistics.median(t), "times": t} for c, t in times.items()]
with open(f"{out}/startup.json", "w") as f:
    json.dump({"results": results}, f)
PY

# Peak resident memory in KiB: the median of five runs of each.
peak() {
  for _ in 1 2 3 4 5; do "${as_user[@]}" /usr/bin/time -f %M "$@" 2>&1 > /dev/null | tail -1; done | sort -n | sed -n 3p
}
{
  echo "bare $(peak $bare)"
  echo "fonts $(peak $fonts)"
  # shellcheck disable=SC2086
  echo "demo $(peak $demo)"
} > "$out/memory.txt"

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
python3 bench/table.py "$out/bench.json" "$out/startup.json" "$out/memory.txt" \
  "$load_before / $load_after" "$(nproc)" | tee "$out/table.txt"
