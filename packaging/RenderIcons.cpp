// Writes the globe icon as PNG files for the desktop's icon theme: the 16 and 32 pixel
// drawings as they are, and the 32 pixel one enlarged by whole factors with
// nearest-neighbour scaling, so that menus and software centres get a sharp picture of the
// same pixel art instead of a blurred one.
//
// Usage: render-icons OUTPUT-FOLDER    writes globe-16.png, globe-32.png, globe-64.png and
// globe-128.png there.

#include "assets/Pictures.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>

namespace {

struct Rendering {
  const char* source;
  int size;
};

constexpr Rendering renderings[] = {
    {assets::globe16Path, 16},
    {assets::globe32Path, 32},
    {assets::globe32Path, 64},
    {assets::globe32Path, 128},
};

bool render(const Rendering& rendering, const QDir& folder) {
  const QImage drawing(QString::fromLatin1(rendering.source));
  if (drawing.isNull()) {
    std::fprintf(stderr, "render-icons: cannot read %s\n", rendering.source);
    return false;
  }
  const QImage icon = drawing.convertToFormat(QImage::Format_ARGB32)
                          .scaled(rendering.size, rendering.size, Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
  const QString path = folder.filePath(QStringLiteral("globe-%1.png").arg(rendering.size));
  if (!icon.save(path, "PNG")) {
    std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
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
