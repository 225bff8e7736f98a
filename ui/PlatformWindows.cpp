// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows Qt has one window system, its own, and nothing is to be chosen.
#include "ui/Platform.h"

namespace ui {

void preferX11ThenWayland() {}

} // namespace ui
