#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Runs many mixed events on the window (krivona-bench --krivona-memory, Release build in
# build/release, offscreen) and prints its resident memory: before the window exists, once it is
# shown, every tenth of the way, at the end and at its peak, each also in surface bitmaps.
# Usage: scripts/measure-memory.sh [EVENTS [WIDTHxHEIGHT]]   (default 100000 on 1920x1080)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)
events=${1:-100000}
screen=${2:-1920x1080}

bash scripts/setup.sh >&2
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=ON >/dev/null
cmake --build build/release -j"$(nproc)" --target krivona-bench >&2

runtime=build/release/measure/xdg-runtime
mkdir -p "$runtime"
chmod 700 "$runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/$runtime" \
  build/release/bench/krivona-bench --krivona-screen="$screen" --krivona-memory="$events"
