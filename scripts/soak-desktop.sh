#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# soak-desktop.sh ROW RUNS [JOBS] [CPUS] [BUILD]: hunts a rare fault of one row of the desktops'
# test (tst_desktops, built with -DKRIVONA_DESKTOP_MATRIX=ON): runs it RUNS times, JOBS at once
# (default 8), all pinned to CPUS (default 0-3) together with one busy loop for each of those
# CPUs, so that the starts run on a crowded machine as in the whole matrix while the rest of the
# machine stays free. KRIVONA_DESKTOP_STARTS sets the starts of each run (the row's own count
# by default). Keeps the log and the pictures of each failed run in build/soak/ROW/run-N and
# prints how many runs and starts failed. A run whose starts were only reported (not failed) is
# kept too.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
row=$1 runs=$2 jobs=${3:-8} cpus=${4:-0-3} build=$(realpath "${5:-build/debug}")
binary=$build/tests/e2e/tst_desktops
[[ -x $binary ]] || { echo "no $binary: configure with -DKRIVONA_DESKTOP_MATRIX=ON" >&2; exit 2; }
out=$(pwd)/build/soak/$row
rm -rf "$out"
mkdir -p "$out" "$build/xdg-runtime"
chmod 700 "$build/xdg-runtime"

busy=()
for cpu in $(taskset -c "$cpus" sh -c 'grep Cpus_allowed_list /proc/self/status' |
  awk '{print $2}' | tr ',' ' '); do
  first=${cpu%-*} last=${cpu#*-}
  for ((c = first; c <= last; c++)); do
    taskset -c "$c" timeout 3600 sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
    busy+=($!)
  done
done
trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT

one() {
  local dir=$out/run-$1
  mkdir -p "$dir"
  cd "$dir"
  local rc=0
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$build/xdg-runtime \
    taskset -c "$cpus" "$binary" "starts:$row" >log 2>&1 || rc=$?
  echo "$1 $rc $(grep -c 'QINFO.* start [0-9]*: ' log || true)" >>"$out/results"
  if ((rc == 0)) && ! grep -q "QINFO.* start [0-9]*: " log; then rm -rf "$dir"; fi
}
export -f one
export out build binary cpus row
seq 1 "$runs" | xargs -P "$jobs" -I{} bash -c 'one {}'

awk '{runs++; if ($2 != 0) failed++; starts += $3} END {
  printf "%d runs, %d failed, %d failed starts\n", runs, failed, starts }' "$out/results"
grep -h 'QINFO.* start [0-9]*: ' "$out"/run-*/log 2>/dev/null | cut -c1-300 || true
