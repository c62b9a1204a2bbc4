#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# leftovers.sh before|after FILE TAG: the processes of a test run, before it and after it. Every
# test runs with KRIVONA_TEST_RUN=TAG in its environment, and so does every process it starts,
# daemons that a bus or a launcher starts for it included. "before" writes the ids of such
# processes that are already running (those of an earlier run that was killed) to FILE; "after"
# gives the run's processes 10 seconds to end, then names each one that is still running and
# not in FILE, ends it, and fails.
set -euo pipefail
mode=$1 file=$2 tag=$3

# The ids of the running processes whose environment holds the tag.
tagged() {
  grep -lszxF "KRIVONA_TEST_RUN=$tag" /proc/[0-9]*/environ | cut -d/ -f3 | sort || true
}

case $mode in
  before)
    tagged >"$file"
    if [[ -s $file ]]; then
      echo "processes of an earlier run, left out of the check:"
      xargs ps -o pid=,ppid=,args= -p <"$file" || true
    fi
    ;;
  after)
    touch "$file"
    for ((tenth = 0; tenth < 100; ++tenth)); do
      mapfile -t left < <(tagged | comm -23 - <(sort "$file"))
      ((${#left[@]} == 0)) && exit 0
      sleep 0.1
    done
    echo "the tests left these processes running (ended now):"
    ps -o pid=,ppid=,args= -p "${left[*]}" || true
    kill "${left[@]}" 2>/dev/null || true
    sleep 2
    kill -KILL "${left[@]}" 2>/dev/null || true
    exit 1
    ;;
  *)
    echo "usage: $0 before|after FILE TAG" >&2
    exit 2
    ;;
esac
