#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace wdx {

// The game's own link to the desktop's accessibility bus, beside the bridge's,
// on which the bus's registry tells when a client registers for events or
// goes; each time, the registry's list of listeners is read afresh and its
// answer given to busListeners. A bus that ends leaves no one to listen: the
// desktop's bridge stays on the link it made, and cannot follow the bus to
// the one started in its place.
class RegistryWatch final : public QObject {
    Q_OBJECT

public:
    // Links to the bus once the session bus has given its address, the
    // first time it is asked.
    static void start();
    RegistryWatch(const QString& address, QObject* parent);

public slots:
    void ask();
    void lost();

private:
    QDBusConnection m_bus;
};

} // namespace wdx
