#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>

#include <vector>

namespace wdx::test {
namespace {

// Collects what the window is asked to paint, as the screen would see it.
class PaintLog : public QObject {
public:
    QRegion painted;
    int paints = 0;
    std::vector<QRegion> regions; // each paint's, in turn

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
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

// Each paint is played again, piece by piece, onto one image that lives on as
// the screen would; after a whole race, with the runners over the dotted finish
// line and the winner's marker blinking over the line-up, it must hold what
// one paint of the whole table shows.
TEST_F(Repaint, APaintedRaceLeavesWhatAWholePaintShows) {
    Form& window = main().window();
    QImage screen(window.size(), QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    auto replay = [&] {
        settle();
        window.removeEventFilter(&log);
        for (const QRegion& region : log.regions)
            static_cast<QWidget&>(window).render(&screen, region.boundingRect().topLeft(), region);
        log.regions.clear();
        window.installEventFilter(&log);
    };
    window.update();
    replay();
    click(main().command1);
    advance(212);
    click(main().command2);
    for (int ms = 0; ms < 60000 && !main().command3.enabled(); ++ms) {
        advance(1);
        replay();
    }
    ASSERT_TRUE(main().command3.enabled()) << "the race ends";
    EXPECT_EQ(screen, window.render());
}

TEST_F(Repaint, RewritingATextWithTheSameWordsPaintsNothing) {
    main().cash1.setText(main().cash1.text());
    main().command1.setPicture(main().command1.picture());
    EXPECT_TRUE(paintedSince().isEmpty());
}

} // namespace
} // namespace wdx::test
