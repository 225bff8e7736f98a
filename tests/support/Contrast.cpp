// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how well a text in a screenshot stands out: in a rectangle around the text, the
// background is the commonest colour and the text the colour (of at least a few pixels) that
// differs most from it; prints their contrast ratio as the Web Content Accessibility
// Guidelines define it, from 1 (none) to 21 (black on white).
//
// Usage: contrast IMAGE X Y WIDTH HEIGHT   ->   ratio=R text=#RRGGBB background=#RRGGBB
#include <QColor>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fputs("usage: contrast IMAGE X Y WIDTH HEIGHT\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "contrast: cannot read %s\n", argv[1]);
        return 2;
    }
    const QRect box(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (!image.rect().contains(box)) {
        std::fprintf(stderr, "contrast: the box lies outside the image\n");
        return 2;
    }
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    }
    QRgb background = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts) {
        if (count > most) {
            most = count;
            background = rgb;
        }
    }
    // A glyph's stems reach its colour in a few pixels; a stray pixel of a neighbour does not count.
    constexpr int kFewestPixels = 3;
    QRgb text = background;
    for (const auto& [rgb, count] : counts) {
        if (count >= kFewestPixels && contrast(rgb, background) > contrast(text, background))
            text = rgb;
    }
    std::printf("ratio=%.2f text=%s background=%s\n", contrast(text, background),
                QColor(text).name().toLatin1().constData(), QColor(background).name().toLatin1().constData());
    return 0;
}
