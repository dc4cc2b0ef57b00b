#include "race/RaceCommentary.h"

#include "table/Track.h"

#include <QStringList>

#include <algorithm>

namespace wdx {
namespace {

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

QString RaceCommentary::step(const Places& places, bool quiet) {
    if (std::all_of(places.begin(), places.end(), [](int left) { return left <= kStartLine; })) {
        *this = RaceCommentary();
        m_running = true;
        return {};
    }
    if (!m_running)
        return {};
    // Of the runners past the mark in one step the highest lane passed first,
    // as the winner is found.
    for (int lane = kLanes; lane >= 1; --lane)
        if (places[lane - 1] > kWinningMark &&
            std::find(m_passed.begin(), m_passed.end(), lane) == m_passed.end())
            m_passed.push_back(lane);
    const std::vector<int> order = this->order(places);
    for (std::size_t at = 0; at < order.size(); ++at) {
        const int lane = order[at];
        const bool passed = std::find(m_passed.begin(), m_passed.end(), lane) != m_passed.end();
        m_standings[static_cast<std::size_t>(lane - 1)] =
            QString::fromUtf8(passed ? kPassed[at] : kRunning[at]);
    }
    if (!m_passed.empty())
        return orderAtTheLine(order);
    return quiet ? lineFor(order, places) : QString();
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

QString RaceCommentary::lineFor(const std::vector<int>& order, const Places& places) {
    const int leader = order[0];
    const int second = order[1];
    const int distance = kWinningMark - places[leader - 1];
    const int gap = places[leader - 1] - places[second - 1];
    QString line;
    bool nearlyHome = false;
    // Short, as every line must be: a race lasts about five seconds, and a
    // long line leaves no time for the next.
    if (gap == 0)
        line = QStringLiteral("Lanes %1 and %2 level").arg(leader).arg(second);
    else if (leader != m_lastLeader)
        line = Lane(leader) + (m_lastLeader ? QStringLiteral(" takes the lead") : QStringLiteral(" leads"));
    else if (!m_saidNearlyHome && distance <= kNearlyHome) {
        line = Lane(leader) + QStringLiteral(" is nearly home");
        nearlyHome = true;
    } else if (gap <= kCloseBehind && gap < m_lastGap)
        line = Lane(second) + QStringLiteral(" closes in on ") + lane(leader);
    else
        line = Lane(leader) + QStringLiteral(" leads");
    m_lastLeader = leader;
    m_lastGap = gap;
    m_saidNearlyHome = m_saidNearlyHome || nearlyHome;
    return line;
}

QString RaceCommentary::standing(int lane) const {
    return lane >= 1 && lane <= kLanes ? m_standings[static_cast<std::size_t>(lane - 1)] : QString();
}

} // namespace wdx
