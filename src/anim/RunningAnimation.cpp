#include "anim/RunningAnimation.h"

#include "anim/FramePairs.h"
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "table/MainWindow.h"

#include <array>
#include <cstddef>

namespace wdx {
namespace {

// A kind runs only in the lanes whose rosters hold it, so an astro rat is
// recognised in every lane and the phantom only in lane 2.
bool rosterHolds(int lane, std::string_view picture) {
    for (int number = 1; number <= rosterSize(lane); ++number)
        if (rosterEntry(lane, number).picture == picture)
            return true;
    return false;
}

// Every kind's two frames as stored, and the lanes it runs in. Every lane asks
// at every tick, so the store and the rosters are read only once.
struct KindFrames {
    const Artwork* first;
    const Artwork* second;
    std::array<bool, kLanes + 1> runsIn;
};

const std::array<KindFrames, framePairs.size()>& kinds() {
    static const std::array<KindFrames, framePairs.size()> table = [] {
        std::array<KindFrames, framePairs.size()> built{};
        for (std::size_t kind = 0; kind < framePairs.size(); ++kind) {
            built[kind].first = &storedPicture(framePairs[kind].first);
            built[kind].second = &storedPicture(framePairs[kind].second);
            for (int lane = 1; lane <= kLanes; ++lane)
                built[kind].runsIn[static_cast<std::size_t>(lane)] =
                    rosterHolds(lane, framePairs[kind].first);
        }
        return built;
    }();
    return table;
}

} // namespace

// The portrait is recognised by identity, never by its looks: the placeholder
// looks much like r7a but is not the stored picture.
const FramePair* laneKind(const MainWindow& main, int lane) {
    const Picture& portrait = main.portrait(lane);
    for (std::size_t kind = 0; kind < framePairs.size(); ++kind)
        if (portrait.holds(*kinds()[kind].first))
            return kinds()[kind].runsIn[static_cast<std::size_t>(lane)] ? &framePairs[kind] : nullptr;
    return nullptr;
}

// The phase flips once, before any runner is touched, so whoever reads `inout`
// between ticks knows which frame every runner shows. A runner whose lane shows
// no known kind keeps whatever picture it had.
void main::run2_Timer(MainWindow& main) {
    const QString phase = main.inout.text();
    bool firstFrame = false;
    if (phase == QStringLiteral("out")) {
        main.inout.setText(QStringLiteral("in"));
        firstFrame = true;
    } else if (phase == QStringLiteral("in")) {
        main.inout.setText(QStringLiteral("out"));
    } else {
        return;
    }
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (const FramePair* pair = laneKind(main, lane)) {
            const KindFrames& kind = kinds()[static_cast<std::size_t>(pair - framePairs.data())];
            main.rat(lane).setPicture(firstFrame ? kind.first : kind.second);
        }
    }
}

} // namespace wdx
