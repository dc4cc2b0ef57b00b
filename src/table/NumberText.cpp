/*
 * Converts between label texts and doubles, reading strictly and writing only the whole part.
 */
#include "table/NumberText.h"

#include <cmath>
#include <cstdio>

namespace wdx {

std::optional<double> readNumber(const QString& text) {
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
    // Also catches -0.4, which truncates to negative zero and would print as "-0".
    if (whole == 0.0 || !std::isfinite(whole))
        return QStringLiteral("0");
    // The largest double has 309 digits, so sign and terminator fit.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", whole);
    return QString::fromLatin1(buffer);
}

} // namespace wdx
