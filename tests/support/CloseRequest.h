#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>

namespace wdx::test {

// A close request as the window manager's close box delivers it: straight to
// the window, whether it is still shown or an earlier request has closed it.
inline void requestClose(QWidget& window) {
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);
}

} // namespace wdx::test
