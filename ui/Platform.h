// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the program asks Qt for, decided from the session's environment
// before Qt starts, and whether that window system can be reached at all. Qt itself
// aborts when it finds no display; the program ends with a message instead.
#pragma once

#include <QByteArray>

namespace ui {

enum class WindowSystem {
    AsTheUserSet, // QT_QPA_PLATFORM is set: Qt's choice is the user's
    X11,          // an X server, or XWayland on a Wayland session
    Wayland,      // Wayland without XWayland
    None,         // no display of any kind
};

struct Session {
    QByteArray platform;       // QT_QPA_PLATFORM
    QByteArray x11Display;     // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY

    static Session current();
};

// True when a client could connect to that window system's display now.
bool reachable(WindowSystem system, const Session& session);

// The user's QT_QPA_PLATFORM where it is set; otherwise X11 where an X display opens, also
// on a Wayland session with XWayland there (X11 lets the window be centred and kept out of
// the task bar, which Wayland leaves to the compositor); otherwise Wayland where the
// compositor answers; otherwise None.
using Reachable = bool (*)(WindowSystem, const Session&);
WindowSystem chooseWindowSystem(const Session& session, Reachable canReach = reachable);

// Tells Qt the chosen window system (it reads QT_QPA_PLATFORM when it starts).
void useWindowSystem(WindowSystem system);
// To be called once Qt has connected to the display: lets go of what reachable() held open.
void windowSystemStarted();

// One line for stderr, in Japanese and English, when there is no display to show on.
inline constexpr char kNoDisplayMessage[] =
    "表示できる画面がありません: Valmoren table はグラフィカルなセッション (X11 か Wayland) の中で起動してください"
    " / No display: Valmoren table needs a graphical session (X11 or Wayland)\n";

} // namespace ui
