#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# busy_machine.sh start|stop FILE: keeps every core busy with a loop of its own, or ends the
# loops by the ids that FILE lists (a start adds its loops to those already listed). Each loop
# also ends itself after 5 minutes, so that none outlives a run that never stops them.
set -euo pipefail
case $1 in
  start)
    for ((core = 0; core < $(nproc); core++)); do
      timeout 300 sh -c 'while :; do :; done' </dev/null >/dev/null 2>&1 &
      echo $! >>"$2"
    done
    ;;
  stop)
    if [[ -f $2 ]]; then
      while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$2"
      rm -f "$2"
    fi
    ;;
  *)
    echo "usage: $0 start|stop FILE" >&2
    exit 2
    ;;
esac
