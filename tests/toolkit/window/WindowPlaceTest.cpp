/*
 * Checks where a window frame is placed on a screen's available area, with a table of areas, frame
 * sizes and expected top-left corners.
 */
#include "toolkit/window/WindowPlace.h"

#include <gtest/gtest.h>

namespace wdx {
namespace {

TEST(WindowPlace, CentresTheFrameAndKeepsItsTopLeftOnTheAvailableArea) {
    struct Case {
        const char* what;
        QRect available;
        QSize frame;
        QPoint place;
    };
    // Each axis is centred by itself, then kept from starting before the area: 1280 + (1920 - 776)
    // / 2 = 1852 on the second screen, while (800 - 900) / 2 = -50 becomes 0.
    const Case cases[] = {
        {"fits", {0, 0, 1280, 1024}, {776, 540}, {252, 242}},
        {"a panel above the area", {0, 30, 1280, 994}, {776, 540}, {252, 257}},
        {"a second screen to the right", {1280, 0, 1920, 1080}, {776, 540}, {1852, 270}},
        {"exactly as wide and tall", {0, 0, 776, 540}, {776, 540}, {0, 0}},
        {"too wide at ratio 2", {0, 0, 1280, 1024}, {1550, 1040}, {0, 0}},
        {"too wide on a second screen", {1280, 24, 1280, 1000}, {1550, 600}, {1280, 224}},
        {"too tall only", {0, 0, 1920, 800}, {776, 900}, {572, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredFramePlace(c.available, c.frame), c.place) << c.what;
}

} // namespace
} // namespace wdx
