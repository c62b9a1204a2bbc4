# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# The Debian package, made by CPack's DEB generator (scripts/package.sh runs it).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME krivona)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${KRIVONA_DEVELOPERS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program about the tangent line to a graph")
# Lines of the package's long description; CPack indents them as the control file wants.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Krivona draws the coordinate axes and the graph of one of these functions:"
  "parabola, cubic parabola, hyperbola, exponential, logarithm, sine and cosine."
  "A press of the mouse on the drawing constructs the tangent line at the"
  "pointer's column, and dragging moves it along the graph; guide lines project"
  "the graph point under the pointer onto the axes. The point of tangency can"
  "also move along the graph by itself, forwards or backwards, at nine speeds."
  ""
  "It is meant for mathematics lessons at school. The window's texts are in"
  "Russian and English: Russian on a Russian desktop and in the C locale,"
  "English in every other language. F1 shows the keys: Ctrl+C copies the"
  "drawing, Ctrl+S saves it as a PNG file, Ctrl+P prints it with a caption and"
  "Ctrl+Q ends the program; on the drawing the arrows, Home and End move the"
  "keyboard point, Return constructs the tangent, Space drags it, Shift+F10 or"
  "Menu starts the motion, Escape stops it, and Plus and Minus set the speed.")
set(CPACK_PACKAGE_CONTACT "${KRIVONA_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripPackagedBinaries.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's X11 platform plugin, the look-alike fonts of the window and Qt's Russian strings; the
# libraries themselves (Qt Multimedia with the PulseAudio client library, which the audio trace
# plays through) are found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-wine, fonts-comic-neue, qt6-translations-l10n, libqt6multimedia6, libpulse0")
# The Cyrillic letters of the credit line, without which it takes the default font's; the sound
# server, which is the desktop's own (PulseAudio or PipeWire's); Qt's Wayland platform plugin,
# for a Wayland session without XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-fantasque-sans, pulseaudio | pipewire-pulse, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
