#pragma once

#include "pictures/Lighting.h"
#include "table/Counts.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace wdx {

class MainWindow;

// The three big buttons, in the order of play.
enum class BigButton { PlaceBets, BeginRace, NextRace };

// The race table as its handlers mean it: a player's purse, stake and pick, a
// lane's odds and rat, the winner and the race number, as numbers and names.
// The labels stay the store; this is the only place that turns their texts into
// numbers and back. Lanes and players count from 1. A money reading is nothing
// when its label holds no number.
class Table {
public:
    explicit Table(MainWindow& main) : m_main(main) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::optional<double> purse(int player) const;
    void setPurse(int player, double amount);

    // A player without a stake shows nothing; "0" is the stake of a player who
    // sits the race out.
    std::optional<double> stake(int player) const;
    bool hasStake(int player) const;
    bool sitsOut(int player) const;
    void setStake(int player, double amount);
    void setSittingOut(int player);
    void clearStake(int player);

    // The lane a player picked, or nothing before a pick and for "X", the pick
    // of a player who takes no part, which never wins.
    std::optional<int> pick(int player) const;
    bool hasPick(int player) const;
    void setPick(int player, int lane);
    void setNoPick(int player);
    void clearPick(int player);

    // The lane's odds are read at every race step, so their reading is kept
    // until the label's text changes.
    std::optional<double> odds(int lane) const;
    void setOdds(int lane, int odds);
    void clearOdds(int lane);

    void setRatName(int lane, std::string_view utf8Name);
    void clearRatName(int lane);

    // The text that a pick or the winner shows for a lane.
    static QString laneText(int lane);

    std::optional<int> winner() const;
    // Writing the winner runs the label's change handler at once.
    void setWinner(int lane);
    void clearWinner();

    std::optional<double> raceNumber() const;
    void setRaceNumber(double number);

    // Lights or dims a big button: the enabled flag first, the picture second.
    void light(BigButton button, Lighting lighting);

private:
    struct OddsReading {
        QString text;
        std::optional<double> odds;
    };

    MainWindow& m_main;
    mutable std::array<OddsReading, kLanes> m_odds{};
};

} // namespace wdx
