/*
 * Renders the main window to an image and checks single pixels, cut-out areas and the topmost
 * control at a point, which together pin down colours, places and stacking order. An image does
 * not follow later changes, so a test changes the controls first and then takes a new screen.
 */
#include "pictures/PictureStore.h"
#include "support/GameFixture.h"
#include "support/LayoutProbes.h"

#include <QPainter>

namespace wdx::test {
namespace {

using LayoutPixels = GameFixture;

const QColor kRedLine(255, 0, 0);

TEST_F(LayoutPixels, PaintsTheBandsPanelsAndTrackInTheirColours) {
    const QImage image = screen();
    for (const LayoutProbe& s : kLayoutProbes)
        EXPECT_EQ(image.pixelColor(s.at), s.colour) << s.what;
}

TEST_F(LayoutPixels, TheFinishLineShowsOnlyOnTheTrackUnderTheLaneLines) {
    const QImage image = screen();
    // Dots of three pixels from y = 52, so rows 100 to 102 are lit and 103 to 105 not.
    EXPECT_EQ(image.pixelColor(640, 100), kRedLine);
    // A dot and its gap take six rows. Row 100 is 48 below the start, a multiple of six, so a dot
    // begins there; row 103 is three further on, in the gap.
    EXPECT_EQ(image.pixelColor(640, 103), QColor(Qt::white));
    // Rows 124, 58 and 280 lie 72, 6 and 228 below the start, all multiples of six. Each would be
    // red if nothing covered the line, so these checks do not pass merely by hitting a gap.
    EXPECT_EQ(image.pixelColor(640, 124), QColor(Qt::black)) << "the lane line crosses over it";
    EXPECT_NE(image.pixelColor(640, 58), kRedLine) << "hidden under the top band";
    EXPECT_NE(image.pixelColor(640, 280), kRedLine) << "hidden under the lower panel";
}

TEST_F(LayoutPixels, RunnersAreDrawnUnderEverythingElse) {
    // Solid black without gaps, so another colour inside a runner's box must come from something
    // drawn over it. The runners get its address, so it has to live until the screen is taken.
    const Artwork solid(QSize(94, 43), [](QPainter& p) { p.fillRect(0, 0, 94, 43, Qt::black); });
    main().rat1.setPicture(&solid);
    // Positions count 15 units to a pixel: 9600 / 15 = 640, the column of the finish line.
    main().rat1.setLeft(9600);
    main().rat2.setPicture(&solid);
    main().rat2.setLeft(0);
    const QImage image = screen();
    EXPECT_EQ(image.pixelColor(640, 100), kRedLine) << "a runner at the finish stands under the line";
    EXPECT_EQ(image.pixelColor(641, 100), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(12, 158), QColor(Qt::white)) << "the lane number's box covers the runner";
    EXPECT_EQ(image.pixelColor(20, 158), QColor(Qt::black));
}

TEST_F(LayoutPixels, ShowsTheLitAndDimButtonPicturesAtTheirPlaces) {
    const QImage image = screen();
    const QImage lit = storedPicture("command1").image();
    const QImage dim = storedPicture("command2b").image();
    // Images of different formats compare as unequal, so the stored picture is first brought to
    // the screen's format.
    EXPECT_EQ(image.copy(6, 4, 158, 59), lit.convertToFormat(image.format()));
    EXPECT_EQ(image.copy(172, 4, 158, 59), dim.convertToFormat(image.format()));
}

TEST_F(LayoutPixels, TheRevealedControlLiesOverPlaceBetsAndTakesItsClicks) {
    // The area takes in the point (7, 58), so the picture and the click are checked at the same
    // place.
    const QRect spot(0, 52, 10, 15);
    const QImage before = screen().copy(spot);
    EXPECT_EQ(main().window().controlAt(QPointF(7, 58)), &main().command1);

    main().Label15.setEnabled(true);
    main().Label15.setVisible(true);
    EXPECT_NE(screen().copy(spot), before) << "the grey G shows on the band's lower edge";
    EXPECT_EQ(main().window().controlAt(QPointF(7, 58)), &main().Label15);
}

TEST_F(LayoutPixels, KeepsEdgesOnWholeDevicePixelsAtRatioTwo) {
    const QImage image = screen(2.0);
    EXPECT_EQ(image.size(), QSize(1548, 1016));
    // The finish line covers both device columns of its pixel, and nothing beside.
    EXPECT_EQ(image.pixelColor(1280, 200), kRedLine);
    // Columns 1280 and 1281 are the two halves of pixel 640, and row 200 is pixel row 100, where a
    // dot is lit.
    EXPECT_EQ(image.pixelColor(1281, 200), kRedLine);
    EXPECT_EQ(image.pixelColor(1279, 200), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1282, 200), QColor(Qt::white));
    // The first lane line covers rows 122 to 125, that is device rows 244 to 251.
    EXPECT_EQ(image.pixelColor(600, 243), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(600, 244), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(600, 251), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(600, 252), QColor(Qt::white));
}

} // namespace
} // namespace wdx::test
