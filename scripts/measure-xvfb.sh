#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures the Release program end to end on a virtual X screen of 1920 x 1080 (Xvfb, no window
# manager): the CPU time that the program and the X server spend per hover event over paced
# pointer moves, and their share of one core while the point of tangency moves at speed 9,
# each beside one copy of a surface of the window's size measured in the same run.
# CPU times are utime + stime from /proc/PID/stat. Not a test: it prints figures and judges
# only the motion against its goal of under 5 % of a core each.
# Usage: scripts/measure-xvfb.sh [MOVES]   (paced hover moves; default 500)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)
moves=${1:-500}
readonly screen_width=1920 screen_height=1080

bash scripts/setup.sh xdotool jq >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=ON >/dev/null
cmake --build build/release -j"$(nproc)" --target krivona krivona-bench >&2

work=$(mktemp -d)
mkdir -m 700 "$work/xdg-runtime"
xvfb_pid=
program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# utime + stime of a process, in clock ticks.
cpu_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}
now() {
  date +%s.%N
}
ticks_per_second=$(getconf CLK_TCK)

# The baseline: one copy of a 1920 x 1050 surface, which is the drawing's size without a window
# manager (the offscreen screen of the benchmark gives its window a frame of 2 pixels a side).
copy_us=$(QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/xdg-runtime" \
  build/release/bench/krivona-bench --krivona-screen=$((screen_width + 4))x$((screen_height + 4)) \
  --benchmark_filter='^copy/' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json | jq -r '.benchmarks[] | select(.aggregate_name == "median") | .cpu_time')

echo "== Xvfb ${screen_width}x${screen_height}" >&2
Xvfb -displayfd 5 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ $(wc -l <"$work/display") -ge 1 ]] && break
  sleep 0.1
done
display=":$(head -n1 "$work/display")"
[[ $display != ":" ]] || { echo "measure-xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$display

XDG_RUNTIME_DIR="$work/xdg-runtime" build/release/app/krivona 2>"$work/program.log" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT of the client area
sleep 1

# Moves the pointer to a point of the window, in its client coordinates.
point() {
  echo "mousemove $((X + $1)) $((Y + $2))"
}
row=$((HEIGHT / 2))

# Hover: paced moves one column apart across the drawing, below the panels.
# shellcheck disable=SC2046
xdotool $(point 300 $row)
sleep 1
script=()
for ((i = 1; i <= moves; i++)); do
  script+=($(point $((300 + i)) $row) sleep 0.02)
done
program_before=$(cpu_ticks "$program_pid")
server_before=$(cpu_ticks "$xvfb_pid")
xdotool "${script[@]}"
sleep 0.5
program_hover=$(($(cpu_ticks "$program_pid") - program_before))
server_hover=$(($(cpu_ticks "$xvfb_pid") - server_before))

# Motion at speed 9: eight clicks on the spin button's up arrow, then in turn a left click at the
# drawing's left edge (its readout is where the motion starts) and a right click that starts
# it; each sweep is measured from 0.3 s after its start for 2.5 s, well before it reaches the
# right edge, four times: 10 seconds of motion.
# shellcheck disable=SC2046
xdotool $(point 253 50) click --repeat 8 --delay 300 1
sleep 0.5
program_motion=0
server_motion=0
motion_seconds=0
for _ in 1 2 3 4; do
  # shellcheck disable=SC2046
  xdotool $(point 2 $row) click 1 sleep 0.2 click 3
  sleep 0.3
  start=$(now)
  program_before=$(cpu_ticks "$program_pid")
  server_before=$(cpu_ticks "$xvfb_pid")
  sleep 2.5
  program_motion=$((program_motion + $(cpu_ticks "$program_pid") - program_before))
  server_motion=$((server_motion + $(cpu_ticks "$xvfb_pid") - server_before))
  motion_seconds=$(awk -v sum="$motion_seconds" -v from="$start" -v to="$(now)" \
    'BEGIN { print sum + to - from }')
done
kill -0 "$program_pid" || { echo "measure-xvfb.sh: the program has ended" >&2; exit 1; }

awk -v moves="$moves" -v tck="$ticks_per_second" -v copy="$copy_us" \
  -v ph="$program_hover" -v sh="$server_hover" -v pm="$program_motion" -v sm="$server_motion" \
  -v secs="$motion_seconds" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  us = 1e6 / tck
  printf "Xvfb %s, drawing %d x %d; one copy of the surface: %.0f us (median of 5)\n", \
    "'"${screen_width}x${screen_height}"'", w, h, copy
  printf "| measure | program | X server |\n|---|---:|---:|\n"
  printf "| hover, CPU per event (%d moves) | %.0f us = %.2f copies | %.0f us = %.2f copies |\n", \
    moves, ph * us / moves, ph * us / moves / copy, sh * us / moves, sh * us / moves / copy
  pp = 100 * pm / tck / secs; sp = 100 * sm / tck / secs
  printf "| motion at speed 9, share of a core (%.1f s) | %.1f %% | %.1f %% |\n", secs, pp, sp
  printf "| the same, in copies per second | %.0f | %.0f |\n", \
    pm * us / secs / copy, sm * us / secs / copy
  printf "goal, under 5 %% of a core each: program %s, X server %s\n", \
    pp < 5 ? "met" : "not met", sp < 5 ? "met" : "not met"
}'
