#include "toolkit/window/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace wdx {
namespace {

// Until it is mapped, a window knows no frame, so a place worked out before
// then centres its client area alone, which leaves the framed window low by
// half its title bar. By its first paint the window manager has framed it and
// the place can be worked out again; after that the window is the user's to
// move.
class FramedCentring : public QObject {
public:
    explicit FramedCentring(QWidget& window) : QObject(&window), m_window(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            centreOnScreen(m_window);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

// A widget hands its step of size to its platform window only when it
// changes, and not when the platform window is made, so the window is told too.
void setSizeStep(QWidget& window, QSize step) {
    window.setSizeIncrement(step);
    if (QWindow* handle = window.windowHandle())
        handle->setSizeIncrement(step);
}

int centredStart(int start, int available, int length) {
    return start + std::max(0, (available - length) / 2);
}

} // namespace

QPoint centredFramePlace(const QRect& available, const QSize& frame) {
    return {centredStart(available.left(), available.width(), frame.width()),
            centredStart(available.top(), available.height(), frame.height())};
}

void fixWindowSize(QWidget& window, QSize size) {
    window.setFixedSize(size);
    window.setBaseSize(size);
    setSizeStep(window, QSize(0, 0));
}

void allowOneLargerSize(QWidget& window, QSize size, QSize larger) {
    window.setMinimumSize(size);
    window.setBaseSize(size);
    window.setMaximumSize(larger);
    setSizeStep(window, larger - size);
}

QRect availableArea(const QWidget& window) {
    if (const QScreen* screen = window.screen())
        return screen->availableGeometry();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    return {};
}

void centreOnScreen(QWidget& window) {
    const QRect available = availableArea(window);
    if (!available.isEmpty())
        window.move(centredFramePlace(available, window.frameGeometry().size()));
}

void centreOnScreenWhenFramed(QWidget& window) {
    centreOnScreen(window);
    new FramedCentring(window);
}

} // namespace wdx
