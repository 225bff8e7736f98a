// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's colours, each given as 32-bit values that are either a plain
// colour 0x00BBGGRR (blue, green, red bytes) or 0x800000nn, system colour number nn,
// which is taken from the widget palette. The fixed colours (light-yellow buttons, blue
// labels, grey rules) were chosen against light system colours, so the program's palette
// is a light one whatever the desktop's scheme: under a dark scheme, light text on the
// light-yellow buttons and blue text on dark grey could not be read.
#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace ui {

using ColourValue = std::uint32_t;

inline constexpr ColourValue kLightYellow = 0x00C0FFFF;
inline constexpr ColourValue kBlue = 0x00FF0000;
inline constexpr ColourValue kGrey = 0x00808080;
inline constexpr ColourValue kWindowBackground = 0x80000005;
inline constexpr ColourValue kWindowFrame = 0x80000006;
inline constexpr ColourValue kWindowText = 0x80000008;
inline constexpr ColourValue kButtonFace = 0x8000000F;
inline constexpr ColourValue kButtonText = 0x80000012;

// The light scheme the window's colours are chosen against: black text on white and on
// a light grey button face, as on a light desktop.
QPalette lightScheme();
// Makes the light scheme the palette of every window and tooltip of the program.
void useLightScheme();

// The colour `value` stands for, with system colours read from `palette`.
QColor colour(ColourValue value, const QPalette& palette);

// Gives `role` of `widget`'s palette the colour `value`.
template <typename Widget> void setColour(Widget& widget, QPalette::ColorRole role, ColourValue value)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour(value, palette));
    widget.setPalette(palette);
}

} // namespace ui
