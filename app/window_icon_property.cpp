// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 Krivona developers

#include "window_icon_property.h"

#include "desktop_identity.h"
#include "window/form1.h"
#include "window_system.h"

namespace krivona {

void PublishIconPictures(TForm1& window) {
  window.System().PublishIcon(IconPictures());
}

}  // namespace krivona
