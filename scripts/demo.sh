#!/usr/bin/env bash
# Runs the demo: in a real window when a display is there, else headless into <build>/demo.png.
set -euo pipefail
build=${1:-build}
demo="$build/bin/plushdemo"
if [ ! -x "$demo" ]; then
  echo "$demo was not built." >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo"
fi
"$demo" --headless --screenshot "$build/demo.png"
echo "No display here: the demo was rendered headless into $build/demo.png."
