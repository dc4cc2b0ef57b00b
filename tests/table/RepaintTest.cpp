#include "support/GameFixture.h"
#include "support/Keys.h"
#include "support/PaintedScreen.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>

#include <functional>

namespace wdx::test {
namespace {

// Collects what the window is asked to paint, as the screen would see it.
class PaintLog : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

class Repaint : public GameFixture {
protected:
    Repaint() {
        main().window().show();
        settle();
        main().window().installEventFilter(&log);
    }
    ~Repaint() override { main().window().removeEventFilter(&log); }

    void settle() { QCoreApplication::processEvents(); }

    // What was painted since the last look, once every paint asked for has
    // reached the screen, and a fresh start.
    QRegion paintedSince() {
        EXPECT_TRUE(paintedAsAWhole(main().window()));
        const QRegion painted = log.painted;
        log.painted = QRegion();
        log.paints = 0;
        return painted;
    }

    // The pixels where two pictures of the window differ.
    static QRegion changedPixels(const QImage& before, const QImage& after) {
        QRegion changed;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const int start = x;
                while (x < before.width() && before.pixel(x, y) != after.pixel(x, y))
                    ++x;
                if (x > start)
                    changed += QRect(start, y, x - start, 1);
            }
        }
        return changed;
    }

    PaintLog log;
};

TEST_F(Repaint, AnimationTicksBeforeTheFirstRacePaintNothing) {
    advance(2000);
    EXPECT_TRUE(paintedSince().isEmpty()) << "only the hidden phase text changes";
}

// A race step repaints every pixel that changed, and nothing beyond the
// runners' old and new places.
TEST_F(Repaint, ARaceStepPaintsWhatChangedAndOnlyWhereTheRunnersWereAndAre) {
    click(main().command1);
    advance(200);
    click(main().command2);
    advance(100);
    QRegion runners;
    for (int lane = 1; lane <= kLanes; ++lane)
        runners += main().rat(lane).box().toAlignedRect().adjusted(-2, -2, 2, 2);
    paintedSince();
    const QImage before = main().window().render();

    advance(200); // one race step of every lane, and one animation tick
    for (int lane = 1; lane <= kLanes; ++lane)
        runners += main().rat(lane).box().toAlignedRect().adjusted(-2, -2, 2, 2);
    const QRegion painted = paintedSince();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_EQ(painted.subtracted(runners), QRegion()) << "nothing but the runners' old and new places";
    EXPECT_EQ(changedPixels(before, main().window().render()).subtracted(painted), QRegion())
        << "every pixel the step changed is painted";
}

// After every paint of a whole race, with the runners over the dotted finish
// line and the winner's marker blinking over the line-up, the window holds
// what one paint of the whole table shows: no pixel is left from a runner's
// last place, and none is missing from its new one.
TEST_F(Repaint, EveryPaintOfARaceLeavesWhatAWholePaintShows) { expectEveryPaintOfARaceWhole(*this); }

// The ring goes from where it was however the focus moves: by a Tab, or, as
// the race ends, from the dim "2. Begin Race" to "3. Next Race" as it lights;
// and presses that dim the button it stands on, or a mouse press that takes it
// away, leave no trace of it either.
TEST_F(Repaint, TheFocusRingLeavesNoTraceWhereItWas) {
    Form& window = main().window();
    ASSERT_TRUE(paintedAsAWhole(window));
    const auto tab = [&](const char* name) { ASSERT_TRUE(tabTo(window, QString::fromUtf8(name))) << name; };
    const struct Step {
        const char* what;
        std::function<void()> act;
    } steps[] = {
        {"Tab to 1. Place Bets", [&] { tab("1. Place Bets"); }},
        {"Space on 1. Place Bets", [&] { pressKey(window, Qt::Key_Space); }},
        {"Tab to a chip", [&] { tab("Player 1: $10 chip"); }},
        {"Space on the chip", [&] { pressKey(window, Qt::Key_Space); }},
        {"Tab to 2. Begin Race", [&] { tab("2. Begin Race"); }},
        {"Space on 2. Begin Race", [&] { pressKey(window, Qt::Key_Space); }},
        {"the end of the race",
         [&] {
             const QString before = focusedName(window);
             for (int ms = 0; ms < 60000 && !main().command3.enabled(); ms += 50)
                 advance(50);
             ASSERT_NE(focusedName(window), before) << "the focus moves as the race ends";
         }},
        {"a mouse press",
         [&] {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), window.mapToGlobal(QPointF(1, 1)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&window, &press);
         }},
    };
    for (const Step& step : steps) {
        step.act();
        ASSERT_FALSE(HasFatalFailure()) << "at " << step.what;
        EXPECT_TRUE(paintedAsAWhole(window)) << "after " << step.what;
    }
}

// The winner's marker blinks over the line-up's texts, and each blink lays the
// piece under it from the pixels it had at a blink before: they are the pixels
// a fresh paint gives, at a screen ratio of 2 too, where the piece's pixels are
// four times as many.
TEST_F(Repaint, ABlinkLaysTheMarkersPieceAsAFreshPaintWouldAtEveryRatio) {
    Form& window = main().window();
    click(main().command1);
    advance(212);
    click(main().command2);
    for (int ms = 0; ms < 60000 && !main().win1.visible(); ms += 10)
        advance(10);
    ASSERT_TRUE(main().win1.visible()) << "a winner's marker shows";
    const QRect piece = window.toWidget(main().win1.paintArea()).toAlignedRect();
    for (const qreal ratio : {1.0, 2.0}) {
        for (int blink = 0; blink < 6; ++blink) {
            const bool shown = main().win1.visible();
            for (int ms = 0; ms < 1000 && main().win1.visible() == shown; ++ms)
                advance(1);
            QImage painted(window.size() * ratio, QImage::Format_RGB32);
            painted.setDevicePixelRatio(ratio);
            window.QWidget::render(&painted, piece.topLeft(), QRegion(piece));
            const QRect pixels(piece.topLeft() * ratio, piece.size() * ratio);
            EXPECT_EQ(painted.copy(pixels), window.render(ratio).copy(pixels))
                << "blink " << blink << " at ratio " << ratio
                << (shown ? ", the marker hidden" : ", the marker shown");
        }
    }
}

TEST_F(Repaint, RewritingATextWithTheSameWordsPaintsNothing) {
    main().cash1.setText(main().cash1.text());
    main().command1.setPicture(main().command1.picture());
    EXPECT_TRUE(paintedSince().isEmpty());
}

} // namespace
} // namespace wdx::test
