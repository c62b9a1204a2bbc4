#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Builds the program (Release, in build/, without the tests) and starts it. It installs only the
# packages that building and running need; scripts/test.sh adds those of the tests.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh --build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRIVONA_TESTS=OFF
cmake --build build -j"$(nproc)" --target krivona

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); to run it under Xvfb: xvfb-run -a build/app/krivona" >&2
  exit 1
fi
exec build/app/krivona
