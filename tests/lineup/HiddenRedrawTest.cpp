#include "support/SideWindowFixture.h"

#include "pictures/PictureStore.h"

namespace wdx::test {
namespace {

class HiddenRedraw : public SideWindowFixture {
protected:
    bool gShown() { return main().Label15.visible() && main().Label15.enabled(); }

    void revealG() {
        AboutWindow& info = openInfo();
        doubleClickAt(info.window(), info.Label3.box().center());
    }

    // Where "G" covers the bottom-left corner of "1. Place Bets".
    QPointF overlap() { return main().Label15.box().intersected(main().command1.box()).center(); }

    void dim(Picture& button, const char* picture) {
        button.setEnabled(false);
        button.setPicture(&storedPicture(picture));
    }
    void light(Picture& button, const char* picture) {
        button.setEnabled(true);
        button.setPicture(&storedPicture(picture));
    }
    bool lit(const Picture& button, const char* picture) {
        return button.enabled() && button.holds(storedPicture(picture));
    }
};

// The hot spot is an empty label: it counts over its whole box, but only for a
// double-click, and nothing else around it reveals "G".
TEST_F(HiddenRedraw, OnlyADoubleClickInsideTheHotSpotRevealsG) {
    AboutWindow& info = openInfo();
    const QRectF spot = info.Label3.box();
    const QPointF inside[] = {
        spot.center(), spot.topLeft() + QPointF(0.5, 0.5), spot.bottomRight() - QPointF(0.5, 0.5),
        QPointF(spot.right() - 0.5, spot.top() + 0.5), QPointF(spot.left() + 0.5, spot.bottom() - 0.5)};
    const QPointF outside[] = {spot.topLeft() - QPointF(1, 1), QPointF(spot.center().x(), spot.bottom() + 1),
                               info.Image1.box().center(), info.Label11.box().center()};

    for (const QPointF point : outside) {
        doubleClickAt(info.window(), point);
        EXPECT_FALSE(main().Label15.visible()) << point.x() << "," << point.y();
    }
    for (const QPointF point : inside) {
        main().Label15.setVisible(false);
        main().Label15.setEnabled(false);
        info.window().clickAt(point);
        EXPECT_FALSE(main().Label15.visible()) << "a single click at " << point.x() << "," << point.y();
        info.window().doubleClickAt(point);
        EXPECT_TRUE(gShown()) << "a double-click at " << point.x() << "," << point.y();
    }
}

TEST_F(HiddenRedraw, GStaysOnceRevealedThroughEveryWayOfClosingTheWindow) {
    revealG();
    revealG();
    EXPECT_TRUE(gShown());
    clickIn(sides().info()->window(), sides().info()->Label11);
    EXPECT_FALSE(sides().info()->window().isVisible());
    EXPECT_TRUE(gShown());
    sides().info()->window().close();
    advance(1000);
    EXPECT_TRUE(gShown());

    dim(main().command1, "command1b");
    click(main().Label15);
    EXPECT_TRUE(lit(main().command1, "command1"));
}

TEST_F(HiddenRedraw, ClicksAtGGoToPlaceBetsUntilGIsRevealed) {
    Form& table = main().window();
    EXPECT_EQ(table.controlAt(overlap()), &main().command1);

    // Dim "1. Place Bets", so that a click reaching it does nothing; a click
    // reaching "G" would light it.
    dim(main().command1, "command1b");
    table.clickAt(overlap());
    EXPECT_FALSE(main().command1.enabled());

    revealG();
    EXPECT_EQ(table.controlAt(overlap()), &main().Label15);
    table.clickAt(overlap());
    EXPECT_TRUE(lit(main().command1, "command1"));
}

// In betting "2. Begin Race" is lit; "G" lights "1. Place Bets" beside it and
// touches nothing else.
TEST_F(HiddenRedraw, GDuringBettingLeavesTwoBigButtonsLit) {
    dim(main().command1, "command1b");
    light(main().command2, "command2");
    main().odds1.setText("4");
    main().pick1.setText("2");
    main().bet2.setText("50");
    light(main().chip(1, 5), "buck5a");
    revealG();
    const QImage before = screen();

    click(main().Label15);

    EXPECT_TRUE(lit(main().command1, "command1"));
    EXPECT_TRUE(lit(main().command2, "command2"));
    EXPECT_TRUE(main().command3.holds(storedPicture("command3b")));
    EXPECT_FALSE(main().command3.enabled());
    EXPECT_TRUE(lit(main().chip(1, 5), "buck5a"));
    EXPECT_EQ(main().odds1.text(), "4");
    EXPECT_EQ(main().pick1.text(), "2");
    EXPECT_EQ(main().bet2.text(), "50");
    EXPECT_EQ(screen().copy(main().command2.box().toRect()), before.copy(main().command2.box().toRect()));

    // A second click, with "1. Place Bets" already lit, changes nothing that shows.
    const QImage lighted = screen();
    click(main().Label15);
    EXPECT_EQ(screen(), lighted);
}

// During a race "G" lights "1. Place Bets" while every runner keeps running.
TEST_F(HiddenRedraw, GMidRaceLightsPlaceBetsWhileTheRunnersRunOn) {
    dim(main().command1, "command1b");
    dim(main().command2, "command2b");
    for (int lane = 1; lane <= kLanes; ++lane) {
        main().odds(lane).setText("2");
        main().race(lane).setEnabled(true);
    }
    main().Timer1.setEnabled(true);
    main().wintimer1.setEnabled(true);
    revealG();
    advance(1000);
    const int lane1 = main().rat(1).left();

    click(main().Label15);
    EXPECT_TRUE(lit(main().command1, "command1"));
    EXPECT_FALSE(main().command2.enabled());
    for (int lane = 1; lane <= kLanes; ++lane)
        EXPECT_TRUE(main().race(lane).enabled()) << "lane " << lane;
    EXPECT_TRUE(main().Timer1.enabled());
    EXPECT_TRUE(main().wintimer1.enabled());

    advance(1000);
    EXPECT_GT(main().rat(1).left(), lane1);
}

} // namespace
} // namespace wdx::test
