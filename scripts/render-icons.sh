#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Renders data/krivona.svg into the PNG sizes of the hicolor icon theme under data/icons/.
# The PNGs are kept in the repository, so building and packaging need no SVG renderer; run this
# after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh librsvg2-bin
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "data/icons/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --format png \
    --output "data/icons/${size}x${size}/krivona.png" data/krivona.svg
done
echo "render-icons.sh: wrote data/icons/*/krivona.png"
