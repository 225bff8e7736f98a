#include "ui/Geometry.h"

#include <QScreen>

#include <cmath>

namespace ui {

namespace {
constexpr qreal kPointsPerInch = 72.0;
} // namespace

Geometry::Geometry(qreal logicalDpi)
    : m_dpi(logicalDpi > 0 ? logicalDpi : kReferenceDpi)
{
}

Geometry Geometry::ofScreen(const QScreen* screen)
{
    return Geometry(screen ? screen->logicalDotsPerInchY() : kReferenceDpi);
}

qint64 Geometry::pixels(qint64 twips) const
{
    return std::llround(static_cast<double>(twips) * m_dpi / kTwipsPerInch);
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
    return static_cast<int>(std::lround(points * m_dpi / kPointsPerInch));
}

} // namespace ui
