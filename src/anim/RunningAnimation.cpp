#include "anim/RunningAnimation.h"

#include "anim/FramePairs.h"
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "table/MainForm.h"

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

} // namespace

// The portrait is recognised by identity, never by its looks: the placeholder
// looks much like r7a but is not the stored picture. Every lane asks at every
// tick, so each kind's first frame is looked up in the store only once.
const FramePair* laneKind(const MainForm& main, int lane) {
    static const std::array<const Artwork*, framePairs.size()> firstFrames = [] {
        std::array<const Artwork*, framePairs.size()> frames{};
        for (std::size_t kind = 0; kind < framePairs.size(); ++kind)
            frames[kind] = &storedPicture(framePairs[kind].first);
        return frames;
    }();
    const Picture& portrait = main.portrait(lane);
    for (std::size_t kind = 0; kind < framePairs.size(); ++kind)
        if (portrait.holds(*firstFrames[kind]))
            return rosterHolds(lane, framePairs[kind].first) ? &framePairs[kind] : nullptr;
    return nullptr;
}

// The phase flips once, before any runner is touched, so whoever reads `inout`
// between ticks knows which frame every runner shows. A runner whose lane shows
// no known kind keeps whatever picture it had.
void run2_Timer(MainForm& main) {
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
    for (int lane = 1; lane <= kLanes; ++lane)
        if (const FramePair* kind = laneKind(main, lane))
            main.rat(lane).setPicture(&storedPicture(firstFrame ? kind->first : kind->second));
}

} // namespace wdx
