#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Installs the Debian 12 packages that building and running the program need (--build, which
# scripts/run.sh asks for), and with --tests, or without either, those that its tests need as
# well; --desktops adds the window managers and the compositor that the end-to-end test of many
# desktops starts the program under (scripts/test.sh asks for --tests --desktops). Other
# arguments are more package names to install (scripts/render-icons.sh uses this).
# When everything is present it only asks dpkg and returns at once. Otherwise it waits for a
# package manager that holds the lock (unattended upgrades at a first boot), reads the package
# lists again when they are missing or a day old, and installs without questions, as root or
# through sudo; a user who can do neither is told the command to have run as root.
set -euo pipefail

desktops=(
  xfwm4 metacity mutter icewm fluxbox jwm wmaker fvwm twm  # window managers on Xvfb
  kwin-x11 kwin-style-breeze       # KWin and the decoration it draws its frames with
  dbus                             # the session bus that the desktops' own managers need
  weston xwayland                  # a Wayland compositor with its X server
  kwin-wayland                     # KWin as a Wayland compositor, with XWayland and without
)
tests_too=true
extra=()
for argument in "$@"; do
  case $argument in
    --build) tests_too=false ;;
    --tests) ;;
    --desktops) extra+=("${desktops[@]}") ;;
    *) extra+=("$argument") ;;
  esac
done
if [[ " $* " == *" --tests "* ]]; then
  tests_too=true
fi

# What building and running the program need.
build=(
  build-essential cmake            # compiler, CMake
  qt6-base-dev qt6-base-dev-tools  # Qt 6 Core, Gui, Widgets, Test and moc
  libgl-dev                        # OpenGL headers that Qt 6 Gui's CMake package asks for
  pkg-config libxcb1-dev           # the window's talk with the X server
  libxcb-sync-dev                  # the window's frame-sync counter, answered where Qt does not
  qt6-tools-dev qt6-l10n-tools     # Qt's LinguistTools: lrelease builds the window's catalogues
  qt6-translations-l10n            # Qt's own strings in Russian
  fonts-wine fonts-comic-neue      # free look-alikes of the fonts the window asks for
  fonts-fantasque-sans             # the credit line's informal letters in Cyrillic
  xvfb xauth                       # xvfb-run, for a window without a display
  x11-xkb-utils xkb-data           # the virtual screen's keyboard map
  qt6-multimedia-dev               # Qt Multimedia: the audio trace's sound output
)

# What the tests, the benchmarks and the checks of the package add.
tests=(
  clang                            # the second compiler that scripts/test.sh builds with
  libbenchmark-dev                 # the benchmarks in bench/
  openbox                          # the window manager of the end-to-end test
  libxcb-xtest0-dev                # the end-to-end test's input through the X server
  dbus dbus-daemon at-spi2-core    # the buses on which tests read the window as a reader does
  python3-pyatspi xdotool x11-utils  # the AT-SPI client of tests/atspi and its helpers
  orca                             # the screen reader whose speech tests/atspi/tst_orca.py checks
  pulseaudio pulseaudio-utils      # the sound server and parec of the audio trace's test
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils  # a screen that xrandr resizes
  desktop-file-utils appstream lintian  # checks of the package and its data files
  poppler-utils                    # pdftoppm and pdftotext read the printed PDF back
  qt6-gtk-platformtheme            # GTK's dark theme in the end-to-end test
)

packages=("${build[@]}")
if $tests_too; then
  packages+=("${tests[@]}")
fi
packages+=(${extra[@]+"${extra[@]}"})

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

install_command="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
  echo "setup.sh: these packages are missing: ${missing[*]}" >&2
  echo "setup.sh: this user can install none (not root, and sudo is not installed); as root run" >&2
  echo "  $install_command" >&2
  echo "setup.sh: then run this script again" >&2
  exit 1
fi

# Whether a process holds one of apt's and dpkg's locks: /proc/locks names the locked files by
# device and inode.
lock_held() {
  local lock inode
  for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock \
    /var/cache/apt/archives/lock; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    if grep -Eq " [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks 2>/dev/null; then
      return 0
    fi
  done
  return 1
}

# apt-get, which waits up to 10 minutes for a lock that another package manager holds.
apt_get() {
  if lock_held; then
    echo "setup.sh: another package manager is at work (unattended upgrades, perhaps); waiting up to 10 minutes for it to finish"
  fi
  if ! "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 "$@"; then
    echo "setup.sh: apt-get $1 failed; to install the packages by hand, as root run" >&2
    echo "  $install_command" >&2
    exit 1
  fi
}

# The lists are read again when there are none, when they are a day old, or when they do not
# know a package that is missing.
lists_fresh() {
  local known
  [[ -n $(find /var/lib/apt/lists -maxdepth 1 -name '*_Packages*' -mmin -1440 2>/dev/null) ]] ||
    return 1
  known=$(apt-cache show --no-all-versions "${missing[@]}" 2>/dev/null | grep '^Package:' |
    sort -u | wc -l)
  ((known == ${#missing[@]}))
}

echo "setup.sh: installing ${missing[*]}"
if ! lists_fresh; then
  apt_get update
fi
apt_get install -y --no-install-recommends "${missing[@]}"
