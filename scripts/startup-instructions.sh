#!/usr/bin/env bash
# Instructions to the first presented frame, counted by callgrind under a private Xvfb: the
# bare SDL2 floor, the floor with one word through fontconfig and FreeType, and the demo. Wall
# time on a shared machine is noisy; these counts are not. Each runs twice in a fresh cache
# folder ($XDG_CACHE_HOME): the first start fills the caches a start keeps, the second uses them.
# As root the programs run as PLUSH_BENCH_USER (nobody): libX11 keeps no compose cache for root.
set -euo pipefail
build=${1:-build}
command -v valgrind > /dev/null || { echo "startup-instructions: valgrind is missing: run scripts/deps.sh" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "startup-instructions: Xvfb is missing: run scripts/deps.sh" >&2; exit 1; }
work=$(mktemp -d)
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  as_user=(runuser -u "${PLUSH_BENCH_USER:-nobody}" --)
fi
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

count() { # name, then the command
  local name=$1
  shift
  "${as_user[@]}" env HOME="$XDG_CACHE_HOME" XDG_CACHE_HOME="$XDG_CACHE_HOME" valgrind --tool=callgrind \
    --callgrind-out-file="$XDG_CACHE_HOME/$name.out" "$@" > /dev/null 2> "$work/$name.log" || true
  grep -m1 '^summary:\|^totals:' "$XDG_CACHE_HOME/$name.out" | awk '{print $2}'
}
printf '%-28s %15s %15s\n' program "first start" "next start"
for entry in "bare SDL2:$build/bin/bare_sdl_plain" "bare SDL2 + fonts:$build/bin/bare_sdl" \
  "demo:$build/bin/plushdemo --exit-after-first-frame"; do
  name=${entry%%:*}
  read -r -a cmd <<< "${entry#*:}"
  export XDG_CACHE_HOME="$work/cache-${name// /_}"
  mkdir -p "$XDG_CACHE_HOME"
  [ ${#as_user[@]} -eq 0 ] || chown "${PLUSH_BENCH_USER:-nobody}" "$XDG_CACHE_HOME"
  first=$(count "first" "${cmd[@]}")
  next=$(count "next" "${cmd[@]}")
  printf '%-28s %15s %15s\n' "$name" "$first" "$next"
done
