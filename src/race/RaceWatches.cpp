#include "race/RaceWatches.h"

#include "race/Finishing.h"
#include "table/MainWindow.h"
#include "toolkit/access/ReaderNews.h"

namespace wdx {

// The two 1 ms watches read nothing but the runners' places, and the finish
// watch writes "3. Next Race": between race steps a tick would find the same as
// the last, so they sleep until one of these changes. A runner's new frame is
// no news to them, nor is a step that leaves it short of the watch's mark: the
// finish watch does nothing until a runner stands on the line or past it, the
// winner check nothing until one is past the winning mark, so through most of a
// race they wake the machine not at all.
void watchRunners(MainWindow& main) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        main.Timer1.watch(main.rat(lane), Watch::Place, reachesFinishLine);
        main.wintimer1.watch(main.rat(lane), Watch::Place, passesWinningMark);
    }
    main.Timer1.watch(main.command3);

    // The race call, too, looks only at the runners' places, and only while
    // a screen reader listens: told to no one, a race wakes the machine no
    // more than it did before it was told.
    Timer& racecall = main.window().timer("racecall");
    for (int lane = 1; lane <= kLanes; ++lane)
        racecall.watch(main.rat(lane), Watch::Place, [](const Control&) { return ReaderNews::listening(); });
}

} // namespace wdx
