#include "toolkit/window/LostWindowWatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <utility>

namespace wdx {
namespace {

// The X protocol's DestroyNotify, as the X server sends it: the event's code
// (its top bit set when another client sent it), the window whose watchers
// are told, and the window destroyed.
struct DestroyNotify {
    std::uint8_t code;
    std::uint8_t unused;
    std::uint16_t sequence;
    std::uint32_t watched;
    std::uint32_t window;
};
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::uint8_t kSentByAClient = 0x80;

} // namespace

LostWindowWatch::LostWindowWatch(QWidget& window, std::function<void()> onLost)
    : m_window(window), m_onLost(std::move(onLost)) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

// The native window a widget made itself is gone from its id by the time the
// X server reports it destroyed, so only a destruction from outside matches.
bool LostWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !m_window.testAttribute(Qt::WA_WState_Created))
        return false;
    DestroyNotify event{};
    std::memcpy(&event, message, sizeof event);
    if ((event.code & ~kSentByAClient) != kDestroyNotify || event.window != m_window.internalWinId())
        return false;
    QMetaObject::invokeMethod(&m_window, m_onLost, Qt::QueuedConnection);
    return false;
}

} // namespace wdx
