#pragma once

#include "pictures/rats/RatLooks.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wdx {

// The two running frames of one rat kind. The kind is named by its first frame,
// which is also the picture the line-up draw puts in the lane's portrait.
struct FramePair {
    std::string_view first;
    std::string_view second;
};

// The kinds in the order of their looks, and with the names their frames are
// drawn and stored under. The phantom has one frame only, named twice, so it
// never changes picture.
inline constexpr std::array<FramePair, kRatLooks.size()> framePairs = [] {
    std::array<FramePair, kRatLooks.size()> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i)
        pairs[i] = {kRatLooks[i].firstFrame, kRatLooks[i].secondFrame};
    return pairs;
}();

} // namespace wdx
