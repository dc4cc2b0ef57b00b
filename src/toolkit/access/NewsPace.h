#pragma once

#include <QString>

#include <cstdint>

namespace wdx {

// How long a screen reader takes to speak a piece of news, and whether it is
// still speaking the last: a screen reader cuts a notification short when the
// next one comes, so news that comes of itself, not of a player's press, waits
// for the last to be heard.
class NewsPace {
public:
    // The time a notification takes to speak at a screen reader's usual rate,
    // with the word "notification" it is introduced by and a breath after it.
    static std::int64_t speakingMs(const QString& said);

    void told(std::int64_t nowMs, const QString& said) { m_busyUntilMs = nowMs + speakingMs(said); }
    bool quiet(std::int64_t nowMs) const { return nowMs >= m_busyUntilMs; }
    std::int64_t busyUntilMs() const { return m_busyUntilMs; }

private:
    std::int64_t m_busyUntilMs = 0;
};

} // namespace wdx
