#include "race/RaceMovement.h"

#include "race/Finishing.h"
#include "race/RaceStep.h"
#include "table/MainWindow.h"
#include "table/Reseed.h"
#include "table/Track.h"
#include "toolkit/time/Random.h"

#include <cmath>
#include <limits>

namespace wdx {
namespace {

// Where a runner at left lands after a step, or nothing when the lane's odds do
// not read as a number or would throw the runner off any track.
std::optional<int> steppedLeft(int left, double r, std::optional<double> odds) {
    if (!odds)
        return std::nullopt;
    const double landed = left + raceStep(r, *odds);
    if (std::abs(landed) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(landed);
}

void raceTick(MainWindow& main, int lane) {
    Services& services = main.services();
    reseedFromClock(services);
    const double r = services.random.next();
    Picture& runner = main.rat(lane);
    // A lane without odds has no race to run: its runner stays where it is and
    // its timer stops, so a timer left over from a settled race moves nothing.
    if (const std::optional<int> left = steppedLeft(runner.left(), r, main.table().odds(lane)))
        runner.setLeft(*left);
    else
        main.race(lane).setEnabled(false);
}

} // namespace

void main::race1_Timer(MainWindow& main) { raceTick(main, 1); }
void main::race2_Timer(MainWindow& main) { raceTick(main, 2); }
void main::race3_Timer(MainWindow& main) { raceTick(main, 3); }
void main::race4_Timer(MainWindow& main) { raceTick(main, 4); }

// A runner exactly on the line is not past it: it keeps its timer, yet counts as
// standing there when the four are tested.
void main::Timer1_Timer(MainWindow& main) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (main.rat(lane).left() > kFinishLine) {
            main.rat(lane).setLeft(kFinishLine);
            main.race(lane).setEnabled(false);
        }
    }
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (!reachesFinishLine(main.rat(lane)))
            return;
    }
    main.table().light(BigButton::NextRace, Lighting::Lit);
}

} // namespace wdx
