#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures the window's workloads with krivona-bench (Release build in build/release) on an
# offscreen screen of each given size, one process per size, and prints a Markdown table: the
# median CPU time of each workload (all the process's threads) and its ratio to one copy of the
# surface measured in the same process, beside the budget of each ratio.
# Usage: scripts/measure-bench.sh [WIDTHxHEIGHT ...]   (screens; default 1920x1080 3840x2160)
# KRIVONA_REPETITIONS (default 5) sets the repetitions whose median is taken. The JSON of each
# size stays in build/release/measure/bench-WIDTHxHEIGHT.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)

bash scripts/setup.sh jq >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=ON >/dev/null
cmake --build build/release -j"$(nproc)" --target krivona-bench >&2

out=build/release/measure
mkdir -p "$out/xdg-runtime"
chmod 700 "$out/xdg-runtime"
sizes=("$@")
((${#sizes[@]} > 0)) || sizes=(1920x1080 3840x2160)
repetitions=${KRIVONA_REPETITIONS:-5}

for size in "${sizes[@]}"; do
  echo "== krivona-bench on a ${size} screen" >&2
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/$out/xdg-runtime" \
    build/release/bench/krivona-bench --krivona-screen="$size" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/bench-$size.json" --benchmark_out_format=json >&2
done

# The largest ratio to the copy that each workload may reach.
budget() {
  case $1 in
    hover | tick) echo 0.5 ;;
    drag) echo 1 ;;
    press) echo 2 ;;
    rebuild/*) echo 3 ;;
    paint) echo 1.2 ;;
    *) echo - ;;
  esac
}

# workload <TAB> CPU time in microseconds <TAB> ratio to the copy, in the order of the run.
medians() {
  jq -r '.benchmarks[] | select(.aggregate_name == "median")
    | [(.run_name | sub("/[0-9]+$"; "")), .cpu_time, .ratio_to_copy] | @tsv' "$1"
}

declare -A cpu ratio
workloads=()
header="| workload |"
rule="|---|"
for size in "${sizes[@]}"; do
  file="$out/bench-$size.json"
  surface=$(jq -r '.context.surface' "$file")
  header+=" ${surface}: CPU µs | ratio |"
  rule+="---:|---:|"
  while IFS=$'\t' read -r workload time rate; do
    [[ -v "cpu[$workload]" ]] || [[ $size != "${sizes[0]}" ]] || workloads+=("$workload")
    cpu[$workload,$size]=$(printf '%.0f' "$time")
    ratio[$workload,$size]=$(printf '%.2f' "$rate")
    cpu[$workload]=1
  done < <(medians "$file")
done
echo "$header budget |"
echo "$rule---:|"
for workload in "${workloads[@]}"; do
  line="| $workload |"
  for size in "${sizes[@]}"; do
    line+=" ${cpu[$workload,$size]:--} | ${ratio[$workload,$size]:--} |"
  done
  echo "$line $(budget "$workload") |"
done
