# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers
# shellcheck shell=bash

# What the measuring scripts share, sourced from the top of the source tree: ending the
# processes they started, and an Xvfb of their own on a display number that it picks itself.

# Ends each process given by its id (an empty one is passed over) and waits for it.
stop() {
  local pid
  for pid in "$@"; do
    [[ -n $pid ]] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# Starts Xvfb with one screen of SCREEN (WIDTHxHEIGHT) at depth 24, its log in DIR/xvfb.log, and
# waits up to 30 s for the display number it takes. Sets xvfb_pid, and display to that number,
# empty when the server has not told one in time.
# shellcheck disable=SC2034 # xvfb_pid and display are for the caller
start_xvfb() {
  local screen=$1 dir=$2
  Xvfb -displayfd 5 -screen 0 "${screen}x24" -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [[ -s $dir/display ]] && break
    sleep 0.1
  done
  display=$(head -n1 "$dir/display")
}
