#!/usr/bin/env bash
# Makes docs/screenshot.png: builds the program, starts it on a virtual X screen (Xvfb), presses
# the mouse on the drawing to construct a tangent, moves the pointer for the guide lines, and
# takes a picture of the whole screen.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [[ ${1:-} != --inside-xvfb ]]; then
  bash scripts/setup.sh imagemagick xdotool
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
  cmake --build build -j"$(nproc)" --target krivona
  mkdir -p docs
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash scripts/screenshot.sh --inside-xvfb
fi

runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
export XDG_RUNTIME_DIR=$runtime_dir

build/app/krivona &
app=$!
sleep 3
if ! kill -0 "$app" 2>/dev/null; then
  echo "screenshot.sh: the program did not start" >&2
  exit 1
fi

# A press and release construct the tangent at the pointer's column; the later move only
# draws guide lines for the new column.
xdotool mousemove 760 330 click 1
sleep 0.5
xdotool mousemove 520 300
sleep 0.5

# The program's window (it leaves the bottom 30 rows of the screen empty); the whole screen if
# the window cannot be found by its caption.
window=$(xdotool search --onlyvisible --name 'Построение касательной' | head -n 1 || true)
import -window "${window:-root}" docs/screenshot.png
kill "$app"
wait "$app" || true
echo "screenshot.sh: wrote docs/screenshot.png"
