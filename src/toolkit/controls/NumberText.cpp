#include "toolkit/controls/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace wdx {

namespace {

// Up to 15 plain digits, as every odds, stake and purse of play has, make a
// whole number that a double holds exactly: it is read without a conversion of
// the text. Anything else is left to the full reading.
std::optional<double> readShortNumber(const QString& text) {
    constexpr qsizetype kExactDigits = 15;
    const bool negative = text.startsWith(u'-');
    const qsizetype digits = text.size() - (negative ? 1 : 0);
    if (digits < 1 || digits > kExactDigits)
        return std::nullopt;
    std::int64_t value = 0;
    for (qsizetype i = negative ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    const auto magnitude = static_cast<double>(value);
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<double> readNumber(const QString& text) {
    if (const std::optional<double> quick = readShortNumber(text))
        return quick;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (!(c.isDigit() || (i == 0 && c == u'-')))
            return std::nullopt;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString numberText(double value) {
    const double whole = std::trunc(value);
    if (whole == 0.0 || !std::isfinite(whole))
        return QStringLiteral("0");
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return QString::fromLatin1(buffer);
}

} // namespace wdx
