#include "LoneControls.h"
#include "PaintedAlone.h"
#include "Views.h"
#include "lineup/Rosters.h"
#include "table/MainLayout.h"
#include "table/MainWindow.h"
#include "windows/HelpLayout.h"
#include "windows/InfoLayout.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wdx::test {
namespace {

// The lines of a label's text as its paint shows them: each band of rows in
// which the label painted with its text differs from the label painted
// without, with the reach of its ink across, in the layout's pixels.
std::vector<QRectF> shownLines(const Control& withText, const Control& withoutText, const View& view) {
    const PaintedAlone with(withText, view);
    const PaintedAlone without(withoutText, view);
    std::vector<QRectF> lines;
    QRect band;
    auto close = [&] {
        if (!band.isNull())
            lines.push_back(with.toLayout(band));
        band = QRect();
    };
    for (int y = 0; y < with.image.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.image.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.image.constScanLine(y));
        QRect row;
        for (int x = 0; x < with.image.width(); ++x)
            if (a[x] != b[x])
                row |= QRect(x, y, 1, 1);
        if (row.isNull())
            close();
        else
            band |= row;
    }
    close();
    return lines;
}

std::string describe(const std::vector<QRectF>& lines) {
    std::ostringstream out;
    out << lines.size() << " line(s):";
    for (const QRectF& line : lines)
        out << " [x " << line.left() << "-" << line.right() << ", y " << line.top() << "-" << line.bottom()
            << "]";
    return out.str();
}

// The widest texts the game writes into the labels that start empty; every
// rat's name goes into its lane's name box.
std::vector<std::string> textsFor(const ControlSpec& spec) {
    static const std::map<std::string_view, std::vector<std::string>> kWritten{
        {"winner", {"4"}},
        {"odds1", {"10"}},
        {"odds2", {"10"}},
        {"odds3", {"10"}},
        {"odds4", {"10"}},
        {"pick1", {"X"}},
        {"pick2", {"4"}},
        {"bet1", {"100"}},
        {"bet2", {"100"}},
        {"cash1", {"200", "-1175", "100000"}},
        {"cash2", {"200", "99999"}},
        {"racenum", {"0", "1000"}}};
    const std::string name(spec.name);
    if (name.starts_with("name")) {
        const int lane = name.back() - '0';
        std::vector<std::string> names;
        for (int number = 1; number <= rosterSize(lane); ++number)
            names.emplace_back(rosterEntry(lane, number).name);
        return names;
    }
    if (const auto found = kWritten.find(spec.name); found != kWritten.end())
        return found->second;
    if (spec.text.empty())
        return {};
    return {std::string(spec.text)};
}

struct Window {
    const char* name;
    std::span<const ControlSpec> layout;
};

// A label's text wraps at the width its box has in the layout, whatever the
// zoom and the screen make of the box's edges: at every zoom step, in full
// screen and at every screen ratio, every text of every window shows whole on
// the lines it has at 100 %.
TEST(WholeTexts, EveryLabelShowsItsTextWholeOnItsLinesAtEveryZoomAndRatio) {
    LoneControls lone;
    const std::vector<View> views = everyView();
    const View hundred{"100 %", 1.0, QTransform()};
    // Fonts differ in the last fraction of a pixel from one ratio to another.
    constexpr qreal kSlack = 2.0;
    for (const Window& window :
         {Window{"main", mainLayout()}, Window{"about", infoLayout()}, Window{"help", helpLayout()}}) {
        for (const ControlSpec& spec : window.layout) {
            if (spec.kind != Kind::Label)
                continue;
            const auto empty = lone.build(spec, "");
            for (const std::string& text : textsFor(spec)) {
                const auto label = lone.build(spec, text);
                const std::vector<QRectF> expected = shownLines(*label, *empty, hundred);
                ASSERT_FALSE(expected.empty()) << window.name << " " << spec.name << " \"" << text << "\"";
                for (const View& view : views) {
                    const std::vector<QRectF> shown = shownLines(*label, *empty, view);
                    bool same = shown.size() == expected.size();
                    for (std::size_t i = 0; same && i < shown.size(); ++i)
                        same = std::abs(shown[i].left() - expected[i].left()) <= kSlack &&
                               std::abs(shown[i].right() - expected[i].right()) <= kSlack &&
                               std::abs(shown[i].top() - expected[i].top()) <= kSlack &&
                               std::abs(shown[i].bottom() - expected[i].bottom()) <= kSlack;
                    EXPECT_TRUE(same)
                        << window.name << " " << spec.name << " \"" << text << "\" at " << view.name
                        << " shows " << describe(shown) << " where 100 % shows " << describe(expected);
                }
            }
        }
    }
}

// Where a label's text stands across the window: the middle of its ink, each
// column of device pixels weighed by its darkness, from the window's left edge.
double inkMiddle(const Control& withText, const Control& withoutText, const View& view) {
    const PaintedAlone with(withText, view);
    const PaintedAlone without(withoutText, view);
    double moment = 0;
    double ink = 0;
    for (int y = 0; y < with.image.height(); ++y)
        for (int x = 0; x < with.image.width(); ++x)
            if (with.image.pixel(x, y) != without.image.pixel(x, y)) {
                const int dark = 255 - qGray(with.image.pixel(x, y));
                moment += dark * (x + with.origin.x() + 0.5);
                ink += dark;
            }
    return ink > 0 ? moment / ink : -1;
}

// A border takes as much room from either side of a label, so a centred text
// stands across the very device pixels it takes without one, at every zoom
// step, in full screen and at every screen ratio.
TEST(WholeTexts, ACentredTextStandsInTheSameColumnsWithOrWithoutABorder) {
    // In device pixels: the edges of the glyphs' ink round alike, but not to
    // the last level of grey.
    constexpr double kSlack = 0.1;
    LoneControls lone;
    for (const char* text : {"1", "10", "$", "9 to 1", "Whisker"}) {
        const ControlSpec plain{.depth = 1,
                                .name = "text",
                                .kind = Kind::Label,
                                .left = 1500,
                                .top = 1500,
                                .width = 1800,
                                .height = 600,
                                .flags = look::Opaque | look::Centred,
                                .colour = kBlack,
                                .back = kWhite};
        ControlSpec bordered = plain;
        bordered.flags |= look::Border;
        for (const View& view : everyView())
            EXPECT_NEAR(inkMiddle(*lone.build(bordered, text), *lone.build(bordered, ""), view),
                        inkMiddle(*lone.build(plain, text), *lone.build(plain, ""), view), kSlack)
                << "\"" << text << "\" at " << view.name;
    }
}

} // namespace
} // namespace wdx::test
