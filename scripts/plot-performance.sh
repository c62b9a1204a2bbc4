#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures the window's workloads (scripts/measure-bench.sh, medians over three processes) on
# screens from 640 x 510 to 3840 x 2160, whose windows measure 640 x 480 to 3840 x 2130, and
# plots each workload's CPU time against the surface's pixel count into docs/performance.png
# (gnuplot, log-log). Prints the table of the run and, for each workload, the exponent a of
# time ~ pixels^a fitted over the sizes. The rebuild is drawn as the mean of the seven kinds.
# Usage: scripts/plot-performance.sh [OUTPUT.png]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
output=${1:-docs/performance.png}

bash scripts/setup.sh gnuplot-nox jq >&2
screens=(640x510 1024x798 1440x930 1920x1080 2560x1470 3840x2160)
KRIVONA_REPETITIONS=${KRIVONA_REPETITIONS:-3} bash scripts/measure-bench.sh "${screens[@]}"

out=build/release/measure
workloads=(copy hover drag press tick rebuild paint)
data="$out/performance.dat"
{
  echo "# pixels ${workloads[*]} (median CPU time, ms)"
  for screen in "${screens[@]}"; do
    jq -r --arg order "${workloads[*]}" '
      (.context.surface | split(" x ") | map(tonumber) | .[0] * .[1]) as $pixels
      | [.benchmarks[] | select(.aggregate_name == "median")
         | {key: (.run_name | sub("/[0-9]+$"; "") | sub("^rebuild/.*"; "rebuild")),
            ms: (.cpu_time / 1000)}]
      | group_by(.key) | map({key: .[0].key, value: (map(.ms) | add / length)}) | from_entries
      | [$pixels] + [($order | split(" "))[] as $w | .[$w]] | @tsv' "$out/bench-$screen.json"
  done
} >"$data"

plot=""
for i in "${!workloads[@]}"; do
  plot+="'$data' using 1:$((i + 2)) with linespoints title '${workloads[$i]}', "
done
gnuplot <<GNUPLOT
set terminal pngcairo size 900,600 font "sans,11"
set output "$output"
set title "CPU time of each workload, with its paint, against the surface's size (offscreen)"
set xlabel "surface pixels"
set ylabel "CPU time, ms (all threads)"
set logscale xy
set xrange [2e5:1.2e7]
set format x "%.1s%c"
set key left top
set grid
plot ${plot%, }
GNUPLOT
echo "plot: $output" >&2

echo
echo "Growth, time ~ pixels^a (least squares on the logarithms):"
awk -v names="${workloads[*]}" 'BEGIN { n = split(names, name, " ") }
  /^#/ { next }
  { x = log($1); for (i = 1; i <= n; i++) { y = log($(i + 1)); sx[i] += x; sy[i] += y;
      sxx[i] += x * x; sxy[i] += x * y; c[i]++; if (c[i] == 1) first[i] = $(i + 1);
      last[i] = $(i + 1) } }
  END { for (i = 1; i <= n; i++) {
      a = (c[i] * sxy[i] - sx[i] * sy[i]) / (c[i] * sxx[i] - sx[i] * sx[i])
      printf "  %-8s a = %.2f (%.2f ms to %.2f ms)\n", name[i], a, first[i], last[i] } }' "$data"
