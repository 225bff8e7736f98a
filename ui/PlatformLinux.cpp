// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace ui {

void preferX11ThenWayland()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
    // The title bar Qt draws on Wayland, where the compositor leaves decorations to the
    // client, always shows minimise and maximise boxes, which a window of one size cannot
    // honour; without it "終 了" still ends the program. X11 does not read this.
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", QByteArrayLiteral("1"));
}

} // namespace ui
