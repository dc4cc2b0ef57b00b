#include "wager/RaceStart.h"

#include "pictures/PictureStore.h"
#include "table/BettingControls.h"
#include "table/MainForm.h"
#include "toolkit/controls/NumberText.h"

namespace wdx {
namespace {

const QString kNoPick = QStringLiteral("X");
const QString kNoStake = QStringLiteral("0");

// The stake is not tested against the purse here: the chip was accepted against
// it. A second press, possible once the hidden re-draw control lit the button
// again, takes the stake a second time and may leave the purse below 0.
void takeStake(MainForm& main, int player) {
    if (main.bet(player).text().isEmpty())
        return;
    const std::optional<double> purse = readNumber(main.cash(player).text());
    const std::optional<double> stake = readNumber(main.bet(player).text());
    if (purse && stake)
        main.cash(player).setText(numberText(*purse - *stake));
}

} // namespace

// Each step reads the labels afresh, after the earlier steps' writes: a player
// with no stake ends with stake "0" and pick "X", which never wins, and a stake
// without a pick is taken and lost.
void Command2_Click(MainForm& main) {
    for (int player = 1; player <= kPlayers; ++player)
        takeStake(main, player);
    for (int player = 1; player <= kPlayers; ++player)
        if (main.pick(player).text().isEmpty())
            main.pick(player).setText(kNoPick);
    for (int player = 1; player <= kPlayers; ++player)
        if (main.bet(player).text().isEmpty())
            main.bet(player).setText(kNoStake);
    for (int player = 1; player <= kPlayers; ++player)
        if (main.bet(player).text() == kNoStake)
            main.pick(player).setText(kNoPick);

    main.command2.setEnabled(false);
    main.command2.setPicture(&storedPicture("command2b"));

    for (int player = kPlayers; player >= 1; --player)
        setPickButtonsEnabled(main, player, false);
    for (int player = 1; player <= kPlayers; ++player)
        setChipsEnabled(main, player, false);
    for (int player = 1; player <= kPlayers; ++player)
        setChipPictures(main, player, Look::Dim);
    for (int player = 1; player <= kPlayers; ++player)
        setPickButtonPictures(main, player, Look::Dim);

    // Each race step comes one period after this press.
    for (int lane = 1; lane <= kLanes; ++lane)
        main.race(lane).setEnabled(true);
    main.wintimer1.setEnabled(true);
    main.Timer1.setEnabled(true);
}

} // namespace wdx
