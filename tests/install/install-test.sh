#!/usr/bin/env bash
# Stages the install of BUILD under BUILD/stage and uses it as a program of one's own would:
# the layout, no path of the build inside the CMake and pkg-config files, every installed
# header compiled alone, both examples configured with find_package(Plush), built and run
# headless, one of them built again from plush.pc against a moved copy of the install, the
# picture reader's default folder there, and the installed demo run headless.
# Usage: install-test.sh BUILD SOURCE
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
stage=$build/stage
work=$build/install-test
jobs=${JOBS:-4}
rm -rf "$stage" "$work"
mkdir -p "$work"
fail() {
    echo "install-test: $*" >&2
    exit 1
}
command -v identify >/dev/null || fail "identify is missing: install the imagemagick package"

cmake --install "$build" --prefix "$stage" >"$work/install.log" || fail "cmake --install failed (see $work/install.log)"

# The layout a program and the Debian package rely on.
for f in lib/libplush.so lib/libplush.so.0 lib/cmake/Plush/PlushConfig.cmake lib/cmake/Plush/PlushConfigVersion.cmake \
    lib/cmake/Plush/PlushTargets.cmake lib/pkgconfig/plush.pc bin/plushdemo share/plush/resources/skins/button.bmp \
    share/plush/resources/Unit1.dfm include/plush/components/PlushComboBox.h include/plush/platform/vcl/controls/Forms.h \
    include/plush/platform/controls/combo/ComboBox.h; do
    [ -e "$stage/$f" ] || fail "$f is not installed"
done
soname=$(readelf -d "$stage/lib/libplush.so" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ "$soname" = libplush.so.0 ] || fail "libplush.so's SONAME is '$soname', not libplush.so.0"
for f in platform/text/FreeTypeLibrary.h platform/text/FreeTypeFont.h; do
    [ ! -e "$stage/include/plush/$f" ] || fail "the private header $f is installed"
done
# Every header of the layers is installed but the private ones: a folder left out (a new layer
# missing from PLUSH_LAYERS) shows here.
private=$(sed -n 's/^set(PLUSH_PRIVATE_HEADERS \(.*\))$/\1/p' "$source/cmake/PlushInstall.cmake" | tr ' ' '\n')
[ -n "$private" ] || fail "no PLUSH_PRIVATE_HEADERS line in cmake/PlushInstall.cmake"
missing=$(comm -23 <(cd "$source" && find components skin platform -name '*.h' | sort | grep -vxF "$private") \
    <(cd "$stage/include/plush" && find . -name '*.h' -printf '%P\n' | sort))
[ -z "$missing" ] || fail "not installed (add the folder's layer to PLUSH_LAYERS, or a private header to
PLUSH_PRIVATE_HEADERS, in cmake/PlushInstall.cmake): $missing"
installed=$(find "$stage/include/plush" -name '*.h' | wc -l)

# Relocatable: nothing in the package files names where it was built.
if grep -rlF -e "$build" -e "$source" "$stage/lib/cmake" "$stage/lib/pkgconfig"; then
    fail "the files above name the build or source tree"
fi

# Each installed header compiles alone against the install: what it includes is installed too.
(cd "$stage/include/plush" && find . -name '*.h' -printf '%P\n') |
    xargs -P "$jobs" -I{} sh -c 'c++ -std=c++20 -fsyntax-only -I"$1" -x c++ "$1/$2" 2>"$3/header-$(echo "$2" | tr / _).log" ||
        { echo "install-test: installed header $2 does not compile alone:" >&2; head -5 "$3/header-$(echo "$2" | tr / _).log" >&2; exit 255; }' \
        _ "$stage/include/plush" {} "$work" ||
    fail "an installed header does not compile alone"

# The examples, each knowing nothing of this tree but find_package(Plush).
printf 'key Down\nkey Down\n' >"$work/colourform.script"
printf 'key Tab\nkey Tab\nkey Down\n' >"$work/codecombos.script"
declare -A expected=([colourform]="colourform: picked Green (#008000)" [codecombos]="codecombos: Pear in Purple")
for example in colourform codecombos; do
    cmake -S "$source/examples/$example" -B "$work/$example" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_BUILD_TYPE=Release \
        >"$work/$example-configure.log" 2>&1 || { cat "$work/$example-configure.log" >&2; fail "$example does not configure"; }
    cmake --build "$work/$example" -j"$jobs" >"$work/$example-build.log" 2>&1 ||
        { cat "$work/$example-build.log" >&2; fail "$example does not build"; }
    out=$("$work/$example/$example" --headless --script "$work/$example.script" --screenshot "$work/$example.png") ||
        fail "$example ended with $?"
    grep -qxF "${expected[$example]}" <<<"$out" || fail "$example printed '$out', not '${expected[$example]}'"
    [ "$(identify -format %wx%h "$work/$example.png")" = 1024x768 ] || fail "$example wrote no screenshot"
done

# plush.pc, from a copy of the install moved elsewhere.
moved=$work/moved/usr
mkdir -p "$moved"
cp -a "$stage/." "$moved/"
export PKG_CONFIG_PATH=$moved/lib/pkgconfig
resources=$(pkg-config --variable=resourcedir plush)
[ -f "$resources/skins/button.bmp" ] || fail "plush.pc's resourcedir '$resources' holds no skins"
# shellcheck disable=SC2046
c++ -std=c++20 -o "$work/codecombos-pc" "$source/examples/codecombos/CodeCombos.cpp" \
    -DPLUSH_RESOURCE_DIR="\"$resources\"" $(pkg-config --cflags --libs plush) || fail "codecombos does not build from plush.pc"
out=$(LD_LIBRARY_PATH=$moved/lib "$work/codecombos-pc" --headless --script "$work/codecombos.script" \
    --screenshot "$work/codecombos-pc.png") || fail "codecombos built from plush.pc ended with $?"
grep -qxF "${expected[codecombos]}" <<<"$out" || fail "codecombos built from plush.pc printed '$out'"

# With no folder set, the library reads the resources installed beside it, moved or not.
c++ -std=c++20 -o "$work/default-resources" "$source/tests/install/DefaultResources.cpp" $(pkg-config --cflags --libs plush) ||
    fail "DefaultResources.cpp does not build from plush.pc"
folder=$(LD_LIBRARY_PATH=$moved/lib "$work/default-resources") ||
    fail "the moved install reads no built-in skin by default, or not its 2x twin at 2x"
[ "$(realpath -m "$folder")" = "$(realpath -m "$moved/share/plush/resources")" ] ||
    fail "the moved library reads its pictures from $folder, not from its own prefix's share/plush/resources"

"$stage/bin/plushdemo" --headless --drives c=System --screenshot "$work/plushdemo.png" || fail "the installed plushdemo failed"
[ "$(identify -format %wx%h "$work/plushdemo.png")" = 1024x768 ] || fail "the installed plushdemo wrote no screenshot"
echo "install-test: staged install, $installed headers, 2 examples (CMake) and 1 (pkg-config) built and run"
