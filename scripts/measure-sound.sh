#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures what the audio trace costs: the Release program on Xvfb (under openbox and without a
# window manager) plays to a PulseAudio server of its own with a null sink, and its share of one
# core (all its threads, from /proc) is taken while the motion runs at speed 9, with the trace
# off and on, in turns, three processes each; the sound server's share beside it. Not a test: it
# prints the figures, the median of the processes for each.
# Usage: scripts/measure-sound.sh [WIDTHxHEIGHT]   (the screen; default 1920x1080)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/measure.sh
source scripts/lib/measure.sh

bash scripts/setup.sh >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_WERROR=OFF >/dev/null
cmake --build build/release -j4 --target krivona >&2

screen=${1:-1920x1080}
processes=${KRIVONA_PROCESSES:-3}
out=build/release/measure/sound
rm -rf "$out"
mkdir -p "$out/runtime" "$out/home" "$out/xdg-runtime"
chmod 700 "$out/runtime" "$out/xdg-runtime"
pids=()
trap 'stop "${pids[@]}"' EXIT

XDG_RUNTIME_DIR="$PWD/$out/runtime" HOME="$PWD/$out/home" pulseaudio -n --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --system=no --disable-shm=yes --log-level=error \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$PWD/$out/runtime/native" \
  -L "module-null-sink sink_name=trace rate=48000" 2>"$out/pulseaudio.log" &
pulse_pid=$!
pids+=("$pulse_pid")
export PULSE_SERVER="unix:$PWD/$out/runtime/native"
for _ in $(seq 100); do
  HOME="$PWD/$out/home" pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
HOME="$PWD/$out/home" pactl info >/dev/null || { echo "measure-sound.sh: pulseaudio did not start" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
# The CPU seconds so far of a process, all its threads.
cpu() { awk -v t="$ticks" '{ print ($14 + $15) / t }' "/proc/$1/stat"; }

for desktop in openbox bare; do
  start_xvfb "$screen" "$out"
  export DISPLAY=":$display"
  wm_pid=
  if [[ $desktop == openbox ]]; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
  fi
  height=${screen#*x}
  row=$((height / 2))
  for ((process = 1; process <= processes; ++process)); do
    for trace in off on; do
      XDG_RUNTIME_DIR="$PWD/$out/xdg-runtime" HOME="$PWD/$out/home" build/release/app/krivona \
        >/dev/null 2>>"$out/krivona.log" &
      program_pid=$!
      sleep 2.5
      # The drawing takes the focus with a tangent at its left edge; the speed goes up to 9 by
      # Plus, and Shift+F10 starts the motion from that tangent.
      xdotool mousemove 2 "$row" click 1
      sleep 0.3
      [[ $trace == on ]] && xdotool key t && sleep 0.5
      for _ in $(seq 8); do xdotool key plus; sleep 0.05; done
      xdotool key shift+F10
      sleep 0.3
      program_before=$(cpu "$program_pid")
      pulse_before=$(cpu "$pulse_pid")
      start=$(date +%s.%N)
      sleep 3
      program_after=$(cpu "$program_pid")
      pulse_after=$(cpu "$pulse_pid")
      end=$(date +%s.%N)
      echo -e "$desktop\t$trace\t$(awk -v a="$program_before" -v b="$program_after" \
        -v c="$pulse_before" -v d="$pulse_after" -v s="$start" -v e="$end" \
        'BEGIN { printf "%.1f\t%.1f", 100 * (b - a) / (e - s), 100 * (d - c) / (e - s) }')" \
        >>"$out/figures.tsv"
      stop "$program_pid"
    done
  done
  stop "$wm_pid" "$xvfb_pid"
done

echo "Share of one core during the motion at speed 9, $screen, median of $processes processes"
echo -e "desktop\ttrace\tprogram %\tpulseaudio %"
sort "$out/figures.tsv" | awk -F'\t' '
  { key = $1 "\t" $2; n[key]++; p[key, n[key]] = $3; s[key, n[key]] = $4 }
  function median(v, k,    i, j, t) {
    for (i = 2; i <= k; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
  }
  END {
    for (key in n) {
      for (i = 1; i <= n[key]; i++) { a[i] = p[key, i]; b[i] = s[key, i] }
      printf "%s\t%.1f\t%.1f\n", key, median(a, n[key]), median(b, n[key])
    }
  }' | sort
