#include "ui/Colours.h"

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
