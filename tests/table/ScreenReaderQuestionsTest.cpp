// Every question a screen reader can ask, asked of every accessible of the
// three windows at each turn of a game: the answers lie inside their texts and
// boxes, and none hangs the game.
#include "support/SideWindowFixture.h"

#include "support/ScreenReaderProbe.h"

#include <QAccessible>

#include <functional>
#include <string>
#include <vector>

namespace wdx::test {
namespace {

class ScreenReaderQuestions : public SideWindowFixture {
protected:
    // Asks every window there is, shown or hidden.
    void askEveryWindow(const std::string& phase) {
        // Gathered afresh on each call, because info() and help() can be null and a later turn
        // closes both windows and builds new ones; a pointer kept from an earlier turn could
        // dangle.
        std::vector<Form*> windows{&main().window()};
        if (sides().info())
            windows.push_back(&sides().info()->window());
        if (sides().help())
            windows.push_back(&sides().help()->window());
        for (Form* window : windows)
            probe.probeTree(QAccessible::queryAccessibleInterface(window));
        for (const std::string& fault : probe.faults())
            ADD_FAILURE() << phase << ": " << fault;
        ASSERT_TRUE(probe.faults().empty()) << "stopped at the first phase with faults";
    }

    // One probe serves every window and every turn of the test.
    ScreenReaderProbe probe;
};

TEST_F(ScreenReaderQuestions, EveryAnswerLiesInsideItsTextAtEveryTurnOfTheGame) {
    main().window().showWindow();
    // Each turn starts from the state the one before it left, so they cannot be freely reordered:
    // the winner needs the race begun, and the reveal and the hiding need the side windows to
    // exist.
    const std::vector<std::pair<std::string, std::function<void()>>> turns{
        {"before the first line-up", [] {}},
        {"with the side windows open",
         [this] {
             openInfo().window().showWindow();
             openHelp().window().showWindow();
         }},
        {"with the line-up drawn", [this] { click(main().command1); }},
        {"with picks and stakes",
         [this] {
             click(main().pickButton(1, 2));
             click(main().chip(1, 10));
             click(main().pickButton(2, 4));
             click(main().chip(2, 50));
         }},
        {"in the race",
         [this] {
             click(main().command2);
             // Stops short so that the runners are asked about under way; runRace() in the next
             // turn carries the same race to its winner.
             advance(1500);
         }},
        {"at the finish with the winner declared", [this] { runRace(); }},
        {"settled", [this] { click(main().command3); }},
        {"with \"G\" revealed",
         [this] { doubleClickAt(sides().info()->window(), sides().info()->Label3.box().center()); }},
        {"with the side windows hidden",
         [this] {
             clickIn(sides().info()->window(), sides().info()->Label11);
             clickIn(sides().help()->window(), sides().help()->Label11);
         }},
        {"with the side windows closed and built again",
         [this] {
             // The clicks on Label11 only hid the windows; close() does away with them, so both
             // are opened anew before the next asking.
             sides().info()->window().close();
             sides().help()->window().close();
             openInfo();
             openHelp();
         }},
        {"in the next race",
         [this] {
             click(main().command1);
             click(main().command2);
             advance(700);
         }},
    };
    for (const auto& [phase, turn] : turns) {
        turn();
        askEveryWindow(phase);
    }
    // The count in the test's output makes it visible when the probe reaches far fewer accessibles
    // than it used to.
    std::printf("%lld calls asked\n", probe.calls());
}

} // namespace
} // namespace wdx::test
