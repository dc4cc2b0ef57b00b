/*
 * Reads the state of the main window as the fixture builds it, before any press: buttons, texts,
 * hidden controls, timers, colours and size. Only the timer test lets time pass, by one
 * millisecond, and only the last test asks the window to do something. Ending the program raises a
 * count in the fixture, so both ways out can be tried in one run.
 */
#include "pictures/PictureStore.h"
#include "pictures/WindowPictures.h"
#include "support/GameFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace wdx::test {
namespace {

using StartUp = GameFixture;

// The look expected of one button, found by its name in the window. Pictures of dim buttons end in
// b, and the two players' chips share them: p1b1 and p2b1 both hold buck1b.
struct ButtonLook {
    const char* control;
    const char* picture;
    bool enabled;
};

TEST_F(StartUp, LightsPlaceBetsAndDimsEveryOtherButton) {
    const ButtonLook looks[] = {
        {"command1", "command1", true}, {"command2", "command2b", false}, {"command3", "command3b", false},
        {"p1b1", "buck1b", false},      {"p1b5", "buck5b", false},        {"p1b10", "buck10b", false},
        {"p1b50", "buck50b", false},    {"p1b100", "buck100b", false},    {"p2b1", "buck1b", false},
        {"p2b100", "buck100b", false},  {"p1r1", "pr1b", false},          {"p1r4", "pr4b", false},
        {"p2r2", "pr2b", false},        {"p2r3", "pr3b", false},
    };
    for (const ButtonLook& look : looks) {
        const auto& button = main().window().get<Picture>(look.control);
        // Picture and flag are separate properties, so both are checked; a button could look dim
        // and still take a press.
        EXPECT_TRUE(button.holds(storedPicture(look.picture))) << look.control;
        EXPECT_EQ(button.enabled(), look.enabled) << look.control;
    }
}

TEST_F(StartUp, ShowsFullPursesRaceZeroAndEmptyBoxes) {
    EXPECT_EQ(main().cash1.text(), "200");
    EXPECT_EQ(main().cash2.text(), "200");
    EXPECT_EQ(main().racenum.text(), "0");
    EXPECT_EQ(main().inout.text(), "out");
    for (const Label* empty : {&main().bet1, &main().bet2, &main().pick1, &main().pick2, &main().winner})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->name();
    for (int lane = 1; lane <= kLanes; ++lane) {
        EXPECT_TRUE(main().odds(lane).text().isEmpty());
        EXPECT_TRUE(main().name(lane).text().isEmpty());
        EXPECT_TRUE(main().portrait(lane).holds(windowPicture(WindowPicture::PlaceholderPortrait)));
        // The runner's control is visible all the same, as checked below; with no picture it has
        // nothing to draw.
        EXPECT_EQ(main().rat(lane).picture(), nullptr) << "the track shows no rat";
        EXPECT_EQ(main().rat(lane).left(), 210);
        EXPECT_TRUE(main().rat(lane).visible());
    }
    for (const char* toOne : {"Label1", "Label6", "Label7", "Label8"})
        EXPECT_EQ(main().window().get<Label>(toOne).text(), "to 1");
}

TEST_F(StartUp, KeepsTheHiddenControlsAndTheMarkerOutOfSight) {
    EXPECT_FALSE(main().win1.visible());
    EXPECT_EQ(main().win1.top(), 6690);
    // Hidden, yet it carries a text: the test above reads "out" from it.
    EXPECT_FALSE(main().inout.visible());
    EXPECT_FALSE(main().Label15.visible());
    EXPECT_FALSE(main().Label15.enabled());
}

TEST_F(StartUp, OnlyTheAnimationTimerTicks) {
    EXPECT_TRUE(main().run2.enabled());
    for (const Timer* timer : {&main().race1, &main().race2, &main().race3, &main().race4, &main().Timer1,
                               &main().wintimer1, &main().blink1})
        EXPECT_FALSE(timer->enabled()) << timer->name();
    // The race call watches the runners' places, and sleeps while they stand.
    const Timer& racecall = main().window().timer("racecall");
    EXPECT_TRUE(racecall.enabled());
    // Given a moment, racecall finds the runners at rest and has no next tick while staying
    // enabled, which the empty optional shows.
    advance(1);
    EXPECT_EQ(racecall.msToTick(), std::nullopt);
    EXPECT_EQ(time.armedTimers(), 2);
}

TEST_F(StartUp, GoldensTheBandsAtLoad) {
    for (const Shape* band : {&main().Shape1, &main().Shape7, &main().Shape8})
        EXPECT_EQ(band->fill(), kGold) << band->name();
}

// The offscreen screen of 800 x 600 has room for no larger zoom step, so the
// table's one size is its own (tests/zoom maximises it on a larger screen).
TEST_F(StartUp, HasTheTitleAndFixedSizeOfTheTable) {
    EXPECT_EQ(main().window().windowTitle(), "WDX");
    EXPECT_EQ(main().window().size(), QSize(774, 508));
    // Equal limits keep the window from being resized by its edges, though the maximise button is
    // still asked for below.
    EXPECT_EQ(main().window().minimumSize(), main().window().maximumSize());
    EXPECT_TRUE(main().window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main().window().windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(StartUp, ExitPictureAndCloseBoxEndTheProgram) {
    click(main().Image10);
    EXPECT_EQ(endRequests, 1);
    QCloseEvent close;
    QCoreApplication::sendEvent(&main().window(), &close);
    // A QCloseEvent starts out accepted, so this holds unless the window turns the close down.
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(endRequests, 2);
}

} // namespace
} // namespace wdx::test
