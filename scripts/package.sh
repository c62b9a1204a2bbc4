#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Builds a Release binary in build/ with Debian's hardening flags and writes the Debian package
# build/krivona_<version>_amd64.deb, the same bytes from the same commit wherever it is built.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
# The same sources give the same package, byte for byte, wherever they are built: every time
# stamp in it (the archives' members, the compiled resources) is the last commit's, and no path
# of the build machine reaches the program.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || {
    echo "package.sh: not a git checkout; set SOURCE_DATE_EPOCH for a reproducible package" >&2
    SOURCE_DATE_EPOCH=$(date +%s)
  }
fi
export SOURCE_DATE_EPOCH
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
prefix_map="-ffile-prefix-map=$PWD=."
# Only what the package holds is built; installing does not build the tests first. Debian's
# hardening flags as dpkg-buildflags gives them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKRIVONA_BENCHMARKS=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) $prefix_map" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build -j"${KRIVONA_JOBS:-$(nproc)}" --target krivona krivona_data
(cd build && cpack -G DEB)
ls build/krivona_*.deb
