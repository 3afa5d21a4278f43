#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs
# each for FUZZ_SECONDS (default 60) from its seed corpus in fuzz/corpus/<target>.
# Inputs found are kept in build-fuzz/corpus/<target>; a crash, leak, timeout or UB
# report stops the run with the input saved in build-fuzz/artifacts/ and a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
targets=(${FUZZ_TARGETS:-form_text_fuzz form_values_fuzz script_fuzz png_fuzz bmp_fuzz ico_fuzz gdi_calls_fuzz})

mkdir -p "$build"
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUSH_FUZZ=ON \
  -DPLUSH_TESTS=OFF -DPLUSH_BENCH=OFF > "$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  seeds=fuzz/corpus/$t
  echo "== $t: $seconds s"
  "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$t-" "$corpus" "$seeds" 2>&1 | grep -E '^(#|==|Done|stat::|INFO: Seed)' | tail -n 12
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "$t found a fault: see $build/artifacts/" >&2; exit 1; }
done
