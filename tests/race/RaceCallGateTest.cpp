#include "support/GameFixture.h"
#include "support/Keys.h"
#include "toolkit/access/BusListeners.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/KeyboardAndReader.h"

#include <QAccessible>
#include <QStringList>

namespace wdx::test {
namespace {

// Every event the window tells, and the notifications among them.
int g_events = 0;
QStringList g_said;

// The race call and the news with the desktop's bus told, as its registry
// would tell it, that a listener comes or goes; the toolkit's listener hears
// what the bridge would be given.
class RaceCallGate : public GameFixture {
protected:
    RaceCallGate() {
        g_events = 0;
        g_said.clear();
        setAccessListener([](QAccessibleEvent& event) {
            ++g_events;
            QAccessibleInterface* iface = event.accessibleInterface();
            if (iface && iface->role() == QAccessible::Notification &&
                event.type() == QAccessible::ObjectShow)
                g_said.append(iface->text(QAccessible::Name));
        });
        main().window().show();
    }
    ~RaceCallGate() override {
        setAccessListener(nullptr);
        busListeners::heard(true);
    }

    // Collects the last race if there was one, draws the line-up and runs a
    // race by keys, then waits for the news that comes of itself to be told.
    void race() {
        if (main().command3.enabled()) {
            pressKey(main().window(), Qt::Key_3);
            advance(3000);
        }
        pressKey(main().window(), Qt::Key_1);
        advance(3000);
        pressKey(main().window(), Qt::Key_2);
        runRace();
        advance(5000);
    }
    QStringList runners() {
        KeyboardAndReader& access = *main().window().access();
        QStringList names;
        for (int lane = 1; lane <= kLanes; ++lane)
            names.append(
                access.accessibleFor(*access.order().find(main().rat(lane))).text(QAccessible::Name));
        return names;
    }
    static bool toldTheRace() {
        return g_said.filter(QStringLiteral(" leads")).size() +
                       g_said.filter(QStringLiteral(" takes the lead")).size() >
                   0 &&
               !g_said.filter(QStringLiteral("Winner: lane")).isEmpty();
    }
};

// While no one listens a race costs the news nothing: not an event is made,
// and the runners' names gain no standing. A listener that comes then finds
// no standing of a race it did not hear, and hears the next one told.
TEST_F(RaceCallGate, ARaceIsToldOnlyWhileAListenerIsOnTheBus) {
    race();
    EXPECT_TRUE(toldTheRace()) << g_said.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(runners().filter(QStringLiteral("past the post")).size(), kLanes);

    busListeners::heard(false);
    g_events = 0;
    g_said.clear();
    race();
    EXPECT_EQ(g_events, 0) << g_said.join(QStringLiteral(" / ")).toStdString();

    busListeners::heard(true);
    for (const QString& name : runners())
        EXPECT_FALSE(name.contains(QStringLiteral("past the post"))) << name.toStdString();
    g_said.clear();
    race();
    EXPECT_TRUE(toldTheRace()) << g_said.join(QStringLiteral(" / ")).toStdString();
}

// A listener that goes while the rats run stops the news at once.
TEST_F(RaceCallGate, AListenerThatGoesMidRaceHearsNoMore) {
    pressKey(main().window(), Qt::Key_1);
    advance(3000);
    pressKey(main().window(), Qt::Key_2);
    advance(1500);
    ASSERT_FALSE(g_said.filter(QStringLiteral("is off")).isEmpty())
        << g_said.join(QStringLiteral(" / ")).toStdString();
    busListeners::heard(false);
    g_events = 0;
    runRace();
    advance(5000);
    EXPECT_EQ(g_events, 0) << g_said.join(QStringLiteral(" / ")).toStdString();
}

} // namespace
} // namespace wdx::test
