/*
 * Keeps painted pixels and recently met states in two short queues, each dropping its oldest entry
 * first.
 */
#include "toolkit/window/PieceCache.h"

#include <algorithm>

namespace wdx {

const QImage* PieceCache::find(const PieceState& state) const {
    const auto found =
        std::find_if(m_kept.begin(), m_kept.end(), [&](const auto& entry) { return entry.first == state; });
    return found == m_kept.end() ? nullptr : &found->second;
}

bool PieceCache::cameBefore(const PieceState& state) {
    if (std::find(m_seen.begin(), m_seen.end(), state) != m_seen.end())
        return true;
    // A repeated state is not moved up, so the ninth new one pushes out the first.
    m_seen.push_back(state);
    if (m_seen.size() > kRemembered)
        m_seen.pop_front();
    return false;
}

// The oldest kept piece makes way for a new one.
const QImage& PieceCache::keep(PieceState state, QImage pixels) {
    // Duplicates are not looked for, so call find first.
    m_kept.emplace_back(std::move(state), std::move(pixels));
    if (m_kept.size() > kKept)
        m_kept.pop_front();
    return m_kept.back().second;
}

} // namespace wdx
