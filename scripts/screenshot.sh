#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Makes the README's pictures, docs/parabola.png and docs/sine.png. The end-to-end test's picture
# steps run the program on a virtual screen under openbox and, once each picture has been
# checked pixel by pixel, save the whole window with its caption into KRIVONA_SCREENSHOT_DIR.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRIVONA_TESTS=ON
cmake --build build -j"$(nproc)" --target tst_end_to_end

mkdir -p docs build/xdg-runtime
chmod 700 build/xdg-runtime
KRIVONA_SCREENSHOT_DIR="$root/docs" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/build/xdg-runtime" \
  build/tests/e2e/tst_end_to_end 'pictures:openbox 1280x1024' 'panelsAndSine:openbox 1280x1024'
echo "screenshot.sh: wrote docs/parabola.png and docs/sine.png"
