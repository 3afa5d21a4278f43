#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every translation unit of the
# build's compilation database that is ours (not generated files), warnings as errors.
#   scripts/check-tidy.sh [BUILD_DIR]   (default: build; it must have been configured)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${JOBS:-$(nproc)}

command -v run-clang-tidy >/dev/null || {
    echo "check-tidy: run-clang-tidy is not installed (Debian package clang-tidy; make deps)" >&2
    exit 2
}
[ -f "$build/compile_commands.json" ] || {
    echo "check-tidy: $build/compile_commands.json not found; configure the build first (make build)" >&2
    exit 2
}

root=$(pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Our sources only: the embedded resources are generated into the build tree.
if ! run-clang-tidy -p "$build" -j "$jobs" -quiet "^$root/(app|components|skin|platform|tools|tests|bench|fuzz)/" \
    >"$log" 2>&1; then
    grep -E 'warning:|error:' "$log" | sort -u >&2 || cat "$log" >&2
    echo "check-tidy: clang-tidy found the problems above" >&2
    exit 1
fi
echo "check-tidy: $(grep -c '^clang-tidy' "$log" || true) files checked"
