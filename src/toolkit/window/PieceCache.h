#pragma once

#include <QImage>
#include <QRect>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace wdx {

// What a piece of a window shows, told apart without painting it: where it
// lies, how it is drawn, and which controls meet it, each with the count of
// its changes. Two pieces alike in all of these have the same pixels.
struct PieceState {
    QRect piece;
    qreal ratio = 1;
    QTransform view;
    bool fullScreen = false;
    std::vector<std::pair<std::size_t, std::uint64_t>> controls;

    bool operator==(const PieceState&) const = default;
};

// The pixels of the few pieces a window paints again and again in the same
// states, as the blinking winner's marker shows and hides the line-up's texts
// under it. A state is kept the second time it comes, so a piece painted once
// costs no copy.
class PieceCache {
public:
    // Pieces larger than this many device pixels are always painted.
    static constexpr qint64 kLargestPiece = qint64{160} * 1024;

    // The pixels kept for a state, if any.
    const QImage* find(const PieceState& state) const;
    // Whether the state came before; it is remembered if not.
    bool cameBefore(const PieceState& state);
    const QImage& keep(PieceState state, QImage pixels);

private:
    static constexpr std::size_t kKept = 4;
    static constexpr std::size_t kRemembered = 8;

    std::deque<std::pair<PieceState, QImage>> m_kept;
    std::deque<PieceState> m_seen;
};

} // namespace wdx
