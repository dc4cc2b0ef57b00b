/*
 * Builds the main form from its layout and timer tables and looks up by name, once, the controls
 * and timers the game works with. The named references are bound first, and the per-lane and
 * per-player arrays then point at the same objects, so a control reached either way is the same
 * one. The accessors turn a lane or player counted from 1 into an array slot and throw
 * std::out_of_range for a number outside it. The window object owns the form, so references handed
 * out must not outlive it.
 */
#include "table/MainWindow.h"

#include "pictures/PictureStore.h"
#include "pictures/WindowPictures.h"
#include "table/MainLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace wdx {
namespace {

// Given to the form as its picture lookup. The window's own pictures are asked first, so one of
// them hides a stored picture of the same name.
const Artwork* mainWindowPicture(std::string_view name) {
    if (const Artwork* own = findWindowPicture(name))
        return own;
    return findStoredPicture(name);
}

// The std::string operand makes this a concatenation, so "p" and 1 give "p1".
std::string numbered(const char* stem, int number) { return stem + std::to_string(number); }

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. The form
// must stay declared ahead of the references, which are looked up through it, and the references
// ahead of the arrays, which take their addresses.
MainWindow::MainWindow(Services& services)
    : m_services(services), m_window(std::make_unique<Form>(kMainWindow, mainLayout(), mainTimers(),
                                                            services.scheduler, mainWindowPicture)),
      cash1(m_window->get<Label>("cash1")), cash2(m_window->get<Label>("cash2")),
      bet1(m_window->get<Label>("bet1")), bet2(m_window->get<Label>("bet2")),
      pick1(m_window->get<Label>("pick1")), pick2(m_window->get<Label>("pick2")),
      odds1(m_window->get<Label>("odds1")), odds2(m_window->get<Label>("odds2")),
      odds3(m_window->get<Label>("odds3")), odds4(m_window->get<Label>("odds4")),
      name1(m_window->get<Label>("name1")), name2(m_window->get<Label>("name2")),
      name3(m_window->get<Label>("name3")), name4(m_window->get<Label>("name4")),
      winner(m_window->get<Label>("winner")), racenum(m_window->get<Label>("racenum")),
      inout(m_window->get<Label>("inout")), command1(m_window->get<Picture>("command1")),
      command2(m_window->get<Picture>("command2")), command3(m_window->get<Picture>("command3")),
      r1(m_window->get<Picture>("r1")), r2(m_window->get<Picture>("r2")), r3(m_window->get<Picture>("r3")),
      r4(m_window->get<Picture>("r4")), rat1(m_window->get<Picture>("rat1")),
      rat2(m_window->get<Picture>("rat2")), rat3(m_window->get<Picture>("rat3")),
      rat4(m_window->get<Picture>("rat4")), win1(m_window->get<Picture>("win1")),
      Image10(m_window->get<Picture>("Image10")), Label15(m_window->get<Label>("Label15")),
      Label23(m_window->get<Label>("Label23")), Label24(m_window->get<Label>("Label24")),
      Shape1(m_window->get<Shape>("Shape1")), Shape7(m_window->get<Shape>("Shape7")),
      Shape8(m_window->get<Shape>("Shape8")), run2(m_window->timer("run2")), race1(m_window->timer("race1")),
      race2(m_window->timer("race2")), race3(m_window->timer("race3")), race4(m_window->timer("race4")),
      Timer1(m_window->timer("Timer1")), wintimer1(m_window->timer("wintimer1")),
      blink1(m_window->timer("blink1")), m_portraits{&r1, &r2, &r3, &r4}, m_rats{&rat1, &rat2, &rat3, &rat4},
      m_odds{&odds1, &odds2, &odds3, &odds4}, m_names{&name1, &name2, &name3, &name4},
      m_races{&race1, &race2, &race3, &race4}, m_cash{&cash1, &cash2}, m_bets{&bet1, &bet2}, m_picks{&pick1,
                                                                                                     &pick2} {
    // The players zoom the table from its own keys; the side windows follow.
    m_window->takeZoomKeys();
    // These controls are found by composed names: player 2 and lane 3 give "p2r3". The layout has
    // to use the same spelling, since the compiler cannot check it.
    for (int player = 1; player <= kPlayers; ++player) {
        const std::string prefix = numbered("p", player);
        for (int lane = 1; lane <= kLanes; ++lane)
            m_pickButtons[player - 1][lane - 1] = &m_window->get<Picture>(prefix + numbered("r", lane));
        // The control's name carries the chip's amount, but its slot is the amount's position in
        // kChipAmounts, which chip() searches for again.
        for (std::size_t i = 0; i < kChipAmounts.size(); ++i)
            m_chips[player - 1][i] = &m_window->get<Picture>(prefix + numbered("b", kChipAmounts[i]));
    }
}

template <class T, std::size_t N> T& MainWindow::at(const std::array<T*, N>& items, int number) {
    // The test is made on signed ints before the conversion to an index; a 0 converted first would
    // wrap to a huge slot. With four items, 4 passes and reads slot 3, while 0 and 5 throw.
    if (number < 1 || number > static_cast<int>(N))
        throw std::out_of_range("no such lane or player: " + std::to_string(number));
    return *items[static_cast<std::size_t>(number - 1)];
}

Picture& MainWindow::portrait(int lane) const { return at(m_portraits, lane); }
Picture& MainWindow::rat(int lane) const { return at(m_rats, lane); }
Label& MainWindow::odds(int lane) const { return at(m_odds, lane); }
Label& MainWindow::name(int lane) const { return at(m_names, lane); }
Timer& MainWindow::race(int lane) const { return at(m_races, lane); }
Label& MainWindow::cash(int player) const { return at(m_cash, player); }
Label& MainWindow::bet(int player) const { return at(m_bets, player); }
Label& MainWindow::pick(int player) const { return at(m_picks, player); }
namespace {

// Guards the outer index of the two-level arrays, which does not go through at().
void checkPlayer(int player) {
    if (player < 1 || player > kPlayers)
        throw std::out_of_range("no such player: " + std::to_string(player));
}

} // namespace

Picture& MainWindow::pickButton(int player, int lane) const {
    checkPlayer(player);
    // The player was checked above; at() checks the lane.
    return at(m_pickButtons[static_cast<std::size_t>(player - 1)], lane);
}

Picture& MainWindow::chip(int player, int amount) const {
    checkPlayer(player);
    // The amount is the chip's value, not its index, so its position has to be searched for. An
    // amount that is not listed throws instead of picking another chip.
    const auto found = std::find(kChipAmounts.begin(), kChipAmounts.end(), amount);
    if (found == kChipAmounts.end())
        throw std::out_of_range("no chip of $" + std::to_string(amount));
    return *m_chips[static_cast<std::size_t>(player - 1)]
                   [static_cast<std::size_t>(found - kChipAmounts.begin())];
}

} // namespace wdx
