#pragma once

#include "toolkit/drawing/Rgb.h"

#include <QColor>
#include <QPoint>

#include <array>

namespace wdx::test {

// Places of the main window, in logical pixels, and the colour each shows
// before the first race, whatever the zoom.
struct LayoutProbe {
    QPoint at;
    QColor colour;
    const char* what;
};

inline const std::array<LayoutProbe, 13> kLayoutProbes{{
    {{333, 30}, kGold.toColor(), "the top band between the buttons"},
    {{300, 100}, Qt::white, "the track"},
    {{20, 490}, QColor(64, 64, 64), "the lower panel"},
    {{20, 300}, QColor(192, 0, 0), "player 1's panel"},
    {{760, 300}, QColor(0, 0, 192), "player 2's panel"},
    {{320, 285}, QColor(128, 128, 128), "the line-up panel"},
    {{30, 320}, QColor(0, 128, 128), "player 1's chip strip"},
    {{85, 370}, kGold.toColor(), "player 1's pick strip"},
    {{559, 370}, kGold.toColor(), "player 2's pick strip"},
    {{300, 70}, Qt::black, "the band's thick bottom border"},
    {{300, 123}, Qt::black, "lane line 1"},
    {{300, 172}, Qt::black, "lane line 2"},
    {{300, 220}, Qt::black, "lane line 3"},
}};

} // namespace wdx::test
