#include "toolkit/access/RegistryWatch.h"

#include "toolkit/access/BusListeners.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <utility>

namespace wdx {
namespace {

constexpr auto kRegistry = "org.a11y.atspi.Registry";
constexpr auto kRegistryPath = "/org/a11y/atspi/registry";

// Calls a method and hands its reply to the answer once it comes, without
// waiting for it.
template <typename Answer>
void callThen(const QDBusConnection& bus, const QDBusMessage& call, QObject* context, Answer answer) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer](QDBusPendingCallWatcher* finished) {
                         finished->deleteLater();
                         answer(QDBusMessage(finished->reply()));
                     });
}

// The registry's clients and the events each listens for; a registry that
// cannot say is taken to have a listener.
bool listenersIn(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true;
    const auto events = reply.arguments().constFirst().value<QDBusArgument>();
    if (events.currentType() != QDBusArgument::ArrayType)
        return true;
    events.beginArray();
    const bool any = !events.atEnd();
    events.endArray();
    return any;
}

} // namespace

// The bus's address is the session bus's to give, as the bridge found it.
void RegistryWatch::start() {
    static bool watching = false;
    if (std::exchange(watching, true))
        return;
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return;
    callThen(session,
             QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
             QCoreApplication::instance(), [](const QDBusMessage& reply) {
                 if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                     new RegistryWatch(reply.arguments().constFirst().toString(),
                                       QCoreApplication::instance());
             });
}

RegistryWatch::RegistryWatch(const QString& address, QObject* parent)
    : QObject(parent),
      m_bus(QDBusConnection::connectToBus(address, QStringLiteral("whiskerdash-listeners"))) {
    if (!m_bus.isConnected())
        return;
    for (const char* signal : {"EventListenerRegistered", "EventListenerDeregistered"})
        m_bus.connect(QString::fromLatin1(kRegistry), QString::fromLatin1(kRegistryPath),
                      QString::fromLatin1(kRegistry), QString::fromLatin1(signal), this, SLOT(ask()));
    // The link's own end, which the bus's end brings.
    m_bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                  QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), this,
                  SLOT(lost()));
    ask();
}

void RegistryWatch::lost() { busListeners::heard(false); }

// A client that goes is told as one that leaves with every event it had,
// whose names need not match those it came with: the registry's own list is
// read instead.
void RegistryWatch::ask() {
    callThen(
        m_bus,
        QDBusMessage::createMethodCall(QString::fromLatin1(kRegistry), QString::fromLatin1(kRegistryPath),
                                       QString::fromLatin1(kRegistry), QStringLiteral("GetRegisteredEvents")),
        this, [this](const QDBusMessage& reply) {
            // A call that fails with the bus's end tells nothing of listeners.
            if (m_bus.isConnected())
                busListeners::heard(listenersIn(reply));
        });
}

} // namespace wdx
