#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Installs the Debian 12 packages that building, testing and running the program need.
# Extra package names given as arguments are installed too (scripts/screenshot.sh uses this);
# --desktops adds the window managers and the compositor that the end-to-end test of many
# desktops starts the program under (scripts/test.sh asks for them).
# When everything is present it only asks dpkg and returns at once.
set -euo pipefail

desktops=(
  xfwm4 metacity mutter icewm fluxbox jwm wmaker fvwm twm  # window managers on Xvfb
  kwin-x11 kwin-style-breeze       # KWin and the decoration it draws its frames with
  dbus                             # the session bus that the desktops' own managers need
  weston xwayland                  # a Wayland compositor with its X server
  kwin-wayland                     # KWin as a Wayland compositor, with XWayland and without
)
extra=()
for argument in "$@"; do
  if [[ $argument == --desktops ]]; then
    extra+=("${desktops[@]}")
  else
    extra+=("$argument")
  fi
done

packages=(
  build-essential cmake            # compiler, CMake, CTest
  clang                            # the second compiler that scripts/test.sh builds with
  qt6-base-dev qt6-base-dev-tools  # Qt 6 Core, Gui, Widgets, Test and moc
  libgl-dev                        # OpenGL headers that Qt 6 Gui's CMake package asks for
  libbenchmark-dev                 # the benchmarks in bench/
  fonts-wine fonts-comic-neue      # free look-alikes of the fonts the window asks for
  xvfb xauth                       # xvfb-run, for a window without a display
  x11-xkb-utils xkb-data           # the virtual screen's keyboard map
  openbox                          # the window manager of the end-to-end test
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # a screen that xrandr resizes
  pkg-config libxcb1-dev libxcb-xtest0-dev  # the end-to-end test's view of the X server
  libxcb-sync-dev                  # the window's frame-sync counter, answered where Qt does not
  dbus dbus-daemon at-spi2-core    # the buses on which tests read the window as a reader does
  python3-pyatspi xdotool x11-utils  # the AT-SPI client of tests/atspi and its helpers
  qt6-tools-dev qt6-l10n-tools     # Qt's LinguistTools: lrelease builds the window's catalogues
  qt6-translations-l10n            # Qt's own strings in Russian
  desktop-file-utils appstream lintian  # checks of the package and its data files
  ${extra[@]+"${extra[@]}"}
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ $status != "install ok installed" ]]; then
    missing+=("$package")
  fi
done
if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "setup.sh: missing packages (${missing[*]}); run this script as root or install sudo" >&2
  exit 1
fi

echo "setup.sh: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
