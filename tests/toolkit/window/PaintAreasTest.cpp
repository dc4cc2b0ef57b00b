#include "toolkit/window/PaintAreas.h"
#include "toolkit/drawing/PixelGrid.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace wdx {
namespace {

// What every control's own area says, read one by one.
std::vector<std::size_t> meetingOneByOne(const std::vector<QRectF>& areas, const QRectF& piece) {
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < areas.size(); ++index)
        if (overlaps(areas[index], piece))
            found.push_back(index);
    return found;
}

// Every piece of a grid that steps across band edges, above and below the
// table, finds what reading every area would.
void expectSameAsOneByOne(const PaintAreas& filed, const std::vector<QRectF>& areas) {
    std::vector<std::size_t> found;
    for (qreal top = -40; top < 620; top += 7)
        for (const qreal height : {1.0, 31.0, 32.0, 45.5, 200.0}) {
            const QRectF piece(50, top, 120, height);
            filed.meeting(piece, found);
            SCOPED_TRACE("piece at " + std::to_string(top) + ", " + std::to_string(height) + " high");
            ASSERT_EQ(found, meetingOneByOne(areas, piece));
        }
}

TEST(PaintAreas, APieceMeetsWhatReadingEveryAreaFindsAsAreasMoveAndHide) {
    std::vector<QRectF> areas{
        {14, 78, 94, 43},    // a runner, across a band edge
        {0, 124, 736, 0.27}, // a hairline lane line
        {640, 52, 1, 232},   // the finish line, down through many bands
        {-2, 268, 804, 237}, // a panel from above the table's edge to past its foot
        {60, 32, 100, 32},   // exactly one band
        {},                  // hidden
        {100, -20, 50, 10},  // wholly above the table
        {20, 600, 40, 30},   // below every piece but the lowest
    };
    PaintAreas filed(areas.size());
    for (std::size_t index = 0; index < areas.size(); ++index)
        filed.set(index, areas[index]);
    expectSameAsOneByOne(filed, areas);

    // A runner steps along its lane, the panel hides, the hidden one shows in
    // another lane, and one moves down across several bands.
    const std::vector<std::pair<std::size_t, QRectF>> changes{{0, {36, 78, 94, 43}},
                                                              {3, {}},
                                                              {5, {30, 170, 94, 43}},
                                                              {4, {60, 300, 100, 64}},
                                                              {3, {-2, 268, 804, 237}}};
    for (const auto& [index, area] : changes) {
        areas[index] = area;
        filed.set(index, area);
        EXPECT_EQ(filed[index], area);
        expectSameAsOneByOne(filed, areas);
    }
}

} // namespace
} // namespace wdx
