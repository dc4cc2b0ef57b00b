/*
 * Checks the info and help windows by their painted result: each test opens a window, renders it
 * to an image and compares single pixels with the colours expected there. The fixture opens the
 * windows, and a table of probes per image says where to look, what colour to find and how to name
 * the spot in a failure.
 */
#include "support/SideWindowFixture.h"

#include "support/Printers.h"

namespace wdx::test {
namespace {

// The shades are shared between the windows: the dark grey is both the info panel and the help's
// ground, and the mid grey both the glint and the lowest help band, so changing one moves the
// expectations of both tests.
const QColor kBlackPixel(0, 0, 0);
const QColor kDarkGreyPixel(64, 64, 64);
const QColor kGreyPixel(128, 128, 128);
const QColor kRedBand(192, 0, 0);
const QColor kGoldBand(255, 205, 21);
const QColor kBlueBand(0, 0, 192);

struct Probe {
    int x;
    int y;
    QColor colour;
    const char* what;
};

// A mismatch does not stop the loop, so one run reports every wrong spot. The comparison is exact,
// with no tolerance, so a probe must sit on solid colour and not on a blended edge.
void expectPixels(const QImage& image, std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.x, probe.y), probe.colour)
            << probe.what << " at " << probe.x << "," << probe.y;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class SideWindowPixels : public SideWindowFixture {};

TEST_F(SideWindowPixels, TheAboutWindowShowsItsPanelOnBlackAndItsGlintOverTheLogo) {
    AboutWindow& info = openInfo();
    expectPixels(info.window().render(),
                 {
                     {2, 2, kBlackPixel, "the window's ground"},
                     {60, 24, kBlackPixel, "the hot spot, which draws nothing"},
                     {56, 38, kDarkGreyPixel, "the panel's top-left corner, without a border"},
                     {265, 195, kDarkGreyPixel, "the panel's bottom-right corner"},
                     {272, 100, kBlackPixel, "just right of the panel"},
                 });
    // Shown directly instead of waiting for a timer to do it. The earlier image is a snapshot, so
    // the window has to be rendered again to show them.
    info.Line1.setVisible(true);
    info.Shape1.setVisible(true);
    expectPixels(info.window().render(), {
                                             {104, 60, kGreyPixel, "the glint line over the panel"},
                                             {104, 110, kGreyPixel, "the glint line over the logo"},
                                             {156, 171, kGreyPixel, "a sparkle"},
                                         });
}

// The bands reach alternately past the right and the left edge, so each shows
// its black border on three sides only.
TEST_F(SideWindowPixels, TheHelpBandsReachPastAlternateEdges) {
    HelpWindow& help = openHelp();
    // The help layout is 523 pixels wide, so x = 521 is the last column but one: a band that ended
    // at the window's edge would show its black border there instead of its colour. The probes at
    // x = 1 do the same on the left.
    expectPixels(help.window().render(), {
                                             {4, 50, kDarkGreyPixel, "the ground left of the red band"},
                                             {12, 50, kBlackPixel, "the red band's left border"},
                                             {300, 80, kRedBand, "the red band"},
                                             {521, 50, kRedBand, "the red band at the right edge"},
                                             {1, 140, kGoldBand, "the gold band at the left edge"},
                                             {513, 140, kBlackPixel, "the gold band's right border"},
                                             {519, 140, kDarkGreyPixel, "the ground right of the gold band"},
                                             {4, 230, kDarkGreyPixel, "the ground left of the blue band"},
                                             {521, 200, kBlueBand, "the blue band at the right edge"},
                                             {1, 340, kGreyPixel, "the grey band at the left edge"},
                                             {519, 340, kDarkGreyPixel, "the ground right of the grey band"},
                                             {300, 400, kDarkGreyPixel, "the ground below the bands"},
                                         });
}

} // namespace
} // namespace wdx::test
