// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The fixed two-row header of seven columns at the top of the print panel: thirteen
// labels and seven rules, children of the panel's surface. They are made once with the
// window; clearing the panel never touches them. The panel is also told how the header
// reads, column by column, for screen readers.
#pragma once

#include "ui/Geometry.h"

namespace ui {

class PrintPanel;

// Adds Label5 to Label18 and Line1 to Line9 to `panel`'s surface.
void buildTableHeader(PrintPanel& panel, const Geometry& geometry);

} // namespace ui
