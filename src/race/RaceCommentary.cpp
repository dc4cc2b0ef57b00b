#include "race/RaceCommentary.h"

#include "table/Track.h"
#include "toolkit/access/NewsPace.h"

#include <QStringList>

#include <algorithm>

namespace wdx {
namespace {

// The winner's news waits for a line to be heard, but not for long: a line is
// made only when the leader, at its pace so far, would reach the winning mark
// no sooner than half the line is heard.
constexpr double kLineHeardBeforeTheMark = 0.5;
// How close to the winning mark "nearly home" begins, and how close behind
// the leader a runner closes in.
constexpr int kNearlyHome = 3600;
constexpr int kCloseBehind = 300;

const std::array<const char*, kLanes> kRunning{"leading", "second", "third", "fourth"};
const std::array<const char*, kLanes> kPassed{"first past the post", "second past the post",
                                              "third past the post", "fourth past the post"};

QString lane(int number) { return QStringLiteral("lane %1").arg(number); }
QString Lane(int number) { return QStringLiteral("Lane %1").arg(number); }

} // namespace

std::vector<int> RaceCommentary::order(const Places& places) const {
    std::vector<int> rest;
    for (int lane = 1; lane <= kLanes; ++lane)
        if (std::find(m_passed.begin(), m_passed.end(), lane) == m_passed.end())
            rest.push_back(lane);
    std::stable_sort(rest.begin(), rest.end(),
                     [&places](int a, int b) { return places[a - 1] > places[b - 1]; });
    std::vector<int> order = m_passed;
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

QString RaceCommentary::step(std::int64_t nowMs, const Places& places, bool quiet) {
    if (std::all_of(places.begin(), places.end(), [](int left) { return left <= kStartLine; })) {
        *this = RaceCommentary();
        m_running = true;
        m_places = places;
        m_startMs = nowMs;
        return {};
    }
    if (!m_running)
        return {};
    m_places = places;
    // Of the runners past the mark in one step the highest lane passed first,
    // as the winner is found.
    for (int lane = kLanes; lane >= 1; --lane)
        if (places[lane - 1] > kWinningMark &&
            std::find(m_passed.begin(), m_passed.end(), lane) == m_passed.end())
            m_passed.push_back(lane);
    const std::vector<int> order = this->order(places);
    if (!m_passed.empty())
        return orderAtTheLine(order);
    return quiet ? lineFor(nowMs, order, places) : QString();
}

// The order the four passed the winning mark in is theirs for good, so it may
// wait for the winner's news to be heard.
QString RaceCommentary::orderAtTheLine(const std::vector<int>& order) {
    if (m_passed.size() < kLanes || m_saidOrder)
        return {};
    m_saidOrder = true;
    QStringList lanes;
    for (const int number : order)
        lanes.append(lane(number));
    return QStringLiteral("At the line: ") + lanes.join(QStringLiteral(", "));
}

bool RaceCommentary::heardBeforeTheMark(std::int64_t nowMs, const QString& line, int leaderPlace) const {
    const double run = leaderPlace - kStartLine;
    const std::int64_t elapsedMs = nowMs - m_startMs;
    if (run <= 0 || elapsedMs <= 0)
        return true;
    const double pace = run / static_cast<double>(elapsedMs);
    return (kWinningMark - leaderPlace) / pace >=
           kLineHeardBeforeTheMark * static_cast<double>(NewsPace::speakingMs(line));
}

QString RaceCommentary::lineFor(std::int64_t nowMs, const std::vector<int>& order, const Places& places) {
    const int leader = order[0];
    const int second = order[1];
    const int distance = kWinningMark - places[leader - 1];
    const int gap = places[leader - 1] - places[second - 1];
    QString line;
    bool nearlyHome = false;
    if (gap == 0)
        line = Lane(leader) + QStringLiteral(" and ") + lane(second) + QStringLiteral(" are level in front");
    else if (leader != m_lastLeader)
        line = Lane(leader) + (m_lastLeader ? QStringLiteral(" takes the lead") : QStringLiteral(" leads"));
    else if (!m_saidNearlyHome && distance <= kNearlyHome) {
        line = Lane(leader) + QStringLiteral(" is nearly home");
        nearlyHome = true;
    } else if (gap <= kCloseBehind && gap < m_lastGap)
        line = Lane(second) + QStringLiteral(" closes in on ") + lane(leader);
    else
        line = Lane(leader) + QStringLiteral(" leads");
    if (!heardBeforeTheMark(nowMs, line, places[leader - 1]))
        return {};
    m_lastLeader = leader;
    m_lastGap = gap;
    m_saidNearlyHome = m_saidNearlyHome || nearlyHome;
    return line;
}

QString RaceCommentary::standing(int lane) const {
    if (!m_running ||
        std::all_of(m_places.begin(), m_places.end(), [](int left) { return left <= kStartLine; }))
        return {};
    const std::vector<int> order = this->order(m_places);
    const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), lane) - order.begin());
    if (at >= order.size())
        return {};
    const bool passed = std::find(m_passed.begin(), m_passed.end(), lane) != m_passed.end();
    return QString::fromUtf8(passed ? kPassed[at] : kRunning[at]);
}

} // namespace wdx
