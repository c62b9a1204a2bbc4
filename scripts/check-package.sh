#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Builds the Debian package (scripts/package.sh) and checks what it installs: the desktop entry
# with desktop-file-validate, the AppStream metainfo with appstreamcli, the whole package with
# lintian (no errors allowed; warnings are shown), and the layout of `cmake --install`. Then
# builds the last commit twice more, from two clones in two folders of different depth, and
# checks that the two packages are the same bytes (KRIVONA_JOBS sets the builds' jobs).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/package.sh
deb=$(ls build/krivona_*_amd64.deb)
unpacked=$(mktemp -d)
prefix=$(mktemp -d)
trap 'rm -rf "$unpacked" "$prefix"' EXIT

echo "== Contents of $deb"
dpkg-deb --contents "$deb"
dpkg-deb --extract "$deb" "$unpacked"

echo "== desktop-file-validate"
for entry in "$unpacked"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry"
  echo "$(basename "$entry"): valid"
done

echo "== appstreamcli validate"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

echo "== lintian"
lintian --fail-on error --info --display-info "$deb"

echo "== cmake --install into a fresh prefix"
cmake --install build --prefix "$prefix" >/dev/null
for dir in bin share/applications share/icons/hicolor share/metainfo share/man/man1 \
  share/krivona/translations; do
  if [[ ! -d $prefix/$dir ]] || [[ -z $(ls -A "$prefix/$dir") ]]; then
    echo "check-package.sh: cmake --install left $dir empty" >&2
    exit 1
  fi
done

echo "== the same package from two clones in two folders"
clones=$(mktemp -d)
trap 'rm -rf "$unpacked" "$prefix" "$clones"' EXIT
git clone --quiet . "$clones/first"
git clone --quiet . "$clones/second/one/level/deeper"
packages=()
for clone in "$clones/first" "$clones/second/one/level/deeper"; do
  (cd "$clone" && bash scripts/package.sh >"$clone.log" 2>&1) || {
    tail -n 30 "$clone.log" >&2
    echo "check-package.sh: the package did not build in $clone" >&2
    exit 1
  }
  packages+=("$(ls "$clone"/build/krivona_*_amd64.deb)")
done
if ! cmp "${packages[0]}" "${packages[1]}"; then
  for i in 0 1; do
    mkdir "$clones/files$i"
    dpkg-deb --raw-extract "${packages[$i]}" "$clones/files$i"
  done
  diff -r "$clones/files0" "$clones/files1" >&2 || true
  echo "check-package.sh: two builds of one commit gave different packages" >&2
  exit 1
fi
echo "$(basename "${packages[0]}"): the same $(stat -c %s "${packages[0]}") bytes from both clones"
echo "check-package.sh: all checks passed"
