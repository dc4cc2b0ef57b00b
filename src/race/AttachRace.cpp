#include "race/AttachRace.h"

#include "race/RaceMovement.h"
#include "race/WinnerCheck.h"
#include "table/MainForm.h"

namespace wdx {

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
    // new frame is no news to them.
    for (int lane = 1; lane <= kLanes; ++lane) {
        main.Timer1.watch(main.rat(lane), Watch::Place);
        main.wintimer1.watch(main.rat(lane), Watch::Place);
    }
    main.Timer1.watch(main.command3);
}

} // namespace wdx
