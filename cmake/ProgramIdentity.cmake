# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# The names by which the desktop, software centres and the package system know the program; the
# data files, the package and the application's code are all configured from them.
set(KRIVONA_APP_ID "org.krivona.Krivona")
set(KRIVONA_ICON_NAME "krivona")
# Qt puts the application's name into the class part of the window's WM_CLASS.
set(KRIVONA_WINDOW_CLASS "Кривона")
set(KRIVONA_DEVELOPERS "Krivona developers")
set(KRIVONA_CONTACT "${KRIVONA_DEVELOPERS} <developers@krivona.org>")
set(KRIVONA_RELEASE_DATE "2026-12-22")
set(KRIVONA_SCREENSHOT_URL "https://krivona.org/docs/screenshot.png"
    CACHE STRING "Web address of the window's screenshot, shown by software centres")
