// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Geometry.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr qreal kPointsPerInch = 72.0;

bool fits(const Geometry& geometry, const QSize& available, const QMargins& frame)
{
    const QSize client = geometry.rect(layout::kClientArea).size();
    return client.width() + frame.left() + frame.right() <= available.width()
           && client.height() + frame.top() + frame.bottom() <= available.height();
}

} // namespace

Geometry::Geometry(qreal logicalDpi, qreal scale)
    : m_dpi(logicalDpi > 0 ? logicalDpi : kReferenceDpi)
    , m_scale(scale > 0 ? scale : 1.0)
{
}

Geometry Geometry::ofScreen(const QScreen* screen, const QMargins& frame)
{
    if (!screen)
        return Geometry();
    return fitting(screen->logicalDotsPerInchY(), screen->availableGeometry().size(), frame);
}

Geometry Geometry::fitting(qreal logicalDpi, const QSize& available, const QMargins& frame)
{
    const Geometry full(logicalDpi);
    if (fits(full, available, frame) || available.isEmpty())
        return full;

    const qreal lineAtFullSize = layout::kLineHeight * full.pixelsPerTwip();
    const QSize client = full.rect(layout::kClientArea).size();
    const qreal widthScale = qreal(available.width() - frame.left() - frame.right()) / client.width();
    const qreal heightScale = qreal(available.height() - frame.top() - frame.bottom()) / client.height();
    // From the largest whole-pixel line height the room allows, down until rounding fits too.
    for (int line = static_cast<int>(std::floor(lineAtFullSize * std::min(widthScale, heightScale))); line > 1;
         --line) {
        const Geometry scaled(logicalDpi, line / lineAtFullSize);
        if (fits(scaled, available, frame))
            return scaled;
    }
    return Geometry(logicalDpi, 1 / lineAtFullSize);
}

qreal Geometry::pixelsPerTwip() const
{
    return m_dpi * m_scale / kTwipsPerInch;
}

qint64 Geometry::pixels(qint64 twips) const
{
    return std::llround(static_cast<double>(twips) * pixelsPerTwip());
}

int Geometry::pixels(int twips) const
{
    return static_cast<int>(pixels(static_cast<qint64>(twips)));
}

QPoint Geometry::point(int xTwips, int yTwips) const
{
    return {pixels(xTwips), pixels(yTwips)};
}

QSize Geometry::size(int widthTwips, int heightTwips) const
{
    return {pixels(widthTwips), pixels(heightTwips)};
}

QRect Geometry::rect(const layout::TwipsRect& twips) const
{
    return {point(twips.left, twips.top), size(twips.width, twips.height)};
}

int Geometry::fontPixels(qreal points) const
{
    return static_cast<int>(std::lround(points * m_dpi * m_scale / kPointsPerInch));
}

QRect Geometry::placed(const QRect& available, const QMargins& frame) const
{
    const QSize client = rect(layout::kClientArea).size();
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(available.center());
    // An odd pixel left over goes below and to the right; the frame never leaves the area.
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    return outer - frame;
}

} // namespace ui
