#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>

class QWidget;

namespace wdx {

// Tells when another X client destroyed a top-level window's native window,
// as a crashing compositor or a careless tool may: Qt does not notice, and
// would go on drawing into, and showing, a window that is no more. The news
// comes from the event loop, outside Qt's own handling of the event.
class LostWindowWatch : public QAbstractNativeEventFilter {
public:
    LostWindowWatch(QWidget& window, std::function<void()> onLost);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget& m_window;
    std::function<void()> m_onLost;
};

} // namespace wdx
