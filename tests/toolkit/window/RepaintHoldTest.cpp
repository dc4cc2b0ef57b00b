#include "toolkit/window/RepaintHold.h"
#include "toolkit/controls/Shape.h"
#include "toolkit/time/Timer.h"
#include "toolkit/time/VirtualTime.h"
#include "toolkit/window/Form.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace wdx {
namespace {

using namespace look;

// clang-format off
constexpr std::array<ControlSpec, 2> kLayout{{
    {.depth = 1, .name = "runner", .kind = Kind::Shape, .left = 0,    .top = 0, .width = 600, .height = 600, .colour = kGold},
    {.depth = 2, .name = "flag",   .kind = Kind::Shape, .left = 1500, .top = 0, .width = 600, .height = 600, .colour = kBlack},
}};
// Two beats of 200 ms, as the animation and the race steps are, a 1 ms watch,
// and a third beat of 200 ms that changes nothing.
constexpr std::array<TimerSpec, 4> kTimers{{
    {"frames", 200, true},
    {"steps", 200, false},
    {"watch", 1, false},
    {"third", 200, false},
}};
// clang-format on

// When the shown window was painted, in virtual milliseconds, and what.
class PaintLog : public QObject {
public:
    explicit PaintLog(const VirtualTime& time) : m_time(time) {}
    std::vector<std::int64_t> at;
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            at.push_back(m_time.now());
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    const VirtualTime& m_time;
};

// A shown window whose frames and steps beat 200 ms apart, the steps offset ms
// after the frames: the frames tick at 200, 400, 600, ..., the steps from
// 400 + offset on. Each beat changes a control of its own, unless told not to.
struct BeatingWindow {
    explicit BeatingWindow(int offset, bool stepsChangeSomething = true) {
        form.show();
        QCoreApplication::processEvents();
        form.installEventFilter(&log);
        form.timer("frames").onTick = [this] { runner().setVisible(!runner().visible()); };
        if (stepsChangeSomething)
            form.timer("steps").onTick = [this] { flag().setVisible(!flag().visible()); };
        play(200 + offset);
        form.timer("steps").setEnabled(true);
        play(400 - offset);
        log.at.clear();
        log.painted = QRegion();
    }
    ~BeatingWindow() { form.removeEventFilter(&log); }

    // Time goes on a millisecond at a time, with the window painting between,
    // as a display would let it.
    void play(int ms) {
        for (int i = 0; i < ms; ++i) {
            time.advance(1);
            QCoreApplication::processEvents();
        }
    }
    // Plays on to a moment, from 600.
    void playTo(std::int64_t moment) { play(static_cast<int>(moment - time.now())); }

    Shape& runner() { return form.get<Shape>("runner"); }
    Shape& flag() { return form.get<Shape>("flag"); }
    QRect boxOf(Shape& shape) { return form.toWidget(shape.box()).toAlignedRect(); }

    VirtualTime time;
    Form form{{"Test", 3000, 1500, kWindowColour, Form::Border::FixedSingle, Form::Placement::SystemDefault},
              kLayout,
              kTimers,
              time,
              [](std::string_view) { return nullptr; }};
    PaintLog log{time};
};

// From 600, when the frames have just ticked, to 1000.
TEST(RepaintHold, BeatsWithinAFrameOfEachOtherArePaintedOnce) {
    struct Case {
        int offset;
        std::vector<std::int64_t> paints;
    };
    const std::vector<Case> cases{
        {12, {612, 812}},            // each frame waits for the step
        {16, {616, 816}},            // a whole frame is still worth the wait
        {17, {617, 800, 817, 1000}}, // a frame and a millisecond is not
        {188, {800, 1000}},          // each step waits for the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.offset) + " ms after the frames");
        BeatingWindow window(c.offset);
        window.playTo(1000);
        EXPECT_EQ(window.log.at, c.paints);
        EXPECT_TRUE(window.log.painted.contains(window.boxOf(window.runner())));
        EXPECT_TRUE(window.log.painted.contains(window.boxOf(window.flag())));
    }
}

// The frame at 800 waits for the step due at 812, whatever comes of it, and
// never longer than a frame from when it was held.
TEST(RepaintHold, AHeldChangeIsPaintedWhenWhatItWaitsForCannotBring) {
    struct Case {
        const char* what;
        bool stepsChangeSomething;
        std::int64_t at; // when the change to the timers is made, from 600
        std::function<void(Form&)> change;
        std::vector<std::int64_t> paints;
    };
    const std::vector<Case> cases{
        {"the step changes nothing", false, 600, [](Form&) {}, {612, 812}},
        // Painted as soon as the window paints again after the stop.
        {"the steps stop before the step comes",
         true,
         805,
         [](Form& form) { form.timer("steps").setEnabled(false); },
         {612, 806, 1000}},
        {"the steps stop in the millisecond of the frame",
         true,
         800,
         [](Form& form) { form.timer("steps").setEnabled(false); },
         {612, 801, 1000}},
        // The frame of 600, held for the step, goes as the steps stop.
        {"a timer faster than a frame is not waited for",
         true,
         600,
         [](Form& form) {
             form.timer("steps").setEnabled(false);
             form.timer("watch").setEnabled(true);
         },
         {601, 800, 1000}},
        // Its ticks at 820 come more than a frame after the frame of 800.
        {"a third timer beats after the step",
         true,
         620,
         [](Form& form) { form.timer("third").setEnabled(true); },
         {612, 812}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeatingWindow window(12, c.stepsChangeSomething);
        window.playTo(c.at);
        c.change(window.form);
        window.playTo(1000);
        EXPECT_EQ(window.log.at, c.paints);
    }
}

// Whoever compares the painted window with a whole render first asks for
// every held change.
TEST(RepaintHold, AFlushPaintsEveryHeldChangeAtOnce) {
    BeatingWindow window(12);
    window.playTo(805);
    ASSERT_EQ(window.log.at, (std::vector<std::int64_t>{612}));
    window.form.flushRepaints();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.log.at, (std::vector<std::int64_t>{612, 805}));
    window.playTo(812);
    EXPECT_EQ(window.log.at, (std::vector<std::int64_t>{612, 805, 812}));
}

// A clock that keeps time finer than the millisecond it tells, as Qt's does:
// a tick may be due in the millisecond of a change and still be to come.
class FineClock final : public Scheduler {
public:
    class Slot final : public Scheduler::Slot {
    public:
        explicit Slot(std::optional<std::int64_t>& msToTick) : m_msToTick(msToTick) {}
        void arm(int) override {}
        void disarm() override {}
        void sleep() override {}
        void wake() override {}
        std::optional<std::int64_t> msToTick() const override { return m_msToTick; }

    private:
        std::optional<std::int64_t>& m_msToTick;
    };
    std::unique_ptr<Scheduler::Slot> attach(Timer&) override { return std::make_unique<Slot>(msToTick); }
    std::int64_t now() const override { return 600; }

    std::optional<std::int64_t> msToTick;
};

// A change made in the millisecond that a beat of the window's is due, before
// that beat comes, waits for it: one paint shows both.
TEST(RepaintHold, AChangeWaitsForATickDueInItsMillisecondThatIsStillToCome) {
    FineClock clock;
    Timer frames(clock, "frames", 200, true);
    std::vector<QRect> repainted;
    RepaintHold hold(clock, [&](const QRect& area) { repainted.push_back(area); });
    hold.waitFor(frames);

    clock.msToTick = 0;
    hold.add(QRect(0, 0, 10, 10));
    EXPECT_TRUE(repainted.empty()) << "held for the beat due now";
    clock.msToTick = 200;
    frames.tick();
    EXPECT_EQ(repainted.size(), 1u) << "painted as the beat has come";
}

} // namespace
} // namespace wdx
