#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) in build-fuzz/ and runs
# each for FUZZ_SECONDS (default 60) from its seed corpus in fuzz/corpus/<target>.
# Inputs found are kept in build-fuzz/corpus/<target>. Every target runs, whatever the
# ones before it found; a crash, leak, timeout or UB report is saved in build-fuzz/artifacts/,
# and the run ends with a table of all targets and a non-zero exit when any found a fault.
# PNG is decoded by a libpng built here from Debian's source with the same instrumentation
# (scripts/fuzz-libpng.sh); without that source, png_fuzz uses the system's and says so.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${FUZZ_BUILD:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
targets=(${FUZZ_TARGETS:-form_text_fuzz form_values_fuzz script_fuzz dialog_script_fuzz png_fuzz bmp_fuzz ico_fuzz
    gdi_calls_fuzz mount_table_fuzz drive_table_fuzz icon_theme_fuzz font_match_store_fuzz})

mkdir -p "$build"
if png=$(JOBS=$jobs scripts/fuzz-libpng.sh "$build/libpng"); then
    export PKG_CONFIG_PATH="$png/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
else
    echo "fuzz: png_fuzz decodes with the system's uninstrumented libpng: its coverage stops at libpng's door" >&2
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUSH_FUZZ=ON \
    -DPLUSH_TESTS=OFF -DPLUSH_BENCH=OFF >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log"
    exit 1
}
cmake --build "$build" -j"$jobs" --target "${targets[@]}" || exit 1

scripts/fuzz-run.sh "$build" "$seconds" "${targets[@]}"
