#pragma once

#include "zudu/common/OpenWindows.h"

#include <QPointer>

/// Brings the one modeless window of this class forward. When none is open, it is made afresh from `arguments`.
template <typename Window, typename... Arguments>
Window& showSharedWindow(const Arguments&... arguments)
{
    static QPointer<Window> window;
    if (!window || !window->isVisible()) {
        window = new Window(arguments...);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    bringForward(*window);
    return *window;
}
