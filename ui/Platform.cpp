// SPDX-FileCopyrightText: 2026 Valmoren table developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Platform.h"

#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

#ifdef VALMOREN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ui {

namespace {

#ifdef VALMOREN_HAVE_XCB
// The connection that showed the display opens stays open until Qt has its own: an X
// server left without clients resets, and turns new clients away while it does.
xcb_connection_t* g_probe = nullptr;
#endif

bool x11Reachable([[maybe_unused]] const Session& session)
{
#ifdef VALMOREN_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(session.x11Display.constData(), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    if (g_probe)
        xcb_disconnect(g_probe);
    g_probe = connection;
    return true;
#else
    return !session.x11Display.isEmpty();
#endif
}

// The compositor's socket, as a Wayland client library finds it: an absolute name, or a
// name in the runtime folder.
bool waylandReachable(const Session& session)
{
    std::string path = session.waylandDisplay.toStdString();
    if (path.empty())
        return false;
    if (path.front() != '/') {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime.toStdString() + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return connected;
}

} // namespace

void windowSystemStarted()
{
#ifdef VALMOREN_HAVE_XCB
    if (g_probe)
        xcb_disconnect(g_probe);
    g_probe = nullptr;
#endif
}

Session Session::current()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
}

WindowSystem chooseWindowSystem(const Session& session, Reachable canReach)
{
    if (!session.platform.isEmpty())
        return WindowSystem::AsTheUserSet;
    if (!session.x11Display.isEmpty() && canReach(WindowSystem::X11, session))
        return WindowSystem::X11;
    if (!session.waylandDisplay.isEmpty() && canReach(WindowSystem::Wayland, session))
        return WindowSystem::Wayland;
    return WindowSystem::None;
}

bool reachable(WindowSystem system, const Session& session)
{
    switch (system) {
    case WindowSystem::AsTheUserSet:
        return true; // Qt finds out; its fatal error is turned into the message
    case WindowSystem::X11:
        return x11Reachable(session);
    case WindowSystem::Wayland:
        return waylandReachable(session);
    case WindowSystem::None:
        return false;
    }
    return false;
}

namespace {

// The title bar Qt draws on Wayland where the compositor leaves decorations to the client
// always shows minimise and maximise boxes, which a window of one size cannot honour:
// without it the window shows no title bar there, and "終 了" still ends the program.
void withoutQtsTitleBar()
{
    if (qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}

} // namespace

void useWindowSystem(WindowSystem system)
{
    switch (system) {
    case WindowSystem::AsTheUserSet:
        if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland"))
            withoutQtsTitleBar();
        return;
    case WindowSystem::None:
        return;
    case WindowSystem::X11:
        qputenv("QT_QPA_PLATFORM", "xcb");
        return;
    case WindowSystem::Wayland:
        qputenv("QT_QPA_PLATFORM", "wayland");
        withoutQtsTitleBar();
        return;
    }
}

} // namespace ui
