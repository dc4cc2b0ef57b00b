#pragma once

namespace wdx {

// Places on the track, as the Left of a runner in twips.
inline constexpr int kStartLine = 210;
// The first runner past this mark wins; it is not drawn.
inline constexpr int kWinningMark = 8280;
// Every runner is stopped here, under the red dotted line.
inline constexpr int kFinishLine = 9600;

} // namespace wdx
