#include "app/MainEvents.h"

#include "anim/FramePairs.h"
#include "anim/RunningAnimation.h"
#include "app/DrawAhead.h"
#include "app/Game.h"
#include "lineup/HiddenRedraw.h"
#include "lineup/LineupDraw.h"
#include "pictures/PictureStore.h"
#include "race/RaceCall.h"
#include "race/RaceMovement.h"
#include "race/WinnerCheck.h"
#include "table/TableLoad.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "wager/PicksAndStakes.h"
#include "wager/RaceStart.h"
#include "wager/RaceStartNews.h"
#include "wager/Settlement.h"
#include "wager/SettlementNews.h"

#include <array>
#include <functional>
#include <string_view>

namespace wdx {
namespace {

// The events of the main window that the game answers.
enum class Event { Load, Unload, Click, Change, Tick };

// One event of one control, and the handler that answers it. The window itself
// is named `main`.
struct EventHandler {
    std::string_view control;
    Event event;
    void (*handler)(Game&);
};

// p1b1_Click to p2b100_Click and p1r1_Click to p2r4_Click: one handler for
// each kind, told the player and the amount or lane by the control's name.
template <int player, int amount> void chipClick(Game& game) {
    main::chip_Click(game.main(), player, amount);
}
template <int player, int lane> void pickClick(Game& game) {
    main::pickButton_Click(game.main(), player, lane);
}

// The settlement's result is what "3. Next Race" is confirmed with.
void settleClick(Game& game) {
    const SettledBets bets = main::Command3_Click(game.main());
    game.main().window().access()->announce(settlementNews(game.main(), bets));
}

// The finish's pictures are drawn while the players bet, so that the race,
// whose every step must keep its beat, does not draw them beside its runners.
void drawFinishAhead(Game& game) {
    drawPicturesAhead(PlayPictures::Finish, game.main().window().pictureRatio());
}

// The runners' frames of the new line-up are drawn ahead too: a rat's first
// frame shows at the next tick and its second at the one after, and the
// richest of them take a tenth of a second to draw, which the window's own
// thread would spend just as a quick player starts the race.
void placeBetsClick(Game& game) {
    main::Command1_Click(game.main());
    const qreal ratio = game.main().window().pictureRatio();
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (const FramePair* pair = laneKind(game.main(), lane)) {
            storedPicture(pair->first).drawAhead(ratio);
            storedPicture(pair->second).drawAhead(ratio);
        }
    }
    drawFinishAhead(game);
}

// A stake without a pick is told beside the race off. The finish's pictures
// are asked for again, for a zoom changed since the bets were placed: drawn
// already, they are not drawn twice.
void beginRaceClick(Game& game) {
    const QString unpicked = stakesWithoutAPick(game.main());
    main::Command2_Click(game.main());
    drawFinishAhead(game);
    if (!unpicked.isEmpty())
        game.main().window().access()->announce(unpicked);
}

// Every event of the main window that the game handles, and its handler: the
// one place to find who answers a click, a change or a tick.
// clang-format off
constexpr std::array<EventHandler, 37> kMainEvents{{
    {"main",      Event::Load,   [](Game& g) { main::Form_Load(g.main()); }},
    {"main",      Event::Unload, [](Game& g) { main::Form_Unload(g.main()); }},
    {"Image10",   Event::Click,  [](Game& g) { main::Image10_Click(g.main()); }},
    {"command1",  Event::Click,  placeBetsClick},
    {"p1b1",      Event::Click,  chipClick<1, 1>},
    {"p1b5",      Event::Click,  chipClick<1, 5>},
    {"p1b10",     Event::Click,  chipClick<1, 10>},
    {"p1b50",     Event::Click,  chipClick<1, 50>},
    {"p1b100",    Event::Click,  chipClick<1, 100>},
    {"p2b1",      Event::Click,  chipClick<2, 1>},
    {"p2b5",      Event::Click,  chipClick<2, 5>},
    {"p2b10",     Event::Click,  chipClick<2, 10>},
    {"p2b50",     Event::Click,  chipClick<2, 50>},
    {"p2b100",    Event::Click,  chipClick<2, 100>},
    {"p1r1",      Event::Click,  pickClick<1, 1>},
    {"p1r2",      Event::Click,  pickClick<1, 2>},
    {"p1r3",      Event::Click,  pickClick<1, 3>},
    {"p1r4",      Event::Click,  pickClick<1, 4>},
    {"p2r1",      Event::Click,  pickClick<2, 1>},
    {"p2r2",      Event::Click,  pickClick<2, 2>},
    {"p2r3",      Event::Click,  pickClick<2, 3>},
    {"p2r4",      Event::Click,  pickClick<2, 4>},
    {"command2",  Event::Click,  beginRaceClick},
    {"command3",  Event::Click,  settleClick},
    {"race1",     Event::Tick,   [](Game& g) { main::race1_Timer(g.main()); }},
    {"race2",     Event::Tick,   [](Game& g) { main::race2_Timer(g.main()); }},
    {"race3",     Event::Tick,   [](Game& g) { main::race3_Timer(g.main()); }},
    {"race4",     Event::Tick,   [](Game& g) { main::race4_Timer(g.main()); }},
    {"Timer1",    Event::Tick,   [](Game& g) { main::Timer1_Timer(g.main()); }},
    {"wintimer1", Event::Tick,   [](Game& g) { main::wintimer1_Timer(g.main()); }},
    {"winner",    Event::Change, [](Game& g) { main::winner_Change(g.main()); }},
    {"blink1",    Event::Tick,   [](Game& g) { main::blink1_Timer(g.main()); }},
    {"run2",      Event::Tick,   [](Game& g) { main::run2_Timer(g.main()); }},
    {"racecall",  Event::Tick,   [](Game& g) { main::racecall_Timer(g.main(), g.commentary()); }},
    {"Label15",   Event::Click,  [](Game& g) { main::Label15_Click(g.main()); }},
    {"Label23",   Event::Click,  [](Game& g) { g.sideWindows().Label23_Click(); }},
    {"Label24",   Event::Click,  [](Game& g) { g.sideWindows().Label24_Click(); }},
}};
// clang-format on

std::function<void()> bound(const EventHandler& row, Game& game) {
    return [handler = row.handler, &game] { handler(game); };
}

} // namespace

void attachMainEvents(Game& game) {
    Form& window = game.main().window();
    for (const EventHandler& row : kMainEvents) {
        switch (row.event) {
        case Event::Load:
            break;
        case Event::Unload:
            window.onClose = bound(row, game);
            break;
        case Event::Click:
            window.get<Control>(row.control).onClick = bound(row, game);
            break;
        case Event::Change:
            window.get<Label>(row.control).onChange = bound(row, game);
            break;
        case Event::Tick:
            window.timer(row.control).onTick = bound(row, game);
            break;
        }
    }
}

void loadMainWindow(Game& game) {
    for (const EventHandler& row : kMainEvents)
        if (row.event == Event::Load)
            row.handler(game);
}

} // namespace wdx
