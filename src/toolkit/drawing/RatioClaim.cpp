#include "toolkit/drawing/RatioClaim.h"

#include "toolkit/drawing/Artwork.h"

#include <malloc.h>

#include <map>
#include <vector>

namespace wdx {
namespace {

std::map<qreal, int>& claims() {
    static std::map<qreal, int> counts;
    return counts;
}

void freeUnclaimed() {
    std::vector<qreal> claimed;
    for (const auto& [ratio, count] : claims())
        claimed.push_back(ratio);
    // The freed drawings are large and the allocator would keep their pages
    // for later; a player who zoomed once to full screen should get them back.
    if (Artwork::keepOnlyRatios(claimed) > 0)
        malloc_trim(0);
}

} // namespace

void RatioClaim::release() {
    if (m_ratio == 0)
        return;
    auto found = claims().find(m_ratio);
    if (found != claims().end() && --found->second == 0)
        claims().erase(found);
    m_ratio = 0;
}

void RatioClaim::set(qreal ratio) {
    if (ratio == m_ratio)
        return;
    release();
    m_ratio = ratio;
    ++claims()[ratio];
    freeUnclaimed();
}

// The last window to go is the program ending: its pictures go with the
// program, and there is no sense in freeing them one by one first.
RatioClaim::~RatioClaim() {
    release();
    if (!claims().empty())
        freeUnclaimed();
}

} // namespace wdx
