/*
 * Brings a game to one of five phases, optionally with its side windows open or hidden, and then
 * asks for the end from inside a running event loop. The phase methods build on each other, so a
 * later phase replays the earlier ones by clicks and virtual time. The fixture's end service is
 * replaced by one that counts the requests and quits the loop, which lets a case check both the
 * exit status and that the end was asked for once.
 */
#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <tuple>

namespace wdx::test {
namespace {

enum class Sides { None, Open, Hidden };
enum class Way { ExitPicture, CloseBox };

// Runs the event loop the way the program does, with the end service quitting
// it with status 0, and sends the end from inside the loop. A loop that does
// not end is stopped after two seconds with a status the test rejects.
class ExitPaths : public GameFixture, public ::testing::WithParamInterface<std::tuple<int, Way, Sides>> {
public:
    struct Phase {
        const char* name;
        void (ExitPaths::*reach)();
    };
    static const std::array<Phase, 5> kPhases;

protected:
    ExitPaths() {
        // QCoreApplication::exit works only on a running loop, so a request made before exec()
        // would be counted but would not end it.
        services.endProgram = [this] {
            ++endRequests;
            QCoreApplication::exit(0);
        };
    }

    void beforeTheFirstRace() {}
    void betting() {
        click(main().command1);
        click(main().chip(1, 10));
        click(main().pickButton(1, 2));
    }
    void racing() {
        betting();
        click(main().command2);
        advance(1000);
    }
    void finished() {
        racing();
        // Advances in small steps and stops as soon as the third button lights, giving up after
        // 1000 steps of 10.
        for (int step = 0; step < 1000 && !main().command3.enabled(); ++step)
            advance(10);
        ASSERT_TRUE(main().command3.enabled());
    }
    void settled() {
        finished();
        click(main().command3);
        ASSERT_TRUE(main().command1.enabled());
    }

    int runLoopAndEnd(const std::function<void()>& end) {
        // A zero timer fires once the loop runs, so the end never comes before exec(). Both timers
        // are locals and stop on return, so the give-up timer cannot reach into a later case.
        QTimer send;
        send.setSingleShot(true);
        QObject::connect(&send, &QTimer::timeout, end);
        send.start(0);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        giveUp.start(2000);
        return QCoreApplication::exec();
    }
};

// The test parameter is an index into this table, and the case names come from it too. A new phase
// also needs the array size and the upper bound of Range(0, 5) raised.
const std::array<ExitPaths::Phase, 5> ExitPaths::kPhases{{
    {"BeforeTheFirstRace", &ExitPaths::beforeTheFirstRace},
    {"Betting", &ExitPaths::betting},
    {"Racing", &ExitPaths::racing},
    {"Finished", &ExitPaths::finished},
    {"Settled", &ExitPaths::settled},
}};

TEST_P(ExitPaths, EndTheEventLoopAtOnceWithStatusZero) {
    const auto [phase, way, sides] = GetParam();
    game.start();
    (this->*kPhases[static_cast<std::size_t>(phase)].reach)();
    if (sides != Sides::None) {
        click(main().Label23);
        click(main().Label24);
        // The hidden case below dereferences both pointers, so the test stops here if either
        // window was not made.
        ASSERT_NE(game.sideWindows().info(), nullptr);
        ASSERT_NE(game.sideWindows().help(), nullptr);
    }
    if (sides == Sides::Hidden) {
        clickIn(game.sideWindows().info()->window(), game.sideWindows().info()->Label11);
        clickIn(game.sideWindows().help()->window(), game.sideWindows().help()->Label11);
        ASSERT_FALSE(game.sideWindows().info()->window().isVisible());
    }
    // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
    const Way exitWay = way;
    const int status = runLoopAndEnd([this, exitWay] {
        if (exitWay == Way::ExitPicture)
            click(main().Image10);
        else
            main().window().close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(endRequests, 1);
}

std::string caseName(const ::testing::TestParamInfo<ExitPaths::ParamType>& info) {
    const auto& [phase, way, sides] = info.param;
    // Indexed by the value of Sides, so the order must match the enum. Phase 4 with ExitPicture
    // and Hidden gives "SettledByExitWithSideWindowsHidden".
    const char* sideNames[] = {"", "WithSideWindowsOpen", "WithSideWindowsHidden"};
    return std::string(ExitPaths::kPhases[static_cast<std::size_t>(phase)].name) +
           (way == Way::ExitPicture ? "ByExit" : "ByCloseBox") + sideNames[static_cast<int>(sides)];
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, ExitPaths,
                         ::testing::Combine(::testing::Range(0, 5),
                                            ::testing::Values(Way::ExitPicture, Way::CloseBox),
                                            ::testing::Values(Sides::None, Sides::Open, Sides::Hidden)),
                         caseName);

} // namespace
} // namespace wdx::test
