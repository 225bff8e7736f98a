#include "assets/Pictures.h"

#include <QString>

namespace assets {

QIcon windowIcon() {
  QIcon icon;
  icon.addFile(QString::fromLatin1(globe16Path));
  icon.addFile(QString::fromLatin1(globe32Path));
  return icon;
}

}  // namespace assets
