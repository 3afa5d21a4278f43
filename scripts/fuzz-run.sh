#!/usr/bin/env bash
# Runs fuzz targets already built in BUILD/bin, each for SECONDS from its seed corpus in
# fuzz/corpus/<target>, keeping what it finds in BUILD/corpus/<target>. Every target runs,
# whatever the ones before it found; a crash, leak, timeout or UB report is saved in
# BUILD/artifacts/ and the whole output in BUILD/logs/<target>.log. The run ends with a table
# of all targets (edges covered, fault or not) and exits 1 when any target found a fault.
#   scripts/fuzz-run.sh BUILD SECONDS TARGET...
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$build/artifacts" "$build/logs"
failed=()
summary=()
for t in "$@"; do
    corpus="$build/corpus/$t"
    log="$build/logs/$t.log"
    mkdir -p "$corpus"
    echo "== $t: $seconds s"
    "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$t-" "$corpus" "fuzz/corpus/$t" >"$log" 2>&1
    status=$?
    grep -E '^(#|==|Done|stat::|INFO: Seed|SUMMARY)' "$log" | tail -n 12
    edges=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
    if [ $status -eq 0 ]; then
        summary+=("$(printf '%-20s ok     %6s edges' "$t" "${edges:-?}")")
    else
        failed+=("$t")
        summary+=("$(printf '%-20s FAULT  %6s edges  exit %s, see %s' "$t" "${edges:-?}" "$status" "$log")")
    fi
done

echo "== fuzz: every target"
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: ${#failed[@]} of $# targets found a fault: ${failed[*]} (inputs in $build/artifacts/)" >&2
    exit 1
fi
echo "fuzz: $# targets, no fault"
