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
# The program has no web site yet, so the metadata names no homepage, bug tracker or screenshot
# address.
