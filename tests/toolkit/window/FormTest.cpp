#include "toolkit/window/Form.h"
#include "support/Keys.h"
#include "support/PaintedScreen.h"
#include "support/ReadingWindow.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/drawing/Artwork.h"
#include "toolkit/drawing/DrawingThreads.h"
#include "toolkit/time/VirtualTime.h"

#include <QCoreApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <span>

namespace wdx {
namespace {

using namespace look;

// A small window: a picture under a label, both over a rectangle, a hidden
// label on top of them all, and a line across.
// clang-format off
constexpr std::array<ControlSpec, 6> kLayout{{
    {.depth = 1, .name = "secret", .kind = Kind::Label,   .left = 0,   .top = 0,   .width = 300, .height = 300, .flags = Hidden | Disabled, .text = "G"},
    {.depth = 2, .name = "caption",.kind = Kind::Label,   .left = 150, .top = 150, .width = 600, .height = 300, .text = "a caption"},
    {.depth = 3, .name = "button", .kind = Kind::Picture, .left = 0,   .top = 0,   .width = 900, .height = 900, .text = "square"},
    {.depth = 4, .name = "framed", .kind = Kind::Picture, .left = 1500,.top = 0,   .width = 300, .height = 300, .flags = Border, .text = "square"},
    {.depth = 5, .name = "band",   .kind = Kind::Shape,   .left = 0,   .top = 1200,.width = 1500,.height = 600, .colour = kGold},
    {.depth = 6, .name = "rule",   .kind = Kind::Line,    .left = 0,   .top = 2400, .colour = kBlack, .lineWidth = 4, .x2 = 3000, .y2 = 2400},
}};
// clang-format on

class Form : public ::testing::Test {
protected:
    Form() {
        button().onClick = [this] { ++buttonClicks; };
        caption().onClick = [this] { ++captionClicks; };
        secret().onClick = [this] { ++secretClicks; };
    }

    Picture& button() { return form.get<Picture>("button"); }
    Label& caption() { return form.get<Label>("caption"); }
    Label& secret() { return form.get<Label>("secret"); }

    Artwork square{QSize(20, 10), [](QPainter& p) { p.fillRect(0, 0, 20, 10, Qt::red); }};
    VirtualTime time;
    wdx::Form form{{"Test", 3000, 3000, kWindowColour, wdx::Form::Border::FixedSingle,
                    wdx::Form::Placement::SystemDefault},
                   kLayout,
                   {},
                   time,
                   [this](std::string_view) { return &square; }};
    int buttonClicks = 0;
    int captionClicks = 0;
    int secretClicks = 0;
};

TEST_F(Form, AClickGoesToTheTopmostShownControlOnly) {
    form.clickAt({12, 12}); // the caption covers the button here
    EXPECT_EQ(captionClicks, 1);
    EXPECT_EQ(buttonClicks, 0);
    form.clickAt({2, 2}); // the hidden label lies over this spot but takes nothing
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_EQ(secretClicks, 0);

    secret().setEnabled(true);
    secret().setVisible(true);
    form.clickAt({2, 2});
    EXPECT_EQ(secretClicks, 1);
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(Form, ADisabledControlIgnoresClicksAndDoesNotPassThemOn) {
    caption().setEnabled(false);
    form.clickAt({12, 12});
    form.doubleClickAt({12, 12});
    EXPECT_EQ(captionClicks, 0);
    EXPECT_EQ(buttonClicks, 0);
}

TEST_F(Form, ShapesAndLinesLetClicksThroughToWhatLiesUnder) {
    EXPECT_EQ(form.controlAt({5, 100}), nullptr);
    EXPECT_EQ(form.controlAt({50, 160}), nullptr);
    EXPECT_EQ(form.controlAt({5, 5}), &button());
}

TEST_F(Form, ADoubleClickWithoutItsOwnHandlerCountsAsAClick) {
    int doubles = 0;
    form.doubleClickAt({12, 12});
    EXPECT_EQ(captionClicks, 1);
    caption().onDblClick = [&] { ++doubles; };
    form.doubleClickAt({12, 12});
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(captionClicks, 1);
}

TEST_F(Form, WritingATextRunsTheChangeHandlerInsideTheWrite) {
    QString seen;
    caption().onChange = [&] { seen = caption().text(); };
    caption().setText(QStringLiteral("new"));
    EXPECT_EQ(seen, QStringLiteral("new"));
    seen.clear();
    caption().setText(QStringLiteral("new"));
    EXPECT_EQ(seen, QStringLiteral("new")) << "every write runs the handler, also of the same text";
}

TEST_F(Form, APictureTakesItsPicturesSizePlusItsBorder) {
    EXPECT_EQ(button().width(), 20 * 15);
    EXPECT_EQ(button().height(), 10 * 15);
    const Picture& framed = form.get<Picture>("framed");
    EXPECT_EQ(framed.width(), 22 * 15);
    EXPECT_EQ(framed.height(), 12 * 15);
    EXPECT_TRUE(framed.holds(square));
}

TEST_F(Form, DrawsInStackingOrderWithBordersAndLinesWhereTheLayoutPutsThem) {
    const QImage image = form.render();
    EXPECT_EQ(image.pixelColor(15, 3), QColor(Qt::red)) << "the button's picture";
    EXPECT_EQ(image.pixelColor(100, 0), QColor(Qt::black)) << "the framed picture's border";
    EXPECT_EQ(image.pixelColor(101, 1), QColor(Qt::red)) << "inside the border";
    // The rectangle's 7-pixel border is centred on its edge at y = 80: rows 77 to 83.
    EXPECT_EQ(image.pixelColor(40, 76), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 77), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(40, 83), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(40, 84), kGold.toColor());
    // A 4-pixel line at y = 160 covers rows 158 to 161.
    EXPECT_EQ(image.pixelColor(50, 157), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 158), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 161), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 162), QColor(Qt::white));
}

TEST_F(Form, StaysSharpAtDevicePixelRatioTwo) {
    const QImage image = form.render(2.0);
    EXPECT_EQ(image.size(), QSize(400, 400));
    EXPECT_EQ(image.pixelColor(80, 153), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(80, 154), QColor(Qt::black))
        << "the rectangle's border starts on a device pixel";
}

// The pictures drawn for a zoomed window go when it does, once no other window
// draws at its ratio.
TEST_F(Form, AWindowThatGoesLetsGoOfThePicturesDrawnAtItsRatio) {
    int drawings = 0;
    const Artwork counted(QSize(20, 10), [&](QPainter& p) {
        ++drawings;
        p.fillRect(0, 0, 20, 10, Qt::red);
    });
    const auto shownWindow = [&](int zoomStep) {
        auto window = std::make_unique<wdx::Form>(
            wdx::Form::WindowSpec{"T", 3000, 3000, kWindowColour, wdx::Form::Border::FixedSingle,
                                  wdx::Form::Placement::SystemDefault},
            kLayout, std::span<const TimerSpec>(), time, [&](std::string_view) { return &counted; });
        window->setZoomStep(zoomStep);
        window->show();
        QCoreApplication::processEvents();
        return window;
    };
    const auto staying = shownWindow(0);
    auto zoomed = shownWindow(1);
    ASSERT_EQ(zoomed->pictureRatio(), 1.25);
    const int drawn = drawings;
    counted.pixels(1.25);
    ASSERT_EQ(drawings, drawn) << "the zoomed window drew the picture at its ratio";

    zoomed.reset();
    counted.pixels(1.25);
    EXPECT_EQ(drawings, drawn + 1) << "the picture at 125 % was freed with its window, and is drawn afresh";
}

// A portrait stretched inside its frame and a picture at natural size, both off
// the pixel grid at 125 %.
// clang-format off
constexpr std::array<ControlSpec, 3> kPortraits{{
    {.depth = 1, .name = "portrait", .kind = Kind::Picture, .left = 1505, .top = 95,  .width = 735, .height = 330, .flags = Stretched | Border, .text = "card"},
    {.depth = 2, .name = "plain",    .kind = Kind::Picture, .left = 95,   .top = 95,  .width = 300, .height = 150, .text = "card"},
    {.depth = 3, .name = "hidden",   .kind = Kind::Picture, .left = 95,   .top = 900, .width = 600, .height = 600, .flags = Hidden | Stretched, .text = "card"},
}};
// clang-format on

// Drawing ahead pays only if the paint asks for the very drawings begun: each
// picture the paint shows is drawn once, the hidden one not at all, and the
// paint looks as it does without drawing ahead.
TEST_F(Form, DrawsAheadTheVeryPicturesItsPaintShows) {
    std::atomic<int> drawings = 0;
    const auto drawing = [&](QPainter& p) {
        ++drawings;
        p.fillRect(0, 0, 20, 10, Qt::red);
        p.fillRect(QRectF(3.5, 2.5, 9, 4), Qt::blue);
    };
    const Artwork aheadCard(QSize(20, 10), drawing);
    const Artwork plainCard(QSize(20, 10), drawing);
    const auto window = [&](const Artwork& card) {
        auto drawn = std::make_unique<wdx::Form>(
            wdx::Form::WindowSpec{"T", 3000, 3000, kWindowColour, wdx::Form::Border::FixedSingle,
                                  wdx::Form::Placement::SystemDefault},
            kPortraits, std::span<const TimerSpec>(), time, [&card](std::string_view) { return &card; });
        drawn->setZoomStep(1);
        return drawn;
    };
    const auto ahead = window(aheadCard);
    const auto plain = window(plainCard);
    ASSERT_EQ(ahead->pictureRatio(), 1.25);
    QImage aheadPaint;
    {
        const DrawingThreads threads;
        ahead->drawShownPicturesAhead();
        aheadPaint = ahead->render();
    }
    EXPECT_EQ(drawings, 2) << "the stretched portrait and the natural picture, each drawn once";
    EXPECT_EQ(aheadPaint, plain->render());
}

// A change inside an opaque picture, as a text that changes over it, repaints
// the picture there, though the picture's opaque pixels cover all that changed.
TEST_F(Form, AChangeWhollyInsideAnOpaquePicturePaintsThePictureThere) {
    // clang-format off
    constexpr std::array<ControlSpec, 3> layout{{
        {.depth = 1, .name = "tag",    .kind = Kind::Label,   .left = 300, .top = 300, .width = 300,  .height = 150, .text = "G"},
        {.depth = 2, .name = "board",  .kind = Kind::Picture, .left = 150, .top = 150, .width = 900,  .height = 600, .flags = Stretched, .text = "square"},
        {.depth = 3, .name = "ground", .kind = Kind::Shape,   .left = 0,   .top = 0,   .width = 1800, .height = 1800, .flags = Borderless, .colour = kGold},
    }};
    // clang-format on
    wdx::Form shown(
        {"T", 3000, 3000, kWindowColour, wdx::Form::Border::FixedSingle, wdx::Form::Placement::SystemDefault},
        layout, {}, time, [this](std::string_view) { return &square; });
    shown.show();
    ASSERT_TRUE(test::paintedAsAWhole(shown));
    shown.get<Label>("tag").setText(QStringLiteral("W"));
    EXPECT_TRUE(test::paintedAsAWhole(shown));
}

// A blinking picture over a text is laid from the pixels its piece had at an
// earlier blink, unless the focus ring meets the piece, which those pixels
// may lack or hold where it no longer is.
TEST_F(Form, APieceTheFocusRingMeetsIsPaintedAfresh) {
    // clang-format off
    constexpr std::array<ControlSpec, 3> layout{{
        {.depth = 1, .name = "marker",  .kind = Kind::Picture, .left = 1500, .top = 900, .width = 300,  .height = 150, .text = "square"},
        {.depth = 2, .name = "caption", .kind = Kind::Label,   .left = 1200, .top = 750, .width = 1200, .height = 600, .text = "9 to 1"},
        {.depth = 3, .name = "press",   .kind = Kind::Picture, .left = 1815, .top = 900, .width = 300,  .height = 150, .text = "square"},
    }};
    constexpr std::array<AccessSpec, 1> reading{{{.control = "press", .role = Role::Button, .name = "Press"}}};
    // clang-format on
    wdx::Form shown(test::readingWindow("T", reading), layout, {}, time,
                    [this](std::string_view) { return &square; });
    shown.get<Picture>("press").onClick = [] {};
    shown.show();
    ASSERT_TRUE(test::paintedAsAWhole(shown));
    Picture& marker = shown.get<Picture>("marker");
    const auto blink = [&](const char* when) {
        for (int blink = 0; blink < 4; ++blink) {
            marker.setVisible(!marker.visible());
            EXPECT_TRUE(test::paintedAsAWhole(shown)) << "blink " << blink << " " << when;
        }
    };
    blink("before the ring shows");
    test::pressKey(shown, Qt::Key_Tab);
    ASSERT_EQ(test::focusedName(shown), QStringLiteral("Press"));
    blink("with the ring beside the marker");
    shown.access()->focus().hideRing();
    blink("after the ring went");
}

} // namespace
} // namespace wdx
