#!/usr/bin/env bash
# Builds libpng from Debian's source package with the fuzz targets' instrumentation (coverage,
# ASan, UBSan), so that png_fuzz's coverage reaches into the decoder, not only up to its door.
# The source comes through apt from Debian's deb-src index, read with a sources list of its own
# under DIR (the machine's apt set-up is left as it is).
#   scripts/fuzz-libpng.sh DIR   → prints DIR/install, whose lib/pkgconfig holds libpng.pc
# Exits non-zero when the source cannot be had or does not build.
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
install=$dir/install
if [ -f "$install/lib/pkgconfig/libpng.pc" ]; then
    echo "$install"
    exit 0
fi

apt=$dir/apt
mkdir -p "$apt/lists/partial" "$dir/source"
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$apt/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $release main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $release-security main
LIST
aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
    -o "Dir::State::Lists=$apt/lists" -o "APT::Sandbox::User=root")
{
    apt-get "${aptopts[@]}" update
    (cd "$dir/source" && apt-get "${aptopts[@]}" source libpng1.6)
} >"$dir/fetch.log" 2>&1 || {
    echo "fuzz-libpng: could not fetch Debian's libpng1.6 source (see $dir/fetch.log)" >&2
    exit 1
}
src=$(find "$dir/source" -maxdepth 1 -mindepth 1 -type d -name 'libpng1.6-*' | head -n 1)
[ -n "$src" ] || { echo "fuzz-libpng: no unpacked source under $dir/source" >&2; exit 1; }

flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
CC=clang CFLAGS="$flags" cmake -S "$src" -B "$dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_INSTALL_PREFIX="$install" -DCMAKE_INSTALL_LIBDIR=lib -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    >"$dir/build.log" 2>&1 &&
    cmake --build "$dir/build" -j"${JOBS:-4}" >>"$dir/build.log" 2>&1 &&
    cmake --install "$dir/build" >>"$dir/build.log" 2>&1 || {
    echo "fuzz-libpng: the libpng build failed (see $dir/build.log)" >&2
    exit 1
}
echo "$install"
