#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# fresh_home.sh COMMAND [ARGUMENT...]: runs COMMAND as on a fresh account. HOME and the XDG
# config, cache, data, state and runtime folders are new empty folders of its own, removed when
# it ends, so that nothing it writes reaches the user's files or the next test; the display, the
# Wayland socket, the D-Bus session bus and the sound server of the caller's desktop are not passed on (a test that
# needs a server or a bus starts one of its own). Exits with COMMAND's status.
set -uo pipefail
scratch=$(mktemp -d "${TMPDIR:-/tmp}/krivona-test.XXXXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch"/{home,config,cache,data,state,runtime}
export HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
export XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state
export XDG_RUNTIME_DIR=$scratch/runtime
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
# No sound server either: the address names a socket that nobody serves, so that no test reaches
# the user's server or has one started for it; the audio trace's test brings a server of its own.
export PULSE_SERVER=unix:$scratch/runtime/no-sound-server
"$@"
