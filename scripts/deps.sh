#!/usr/bin/env bash
# Installs the Debian packages the build, the demo, the tests and the benchmarks need;
# `deps.sh fuzz` adds what the fuzz targets need. As root it installs what is missing;
# otherwise it prints the command and stops.
set -euo pipefail

packages=(
  # Building: the compiler, CMake and the .pc lookup of the libraries below.
  build-essential cmake pkg-config
  # Libraries the program links: windows and input, font files and their lookup, PNG.
  libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev libpng-dev
  # Fonts: DejaVu Sans is the fallback of every face; its oblique and condensed files are in
  # -extra (the condensed face stands in for the classic narrow interface faces, Liberation
  # Sans where it is missing); Noto Mono (regular only) shows the styles the mapper synthesises.
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation fonts-noto-mono
  # The shell's drive icons: the freedesktop icon theme.
  adwaita-icon-theme
  # Tests: GoogleTest and GoogleMock.
  libgtest-dev libgmock-dev
  # Real-window tests: a private X server, pointer and key input, screenshots (import),
  # window properties (xprop), the root window's colour (xsetroot), a window manager, another
  # program's clipboard (xclip).
  xvfb xdotool imagemagick x11-utils x11-xserver-utils openbox xclip
  # Benchmarks: Google Benchmark, and pixman as the anchor of blends and stretches.
  libbenchmark-dev libpixman-1-dev
  # The format check (scripts/check-format.sh) and the checks of .clang-tidy.
  clang-format clang-tidy
  # Benchmarks: whole-process timings (start-up to the first frame), and instruction counts
  # (valgrind's callgrind; perf where the machine exposes its counters).
  hyperfine valgrind linux-perf
  # Screen readers: the D-Bus library the program links, a private session bus
  # (dbus-run-session), the accessibility bus and registry, and the client the tests use.
  libdbus-1-dev dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)
if [ "${1:-}" = fuzz ]; then
  # Fuzzing: clang with its libFuzzer and sanitizer runtimes; dpkg-dev unpacks the libpng
  # source that scripts/fuzz-libpng.sh builds instrumented.
  packages+=(clang libclang-rt-14-dev dpkg-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y --no-install-recommends "${missing[@]}"; then
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
