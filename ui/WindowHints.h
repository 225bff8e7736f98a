// Window-manager hints that Qt has no API for. On X11 it writes them on the native
// window; on any other platform it does nothing.
#pragma once

class QWidget;

namespace ui {

// Asks the window manager to give `window` no task-bar button (_NET_WM_STATE_SKIP_TASKBAR).
// Window managers forget the state when a window is hidden, so it must be called before
// every show, after the native window exists and before it is mapped.
void skipTaskbar(QWidget& window);

} // namespace ui
