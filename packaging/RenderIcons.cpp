// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the globe icon as PNG files for the desktop's icon theme: the 16 and 32 pixel
// drawings as they are, enlarged by whole factors with nearest-neighbour scaling (48 from
// the 16 pixel one, 64 and 128 from the 32 pixel one), and the 16 pixel drawing centred
// on the 22 and 24 pixel canvases of panels and toolbars, so that every size is a sharp
// picture of the same pixel art instead of a blurred one.
//
// Usage: render-icons OUTPUT-FOLDER    writes globe-SIZE.png there for SIZE 16, 22, 24,
// 32, 48, 64 and 128.

#include "assets/Pictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

struct Rendering {
    const char* source;
    int scale; // whole factor the drawing is enlarged by
    int size;  // the canvas, the enlarged drawing centred on it
};

constexpr Rendering renderings[] = {
    {assets::globe16Path, 1, 16},  {assets::globe16Path, 1, 22}, {assets::globe16Path, 1, 24},
    {assets::globe32Path, 1, 32},  {assets::globe16Path, 3, 48}, {assets::globe32Path, 2, 64},
    {assets::globe32Path, 4, 128},
};

bool render(const Rendering& rendering, const QDir& folder)
{
    const QImage drawing(QString::fromLatin1(rendering.source));
    if (drawing.isNull()) {
        std::fprintf(stderr, "render-icons: cannot read %s\n", rendering.source);
        return false;
    }
    const QImage enlarged =
        drawing.convertToFormat(QImage::Format_ARGB32)
            .scaled(drawing.size() * rendering.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage icon(rendering.size, rendering.size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const int offset = (rendering.size - enlarged.width()) / 2;
    for (int y = 0; y < enlarged.height(); ++y) {
        for (int x = 0; x < enlarged.width(); ++x) {
            icon.setPixel(x + offset, y + offset, enlarged.pixel(x, y));
        }
    }
    const QString path = folder.filePath(QStringLiteral("globe-%1.png").arg(rendering.size));
    if (!icon.save(path, "PNG")) {
        std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-icons OUTPUT-FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render-icons: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const Rendering& rendering : renderings) {
        ok = render(rendering, folder) && ok;
    }
    return ok ? 0 : 1;
}
