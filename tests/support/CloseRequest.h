#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace wdx::test {

// A close request as the window manager's close box delivers it: a shown
// window is closed and hidden, and one that an earlier request has closed
// still gets the close event.
inline void requestClose(QWidget& window) {
    if (window.isVisible()) {
        window.close();
        return;
    }
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);
}

} // namespace wdx::test
