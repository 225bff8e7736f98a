// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What screen readers (AT-SPI on Linux) learn of the window beyond what Qt gives every
// widget: Form1 is a window, and the print panel is a read-only text holding what it
// shows, the header and the printed lines that can be seen, with no children of its own
// (its labels and rules are in that text or mean nothing to a listener). The names of
// the controls are set where they are made (Form1).
#pragma once

namespace ui {

// Makes Qt build these interfaces; safe to call again.
void installAccessibility();

} // namespace ui
