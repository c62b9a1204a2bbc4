# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# The names by which the desktop, software centres and the package system know the program; the
# data files, the package and the application's code are all configured from them.
set(KRIVONA_APP_ID "org.krivona.Krivona")
set(KRIVONA_ICON_NAME "krivona")
# The application's name: Qt puts it into the class part of the window's WM_CLASS, a Latin-1
# property, which the desktop entry's StartupWMClass matches.
set(KRIVONA_APPLICATION_NAME "Krivona")
set(KRIVONA_DEVELOPERS "Krivona developers")
set(KRIVONA_CONTACT "${KRIVONA_DEVELOPERS} <developers@krivona.org>")
set(KRIVONA_RELEASE_DATE "2026-12-22")
# Web addresses for software centres (placeholders until the program has a site of its own). The
# screenshot's path under the homepage is the picture's path in the repository.
set(KRIVONA_HOMEPAGE_URL "https://krivona.org")
set(KRIVONA_BUGTRACKER_URL "${KRIVONA_HOMEPAGE_URL}/issues")
set(KRIVONA_SCREENSHOT_PATH "docs/parabola.png")
set(KRIVONA_SCREENSHOT_URL "${KRIVONA_HOMEPAGE_URL}/${KRIVONA_SCREENSHOT_PATH}")
