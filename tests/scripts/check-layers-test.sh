#!/usr/bin/env bash
# The layer check over a small tree: it passes as the tree stands, with allowed includes in
# every form, and fails, naming the file and line, on one bad include at a time in each form
# a compiler reads (quoted from the root, in angle brackets, relative to the file, with
# spaces, with ".." inside, climbing out of the tree).
#   tests/scripts/check-layers-test.sh CHECKER FIXTURE_TREE
set -uo pipefail
checker=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$fixture/." "$work"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

out=$(bash "$checker" "$work" 2>&1) || fail "the fixture tree as it stands is refused: $out"

# file | the include line | what the message must name
cases=(
    'platform/gdi/Bad.cpp|#include "platform/controls/Controls.h"|platform/gdi may not include "platform/controls/Controls.h" (layer platform/controls)'
    'platform/gdi/Bad.cpp|#include <platform/controls/Controls.h>|platform/gdi may not include "platform/controls/Controls.h" (layer platform/controls)'
    'platform/gdi/Bad.cpp|#include "../controls/Controls.h"|(layer platform/controls)'
    'platform/gdi/Bad.h|  #  include   <app/App.h>|(layer app)'
    'platform/gdi/Bad.cpp|#include "../../app/App.h"|(layer app)'
    'platform/gdi/Bad.cpp|#include "platform/gdi/../controls/Controls.h"|(layer platform/controls)'
    'platform/gdi/Bad.cpp|#include <platform/win32/../controls/Controls.h>|(layer platform/controls)'
    'platform/win32/Bad.cpp|#include "../gdi/Gdi.h"|platform/win32 may not include "../gdi/Gdi.h" (platform/gdi/Gdi.h) (layer platform/gdi)'
    'app/Bad.cpp|#include "../../outside.h"|which belongs to no layer'
    'app/Bad.cpp|#include "../tests/Helper.h"|which belongs to no layer'
)
for c in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$c"
    printf '// A bad include.\n#include <vector>\n\n%s\n' "$line" >"$work/$file"
    out=$(bash "$checker" "$work" 2>&1)
    status=$?
    if [ $status -ne 1 ]; then
        fail "'$line' in $file: exit $status, not 1: $out"
    elif ! grep -qF "$file:4: " <<<"$out" || ! grep -qF "$expected" <<<"$out"; then
        fail "'$line' in $file: the message does not name $file:4 and '$expected': $out"
    fi
    rm -f "$work/$file"
done

total=$((${#cases[@]} + 1))
echo "$((total - failures)) passed, $failures failed"
[ $failures -eq 0 ]
