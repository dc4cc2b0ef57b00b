#include "LoneControls.h"
#include "PaintedAlone.h"
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "support/PaintedScreen.h"
#include "table/MainLayout.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/controls/Label.h"
#include "windows/HelpLayout.h"
#include "windows/InfoLayout.h"
#include "windows/SideWindows.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace wdx::test {
namespace {

// Everything the table lets the keyboard reach, all of it at once: every
// big button, chip and pick button lit and the secret "G" revealed, with the
// about and help windows open.
class FocusRing : public GameFixture {
protected:
    FocusRing() {
        click(main().command1);
        main().command3.setEnabled(true);
        main().Label15.setVisible(true);
        main().Label15.setEnabled(true);
        click(main().Label23);
        click(main().Label24);
    }

    struct Window {
        Form& form;
        std::span<const ControlSpec> layout;
    };
    std::vector<Window> windows() {
        return {{main().window(), mainLayout()},
                {game.sideWindows().info()->window(), infoLayout()},
                {game.sideWindows().help()->window(), helpLayout()}};
    }
};

// The view a window draws its layout through now, at a screen ratio.
View viewOf(const Form& form, qreal screenRatio) {
    const QRectF unit = form.toWidget(QRectF(0, 0, 1, 1));
    return {"", screenRatio, QTransform(unit.width(), 0, 0, unit.height(), unit.left(), unit.top())};
}

// The device pixels of the window where a label's text is drawn.
std::vector<QPoint> inkOf(const ControlSpec& spec, const Label& label, const View& view) {
    LoneControls lone;
    const PaintedAlone with(*lone.build(spec, label.text().toStdString()), view);
    const PaintedAlone without(*lone.build(spec, ""), view);
    std::vector<QPoint> ink;
    for (int y = 0; y < with.image.height(); ++y)
        for (int x = 0; x < with.image.width(); ++x)
            if (with.image.pixel(x, y) != without.image.pixel(x, y))
                ink.push_back(QPoint(x, y) + with.origin);
    return ink;
}

// How much of a side of the box the ring leaves unmarked: the places along
// the side, corners aside, where no pixel across the band just outside the
// box changed when the ring was drawn. The window's edge bounds the band.
int gapsAlong(const QImage& ringed, const QImage& plain, const QRect& box, int side, int reach) {
    const bool across = side < 2; // the top and bottom run across
    const int from = std::max(0, across ? box.left() + 2 : box.top() + 2);
    const int to = std::min(across ? ringed.width() - 1 : ringed.height() - 1,
                            across ? box.right() - 2 : box.bottom() - 2);
    const int edge = std::array{box.top() - 1, box.bottom() + 1, box.left() - 1, box.right() + 1}.at(side);
    const int outward = side % 2 == 0 ? -1 : 1;
    int gaps = 0;
    for (int along = from; along <= to; ++along) {
        bool marked = false;
        for (int out = -1; out <= reach && !marked; ++out) {
            const int at =
                std::clamp(edge + outward * out, 0, (across ? ringed.height() : ringed.width()) - 1);
            const QPoint pixel = across ? QPoint(along, at) : QPoint(at, along);
            marked = ringed.valid(pixel) && ringed.pixel(pixel) != plain.pixel(pixel);
        }
        gaps += marked ? 0 : 1;
    }
    return gaps;
}

// Every zoom step, some of them at screen ratios that do not come to whole
// pixels, and full screen.
struct Case {
    int step;
    bool fullScreen;
    qreal screenRatio;
};

std::vector<Case> ringCases() {
    std::vector<Case> cases;
    for (int step = 0; step <= kLastZoomStep; ++step)
        cases.push_back({step, false, 1.0});
    for (qreal ratio : {1.25, 1.5, 2.0})
        for (int step : {0, 3})
            cases.push_back({step, false, ratio});
    cases.push_back({2, true, 1.0});
    return cases;
}

std::string nameOf(const Case& c) {
    return (c.fullScreen ? std::string("full screen")
                         : std::to_string(kZoomSteps.at(static_cast<std::size_t>(c.step))) + " %") +
           " at screen ratio " + std::to_string(c.screenRatio).substr(0, 4);
}

// At every zoom step, in full screen and at screen ratios that do not come
// to whole pixels, the ring round every control the keyboard reaches shows
// along all four of its sides and lies on no other control's text.
TEST_F(FocusRing, ShowsOnAllFourSidesAndCoversNoOtherControlsText) {
    for (const Case& c : ringCases()) {
        main().window().setZoomStep(c.step);
        if (c.fullScreen) {
            main().window().show();
            main().window().setFullScreenTable(true);
        }
        for (const Window& window : windows()) {
            if (c.fullScreen && &window.form != &main().window())
                continue;
            const View view = viewOf(window.form, c.screenRatio);
            const std::string at = nameOf(c);
            std::vector<std::pair<const Label*, std::vector<QPoint>>> texts;
            for (const ControlSpec& spec : window.layout)
                if (const auto* label = dynamic_cast<const Label*>(window.form.find(spec.name));
                    label && label->visible() && !label->text().isEmpty())
                    texts.emplace_back(label, inkOf(spec, *label, view));
            KeyboardFocus& focus = window.form.access()->focus();
            for (const Readable& item : window.form.access()->order().items()) {
                if (!focus.focusable(*item.control))
                    continue;
                const QString name = QString::fromUtf8(item.spec->name);
                ASSERT_TRUE(tabTo(window.form, name)) << item.spec->name;
                const QImage ringed = window.form.render(c.screenRatio);
                focus.hideRing();
                const QImage plain = window.form.render(c.screenRatio);
                const std::string what = std::string(item.spec->name) + " at " + at;

                const QRectF widget = window.form.toWidget(item.control->box());
                const QRect box(
                    QPoint(qRound(widget.left() * c.screenRatio), qRound(widget.top() * c.screenRatio)),
                    QPoint(qRound(widget.right() * c.screenRatio) - 1,
                           qRound(widget.bottom() * c.screenRatio) - 1));
                const int reach = static_cast<int>(std::ceil(3 * view.drawingRatio()));
                for (int side = 0; side < 4; ++side)
                    EXPECT_EQ(gapsAlong(ringed, plain, box, side, reach), 0)
                        << what << ": the ring is missing along its "
                        << std::array{"top", "bottom", "left", "right"}.at(static_cast<std::size_t>(side));

                for (const auto& [label, ink] : texts) {
                    if (label == item.control)
                        continue;
                    const auto covered = std::count_if(ink.begin(), ink.end(), [&](QPoint pixel) {
                        return ringed.valid(pixel) && ringed.pixel(pixel) != plain.pixel(pixel);
                    });
                    EXPECT_EQ(covered, 0) << what << ": the ring lies on " << label->name() << "'s text";
                }
            }
        }
        if (c.fullScreen)
            main().window().setFullScreenTable(false);
    }
}

// The bounds of the pixels where two pictures of the window differ.
QRect differenceBounds(const QImage& before, const QImage& after) {
    QRect bounds;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// At every zoom step the ring is drawn whole wherever a repaint meets it, even
// one that meets only its outermost pixels, which the rounding of its lines to
// whole device pixels may put beyond two pixels of the layout; and as the
// focus moves, or the ring hides, it goes wholly from where it was.
TEST_F(FocusRing, IsWholeWhereverARepaintMeetsItAndLeavesNoTraceAtEveryZoom) {
    Form& window = main().window();
    window.show();
    for (int step = 0; step <= kLastZoomStep; ++step) {
        window.setZoomStep(step);
        const std::string at = std::to_string(kZoomSteps.at(static_cast<std::size_t>(step))) + " %";
        for (const char* name : {"Player 1: $1 chip", "Player 1: $5 chip", "Player 1: pick rat 1"}) {
            window.access()->focus().hideRing();
            const QImage plain = window.render();
            ASSERT_TRUE(tabTo(window, QString::fromUtf8(name))) << name << " at " << at;
            EXPECT_TRUE(paintedAsAWhole(window)) << "the ring on " << name << " at " << at;
            const QRect ring = differenceBounds(plain, window.render());
            window.update(QRect(ring.left(), ring.top(), ring.width(), 1));
            window.update(QRect(ring.left(), ring.top(), 1, ring.height()));
            EXPECT_TRUE(paintedAsAWhole(window))
                << "the ring's outer edge repainted on " << name << " at " << at;
        }
        window.access()->focus().hideRing();
        EXPECT_TRUE(paintedAsAWhole(window)) << "the ring hidden at " << at;
    }
}

// Round a caption the keyboard reaches, as "WDX help..." is, the ring keeps
// at least a layout pixel, as many whole device pixels as one comes to, of
// the ground between itself and every pixel of the caption's text, on every
// side, at every zoom step, at screen ratios that do not come to whole
// pixels and in full screen.
TEST_F(FocusRing, StandsAPixelClearOfItsCaptionsTextOnEverySide) {
    int captions = 0;
    for (const Case& c : ringCases()) {
        main().window().setZoomStep(c.step);
        if (c.fullScreen) {
            main().window().show();
            main().window().setFullScreenTable(true);
        }
        for (const Window& window : windows()) {
            if (c.fullScreen && &window.form != &main().window())
                continue;
            const View view = viewOf(window.form, c.screenRatio);
            const int clearance = std::max(1, static_cast<int>(std::floor(view.drawingRatio() + 1e-9)));
            KeyboardFocus& focus = window.form.access()->focus();
            for (const Readable& item : window.form.access()->order().items()) {
                const auto* label = dynamic_cast<const Label*>(item.control);
                if (!label || label->text().isEmpty() || !focus.focusable(*item.control))
                    continue;
                ++captions;
                ASSERT_TRUE(tabTo(window.form, QString::fromUtf8(item.spec->name))) << item.spec->name;
                const QImage ringed = window.form.render(c.screenRatio);
                focus.hideRing();
                const QImage plain = window.form.render(c.screenRatio);
                const auto spec =
                    std::find_if(window.layout.begin(), window.layout.end(),
                                 [&](const ControlSpec& row) { return row.name == label->name(); });
                ASSERT_NE(spec, window.layout.end()) << item.spec->name;
                const std::vector<QPoint> ink = inkOf(*spec, *label, view);
                ASSERT_FALSE(ink.empty()) << item.spec->name;
                // The secret "G" starts beyond the layout's left edge, where
                // its ring is held against the edge, as close as the text.
                const qreal layoutLeft = window.form.toWidget(QRectF(0, 0, 1, 1)).left() * c.screenRatio;
                const int pinned = label->box().left() < 3
                                       ? static_cast<int>(std::ceil(layoutLeft + 3 * view.drawingRatio()))
                                       : 0;
                int touching = 0;
                for (const QPoint pixel : ink) {
                    bool near = false;
                    for (int dy = -clearance; dy <= clearance && !near; ++dy)
                        for (int dx = -clearance; dx <= clearance && !near; ++dx) {
                            const QPoint at = pixel + QPoint(dx, dy);
                            near =
                                at.x() >= pinned && ringed.valid(at) && ringed.pixel(at) != plain.pixel(at);
                        }
                    touching += near ? 1 : 0;
                }
                EXPECT_EQ(touching, 0)
                    << item.spec->name << " at " << nameOf(c) << ": " << touching
                    << " pixels of its text lie within " << clearance << " device pixels of the ring";
            }
        }
        if (c.fullScreen)
            main().window().setFullScreenTable(false);
    }
    EXPECT_GE(captions, 2) << "\"WDX info...\" and \"WDX help...\" are reached by the keyboard";
}

} // namespace
} // namespace wdx::test
