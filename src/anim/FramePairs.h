#pragma once

#include <array>
#include <string_view>

namespace wdx {

// The two running frames of one rat kind. The kind is named by its first frame,
// which is also the picture the line-up draw puts in the lane's portrait.
struct FramePair {
    std::string_view first;
    std::string_view second;
};

// clang-format off
inline constexpr std::array<FramePair, 27> framePairs{{
    {"r1a",      "r1b"},
    {"r2a",      "r2b"},
    {"r3a",      "r3b"},
    {"r4a",      "r4b"},
    {"r5a",      "r5b"},
    {"r6a",      "r6b"},
    {"r7a",      "r7b"},
    {"r8a",      "r8b"},
    {"r9a",      "r9b"},
    {"r10a",     "r10b"},
    {"r11a",     "r11b"},
    {"m1a",      "m1b"},
    {"m2a",      "m2b"},
    {"m3a",      "m3b"},
    {"albino1",  "albino2"},
    {"evil1",    "evil2"},
    {"astro1",   "astro2"},
    {"x1",       "x2"},
    {"gold1",    "gold2"},
    {"phantom1", "phantom1"}, // The phantom has one frame only and never changes picture.
    {"ganesh1",  "ganesh2"},
    {"shadow1",  "shadow2"},
    {"omega1a",  "omega1b"},
    {"monster1", "monster2"},
    {"omega2a",  "omega2b"},
    {"corpse1",  "corpse2"},
    {"rocket1",  "rocket2"},
}};
// clang-format on

} // namespace wdx
