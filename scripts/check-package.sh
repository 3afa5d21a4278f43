#!/usr/bin/env bash
# Installs the Debian package in a fresh copy of a clean Debian root and uses it there as a
# user would: the demo headless, both examples built with find_package(Plush) and run
# headless, one built again from `pkg-config --cflags --libs plush`. Needs root and the
# Debian archive. The copy is unmounted and deleted at the end, also on failure.
# Usage: check-package.sh DEB CLEAN_ROOT ROOT    (ROOT must not exist yet)
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 DEB CLEAN_ROOT ROOT" >&2; exit 2; }
deb=$(realpath "$1")
clean=$2
root=$3
source=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$deb" ] || { echo "check-package: no package $deb (make package)" >&2; exit 2; }
[ -d "$clean" ] || { echo "check-package: no clean root $clean" >&2; exit 2; }
[ ! -e "$root" ] || { echo "check-package: $root is already there" >&2; exit 2; }

cleanup() {
    for m in dev/pts dev sys proc; do
        if mountpoint -q "$root/$m"; then umount -R "$root/$m" || umount -l "$root/$m"; fi
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$clean" "$root"
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/tmp/check/examples"
cp "$deb" "$root/tmp/check/"
cp -a "$source/examples/colourform" "$source/examples/codecombos" "$root/tmp/check/examples/"

chroot "$root" /bin/bash -euo pipefail -c '
export DEBIAN_FRONTEND=noninteractive
cd /tmp/check
apt-get update -qq >apt.log
apt-get install -y -qq ./'"$(basename "$deb")"' >>apt.log || { cat apt.log; exit 1; }
echo "check-package: installed $(dpkg-query -W -f="\${Package} \${Version}" plush)"
plushdemo --headless --screenshot /tmp/x.png
[ -s /tmp/x.png ]
echo "check-package: plushdemo --headless --screenshot /tmp/x.png ran"
# A program of ones own needs a compiler and CMake, which the package does not bring.
apt-get install -y -qq cmake g++ >>apt.log || { cat apt.log; exit 1; }
printf "key Down\nkey Down\n" >colourform.script
printf "key Tab\nkey Tab\nkey Down\n" >codecombos.script
for example in colourform codecombos; do
    cmake -S examples/$example -B build-$example >build-$example.log
    cmake --build build-$example >>build-$example.log || { cat build-$example.log; exit 1; }
    build-$example/$example --headless --script $example.script --screenshot $example.png
    [ -s $example.png ]
done
echo "check-package: pkg-config --cflags --libs plush: $(pkg-config --cflags --libs plush)"
g++ -std=c++20 -o codecombos-pc examples/codecombos/CodeCombos.cpp \
    -DPLUSH_RESOURCE_DIR="\"$(pkg-config --variable=resourcedir plush)\"" $(pkg-config --cflags --libs plush)
./codecombos-pc --headless --script codecombos.script --screenshot codecombos-pc.png
echo "check-package: both examples built with find_package(Plush), one with pkg-config, and ran headless"
'
