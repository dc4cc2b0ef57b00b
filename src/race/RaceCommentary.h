#pragma once

#include "table/Counts.h"

#include <QString>

#include <array>
#include <vector>

namespace wdx {

// What a listener is told of a race while it runs, made from the runners'
// places after each step: who leads, who closes in, who is nearly home, and,
// once all four are past the winning mark, the order they passed it in. A
// line of the running race is made only when the listener has heard the last
// news, so lines never cut each other short, and only before the winning mark
// is passed; the winner's news waits for a line to be heard, a second or so
// at the most. Each such line is true of the places of its moment; the order
// at the line, true for good, waits its turn.
class RaceCommentary {
public:
    // Each lane's runner's place on the track (its Left), lane 1 first.
    using Places = std::array<int, kLanes>;

    // The places after a change, and whether news told now would be heard
    // at once, as the window's news pace has it on the game's clock; what to
    // tell now, or nothing. Runners all on the start line begin a race afresh.
    QString step(const Places& places, bool quiet);
    // A lane's standing, as its runner's name ends: "leading", "second",
    // "third" or "fourth" while it runs, "first past the post" and so on once
    // past the winning mark; nothing outside a race.
    QString standing(int lane) const;

private:
    // The lanes from the front to the back: those past the winning mark in
    // the order they passed it, then the rest by place, a lane before a
    // higher one where two stand level.
    std::vector<int> order(const Places& places) const;
    QString orderAtTheLine(const std::vector<int>& order);
    QString lineFor(const std::vector<int>& order, const Places& places);

    bool m_running = false;
    std::vector<int> m_passed;
    int m_lastLeader = 0;
    int m_lastGap = 0;
    bool m_saidNearlyHome = false;
    bool m_saidOrder = false;
    // Each lane's standing, found once a step from the order it makes, which
    // the runners' names read at every step.
    std::array<QString, kLanes> m_standings;
};

} // namespace wdx
