/*
 * Plays a seeded run of random input against the game and stops at the first broken rule. runStorm
 * draws each event from the windows and controls that exist at that moment, sends it, and has a
 * TableWatch check the table before the next one is drawn. Because the choice depends on both the
 * dice and the state of the game, a given event is reached again by replaying from event 0. Events
 * carry their window's name and look the window up when sent, so the history kept for the failure
 * report holds no pointers into a game.
 */
#include "storm/Storm.h"

#include "storm/StormSession.h"
#include "storm/TableWatch.h"
#include "support/CloseRequest.h"
#include "support/ScreenReaderProbe.h"

#include <QAccessible>
#include <QRectF>

#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace wdx::storm {
namespace {

constexpr std::int64_t kEventsPerGame = 20000;
constexpr std::size_t kEventsRemembered = 12;
constexpr double kLongestJumpMs = 5000;

// The storm's own generator, apart from the game's, so that replaying a seed
// sends the very same events.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_bits(seed) {}
    // Keeps the top 53 of the 64 bits, as many as a double holds exactly, and scales them to 0 up
    // to but not including 1. Code that turns a roll into an index relies on 1 being out of reach.
    double uniform() { return static_cast<double>(m_bits() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return uniform() < p; }

private:
    std::mt19937_64 m_bits;
};

// The meaning of ms depends on the kind: a Jump's length, or for ScreenReader the index of the
// child to ask, where -1 is the window itself. aim is set only for clicks on a chosen control and
// serves the description alone.
struct Event {
    enum Kind { Jump, Click, CloseBox, ScreenReader };
    std::int64_t number;
    Kind kind;
    std::string window;
    QPointF point;
    bool twice = false;
    std::int64_t ms = 0;
    std::string aim;

    std::string describe() const {
        std::ostringstream out;
        out << "#" << number << ": ";
        if (kind == Jump)
            out << "advance " << ms << " ms";
        else if (kind == CloseBox)
            out << (twice ? "two close requests to " : "close request to ") << window;
        else if (kind == ScreenReader)
            out << "screen reader asks " << window << "'s accessible " << ms;
        else
            out << (twice ? "double-click " : "click ") << window << " at (" << point.x() << ", " << point.y()
                << ")" << (aim.empty() ? "" : " on " + aim);
        return out.str();
    }
};

// Points straight into the running game, so aimedClick builds a fresh list for each click instead
// of keeping one.
struct Target {
    Form* form;
    std::string window;
    const Control* control;
    double weight;
    bool twice; // the hot spot answers only a double-click
};

// The open windows a player can see and click.
struct Shown {
    std::string name;
    Form* form;
};

// The main window is listed unconditionally, so pick gets at least one item. A side window may be
// null and is tested for that before its visibility is asked.
std::vector<Shown> shownWindows(StormSession& session) {
    std::vector<Shown> shown{{"main", &session.main().window()}};
    const SideWindows& sides = session.game.sideWindows();
    if (sides.info() && sides.info()->window().isVisible())
        shown.push_back({"about", &sides.info()->window()});
    if (sides.help() && sides.help()->window().isVisible())
        shown.push_back({"help", &sides.help()->window()});
    return shown;
}

// The controls the players aim at, weighted so that the races get run: the big
// buttons most, then chips, picks and captions, the hot spot and EXIT rarely.
std::vector<Target> targets(StormSession& session) {
    // Both the order of this list and its weights decide what a roll hits, so changing either
    // makes a known seed send different events.
    MainWindow& main = session.main();
    Form* table = &main.window();
    std::vector<Target> aims;
    for (const Picture* button : {&main.command1, &main.command2, &main.command3})
        aims.push_back({table, "main", button, 5.0, false});
    for (int player = 1; player <= kPlayers; ++player) {
        for (int amount : kChipAmounts)
            aims.push_back({table, "main", &main.chip(player, amount), 0.5, false});
        for (int lane = 1; lane <= kLanes; ++lane)
            aims.push_back({table, "main", &main.pickButton(player, lane), 0.6, false});
    }
    aims.push_back({table, "main", &main.Label23, 0.6, false});
    aims.push_back({table, "main", &main.Label24, 0.6, false});
    aims.push_back({table, "main", &main.Image10, 0.05, false});
    // This label is a target only while it shows, the same condition that TableWatch::revealed
    // reads.
    if (main.Label15.visible())
        aims.push_back({table, "main", &main.Label15, 1.5, false});
    const SideWindows& sides = session.game.sideWindows();
    if (AboutWindow* info = sides.info(); info && info->window().isVisible()) {
        aims.push_back({&info->window(), "about", &info->Label3, 0.02, true});
        aims.push_back({&info->window(), "about", &info->Label11, 0.8, false});
    }
    if (HelpWindow* help = sides.help(); help && help->window().isVisible())
        aims.push_back({&help->window(), "help", &help->Label11, 0.8, false});
    return aims;
}

// The list must not be empty. A roll stays below 1, so with three items the index is 0, 1 or 2.
template <class T> const T& pick(Dice& dice, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(dice.uniform() * static_cast<double>(items.size()))];
}

// Walks the list, taking each weight off the roll until it drops below 0, so a target's chance is
// its share of the total. The list starts with three weights of 5: a roll of 7.2 leaves 2.2 after
// the first and -2.8 after the second, which picks command2.
Event aimedClick(Dice& dice, StormSession& session, std::int64_t number) {
    const std::vector<Target> aims = targets(session);
    double total = 0;
    for (const Target& aim : aims)
        total += aim.weight;
    double roll = dice.uniform() * total;
    // Stands in if rounding leaves the roll at 0 or above after the last weight.
    const Target* chosen = &aims.back();
    for (const Target& aim : aims) {
        if ((roll -= aim.weight) < 0) {
            chosen = &aim;
            break;
        }
    }
    return {number,
            Event::Click,
            chosen->window,
            chosen->control->box().center(),
            chosen->twice || dice.chance(0.15),
            0,
            chosen->control->name()};
}

// May land on a control or on bare window; the aim stays empty, so the trace shows the point
// alone.
Event strayClick(Dice& dice, StormSession& session, std::int64_t number) {
    const Shown window = pick(dice, shownWindows(session));
    const QRectF area = window.form->rect();
    const QPointF point(area.left() + dice.uniform() * area.width(),
                        area.top() + dice.uniform() * area.height());
    return {number, Event::Click, window.name, point, dice.chance(0.2), 0, {}};
}

// Jumps from 1 ms to several seconds, spread evenly over their orders of size.
Event timeJump(Dice& dice, std::int64_t number) {
    // A roll of 0 gives 1 ms, 0.5 gives the square root of 5000, about 71 ms, and rolls close to 1
    // give 5000 ms.
    const auto ms =
        static_cast<std::int64_t>(std::lround(std::exp(dice.uniform() * std::log(kLongestJumpMs))));
    return {number, Event::Jump, {}, {}, false, ms, {}};
}

// Every window the game has built, shown or not: a close request or a screen
// reader's question may come to a hidden window too.
std::vector<Shown> builtWindows(StormSession& session) {
    std::vector<Shown> built{{"main", &session.main().window()}};
    const SideWindows& sides = session.game.sideWindows();
    if (sides.info())
        built.push_back({"about", &sides.info()->window()});
    if (sides.help())
        built.push_back({"help", &sides.help()->window()});
    return built;
}

// A close request to a side window, shown or hidden, often doubled as a
// quick pair of clicks on the close box sends it, and now and then one to the
// table, which asks for the end of the game.
Event closeRequest(Dice& dice, StormSession& session, std::int64_t number) {
    // Relies on builtWindows putting the table first. With no side window built, every request
    // goes to the table; otherwise one in twenty does. The rest index from 1: with three windows,
    // a roll of 0.6 gives 1 + 1, the help window.
    const std::vector<Shown> built = builtWindows(session);
    const bool toTable = built.size() < 2 || dice.chance(0.05);
    const Shown& window =
        toTable ? built[0]
                : built[1 + static_cast<std::size_t>(dice.uniform() * static_cast<double>(built.size() - 1))];
    return {number, Event::CloseBox, window.name, {}, dice.chance(0.5), 0, {}};
}

// The window's own accessible or one of its children, by its index, as a
// screen reader walks the tree.
Event screenReaderCall(Dice& dice, StormSession& session, std::int64_t number) {
    const Shown window = pick(dice, builtWindows(session));
    const int children = QAccessible::queryAccessibleInterface(window.form)->childCount();
    // Spreads the roll over the children plus the window itself. With 3 children, 0.1 becomes 0 -
    // 1 = -1, the window, and 0.9 becomes 3 - 1 = 2, the last child.
    const auto index = static_cast<std::int64_t>(dice.uniform() * (children + 1)) - 1;
    return {number, Event::ScreenReader, window.name, {}, false, index, {}};
}

// The limits are cumulative: 35% time jumps, 45% aimed clicks, 15% stray clicks, 3% close requests
// and 2% screen-reader questions.
Event nextEvent(Dice& dice, StormSession& session, std::int64_t number) {
    const double roll = dice.uniform();
    if (roll < 0.35)
        return timeJump(dice, number);
    if (roll < 0.80)
        return aimedClick(dice, session, number);
    if (roll < 0.95)
        return strayClick(dice, session, number);
    if (roll < 0.98)
        return closeRequest(dice, session, number);
    return screenReaderCall(dice, session, number);
}

// Gives null for a name that is not built. send dereferences the result directly, which holds
// because the event was drawn from the same session's windows just before.
Form* windowNamed(StormSession& session, const std::string& name) {
    for (const Shown& built : builtWindows(session)) {
        if (built.name == name)
            return built.form;
    }
    return nullptr;
}

// Asks every question of one accessible; a wrong answer breaks a rule as a
// wrong purse does.
void askScreenReader(Form& window, std::int64_t index, test::ScreenReaderProbe& probe, TableWatch& watch) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QAccessibleInterface* node = index < 0 ? root : root->child(static_cast<int>(index));
    if (!node)
        return;
    // The probe lives for the whole storm and its faults add up, so only a growth in the list
    // belongs to this question. The first new fault is the one reported.
    const std::size_t before = probe.faults().size();
    probe.probeNode(node);
    if (probe.faults().size() > before)
        watch.fail("the screen reader was answered wrongly: " + probe.faults()[before]);
}

void send(const Event& event, StormSession& session, TableWatch& watch, test::ScreenReaderProbe& probe) {
    switch (event.kind) {
    case Event::Jump:
        session.time.advance(event.ms);
        break;
    case Event::Click:
        // Clicks and close requests go through the watch, so that it can book their expected
        // effect; a time jump has nothing to book and drives the clock directly.
        watch.click(*windowNamed(session, event.window), event.point, event.twice);
        break;
    case Event::CloseBox: {
        Form& window = *windowNamed(session, event.window);
        for (int request = 0; request < (event.twice ? 2 : 1); ++request)
            watch.closeRequest(window);
        break;
    }
    case Event::ScreenReader:
        askScreenReader(*windowNamed(session, event.window), event.ms, probe, watch);
        break;
    }
}

// Numbers start at 0, so replaying up to event 41 takes 42 events. The failing event is the last
// in the list, as it is remembered before it is sent.
std::string failureReport(std::uint64_t seed, const Event& event, const std::string& broken,
                          const std::deque<Event>& recent) {
    std::ostringstream out;
    out << "seed " << seed << ", event " << event.number << ": " << broken
        << "\n  replay with WHISKERDASH_STORM_SEED=" << seed
        << " WHISKERDASH_STORM_EVENTS=" << event.number + 1 << " WHISKERDASH_STORM_TRACE=1"
        << " test_storm --gtest_filter='*Replay*'\n  the last events:\n";
    for (const Event& earlier : recent)
        out << "    " << earlier.describe() << "\n";
    return out.str();
}

} // namespace

StormReport runStorm(std::uint64_t seed, std::int64_t count, bool trace) {
    StormReport report;
    Dice dice(seed);
    std::unique_ptr<StormSession> session;
    std::unique_ptr<TableWatch> watch;
    std::deque<Event> recent;
    test::ScreenReaderProbe probe;
    // Adds the finished game's totals to the report. It must run while the session still exists,
    // since revealed reads the main window; before the first game there is no watch and nothing to
    // add.
    auto closeGame = [&] {
        if (!watch)
            return;
        report.settled += watch->racesSettled();
        report.revealed += watch->revealed();
    };
    for (std::int64_t number = 0; number < count; ++number) {
        if (number % kEventsPerGame == 0) {
            closeGame();
            // The watch refers to the session, so it goes first.
            watch.reset();
            // Each game gets its own seed: storm seed 7 gives 7000, 7001 and so on. The start time
            // is a random second of the day.
            session = std::make_unique<StormSession>(seed * 1000 + static_cast<std::uint64_t>(report.games),
                                                     dice.uniform() * 86400.0);
            watch = std::make_unique<TableWatch>(*session);
            ++report.games;
        }
        const Event event = nextEvent(dice, *session, number);
        if (trace)
            std::printf("%s\n", event.describe().c_str());
        recent.push_back(event);
        if (recent.size() > kEventsRemembered)
            recent.pop_front();
        // Counted before sending, so the event that reveals "G" still counts as normal play.
        report.normalPlay += !watch->revealed();
        send(event, *session, *watch, probe);
        watch->check();
        report.events = number + 1;
        if (!watch->failure().empty()) {
            report.failure = failureReport(seed, event, watch->failure(), recent);
            break;
        }
    }
    // Also reached after a failure, so the last game is counted either way.
    closeGame();
    return report;
}

} // namespace wdx::storm
