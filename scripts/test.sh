#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Builds and runs every test three times: a g++ Debug build (build/debug, benchmarks included), a
# g++ build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (build/asan), and a
# clang Debug build (build/clang). Warnings are errors in all three. The Debug build also runs
# the program's many starts under every window manager (the tests labelled "desktops"), after its
# other tests, because they keep every core busy. Every test runs with a HOME of its own; at the
# end the HOME it was started with must be as it was, and each run of CTest fails on a process
# that a test left running.
# Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/setup.sh --tests --desktops

# The files that the runs below write into the user's HOME, which must be none. The source and
# build trees, which may lie inside HOME, are left out.
since=$(mktemp)
trap 'rm -f "$since"' EXIT
changed_in_home() {
  find "$HOME" -mindepth 1 -xdev -path "$root" -prune -o -newer "$since" -print 2>/dev/null || true
}

echo "== Debug build (build/debug)"
cmake -S . -B build/debug -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DKRIVONA_WERROR=ON \
  -DKRIVONA_SANITIZE=OFF -DKRIVONA_BENCHMARKS=ON -DKRIVONA_DESKTOP_MATRIX=ON
cmake --build build/debug -j"$jobs"
ctest --test-dir build/debug --output-on-failure --no-tests=error -j"$jobs" -LE desktops
echo "== Many starts under many desktops (build/debug)"
ctest --test-dir build/debug --output-on-failure --no-tests=error -j"$jobs" -L desktops

# Benchmarks are not tests: each one runs once, briefly, so that it keeps building and running.
echo "== Benchmarks, one short run each"
mapfile -t benches < <(find build/debug/bench -type f -perm -u+x -not -path '*/CMakeFiles/*' 2>/dev/null | sort)
if ((${#benches[@]} == 0)); then
  echo "no benchmark executables"
fi
for bench in "${benches[@]}"; do
  echo "-- $bench"
  QT_QPA_PLATFORM=offscreen bash tests/support/fresh_home.sh "$bench" --benchmark_min_time=0.01
done

echo "== Sanitizer build (build/asan)"
cmake -S . -B build/asan -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Debug -DKRIVONA_WERROR=ON \
  -DKRIVONA_SANITIZE=ON -DKRIVONA_BENCHMARKS=OFF
cmake --build build/asan -j"$jobs"
# QT_NO_GLIB keeps GLib's main loop out of the stacks of our handlers (see scripts/lsan.supp).
ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1" \
  UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0" \
  QT_NO_GLIB=1 \
  ctest --test-dir build/asan --output-on-failure --no-tests=error -j"$jobs"

# The benchmarks are built here too, so that they keep compiling with both compilers.
echo "== clang Debug build (build/clang)"
cmake -S . -B build/clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DKRIVONA_WERROR=ON \
  -DKRIVONA_SANITIZE=OFF -DKRIVONA_BENCHMARKS=ON
cmake --build build/clang -j"$jobs"
ctest --test-dir build/clang --output-on-failure --no-tests=error -j"$jobs"

changed=$(changed_in_home)
if [[ -n $changed ]]; then
  echo "== The runs changed these files in $HOME:"
  echo "$changed"
  exit 1
fi
echo "== All passed; $HOME is as it was"
