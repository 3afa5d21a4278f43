#!/usr/bin/env bash
# Fails when a file includes a header of a layer its own layer may not use. The rule is the
# table in the README's Layout section: each layer may include its own headers and those of
# every layer it reaches through that table. tests/ and bench/ may use every layer.
#   scripts/check-layers.sh [SOURCE_DIR]
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
readme="$root/README.md"
[ -f "$readme" ] || { echo "check-layers: $readme not found" >&2; exit 2; }

declare -A uses=() # layer -> the layers it names, space-separated
# Rows of the table under "## Layout": | `layer` | `a`, `b` |  (— for none).
while IFS= read -r row; do
    layer=$(sed -E 's/^\| *`([^`]+)`.*/\1/' <<<"$row")
    rest=$(cut -d'|' -f3 <<<"$row")
    uses[$layer]=$(grep -oE '`[^`]+`' <<<"$rest" | tr -d '`' | tr '\n' ' ' || true)
done < <(awk '/^## /{inside = ($0 == "## Layout")} inside && /^\| *`/' "$readme")

[ ${#uses[@]} -gt 0 ] || { echo "check-layers: no layer table in the Layout section of $readme" >&2; exit 2; }

for layer in "${!uses[@]}"; do
    for used in ${uses[$layer]}; do
        [ -n "${uses[$used]+x}" ] || {
            echo "check-layers: README: $layer uses $used, which has no row of its own" >&2
            exit 2
        }
    done
done

# Everything a layer reaches through the table, itself included.
reach() {
    local -A seen=()
    local todo=("$1") l u
    while [ ${#todo[@]} -gt 0 ]; do
        l=${todo[-1]}
        unset 'todo[-1]'
        [ -n "${seen[$l]+x}" ] && continue
        seen[$l]=1
        for u in ${uses[$l]}; do todo+=("$u"); done
    done
    echo "${!seen[@]}"
}

# The layer a path (relative to the root) belongs to: the longest table entry it starts with.
layer_of() {
    local path=$1 best="" l
    for l in "${!uses[@]}"; do
        if [[ "$path" == "$l/"* && ${#l} -gt ${#best} ]]; then best=$l; fi
    done
    echo "$best"
}

declare -A allowed=()
for layer in "${!uses[@]}"; do
    allowed[$layer]=" $(reach "$layer") "
done

# Sets `normalized` to the path with its "." and ".." parts folded away; a path that climbs
# out of the root keeps its leading "../", so that it belongs to no layer.
normalize() {
    local IFS=/ part out=()
    for part in $1; do
        case "$part" in
        '' | .) ;;
        ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != .. ]; then unset 'out[-1]'; else out+=(..); fi ;;
        *) out+=("$part") ;;
        esac
    done
    normalized="${out[*]}"
}

# Every include form: "…" and <…>, spaces after the # or before the name. A quoted name is
# looked up beside the including file first, as the compiler does, then from the root (the
# include path every target has); a name in angle brackets only from the root.
includes_of() {
    grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' "$1" |
        sed -E 's/^([0-9]+):[^"<]*(["<])([^">]+).*/\1:\2\3/' || true
}

status=0
checked=0
cd "$root"
# A folder of sources that the table does not name would escape the rule.
for dir in platform/*/ skin/ components/ app/ tools/; do
    dir=${dir%/}
    [ -d "$dir" ] || continue
    if [ -z "${uses[$dir]+x}" ]; then
        echo "check-layers: $dir has no row in the README's Layout table" >&2
        status=1
    fi
done
for layer in "${!uses[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r file; do
        # A file under a deeper layer's folder (platform/display/sdl is not one) belongs to that one.
        [ "$(layer_of "$file")" = "$layer" ] || continue
        checked=$((checked + 1))
        here=$(dirname "$file")
        while IFS=: read -r line form; do
            [ -n "$form" ] || continue
            quote=${form:0:1}
            written=${form:1}
            target=""
            if [ "$quote" = '"' ]; then
                normalize "$here/$written"
                [ -f "$normalized" ] && target=$normalized
            fi
            if [ -z "$target" ]; then
                normalize "$written"
                target=$normalized
            fi
            first=${target%%/*}
            case "$first" in
            platform | skin | components | app | tools | tests | bench | resources | ..) ;;
            *) continue ;; # a system or third-party header
            esac
            shown="\"$written\""
            [ "$target" = "$written" ] || shown+=" ($target)"
            owner=$(layer_of "$target")
            if [ -z "$owner" ]; then
                echo "$file:$line: includes $shown, which belongs to no layer a source may use" >&2
                status=1
            elif [[ "${allowed[$layer]}" != *" $owner "* ]]; then
                echo "$file:$line: $layer may not include $shown (layer $owner)" >&2
                status=1
            fi
        done < <(includes_of "$file")
    done < <(find "$layer" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) | sort)
done

if [ $status -ne 0 ]; then
    echo "check-layers: the layer rule of the README's Layout table is broken (see above)" >&2
    exit 1
fi
echo "check-layers: $checked files, every include within its layer's reach"
