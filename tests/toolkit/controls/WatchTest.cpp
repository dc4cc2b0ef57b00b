#include "toolkit/controls/Picture.h"
#include "toolkit/drawing/Artwork.h"
#include "toolkit/time/VirtualTime.h"
#include "toolkit/window/Form.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace wdx {
namespace {

// clang-format off
constexpr std::array<ControlSpec, 1> kLayout{{
    {.depth = 1, .name = "runner", .kind = Kind::Picture, .left = 0, .top = 0, .width = 300, .height = 300},
}};
// A step timer made before the watch, and one made after it, so that a step
// can fall in the same millisecond before or after the watch's tick.
constexpr std::array<TimerSpec, 3> kTimers{{
    {"early", 10, false},
    {"watch", 1, false},
    {"late", 10, false},
}};
// clang-format on

// The ticks of a 1 ms timer that watches the runner, with the runner moved by
// the step timers; the same scene run once as a watch and once plainly.
struct Scene {
    explicit Scene(bool watching) {
        Timer& watch = form.timer("watch");
        form.timer("early").onTick = [this] { step(); };
        form.timer("late").onTick = [this] { step(); };
        watch.onTick = [this] { seen.push_back({time.now(), form.get<Picture>("runner").left()}); };
        if (watching)
            watch.watch(form.get<Picture>("runner"));
    }
    void step() { form.get<Picture>("runner").setLeft(form.get<Picture>("runner").left() + 15); }

    struct Sight {
        std::int64_t at;
        int left;
        bool operator==(const Sight&) const = default;
    };

    VirtualTime time;
    Form form{{"Watch", 3000, 3000, kWindowColour, Form::Border::FixedSingle, Form::Placement::SystemDefault},
              kLayout,
              kTimers,
              time,
              [](std::string_view) { return nullptr; }};
    std::vector<Sight> seen;
};

// The watch sees the runner at every moment the plain timer sees it change,
// including the step that falls in the same millisecond after its tick and the
// move made between two advances; it leaves out only ticks that see no change.
TEST(Watch, SeesEveryChangeWhenAPlainTimerWouldAndSleepsOtherwise) {
    Scene plain(false);
    Scene watched(true);
    for (Scene* scene : {&plain, &watched}) {
        scene->form.timer("watch").setEnabled(true);
        scene->time.advance(3);
        scene->form.timer("early").setEnabled(true);
        scene->time.advance(25);
        scene->form.timer("early").setEnabled(false);
        scene->form.timer("late").setEnabled(true);
        scene->time.advance(25);
        scene->form.timer("late").setEnabled(false);
        scene->step();
        scene->time.advance(40);
    }
    std::vector<Scene::Sight> changes;
    for (std::size_t i = 0; i < plain.seen.size(); ++i)
        if (i == 0 || plain.seen[i].left != plain.seen[i - 1].left)
            changes.push_back(plain.seen[i]);
    EXPECT_EQ(plain.seen.size(), 93u);
    // The first tick after enabling, then one tick after each change.
    EXPECT_EQ(watched.seen, changes);
    ASSERT_GE(changes.size(), 6u);
    EXPECT_EQ(changes[1].at, 13); // "early" steps before the watch's tick at 13
    EXPECT_EQ(changes[3].at, 39); // "late" steps at 38, after the watch's tick
}

TEST(Watch, StopsAndStartsAsAPlainTimerAndCanTickPlainlyAgain) {
    Scene watched(true);
    Timer& watch = watched.form.timer("watch");
    watch.setEnabled(true);
    watched.time.advance(10);
    EXPECT_EQ(watched.seen.size(), 1u);
    watch.setEnabled(false);
    watched.step();
    watched.time.advance(10);
    EXPECT_EQ(watched.seen.size(), 1u) << "a disabled watch ticks for no change";
    watch.setEnabled(true);
    watched.time.advance(1);
    EXPECT_EQ(watched.seen.size(), 2u) << "enabling gives a first tick one period later";
    watch.stopWatching();
    watched.time.advance(5);
    EXPECT_EQ(watched.seen.size(), 7u);
}

TEST(Watch, AWatchOfThePlaceIgnoresTheLooks) {
    Scene scene(false);
    Timer& watch = scene.form.timer("watch");
    auto& runner = scene.form.get<Picture>("runner");
    watch.watch(runner, Watch::Place);
    watch.setEnabled(true);
    scene.time.advance(5);
    ASSERT_EQ(scene.seen.size(), 1u);

    const Artwork frame(QSize(20, 20), [](QPainter&) {});
    runner.setPicture(&frame);
    runner.setVisible(false);
    scene.time.advance(5);
    EXPECT_EQ(scene.seen.size(), 1u) << "a new picture and a hidden runner are no news to it";

    scene.step();
    scene.time.advance(5);
    EXPECT_EQ(scene.seen.size(), 2u) << "a move is";
}

} // namespace
} // namespace wdx
