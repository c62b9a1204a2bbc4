#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Measures the Release program end to end on virtual X screens (Xvfb), under openbox and without
# a window manager, beside the floor of Qt's own paint path (krivona-floor) on the same desktop
# in the same run. For each screen and desktop, three processes of each program are driven in
# turn by krivona-xprobe with the same XTest input: the CPU time that the program and the X
# server spend per hover, drag step, press (with the move to its column), step of the scale
# slider and change of the function (both by keyboard); their share of one core while the motion
# runs at speed 9 (the floor: its 10 ms timer); the time from a hover's or a press's input
# until the screen shows it; and the scale slider dragged with the mouse and stepped by keys 2 ms
# apart, faster than a rebuild: the CPU time per move or key, the pictures the screen showed and
# how long after the last input the last one came. Each figure is the median of the three
# processes; the ratio to the floor's is set against its budget. Not a test: it prints tables and
# judges each ratio.
# Usage: scripts/measure-xvfb.sh [WIDTHxHEIGHT ...]   (screens; default 1920x1080 3840x2160)
# KRIVONA_DESKTOPS (default "openbox bare") and KRIVONA_PROCESSES (default 3) narrow a run.
# KRIVONA_VARIANTS="NAME=EXECUTABLE ..." takes other builds of the program into the same turns,
# each with its own columns beside krivona's (NAME: letters and digits). The probes' raw lines
# stay in build/release/measure/xvfb/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=scripts/lib/measure.sh
source scripts/lib/measure.sh

bash scripts/setup.sh >&2
# The end-to-end support that the probe uses does not build with warnings as errors at -O3.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=ON -DKRIVONA_WERROR=OFF \
  >/dev/null
cmake --build build/release -j4 --target krivona krivona-floor krivona-xprobe >&2

screens=("$@")
((${#screens[@]} > 0)) || screens=(1920x1080 3840x2160)
read -r -a desktops <<<"${KRIVONA_DESKTOPS:-openbox bare}"
processes=${KRIVONA_PROCESSES:-3}
probe=build/release/xvfb-tools/krivona-xprobe
declare -A executables=([floor]=build/release/xvfb-tools/krivona-floor [krivona]=build/release/app/krivona)
programs=(floor krivona)
for variant in ${KRIVONA_VARIANTS:-}; do
  name=${variant%%=*}
  if [[ ! $name =~ ^[A-Za-z0-9]+$ || $name == "$variant" || ! -x ${variant#*=} ]]; then
    echo "measure-xvfb.sh: KRIVONA_VARIANTS: $variant is not NAME=EXECUTABLE" >&2
    exit 2
  fi
  executables[$name]=${variant#*=}
  programs+=("$name")
done

out=build/release/measure/xvfb
rm -rf "$out"
mkdir -p "$out/xdg-runtime"
chmod 700 "$out/xdg-runtime"
xvfb_pid=
wm_pid=
program_pid=
cleanup() {
  stop "$program_pid" "$wm_pid" "$xvfb_pid"
}
trap cleanup EXIT

for screen in "${screens[@]}"; do
  for desktop in "${desktops[@]}"; do
    echo "== Xvfb $screen, $desktop" >&2
    # On a loaded machine a server may take long to come up; one that does not is tried again.
    display=
    for _ in 1 2; do
      start_xvfb "$screen" "$out"
      [[ -z $display ]] || break
      stop "$xvfb_pid"
      xvfb_pid=
    done
    if [[ -z $display ]]; then
      echo "measure-xvfb.sh: Xvfb $screen did not start; $desktop there is left out" >&2
      continue
    fi
    if [[ $desktop == openbox ]]; then
      DISPLAY=":$display" openbox --sm-disable >/dev/null 2>&1 &
      wm_pid=$!
      "$probe" --display="$display" --wait-for-window-manager
    fi
    # The programs take turns, so that a change in the machine's load reaches both alike.
    for ((process = 1; process <= processes; ++process)); do
      for program in "${programs[@]}"; do
        DISPLAY=":$display" XDG_RUNTIME_DIR="$PWD/$out/xdg-runtime" "${executables[$program]}" \
          >/dev/null 2>>"$out/$program.log" &
        program_pid=$!
        file="$out/$screen.$desktop.$program.$process.tsv"
        if ! "$probe" --display="$display" --program="$program_pid" --server="$xvfb_pid" \
          >"$file"; then
          echo "measure-xvfb.sh: $program on $screen, $desktop: no figures" >&2
          rm -f "$file"
        fi
        stop "$program_pid"
        program_pid=
      done
    done
    stop "$wm_pid" "$xvfb_pid"
    wm_pid=
    xvfb_pid=
  done
done

# screen <TAB> desktop <TAB> program <TAB> the probe's line, for every process.
for file in "$out"/*.tsv; do
  name=$(basename "$file" .tsv)
  IFS=. read -r screen desktop program _ <<<"$name"
  sed "s/^/$screen\t$desktop\t$program\t/" "$file"
done | awk -F'\t' -v screens="${screens[*]}" -v desktops="${desktops[*]}" \
  -v variants="${programs[*]:2}" '
  function median(values, n,    i, j, swap) {
    for (i = 2; i <= n; i++)
      for (j = i; j > 1 && values[j - 1] > values[j]; j--) {
        swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
      }
    return n == 0 ? "" : n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  # The median over processes of field f of a measure (f = 0: program + X server).
  function figure(config, program, measure, f,    n, i, v) {
    n = count[config, program, measure]
    for (i = 1; i <= n; i++)
      v[i] = f == 0 ? a[config, program, measure, i] + b[config, program, measure, i] \
                    : f == 1 ? a[config, program, measure, i] : b[config, program, measure, i]
    return median(v, n)
  }
  {
    config = $1 " " $2
    key = config SUBSEP $3 SUBSEP $4
    if ($4 == "window") { client[config, $3] = $9 " x " $10; outer[config, $3] = $7 " x " $8; next }
    n = ++count[key]
    a[key, n] = $5
    b[key, n] = $4 ~ /^(latency|frames|settle)/ ? 0 : $6
    if ($4 ~ /^latency/) missed[config, $3] += $6
  }
  # A figure of program p as the tables show it, "" when it has none.
  function shown(config, p, measure,    v) {
    v = figure(config, p, measure, 0)
    if (v == "") return ""
    if (measure ~ /^latency/) return sprintf("%.2f", v)
    if (measure ~ /^frames/) return sprintf("%.0f", v)
    if (measure ~ /^settle/) return sprintf("%.2f", v)
    return sprintf(measure == "motion" ? "%.1f (%.1f + %.1f)" : "%.0f (%.0f + %.0f)", v, \
                   figure(config, p, measure, 1), figure(config, p, measure, 2))
  }
  function ratioText(config, p, measure,    f, k) {
    f = figure(config, "floor", measure, 0); k = figure(config, p, measure, 0)
    return f == "" || k == "" ? "-" : sprintf("%.2f", f > 0 ? k / f : 0)
  }
  END {
    nm = split("hover drag press scale kind motion latency_hover latency_press " \
               "scale_drag frames_drag settle_drag scale_keys frames_keys settle_keys", names, " ")
    split("hover, µs per event|drag step, µs per event|press with its move, µs per event|" \
          "scale-slider step (key), µs per event|function change (key), µs per event|" \
          "motion at speed 9, % of a core|latency of a hover, ms|latency of a press, ms|" \
          "scale-slider drag (mouse, 2 ms), µs per move|pictures shown in 100 drag moves|" \
          "last picture after the last move, ms|scale-slider keys (2 ms), µs per key|" \
          "pictures shown in 100 keys|last picture after the last key, ms",
          labels, "|")
    split("1.3 1.6 2.5 5 - 1.5 1.5 2.5 - - - - - -", budgets, " ")
    nv = split(variants, variant, " ")
    ns = split(screens, screen, " "); nd = split(desktops, desktop, " ")
    for (s = 1; s <= ns; s++) for (d = 1; d <= nd; d++) {
      config = screen[s] " " desktop[d]
      printf "\n### %s, %s: outer window %s, client area %s\n\n", screen[s], \
        desktop[d] == "bare" ? "no window manager" : desktop[d], outer[config, "krivona"], \
        client[config, "krivona"]
      if (outer[config, "floor"] != outer[config, "krivona"])
        printf "(the floor'"'"'s outer window is %s)\n\n", outer[config, "floor"]
      printf "| measure | floor: program + X server | krivona: program + X server | ratio | budget | |"
      for (v = 1; v <= nv; v++) printf " %s: program + X server | ratio |", variant[v]
      printf "\n|---|---:|---:|---:|---:|---|"
      for (v = 1; v <= nv; v++) printf "---:|---:|"
      printf "\n"
      for (m = 1; m <= nm; m++) {
        f = shown(config, "floor", names[m]); k = shown(config, "krivona", names[m])
        ratio = ratioText(config, "krivona", names[m])
        verdict = budgets[m] == "-" || ratio == "-" ? "" : ratio + 0 <= budgets[m] + 0 ? "met" : "**over**"
        summary[names[m], config] = ratio (verdict == "**over**" ? " (over)" : "")
        printf "| %s | %s | %s | %s | %s | %s |", labels[m], f == "" ? "-" : f, k == "" ? "-" : k, \
          ratio, budgets[m], verdict
        for (v = 1; v <= nv; v++) {
          k = shown(config, variant[v], names[m])
          summary[names[m], config] = summary[names[m], config] " / " \
                                      ratioText(config, variant[v], names[m])
          printf " %s | %s |", k == "" ? "-" : k, ratioText(config, variant[v], names[m])
        }
        printf "\n"
      }
      for (p = 0; p <= nv + 1; p++) {
        program = p == 0 ? "floor" : p == 1 ? "krivona" : variant[p - 1]
        if (missed[config, program] > 0)
          printf "\n%s: %d latency probes saw no change within a second\n", program, missed[config, program]
      }
    }
    joined = variants
    gsub(/ /, " / ", joined)
    printf "\n### Ratios to the floor (program + X server; median of the processes%s)\n\n| measure |", \
      nv == 0 ? "" : "; krivona / " joined
    for (s = 1; s <= ns; s++) for (d = 1; d <= nd; d++) printf " %s %s |", screen[s], desktop[d]
    printf " budget |\n|---|"
    for (s = 1; s <= ns; s++) for (d = 1; d <= nd; d++) printf "---:|"
    printf "---:|\n"
    for (m = 1; m <= nm; m++) {
      printf "| %s |", names[m]
      for (s = 1; s <= ns; s++) for (d = 1; d <= nd; d++) {
        v = summary[names[m], screen[s] " " desktop[d]]
        printf " %s |", v == "" ? "-" : v
      }
      printf " %s |\n", budgets[m]
    }
  }'
