#include "pictures/WindowPictures.h"

#include "pictures/RunningFrames.h"

#include <QPainter>

#include <array>
#include <memory>

namespace wdx {
namespace {

struct WindowPictureSpec {
    WindowPicture id;
    std::string_view name;
    QSize size;
};

constexpr std::array<WindowPictureSpec, 14> kWindowPictures{{
    {WindowPicture::PlaceholderPortrait, "placeholder", {94, 43}},
    {WindowPicture::WinnerCaption, "winnerCaption", {110, 32}},
    {WindowPicture::ShortLogo, "shortLogo", {85, 54}},
    {WindowPicture::WinnerMarker, "winnerMarker", {146, 54}},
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

void drawStandIn(QPainter& painter, const WindowPictureSpec& spec) {
    if (spec.id == WindowPicture::PlaceholderPortrait) {
        drawPlaceholderPortrait(painter);
        return;
    }
    painter.fillRect(QRect(QPoint(0, 0), spec.size), QColor(63, 63, 63));
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(0, 0), spec.size), Qt::AlignCenter, QString::fromLatin1(spec.name.data(), spec.name.size()));
}

} // namespace

const Artwork& windowPicture(WindowPicture which) {
    static std::array<std::unique_ptr<Artwork>, kWindowPictures.size()> pictures;
    const auto index = static_cast<std::size_t>(which);
    if (!pictures[index]) {
        const WindowPictureSpec spec = kWindowPictures[index];
        pictures[index] = std::make_unique<Artwork>(spec.size, [spec](QPainter& p) { drawStandIn(p, spec); });
    }
    return *pictures[index];
}

const Artwork* findWindowPicture(std::string_view name) {
    for (const WindowPictureSpec& spec : kWindowPictures)
        if (spec.name == name)
            return &windowPicture(spec.id);
    return nullptr;
}

} // namespace wdx
