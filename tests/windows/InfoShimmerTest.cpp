#include "support/SideWindowFixture.h"

#include "windows/InfoShimmer.h"

#include <array>
#include <set>

namespace wdx::test {
namespace {

class InfoShimmer : public SideWindowFixture {
protected:
    bool anyLight(AboutWindow& info) {
        for (const Control* light : info.flickers())
            if (light->visible())
                return true;
        return false;
    }
};

TEST_F(InfoShimmer, OpensWithTheLogoInPlaceAndEveryLightOut) {
    AboutWindow& info = openInfo();
    EXPECT_EQ(info.Image1.left(), 1350);
    EXPECT_EQ(info.Image1.top(), 1380);
    EXPECT_FALSE(anyLight(info));
}

// Each tick takes four draws from 1 to 15 without reseeding: the n-th lights
// the n-th of Shape1, Shape3, Shape4 and the glint line when it comes up n,
// and the fourth sets the logo's Left to its Top less the draw.
TEST_F(InfoShimmer, EachTickLightsByItsFourDrawsAndShiftsTheLogoByTheLast) {
    AboutWindow& info = openInfo();
    info.Timer2.setEnabled(false);
    std::array<bool, 4> expected{};
    std::array<int, 4> lit{};
    for (int tick = 0; tick < 3000; ++tick) {
        Random twin(random.state());
        advance(22);
        int draw = 0;
        for (std::size_t n = 0; n < expected.size(); ++n) {
            draw = twin.draw(15);
            if (draw == static_cast<int>(n) + 1) {
                expected[n] = true;
                ++lit[n];
            }
        }
        ASSERT_EQ(random.state(), twin.state()) << "four draws and no reseed, tick " << tick;
        ASSERT_EQ(info.Image1.left(), 1380 - draw);
        const auto lights = info.flickers();
        for (std::size_t n = 0; n < expected.size(); ++n)
            ASSERT_EQ(lights[n]->visible(), expected[n]) << "light " << n << ", tick " << tick;
        if (tick % 100 == 99) {
            info::Timer2_Timer(info);
            expected = {};
        }
    }
    for (const int count : lit)
        EXPECT_NEAR(count, 3000 / 15.0, 60) << "each light comes up about once in 15 ticks";
}

TEST_F(InfoShimmer, TheLogoShiversWithinOnePixelAndNeverLeavesItsRow) {
    AboutWindow& info = openInfo();
    std::set<int> lefts;
    for (int tick = 0; tick < 2000; ++tick) {
        advance(22);
        ASSERT_GE(info.Image1.left(), 1365);
        ASSERT_LE(info.Image1.left(), 1379);
        ASSERT_EQ(info.Image1.top(), 1380);
        lefts.insert(info.Image1.left());
    }
    EXPECT_EQ(lefts.size(), 15u);
}

// Timer2 puts out every light together, including where both timers fall due
// at once (every 3300 ms), when the sparkle tick comes first.
TEST_F(InfoShimmer, NothingShinesRightAfterATickOfTimer2) {
    AboutWindow& info = openInfo();
    int litBeforeOut = 0;
    for (int out = 1; out <= 200; ++out) {
        advance(299);
        litBeforeOut += anyLight(info) ? 1 : 0;
        advance(1);
        ASSERT_FALSE(anyLight(info)) << "at " << time.now() << " ms";
    }
    EXPECT_GT(litBeforeOut, 150) << "the lights do come on between the ticks of Timer2";
}

} // namespace
} // namespace wdx::test
