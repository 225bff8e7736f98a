// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/Pictures.h"

#include <QString>

namespace assets {

QIcon windowIcon()
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(globe16Path));
    icon.addFile(QString::fromLatin1(globe32Path));
    return icon;
}

} // namespace assets
