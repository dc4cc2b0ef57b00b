#include "toolkit/drawing/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>

namespace wdx {
namespace {

const QString kArialStandIn = QStringLiteral("Liberation Sans");
const QString kSansSerifFamily = QStringLiteral("MS Sans Serif");
const char* const kSansSerifFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Pictures are drawn on drawing threads too, so two may find a font missing at once.
void warnOnce(std::atomic<bool>& warned, const char* message) {
    if (warned.exchange(true))
        return;
    std::fprintf(stderr, "whiskerdash: %s\n", message);
}

// MS Sans Serif comes as a bitmap face whose one strike Qt can use has a
// 13-pixel cell: the default 8.25 pt at 96 dpi, drawn one device pixel a font
// pixel. Other sizes, and screens that scale, take the scalable stand-in.
int sansSerifStrikeFor(double points, qreal devicePixelRatio) {
    return std::abs(points - 8.25) < 0.01 && devicePixelRatio == 1.0 ? 13 : 0;
}

bool sansSerifAvailable() {
    static const bool available = [] {
        if (QFontDatabase::hasFamily(kSansSerifFamily))
            return true;
        return QFontDatabase::addApplicationFont(QString::fromLatin1(kSansSerifFile)) >= 0;
    }();
    return available;
}

bool arialStandInAvailable() {
    static const bool available = QFontDatabase::hasFamily(kArialStandIn);
    return available;
}

void applyStyle(QFont& font, FontStyle style) {
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
}

// Says what the missing stand-in leaves: another face that fontconfig offers
// in its place, or, with no font at all, texts that cannot be drawn.
std::string fallbackMessage(const QFont& fallback) {
    const QString family = QFontInfo(fallback).family();
    if (family.isEmpty())
        return "no font was found; the game's texts cannot be drawn, and it plays on without them";
    return "the Liberation Sans font is missing; using " + family.toStdString() + " in its place";
}

QFont arialFont(double points) {
    QFont font(kArialStandIn);
    if (!arialStandInAvailable()) {
        font = QFont(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(pixelSizeFor(points));
    if (!arialStandInAvailable()) {
        static std::atomic<bool> warned = false;
        warnOnce(warned, fallbackMessage(font).c_str());
    }
    return font;
}

} // namespace

int pixelSizeFor(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont fontFor(const FontSpec& spec, qreal devicePixelRatio) {
    QFont font;
    const int strike = spec.face == Face::MsSansSerif ? sansSerifStrikeFor(spec.points, devicePixelRatio) : 0;
    if (strike != 0 && sansSerifAvailable()) {
        font = QFont(kSansSerifFamily);
        font.setPixelSize(strike);
    } else {
        if (strike != 0) {
            static std::atomic<bool> warned = false;
            warnOnce(warned, "the MS Sans Serif font is missing; using Liberation Sans in its place");
        }
        font = arialFont(spec.points);
    }
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    applyStyle(font, spec.style);
    return font;
}

} // namespace wdx
