// The fixed two-row header of seven columns at the top of the print panel: thirteen
// labels and seven rules, children of the panel's surface. They are made once with the
// window; clearing the panel never touches them. Also where the rules stand in pixels,
// for painting checks that need the column edges.
#pragma once

#include "ui/Geometry.h"

#include <array>

class QWidget;

namespace ui {

class PrintPanel;

// Adds Label5 to Label18 and Line1 to Line9 to `panel`'s surface.
void buildTableHeader(PrintPanel& panel, const Geometry& geometry);

// The x of each column rule, left to right, in pixels from the panel's inner left edge.
std::array<int, 6> columnRuleXs(const Geometry& geometry);
// The y of the rule under the header, in pixels from the panel's inner top edge.
int headerRuleY(const Geometry& geometry);

} // namespace ui
