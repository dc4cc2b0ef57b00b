#include "wager/Settlement.h"

#include "pictures/PictureStore.h"
#include "table/MainForm.h"
#include "table/Track.h"
#include "toolkit/controls/NumberText.h"

#include <optional>

namespace wdx {
namespace {

// The purse already gave up the stake when the race began, so stake × odds is
// the player's whole return. A pick of "X", a losing pick or an empty winner
// pays nothing and leaves the purse alone.
void pay(MainForm& main, int player) {
    for (int lane = 1; lane <= kLanes; ++lane) {
        const QString laneText = numberText(lane);
        if (main.pick(player).text() != laneText || main.winner.text() != laneText)
            continue;
        const std::optional<double> purse = readNumber(main.cash(player).text());
        const std::optional<double> stake = readNumber(main.bet(player).text());
        const std::optional<double> odds = readNumber(main.odds(lane).text());
        if (purse && stake && odds)
            main.cash(player).setText(numberText(*purse + *stake * *odds));
        return;
    }
}

} // namespace

void Command3_Click(MainForm& main) {
    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setVisible(false);
    main.blink1.setEnabled(false);
    // A runner whose last step ended exactly on the finish line still has its
    // timer running; stopped here, it cannot move a runner in the next betting.
    for (int lane = 1; lane <= kLanes; ++lane)
        main.race(lane).setEnabled(false);
    main.win1.setVisible(false);
    for (int player = 1; player <= kPlayers; ++player)
        pay(main, player);
    main.winner.setText(QString());
    for (int lane = 1; lane <= kLanes; ++lane)
        main.name(lane).setText(QString());
    for (int player = 1; player <= kPlayers; ++player)
        main.bet(player).setText(QString());
    for (int player = 1; player <= kPlayers; ++player)
        main.pick(player).setText(QString());
    main.command3.setEnabled(false);
    main.command3.setPicture(&storedPicture("command3b"));
    main.command1.setEnabled(true);
    main.command1.setPicture(&storedPicture("command1"));
    for (int lane = 1; lane <= kLanes; ++lane)
        main.rat(lane).setLeft(kStartLine);
    for (int lane = 1; lane <= kLanes; ++lane)
        main.odds(lane).setText(QString());
}

} // namespace wdx
