#include "toolkit/access/BusListeners.h"
#include "toolkit/access/RegistryWatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

namespace wdx::test {
namespace {

// Runs the event loop until the condition holds, for at most ten seconds of
// a loaded machine.
bool eventually(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(10'000);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return condition();
}

// An accessibility bus of the test's own: a bare bus daemon, which has no
// registry to say who listens.
class AccessibilityBusEnd : public ::testing::Test {
protected:
    AccessibilityBusEnd() {
        m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                    QStringLiteral("--print-address=1")});
    }
    ~AccessibilityBusEnd() override {
        m_bus.kill();
        m_bus.waitForFinished();
        busListeners::heard(true);
    }
    QString address() {
        eventually([this] { return m_bus.canReadLine() || m_bus.state() == QProcess::NotRunning; });
        return QString::fromUtf8(m_bus.readLine()).trimmed();
    }

    QProcess m_bus;
};

// A registry that cannot say is taken to have a listener, so that a screen
// reader is never left in silence; the bus's end leaves no one to hear.
TEST_F(AccessibilityBusEnd, LeavesNoOneToListen) {
    const QString at = address();
    ASSERT_FALSE(at.isEmpty()) << "no dbus-daemon to start";
    busListeners::heard(false);
    RegistryWatch watch(at, nullptr);
    ASSERT_TRUE(eventually([] { return busListeners::anyone(); }));

    m_bus.terminate();
    m_bus.waitForFinished();
    EXPECT_TRUE(eventually([] { return !busListeners::anyone(); }));
}

} // namespace
} // namespace wdx::test
