// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Colours.h"

#include <QApplication>
#include <QToolTip>

namespace ui {

namespace {

constexpr ColourValue kSystemFlag = 0x80000000;

// The system colours the window uses, by their numbers.
enum class SystemColour : ColourValue {
    WindowBackground = 5,
    WindowFrame = 6,
    WindowText = 8,
    ButtonFace = 15,
    ButtonText = 18,
};

QColor systemColour(SystemColour which, const QPalette& palette)
{
    switch (which) {
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColour::WindowFrame:
    case SystemColour::WindowText:
        return palette.color(QPalette::Text);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColour::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    // A system colour the window never asks for: the text colour keeps it readable.
    return palette.color(QPalette::Text);
}

} // namespace

QPalette lightScheme()
{
    const QColor text(Qt::black);
    const QColor face(239, 239, 239);
    const QColor base(Qt::white);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(130), text, Qt::white, base, face);
    palette.setColor(QPalette::Midlight, face.darker(130).lighter(110));
    palette.setColor(QPalette::Shadow, face.darker(150).darker(135));
    // Dark enough for white text on it at 4.5:1 or more.
    palette.setColor(QPalette::Highlight, QColor(0, 80, 160));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0, 0, 255));
    palette.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    palette.setColor(QPalette::AlternateBase, face.lighter(106));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, text);
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    const QColor disabledText(190, 190, 190);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
}

void useLightScheme()
{
    QApplication::setPalette(lightScheme());
    QToolTip::setPalette(lightScheme());
}

QColor colour(ColourValue value, const QPalette& palette)
{
    if (value & kSystemFlag)
        return systemColour(static_cast<SystemColour>(value & ~kSystemFlag), palette);
    const int red = static_cast<int>(value & 0xFF);
    const int green = static_cast<int>((value >> 8) & 0xFF);
    const int blue = static_cast<int>((value >> 16) & 0xFF);
    return QColor(red, green, blue);
}

} // namespace ui
