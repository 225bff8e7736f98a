// Turns twips, the unit of every position and size of the window, into
// pixels at the screen's logical dpi: 15 twips a pixel at 96 dpi, more pixels on a
// denser screen. This is the only place where that conversion happens; painting,
// placement and the tests all go through it.
#pragma once

#include "ui/Layout.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

class QScreen;

namespace ui {

class Geometry {
public:
    static constexpr int kTwipsPerInch = 1440;
    static constexpr qreal kReferenceDpi = 96.0;

    explicit Geometry(qreal logicalDpi = kReferenceDpi);
    // The screen's logical dpi, or the reference dpi when there is no screen.
    static Geometry ofScreen(const QScreen* screen);

    qreal dpi() const { return m_dpi; }

    // Rounded to the nearest pixel; 64 bits because a print position keeps growing.
    qint64 pixels(qint64 twips) const;
    int pixels(int twips) const;
    QPoint point(int xTwips, int yTwips) const;
    QSize size(int widthTwips, int heightTwips) const;
    QRect rect(const layout::TwipsRect& twips) const;
    // A font size in points as a whole number of pixels, as the window's sizes are at 96 dpi.
    int fontPixels(qreal points) const;

private:
    qreal m_dpi = kReferenceDpi;
};

} // namespace ui
