#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QPaintEvent>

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

    // What was painted since the last look, and a fresh start.
    QRegion paintedSince() {
        settle();
        const QRegion painted = log.painted;
        log.painted = QRegion();
        log.paints = 0;
        return painted;
    }

    PaintLog log;
};

TEST_F(Repaint, AnimationTicksBeforeTheFirstRacePaintNothing) {
    advance(2000);
    EXPECT_TRUE(paintedSince().isEmpty()) << "only the hidden phase text changes";
}

TEST_F(Repaint, ARaceStepPaintsOnlyWhereTheRunnersWereAndAre) {
    click(main().command1);
    advance(200);
    click(main().command2);
    advance(100);
    QRegion runners;
    for (int lane = 1; lane <= kLanes; ++lane)
        runners += main().rat(lane).box().toAlignedRect().adjusted(-2, -2, 2, 2);
    paintedSince();

    advance(200); // one race step of every lane, and one animation tick
    for (int lane = 1; lane <= kLanes; ++lane)
        runners += main().rat(lane).box().toAlignedRect().adjusted(-2, -2, 2, 2);
    const QRegion painted = paintedSince();
    ASSERT_FALSE(painted.isEmpty());
    EXPECT_EQ(painted.subtracted(runners), QRegion()) << "nothing but the runners' old and new places";
}

TEST_F(Repaint, RewritingATextWithTheSameWordsPaintsNothing) {
    main().cash1.setText(main().cash1.text());
    main().command1.setPicture(main().command1.picture());
    EXPECT_TRUE(paintedSince().isEmpty());
}

} // namespace
} // namespace wdx::test
