/*
 * Tests that afterFirstPaint runs its work once, after the window's first paint, or after about a
 * second if no paint comes. The tests run the real event loop and tell the two routes apart by
 * paint count and elapsed time.
 */
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace wdx {
namespace {

class CountedPaints final : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

// Runs Qt's event loop until the work has run, or two seconds have gone.
void runUntil(const int& runs) {
    QElapsedTimer waited;
    waited.start();
    while (runs == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(AfterFirstPaint, RunsTheWorkOnceTheFirstPaintIsDoneAndNeverAgain) {
    CountedPaints window;
    window.resize(40, 30);
    int runs = 0;
    // Stays -1 if the work never runs; 0 would mean it ran ahead of the paint.
    int paintsBefore = -1;
    afterFirstPaint(window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    window.show();
    QElapsedTimer waited;
    waited.start();
    runUntil(runs);
    EXPECT_LT(waited.elapsed(), 900) << "the work waited for the second instead of the paint";
    EXPECT_EQ(paintsBefore, 1);
    window.repaint();
    QElapsedTimer after;
    after.start();
    // Waits beyond the one-second fallback, so that neither it nor the repaint can run the work
    // again unnoticed.
    while (after.elapsed() < 1100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, RunsTheWorkAfterASecondForAWindowThatPaintsNothing) {
    // Never shown, so only the fallback can run the work.
    CountedPaints window;
    int runs = 0;
    afterFirstPaint(window, [&] { ++runs; });
    runUntil(runs);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(window.paints, 0);
}

} // namespace
} // namespace wdx
