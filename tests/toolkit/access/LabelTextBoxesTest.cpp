// Where a screen reader is told each character of a label stands: on the
// very pixels the label draws it, line by line, for left and centred text.
#include "support/ReadingWindow.h"
#include "toolkit/time/VirtualTime.h"

#include <QAccessible>
#include <QImage>

#include <gtest/gtest.h>

#include <array>

namespace wdx {
namespace {

using namespace look;

// clang-format off
constexpr std::array<ControlSpec, 4> kLayout{{
    {.depth = 1, .name = "wrapped", .kind = Kind::Label, .left = 150, .top = 150,  .width = 1200, .height = 1500, .flags = Opaque | Border, .text = "Pick a rat and a stake, then press Begin Race.", .colour = kBlack, .back = kWhite},
    {.depth = 2, .name = "centred", .kind = Kind::Label, .left = 150, .top = 1800, .width = 1800, .height = 300,  .flags = Opaque | Centred, .text = "12", .colour = kBlack, .back = kWhite},
    {.depth = 3, .name = "odds",    .kind = Kind::Label, .left = 150, .top = 2250, .width = 900,  .height = 330,  .flags = Opaque | Border | Centred, .text = "9", .colour = kBlack, .back = kWhite},
    {.depth = 4, .name = "caption", .kind = Kind::Label, .left = 1500, .top = 150, .width = 1200, .height = 1500, .flags = Opaque, .text = "Pick a rat and a stake, then press Begin Race.", .colour = kBlack, .back = kWhite},
}};

constexpr std::array<AccessSpec, 4> kReading{{
    {.control = "wrapped", .role = Role::Text, .name = "Tip"},
    {.control = "centred", .role = Role::Text, .name = "Purse", .value = "$%1"},
    {.control = "odds",    .role = Role::Text, .name = "Odds", .value = "%1 to 1"},
    {.control = "caption", .role = Role::Text, .name = ""},
}};
// clang-format on

class LabelTextBoxes : public ::testing::Test {
protected:
    QAccessibleTextInterface& text(int index) const {
        return *QAccessible::queryAccessibleInterface(&form)->child(index)->textInterface();
    }
    // A box on the screen in the pixels of the window's image.
    QRect inWindow(const QRect& onScreen) const {
        return onScreen.translated(-form.mapToGlobal(QPoint(0, 0)));
    }
    static bool ink(const QImage& image, QPoint at) { return qGray(image.pixel(at)) < 128; }
    static void expectLinesAsDrawn(QAccessibleTextInterface& label);

    VirtualTime time;
    mutable Form form{
        test::readingWindow("WDX", kReading), kLayout, {}, time, [](std::string_view) { return nullptr; }};
};

// Every character but a space covers some of the ink drawn, and every inked
// pixel of the text lies in some character's box, inside a border too.
TEST_F(LabelTextBoxes, EachCharacterBoxHoldsItsOwnInkAndNoInkLiesOutsideThem) {
    const QImage image = form.render();
    for (int index : {0, 1, 2, 3}) {
        QAccessibleTextInterface& label = text(index);
        const QString value = label.text(0, label.characterCount());
        QRegion boxes;
        for (int offset = 0; offset < label.characterCount(); ++offset) {
            const QRect box = inWindow(label.characterRect(offset));
            boxes += box;
            if (value[offset].isSpace() || box.isEmpty())
                continue;
            bool inked = false;
            for (int y = box.top(); y <= box.bottom() && !inked; ++y)
                for (int x = box.left(); x <= box.right() && !inked; ++x)
                    inked = ink(image, QPoint(x, y));
            EXPECT_TRUE(inked) << "no ink in the box of '" << value[offset].toLatin1() << "' at " << offset
                               << " of \"" << value.toStdString() << "\"";
        }
        const QRect area = inWindow(QAccessible::queryAccessibleInterface(&form)->child(index)->rect());
        for (int y = area.top() + 1; y < area.bottom(); ++y) {
            for (int x = area.left() + 1; x < area.right(); ++x)
                EXPECT_FALSE(ink(image, QPoint(x, y)) && !boxes.contains(QPoint(x, y)))
                    << "ink at " << x << ", " << y << " outside every box of \"" << value.toStdString()
                    << "\"";
        }
    }
}

// Reading by line gives the lines as drawn: each on one row of boxes, each
// lower than the last, and together the whole text, read after a name or
// drawn from its first character.
TEST_F(LabelTextBoxes, LinesAreTheRowsTheTextIsDrawnIn) {
    for (int index : {0, 3})
        expectLinesAsDrawn(text(index));
}

void LabelTextBoxes::expectLinesAsDrawn(QAccessibleTextInterface& label) {
    SCOPED_TRACE(label.text(0, label.characterCount()).toStdString());
    QString joined;
    int lines = 0;
    int lastTop = -1;
    for (int offset = 0; offset < label.characterCount(); ++lines) {
        int start = 0;
        int end = 0;
        joined += label.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        ASSERT_EQ(start, offset);
        ASSERT_GT(end, start);
        const int top = label.characterRect(start).top();
        EXPECT_GT(top, lastTop) << "line " << lines;
        for (int at = start; at < end; ++at) {
            if (!label.characterRect(at).isEmpty()) {
                EXPECT_EQ(label.characterRect(at).top(), top) << "character " << at << " of line " << lines;
            }
        }
        lastTop = top;
        offset = end;
    }
    EXPECT_GE(lines, 3);
    EXPECT_EQ(joined, label.text(0, label.characterCount()));
}

// The name and the "$" that the value adds are not drawn: they stand as empty
// boxes where a caret would stand before the drawn "1", as the " to 1" after
// the drawn "9" stands after it; and a point on the "1" finds the 1.
TEST_F(LabelTextBoxes, WordsTheValueAddsStandAtTheEdgeOfTheDrawnText) {
    QAccessibleTextInterface& purse = text(1);
    ASSERT_EQ(purse.text(0, purse.characterCount()), QStringLiteral("Purse: $12"));
    const QRect name = purse.characterRect(0);
    const QRect dollar = purse.characterRect(7);
    const QRect one = purse.characterRect(8);
    for (const QRect& undrawn : {name, dollar}) {
        EXPECT_EQ(undrawn.width(), 0);
        EXPECT_EQ(undrawn.left(), one.left());
        EXPECT_EQ(undrawn.top(), one.top());
    }
    QAccessibleTextInterface& odds = text(2);
    ASSERT_EQ(odds.text(0, odds.characterCount()), QStringLiteral("Odds: 9 to 1"));
    const QRect nine = odds.characterRect(6);
    ASSERT_FALSE(nine.isEmpty());
    for (int after = 7; after < odds.characterCount(); ++after) {
        const QRect undrawn = odds.characterRect(after);
        EXPECT_EQ(undrawn, QRect(nine.right() + 1, nine.top(), 0, nine.height())) << "character " << after;
    }
    EXPECT_EQ(purse.offsetAtPoint(one.center()), 8);
    EXPECT_EQ(purse.offsetAtPoint(purse.characterRect(9).center()), 9);
    EXPECT_GT(one.left(),
              inWindow(QAccessible::queryAccessibleInterface(&form)->child(1)->rect()).left() + 20)
        << "centred text stands in the middle of its box";
}

} // namespace
} // namespace wdx
