/*
 * Holds the main window's pictures in a table of ids, names and sizes, and builds each one when
 * first asked for. windowPicture() uses the enumerator's value as the index of both the table row
 * and the slot that owns the Artwork. findWindowPicture() turns a name into an id and goes through
 * windowPicture(), so both routes return the same object. Slots are filled without a lock, so
 * calls must not overlap between threads.
 */
#include "pictures/WindowPictures.h"

#include "pictures/RunningFrames.h"
#include "pictures/window/Captions.h"
#include "pictures/window/Emblems.h"

#include <QPainter>

#include <array>
#include <memory>

namespace wdx {
namespace {

struct WindowPictureSpec {
    WindowPicture id;
    std::string_view name;
    QSize size;
    // The marker blinks on its own beat once a winner is found, and each blink
    // draws it afresh: it is kept as a paint copies it.
    Keeping keeping = Keeping::Small;
};

// A new picture needs an enumerator, a row at the same position and a larger array length. With a
// row missing, the last element would be zeroed, its id would read as PlaceholderPortrait, and the
// check below would stop the build.
constexpr std::array<WindowPictureSpec, 14> kWindowPictures{{
    {WindowPicture::PlaceholderPortrait, "placeholder", kRunningFrameSize},
    {WindowPicture::WinnerCaption, "winnerCaption", {110, 32}},
    {WindowPicture::ShortLogo, "shortLogo", {85, 54}},
    {WindowPicture::WinnerMarker, "winnerMarker", {146, 54}, Keeping::Quick},
    {WindowPicture::RaceNumber, "raceNumber", {71, 24}},
    {WindowPicture::Exit, "exit", {28, 26}},
    {WindowPicture::ProductLogo, "productLogo", {141, 37}},
    {WindowPicture::TrackBanner, "trackBanner", {24, 176}},
    {WindowPicture::PlayerOne, "playerOne", {80, 26}},
    {WindowPicture::PlayerTwo, "playerTwo", {86, 26}},
    {WindowPicture::YourRatRed, "yourRatRed", {92, 25}},
    {WindowPicture::YourBetRed, "yourBetRed", {90, 22}},
    {WindowPicture::YourRatBlue, "yourRatBlue", {92, 25}},
    {WindowPicture::YourBetBlue, "yourBetBlue", {90, 22}},
}};

// windowPicture() finds a picture's row by its place in the table.
static_assert([] {
    for (std::size_t row = 0; row < kWindowPictures.size(); ++row)
        if (kWindowPictures[row].id != static_cast<WindowPicture>(row))
            return false;
    return true;
}());

// The area starts at the origin and has the size given in the table, so a drawing and its Artwork
// cannot disagree about it. The placeholder takes no area, as it draws at kRunningFrameSize, the
// size in its row.
void drawWindowPicture(QPainter& painter, const WindowPictureSpec& spec) {
    const QRectF area(QPointF(0, 0), spec.size);
    switch (spec.id) {
    case WindowPicture::PlaceholderPortrait:
        drawPlaceholderPortrait(painter);
        return;
    case WindowPicture::WinnerMarker:
        drawWinnerMarker(painter, area);
        return;
    case WindowPicture::Exit:
        drawExitButton(painter, area);
        return;
    case WindowPicture::ProductLogo:
        drawProductLogo(painter, area);
        return;
    case WindowPicture::TrackBanner:
        drawTrackBanner(painter, area);
        return;
    // Captions share one function, which tells them apart by id.
    case WindowPicture::WinnerCaption:
    case WindowPicture::ShortLogo:
    case WindowPicture::RaceNumber:
    case WindowPicture::PlayerOne:
    case WindowPicture::PlayerTwo:
    case WindowPicture::YourRatRed:
    case WindowPicture::YourBetRed:
    case WindowPicture::YourRatBlue:
    case WindowPicture::YourBetBlue:
        drawCaption(painter, spec.id, spec.size);
        return;
    }
}

} // namespace

const Artwork& windowPicture(WindowPicture which) {
    static std::array<std::unique_ptr<Artwork>, kWindowPictures.size()> pictures;
    // The value is not range-checked, so it must be one of the enumerators.
    const auto index = static_cast<std::size_t>(which);
    if (!pictures[index]) {
        // Copied into the closure, which runs after this function has returned.
        const WindowPictureSpec spec = kWindowPictures[index];
        pictures[index] = std::make_unique<Artwork>(
            spec.size, [spec](QPainter& p) { drawWindowPicture(p, spec); }, QString(), spec.keeping);
    }
    return *pictures[index];
}

// A walk over the 14 rows; a name that matches none builds nothing.
const Artwork* findWindowPicture(std::string_view name) {
    for (const WindowPictureSpec& spec : kWindowPictures)
        if (spec.name == name)
            return &windowPicture(spec.id);
    return nullptr;
}

} // namespace wdx
