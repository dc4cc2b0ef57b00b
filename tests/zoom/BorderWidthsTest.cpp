#include "LoneControls.h"
#include "PaintedAlone.h"
#include "Views.h"
#include "table/MainLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace wdx::test {
namespace {

// The frames of the main window: the shapes' thick borders and the one-pixel
// frames of the bordered pictures and labels. The line-up panel's bordered
// labels are black on black, so their frames are not seen and not measured.
bool framed(const ControlSpec& spec) {
    switch (spec.kind) {
    case Kind::Shape:
        return (spec.flags & look::Borderless) == 0;
    case Kind::Picture:
        return (spec.flags & look::Border) != 0;
    default:
        return false;
    }
}

// The black run that a side of the frame paints across the middle of that
// side, counted from the outside in: top, bottom, left and right.
std::array<int, 4> sideWidths(const PaintedAlone& painted) {
    const QImage& image = painted.image;
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    auto run = [&image](int x, int y, int dx, int dy) {
        while (image.valid(x, y) && image.pixelColor(x, y) != Qt::black)
            x += dx, y += dy;
        int width = 0;
        while (image.valid(x, y) && image.pixelColor(x, y) == Qt::black)
            x += dx, y += dy, ++width;
        return width;
    };
    return {run(middleX, 0, 0, 1), run(middleX, image.height() - 1, 0, -1), run(0, middleY, 1, 0),
            run(image.width() - 1, middleY, -1, 0)};
}

// The shapes' borders are 7 pixels of the layout wide, the other frames 1, and
// each comes to the nearest whole number of device pixels, at least one.
TEST(BorderWidths, EveryFrameOfTheMainWindowHasOneWidthOnAllItsSidesAtEveryZoom) {
    LoneControls lone;
    for (const View& view : everyView()) {
        for (const ControlSpec& spec : mainLayout()) {
            if (!framed(spec))
                continue;
            const qreal layoutWidth = spec.kind == Kind::Shape ? 7 : 1;
            const int wanted = std::max(1, static_cast<int>(std::round(layoutWidth * view.drawingRatio())));
            const std::array<int, 4> sides = sideWidths(PaintedAlone(*lone.build(spec), view));
            EXPECT_EQ(sides, (std::array{wanted, wanted, wanted, wanted}))
                << spec.name << " at " << view.name << ": top, bottom, left and right in device pixels";
        }
    }
}

// A chip's frame closes round its picture: the outermost rows and columns of
// all it paints are black from end to end, and nothing inside them is left
// unpainted, where the strip's teal would show as a seam. The chips stand at
// places in the layout whose edges round differently, lit and dim alike.
TEST(BorderWidths, EveryChipsBorderIsUnbrokenAtEveryZoomAndInFullScreen) {
    LoneControls lone;
    for (const ControlSpec& spec : mainLayout()) {
        if (spec.kind != Kind::Picture || !spec.text.starts_with("buck"))
            continue;
        std::string lit(spec.text);
        lit.back() = 'a';
        for (const std::string& text : {std::string(spec.text), lit}) {
            const auto chip = lone.build(spec, text);
            for (const View& view : everyView()) {
                const PaintedAlone painted(*chip, view);
                const QImage& image = painted.image;
                QRect area;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixelColor(x, y) != kNoGround)
                            area |= QRect(x, y, 1, 1);
                int broken = 0;
                int unpainted = 0;
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    for (int x = area.left(); x <= area.right(); ++x) {
                        const bool edge =
                            x == area.left() || x == area.right() || y == area.top() || y == area.bottom();
                        const QColor colour = image.pixelColor(x, y);
                        broken += edge && colour != Qt::black ? 1 : 0;
                        unpainted += colour == kNoGround ? 1 : 0;
                    }
                }
                const std::string what = std::string(spec.name) + " (" + text + ") at " + view.name;
                EXPECT_EQ(broken, 0) << what << ": the border is broken";
                EXPECT_EQ(unpainted, 0) << what << ": the ground shows inside the border";
            }
        }
    }
}

// The black run across the middle of a line painted on its own.
int lineWidth(const PaintedAlone& painted, bool horizontal) {
    const QImage& image = painted.image;
    int width = 0;
    for (int i = 0; i < (horizontal ? image.height() : image.width()); ++i) {
        const QPoint at = horizontal ? QPoint(image.width() / 2, i) : QPoint(i, image.height() / 2);
        width += image.pixelColor(at) == Qt::black ? 1 : 0;
    }
    return width;
}

// The lane lines and the line-up panel's rows are drawn four pixels wide; at
// every zoom they come to the nearest whole number of device pixels, as the
// frames do.
TEST(BorderWidths, EverySolidLineOfOneWidthComesToOneWidthAtEveryZoom) {
    LoneControls lone;
    for (const View& view : everyView()) {
        for (const ControlSpec& spec : mainLayout()) {
            if (spec.kind != Kind::Line || (spec.flags & look::Dotted) != 0)
                continue;
            const int wanted =
                std::max(1, static_cast<int>(std::round(spec.lineWidth * view.drawingRatio())));
            EXPECT_EQ(lineWidth(PaintedAlone(*lone.build(spec), view), spec.top == spec.y2), wanted)
                << spec.name << " at " << view.name << " in device pixels";
        }
    }
}

// Where a line of device pixels across a side of a panel, from outside in,
// leaves the panel's black border.
struct Crossing {
    QPoint from; // the first pixel, outside the border
    QPoint step; // one pixel inward
};

int borderEnd(const PaintedAlone& panel, Crossing line) {
    QPoint at = line.from - panel.origin;
    while (panel.image.valid(at) && panel.image.pixelColor(at) != Qt::black)
        at += line.step;
    while (panel.image.valid(at) && panel.image.pixelColor(at) == Qt::black)
        at += line.step;
    return QPoint::dotProduct(at + panel.origin, line.step);
}

int firstPainted(const PaintedAlone& picture, Crossing line) {
    QPoint at = line.from - picture.origin;
    const int reach =
        std::abs(QPoint::dotProduct(at, line.step)) + picture.image.width() + picture.image.height();
    for (int i = 0; i < reach; ++i, at += line.step)
        if (picture.image.valid(at) && picture.image.pixelColor(at) != kNoGround)
            break;
    return QPoint::dotProduct(at + picture.origin, line.step);
}

// The crossing through the middle of a picture's side that lies on a panel's
// inner edge, or none when no side of it does.
std::optional<Crossing> sideOnInnerEdge(const QRectF& panel, const QRectF& picture, const PaintedAlone& at) {
    constexpr qreal kInside = 4;
    const QRectF inner = panel.adjusted(kInside, kInside, -kInside, -kInside);
    const QPoint middle = at.toImage(picture.center()).toPoint() + at.origin;
    const QPoint outside = at.toImage(panel.topLeft()).toPoint() + at.origin - QPoint(8, 8);
    const QPoint beyond = at.toImage(panel.bottomRight()).toPoint() + at.origin + QPoint(8, 8);
    if (picture.left() == inner.left())
        return Crossing{{outside.x(), middle.y()}, {1, 0}};
    if (picture.right() == inner.right())
        return Crossing{{beyond.x(), middle.y()}, {-1, 0}};
    if (picture.top() == inner.top())
        return Crossing{{middle.x(), outside.y()}, {0, 1}};
    if (picture.bottom() == inner.bottom())
        return Crossing{{middle.x(), beyond.y()}, {0, -1}};
    return std::nullopt;
}

// A picture that the layout lays against a panel's inner edge, as the "YOUR
// RAT" plate lies against player 1's panel, cuts no notch into the border at
// any zoom; and where it meets the border at 100 %, it meets it everywhere.
TEST(BorderWidths, APictureAgainstAPanelsInnerEdgeMeetsItsBorderAtEveryZoom) {
    LoneControls lone;
    const View hundred{"100 %", 1.0, QTransform()};
    int pairs = 0;
    for (const ControlSpec& panelSpec : mainLayout()) {
        if (panelSpec.kind != Kind::Shape || !framed(panelSpec))
            continue;
        const auto panel = lone.build(panelSpec);
        for (const ControlSpec& pictureSpec : mainLayout()) {
            if (pictureSpec.kind != Kind::Picture)
                continue;
            const auto picture = lone.build(pictureSpec);
            const PaintedAlone reference(*panel, hundred);
            const auto crossing100 = sideOnInnerEdge(panel->box(), picture->box(), reference);
            if (!crossing100)
                continue;
            ++pairs;
            const bool meets = firstPainted(PaintedAlone(*picture, hundred), *crossing100) ==
                               borderEnd(reference, *crossing100);
            for (const View& view : everyView()) {
                const PaintedAlone ground(*panel, view);
                const PaintedAlone laid(*picture, view);
                const Crossing crossing = *sideOnInnerEdge(panel->box(), picture->box(), ground);
                const int border = borderEnd(ground, crossing);
                const int start = firstPainted(laid, crossing);
                const std::string what =
                    std::string(pictureSpec.name) + " on " + std::string(panelSpec.name) + " at " + view.name;
                if (meets)
                    EXPECT_EQ(start, border) << what;
                else
                    EXPECT_GE(start, border) << what;
            }
        }
    }
    EXPECT_GE(pairs, 1) << "the plate lies against player 1's panel";
}

} // namespace
} // namespace wdx::test
