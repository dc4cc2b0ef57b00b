#include "toolkit/access/NewsPace.h"

#include <QStringList>

namespace wdx {
namespace {

// Orca's default voice speaks a little over three words a second.
constexpr std::int64_t kMsPerWord = 300;
constexpr std::int64_t kBreathMs = 200;

} // namespace

std::int64_t NewsPace::speakingMs(const QString& said) {
    const qsizetype words = said.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() + 1;
    return kBreathMs + kMsPerWord * words;
}

} // namespace wdx
