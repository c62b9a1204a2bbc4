#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures the window's workloads with krivona-bench (Release build in build/release) on an
# offscreen screen of each given size, three processes per size, and prints a Markdown table:
# for each workload its CPU time (all the process's threads) and its ratio to one copy of the
# surface measured in the same process, each the median over the processes of each process's
# median over its repetitions, beside the budget of the ratio and whether it is met. The copy
# varies from process to process more than the workloads do, so one process's ratio alone says
# little. Not a test.
# Usage: scripts/measure-bench.sh [WIDTHxHEIGHT ...]   (screens; default 1920x1080 3840x2160)
# KRIVONA_PROCESSES (default 3) and KRIVONA_REPETITIONS (default 5) set the processes and the
# repetitions in each. The JSON of each process stays in build/release/measure/
# bench-WIDTHxHEIGHT.N.json, and the medians over the processes, in the same form, in
# bench-WIDTHxHEIGHT.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)

bash scripts/setup.sh jq >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=ON >/dev/null
cmake --build build/release -j4 --target krivona-bench >&2

out=build/release/measure
mkdir -p "$out/xdg-runtime"
chmod 700 "$out/xdg-runtime"
sizes=("$@")
((${#sizes[@]} > 0)) || sizes=(1920x1080 3840x2160)
repetitions=${KRIVONA_REPETITIONS:-5}
processes=${KRIVONA_PROCESSES:-3}

for size in "${sizes[@]}"; do
  rm -f "$out/bench-$size".[0-9]*.json
  for ((process = 1; process <= processes; ++process)); do
    echo "== krivona-bench on a ${size} screen, process $process of $processes" >&2
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/$out/xdg-runtime" \
      build/release/bench/krivona-bench --krivona-screen="$size" \
      --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
      --benchmark_out="$out/bench-$size.$process.json" --benchmark_out_format=json >&2
  done
  # The first process's report with each median replaced by the median over the processes.
  jq -s 'def median: sort | if length % 2 == 1 then .[length / 2 | floor]
                            else (.[length / 2 - 1] + .[length / 2]) / 2 end;
    [.[] | [.benchmarks[] | select(.aggregate_name == "median")]] as $runs
    | .[0] | .context.processes = ($runs | length)
    | .benchmarks = [$runs[0][] | .run_name as $name
        | [$runs[][] | select(.run_name == $name)] as $same
        | . + {cpu_time: ($same | map(.cpu_time) | median),
               ratio_to_copy: ($same | map(.ratio_to_copy) | median)}]' \
    "$out/bench-$size".[0-9]*.json >"$out/bench-$size.json"
done

# The largest ratio to the copy that a workload may reach on a screen of this width; budgets
# hold for the screens of 1920 and 3840 pixels. The rebuild's curve and axes grow with the
# width and height, not with the area, so its budget is stricter on the larger screen. The full
# repaint has no budget: the X server asks for one about once, at start-up.
budget() {
  if (($2 != 1920 && $2 != 3840)); then
    echo -
    return
  fi
  case $1 in
    hover | tick) echo 0.5 ;;
    drag) echo 1 ;;
    press) echo 2 ;;
    rebuild/*) if (($2 == 3840)); then echo 3; else echo 4; fi ;;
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
  header+=" ${surface}: CPU µs | ratio | budget |"
  rule+="---:|---:|---:|"
  while IFS=$'\t' read -r workload time rate; do
    [[ -v "cpu[$workload]" ]] || [[ $size != "${sizes[0]}" ]] || workloads+=("$workload")
    cpu[$workload,$size]=$(printf '%.0f' "$time")
    ratio[$workload,$size]=$(printf '%.2f' "$rate")
    cpu[$workload]=1
  done < <(medians "$file")
done
echo "$header"
echo "$rule"
for workload in "${workloads[@]}"; do
  line="| $workload |"
  for size in "${sizes[@]}"; do
    limit=$(budget "$workload" "${size%x*}")
    value=${ratio[$workload,$size]:--}
    mark=
    if [[ $limit != - && $value != - ]]; then
      mark=$(awk -v v="$value" -v b="$limit" 'BEGIN { print v <= b ? "" : " (over)" }')
    fi
    line+=" ${cpu[$workload,$size]:--} | $value$mark | $limit |"
  done
  echo "$line"
done
