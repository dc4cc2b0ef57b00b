#include "pictures/window/Captions.h"

#include "pictures/window/Lettering.h"
#include "toolkit/drawing/Rgb.h"

#include <QPainter>
#include <QString>

#include <array>
#include <string_view>

namespace wdx {
namespace {

// The grounds are one step darker than the panels they lie on; on the gold
// band the ground is the band's own gold.
constexpr Rgb kRedGround{191, 0, 0};
constexpr Rgb kBlueGround{0, 0, 191};
constexpr Rgb kGreyGround{63, 63, 63};

constexpr Rgb kRedShade{96, 0, 0};
constexpr Rgb kBlueShade{0, 0, 96};

struct Caption {
    WindowPicture id;
    std::string_view text;
    Rgb ground;
    Lettering letters;
    int clearBelow; // rows at the foot that the letters keep free
};

// White on gold needs a black edge to be read at all; on the dark panels a
// soft shadow in a deeper shade of the ground is enough.
constexpr Lettering onGold(int pixelSize) {
    return {.pixelSize = pixelSize, .edgeWidth = 1.6, .shadowOffset = 1.6};
}
constexpr Lettering onPanel(int pixelSize, FontStyle style, Rgb shade) {
    return {.pixelSize = pixelSize, .style = style, .shadowOffset = 1.0, .shadow = shade};
}

// The web address is written over the lower edge of the short-name logo, so
// "WDX" stays in the part above it.
constexpr int kUnderWebAddress = 11;

constexpr std::array<Caption, 9> kCaptions{{
    {WindowPicture::WinnerCaption, "WINNER:", kGold, onGold(20), 0},
    {WindowPicture::ShortLogo, "WDX", kGold, onGold(32), kUnderWebAddress},
    {WindowPicture::RaceNumber, "RACE #", kGreyGround, onPanel(15, FontStyle::Bold, kBlack), 0},
    {WindowPicture::PlayerOne, "Player I", kRedGround, onPanel(18, FontStyle::BoldItalic, kRedShade), 0},
    {WindowPicture::PlayerTwo, "Player II", kBlueGround, onPanel(18, FontStyle::BoldItalic, kBlueShade), 0},
    {WindowPicture::YourRatRed, "YOUR RAT", kRedGround, onPanel(15, FontStyle::BoldItalic, kRedShade), 0},
    {WindowPicture::YourBetRed, "YOUR BET", kRedGround, onPanel(15, FontStyle::BoldItalic, kRedShade), 0},
    {WindowPicture::YourRatBlue, "YOUR RAT", kBlueGround, onPanel(15, FontStyle::BoldItalic, kBlueShade), 0},
    {WindowPicture::YourBetBlue, "YOUR BET", kBlueGround, onPanel(15, FontStyle::BoldItalic, kBlueShade), 0},
}};

} // namespace

void drawCaption(QPainter& painter, WindowPicture which, QSize size) {
    for (const Caption& caption : kCaptions) {
        if (caption.id != which)
            continue;
        const QRectF area(QPointF(0, 0), size);
        painter.fillRect(area, caption.ground.toColor());
        const QString text = QString::fromUtf8(caption.text);
        drawLettering(painter, area.adjusted(2, 1, -2, -1 - caption.clearBelow), text, caption.letters);
    }
}

} // namespace wdx
