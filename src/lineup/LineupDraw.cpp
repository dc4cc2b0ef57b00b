#include "lineup/LineupDraw.h"

#include "lineup/Draws.h"
#include "lineup/Rosters.h"
#include "pictures/PictureStore.h"
#include "table/BettingControls.h"
#include "table/MainWindow.h"
#include "table/Reseed.h"
#include "toolkit/time/Random.h"

namespace wdx {

void showDrawnRat(MainWindow& main, int lane, int number) {
    const RosterEntry entry = rosterEntry(lane, number);
    main.portrait(lane).setPicture(&storedPicture(entry.picture));
    main.table().setRatName(lane, entry.name);
    if (entry.fixedOdds)
        main.table().setOdds(lane, *entry.fixedOdds);
}

void main::Command1_Click(MainWindow& main) {
    Table& table = main.table();
    // The game darkens the button before it draws. No second click can come in
    // meanwhile, as the draw runs to its end on the one thread; in normal play
    // none is taken until "3. Next Race" lights the button again.
    table.light(BigButton::PlaceBets, Lighting::Dim);

    Services& services = main.services();
    reseedFromClock(services);
    for (int lane = 1; lane <= kLanes; ++lane)
        table.setOdds(lane, oddsFor(services.random.next()));
    // Each lane reseeds before its own draw, reading the clock afresh, and takes
    // exactly one value, so a lane never draws twice and two lanes may show the
    // same picture.
    for (int lane = 1; lane <= kLanes; ++lane) {
        reseedFromClock(services);
        showDrawnRat(main, lane, services.random.draw(rosterSize(lane)));
    }

    table.light(BigButton::BeginRace, Lighting::Lit);

    for (int player = 1; player <= kPlayers; ++player)
        setChipsEnabled(main, player, true);
    for (int player = 1; player <= kPlayers; ++player)
        setChipPictures(main, player, Lighting::Lit);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonsEnabled(main, player, true);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonPictures(main, player, Lighting::Lit);

    table.setRaceNumber(table.raceNumber().value_or(0) + 1);

    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setVisible(true);
}

} // namespace wdx
