#include "race/AttachRace.h"

#include "race/RaceCall.h"
#include "race/RaceCommentary.h"
#include "race/RaceMovement.h"
#include "race/WinnerCheck.h"
#include "table/MainForm.h"
#include "table/Track.h"

#include <memory>

namespace wdx {
namespace {

bool reachesFinishLine(const Control& runner) { return runner.left() >= kFinishLine; }
bool passesWinningMark(const Control& runner) { return runner.left() > kWinningMark; }

} // namespace

void attachRace(MainForm& main) {
    main.race1.onTick = [&main] { race1_Timer(main); };
    main.race2.onTick = [&main] { race2_Timer(main); };
    main.race3.onTick = [&main] { race3_Timer(main); };
    main.race4.onTick = [&main] { race4_Timer(main); };
    main.Timer1.onTick = [&main] { Timer1_Timer(main); };
    main.wintimer1.onTick = [&main] { wintimer1_Timer(main); };
    main.winner.onChange = [&main] { winner_Change(main); };
    main.blink1.onTick = [&main] { blink1_Timer(main); };

    // The two 1 ms watches read nothing but the runners' places, and the finish
    // watch writes "3. Next Race": between race steps a tick would find the
    // same as the last, so they sleep until one of these changes. A runner's
    // new frame is no news to them, nor is a step that leaves it short of the
    // watch's mark: the finish watch does nothing until a runner stands on the
    // line or past it, the winner check nothing until one is past the winning
    // mark, so through most of a race they wake the machine not at all.
    for (int lane = 1; lane <= kLanes; ++lane) {
        main.Timer1.watch(main.rat(lane), Watch::Place, reachesFinishLine);
        main.wintimer1.watch(main.rat(lane), Watch::Place, passesWinningMark);
    }
    main.Timer1.watch(main.command3);

    // The race call looks only at the runners' places, so it too sleeps
    // between their changes.
    Timer& racecall = main.window().timer("racecall");
    racecall.onTick = [&main, commentary = std::make_shared<RaceCommentary>()] {
        racecall_Timer(main, *commentary);
    };
    for (int lane = 1; lane <= kLanes; ++lane)
        racecall.watch(main.rat(lane), Watch::Place);
}

} // namespace wdx
