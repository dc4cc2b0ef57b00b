#pragma once

#include "support/VirtualGame.h"
#include "toolkit/window/Form.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <gtest/gtest.h>

namespace wdx::test {

// The pixels a shown window has painted so far, as its screen holds them: on
// the offscreen platform, the window's backing store, which keeps every pixel
// until a later paint covers it.
inline QImage paintedPixels(Form& form) {
    return form.screen()->grabWindow(form.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the window's painted pixels come to what one paint of the whole
// window shows. Paints may reach the screen a display frame after the change
// that asked for them, so the look waits for them, within a bound no machine
// needs; a stale pixel stays stale however long it waits.
inline bool paintedAsAWhole(Form& form) {
    const QImage whole = form.render().convertToFormat(QImage::Format_RGB32);
    const QDeadlineTimer deadline(2000);
    for (;;) {
        QCoreApplication::processEvents();
        if (paintedPixels(form) == whole)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(2);
    }
}

// Counts the paints a window is given.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) : m_widget(widget) { widget.installEventFilter(this); }
    ~PaintCount() override { m_widget.removeEventFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;

    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget& m_widget;
};

// Plays a race on the shown main window a virtual millisecond at a time and,
// after every millisecond that painted, expects the window to hold what a
// whole paint shows, from the first paint to the last runner on the line.
inline void expectEveryPaintOfARaceWhole(VirtualGame& game) {
    Form& window = game.main().window();
    window.show();
    ASSERT_TRUE(paintedAsAWhole(window)) << "the first paint";
    game.click(game.main().command1);
    game.time.advance(212);
    game.click(game.main().command2);
    const PaintCount count(window);
    int compared = 0;
    for (int ms = 0; ms < 60000 && !game.main().command3.enabled(); ++ms) {
        game.time.advance(1);
        QCoreApplication::processEvents();
        if (count.paints == compared)
            continue;
        compared = count.paints;
        ASSERT_TRUE(paintedAsAWhole(window)) << "at millisecond " << ms << " of the race";
    }
    ASSERT_TRUE(game.main().command3.enabled()) << "the race ends";
    EXPECT_TRUE(paintedAsAWhole(window)) << "at the end of the race";
}

} // namespace wdx::test
