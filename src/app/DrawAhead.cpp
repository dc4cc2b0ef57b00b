#include "app/DrawAhead.h"

#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "pictures/StoredNames.h"
#include "pictures/WindowPictures.h"
#include "table/MainWindow.h"

namespace wdx {
namespace {

// "3. Next Race" lights only once every runner is past the mark.
constexpr std::string_view kLitAtFinish = kBigButtonPictures[2].lit;

} // namespace

// Done ahead so that neither the first paint nor a race step waits on a
// drawing: the marker alone takes milliseconds to draw, and it is first shown
// in the middle of a race. On the drawing threads, where they run, the
// window's own thread stays free for a player's click meanwhile. The finish's
// pictures wait for the line-up, whose race shows them, so that a table left
// waiting before it holds only what its next press can show; they are drawn
// while the players bet, not beside the race's steps.
void drawPicturesAhead(PlayPictures which, qreal devicePixelRatio) {
    if (which == PlayPictures::Finish) {
        windowPicture(WindowPicture::WinnerMarker).drawAhead(devicePixelRatio);
        storedPicture(kLitAtFinish).drawAhead(devicePixelRatio);
        return;
    }
    for (const StoredName& entry : kStoredNames)
        if (entry.group != PictureGroup::RunningFrame && entry.name != kLitAtFinish)
            storedPicture(entry.name).drawAhead(devicePixelRatio);
}

// The winner's type is the largest of the table: Qt reads its face and renders
// its digits only when one is first drawn, which is at the first race's finish.
void drawTextsAhead(const MainWindow& main, qreal devicePixelRatio) {
    for (int lane = 1; lane <= kLanes; ++lane)
        main.winner.drawAhead(Table::laneText(lane), devicePixelRatio);
}

} // namespace wdx
