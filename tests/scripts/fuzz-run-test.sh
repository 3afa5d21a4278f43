#!/usr/bin/env bash
# The fuzz runner over stand-in targets: one that finds a fault first, then two that do not.
# Every target must run, the table must name each with its edges, and the run must fail
# because one target did; with no failing target it passes.
#   tests/scripts/fuzz-run-test.sh RUNNER
set -uo pipefail
runner=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
stand_in() { # name, edges, exit code
    cat >"$work/bin/$1" <<STUB
#!/usr/bin/env bash
touch "$work/ran-$1"
echo "#42	DONE   cov: $2 ft: 1 corp: 1/1b"
[ $3 -eq 0 ] || echo "SUMMARY: AddressSanitizer: heap-use-after-free"
exit $3
STUB
    chmod +x "$work/bin/$1"
}
stand_in crashing_fuzz 11 1
stand_in quiet_fuzz 22 0
stand_in last_fuzz 33 0

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$(bash "$runner" "$work" 1 crashing_fuzz quiet_fuzz last_fuzz 2>&1)
status=$?
[ $status -eq 1 ] || fail "a target found a fault, yet the run exited $status: $out"
for t in crashing_fuzz quiet_fuzz last_fuzz; do
    [ -f "$work/ran-$t" ] || fail "$t did not run after the fault of an earlier one: $out"
done
grep -qE '^crashing_fuzz +FAULT +11 edges' <<<"$out" || fail "the table does not show crashing_fuzz's fault: $out"
grep -qE '^quiet_fuzz +ok +22 edges' <<<"$out" || fail "the table does not show quiet_fuzz: $out"
grep -qE '^last_fuzz +ok +33 edges' <<<"$out" || fail "the table does not show last_fuzz: $out"
grep -qF 'crashing_fuzz' <<<"$(grep '^fuzz: 1 of 3' <<<"$out")" || fail "the closing line does not name the fault: $out"

out=$(bash "$runner" "$work" 1 quiet_fuzz last_fuzz 2>&1) || fail "no target found a fault, yet the run failed: $out"

echo "$((2 - (failures > 0 ? 1 : 0))) passed, $((failures > 0 ? 1 : 0)) failed"
[ $failures -eq 0 ]
