/*
 * Works out what each click should do to the table and compares that with what the game shows. A
 * click or close request is booked first, from the table as it stands, and only then passed to the
 * form; check later compares the purses, race number and end requests with those books and tests
 * the texts, buttons, marker and timers. Two of the game's timer handlers are wrapped as well,
 * because their rules hold right after a tick and could be missed between events. Every check
 * reports through fail, so the order of the checks decides which broken rule is named.
 */
#include "storm/TableWatch.h"

#include "pictures/PictureStore.h"
#include "support/CloseRequest.h"
#include "support/MarkerTops.h"
#include "table/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace wdx::storm {
namespace {

constexpr int kFinishLine = 9600;

// The pattern turns down "", "-0", "007" and "1.5"; readNumber must accept the text too, so
// callers may dereference its result after a true answer.
bool isWholeNumber(const QString& text) {
    static const QRegularExpression whole(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
    return whole.match(text).hasMatch() && readNumber(text).has_value();
}

bool oneOf(const QString& text, const QStringList& allowed) { return allowed.contains(text); }

std::string quoted(const QString& text) { return '"' + text.toStdString() + '"'; }

std::string format(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
}

} // namespace

// Must run before the first event is sent, because each button's present picture and enabled state
// are taken as its starting look, and the books start from a fresh table.
TableWatch::TableWatch(StormSession& session) : m_session(session) {
    MainWindow& main = session.main();
    auto button = [](Picture& control, const std::string& lit, const std::string& dim) {
        return Button{&control, &storedPicture(lit), &storedPicture(dim), control.picture(),
                      control.enabled()};
    };
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "command" + std::to_string(n);
        // The big buttons' lit picture bears the plain name and the dim one adds "b", as in
        // command1 and command1b; the small ones end in "a" and "b", as in pr3a and pr3b.
        m_bigButtons[static_cast<std::size_t>(n - 1)] =
            button(main.window().get<Picture>(name), name, name + "b");
    }
    for (int player = 1; player <= kPlayers; ++player) {
        for (int amount : kChipAmounts) {
            const std::string stem = "buck" + std::to_string(amount);
            m_smallButtons.push_back(button(main.chip(player, amount), stem + "a", stem + "b"));
        }
        for (int lane = 1; lane <= kLanes; ++lane) {
            const std::string stem = "pr" + std::to_string(lane);
            m_smallButtons.push_back(button(main.pickButton(player, lane), stem + "a", stem + "b"));
        }
    }
    // The game's own handler is moved into the wrapper and still runs first, so the check sees the
    // finished tick. The wrapper holds this, so the watch must stay in place and alive while the
    // session's clock runs.
    main.Timer1.onTick = [this, tick = std::move(main.Timer1.onTick)] {
        tick();
        afterFinishWatch();
    };
    main.run2.onTick = [this, tick = std::move(main.run2.onTick)] {
        // Saved before the handler runs, as afterAnimation needs the old phase to compare with.
        m_phaseBefore = m_session.main().inout.text();
        tick();
        afterAnimation();
    };
}

void TableWatch::fail(const std::string& message) {
    if (m_failure.empty())
        m_failure = message;
}

// Only the main window's buttons move money, the race number and the end of
// the game; what they should do is worked out from the table before the click.
void TableWatch::book(Form& form, QPointF point) {
    MainWindow& main = m_session.main();
    if (&form != &main.window())
        return;
    // A click on bare window or a disabled control is expected to change nothing.
    const Control* control = form.controlAt(point);
    if (!control || !control->enabled())
        return;
    if (control == &main.command1)
        m_raceNumber += 1;
    if (control == &main.Image10)
        ++m_endRequests;
    // Stakes leave the purses here, not when they are placed: a purse of 200 with a stake of 50
    // goes to 150. A stake that does not read as a number takes nothing.
    if (control == &main.command2) {
        for (int player = 1; player <= kPlayers; ++player) {
            if (const auto stake = readNumber(main.bet(player).text()))
                m_purses[static_cast<std::size_t>(player - 1)] -= *stake;
        }
    }
    // Pays stake times odds to each player whose pick matches the winner. The stake was already
    // taken, so 150 with a stake of 50 at odds of 4 becomes 350, a gain of 150 over the 200 held
    // before the race.
    if (control == &main.command3) {
        ++m_settled;
        const QString& winner = main.winner.text();
        for (int player = 1; player <= kPlayers; ++player) {
            // Without the test for an empty winner, an empty pick would match it and the winner
            // would be read as a lane number.
            if (winner.isEmpty() || main.pick(player).text() != winner)
                continue;
            const auto stake = readNumber(main.bet(player).text());
            const auto odds = readNumber(main.odds(static_cast<int>(*readNumber(winner))).text());
            if (stake && odds)
                m_purses[static_cast<std::size_t>(player - 1)] += *stake * *odds;
        }
    }
}

void TableWatch::click(Form& form, QPointF point, bool twice) {
    book(form, point);
    form.clickAt(point);
    if (!twice)
        return;
    // Looked up again, since the first click may have changed what lies at the point. A control
    // with a double-click handler gets no second booking; for others the double-click counts as
    // another click, and book ignores a button that the first one disabled.
    const Control* control = form.controlAt(point);
    if (!control || !control->onDblClick)
        book(form, point);
    form.doubleClickAt(point);
}

void TableWatch::closeRequest(Form& form) {
    // Each request to the table counts by itself, so a doubled one adds two.
    if (&form == &m_session.main().window())
        ++m_endRequests;
    test::requestClose(form);
}

// The starting picture may be neither of the stored ones, so it counts as lit if the button was
// enabled when the watch was built, and as dim otherwise.
bool TableWatch::isLit(const Button& button) const {
    const Picture& picture = *button.control;
    return picture.holds(*button.lit) || (button.initiallyLit && picture.picture() == button.initial);
}

// Has to name every timer the windows own, as the total is held against the clock's count of armed
// timers. Side windows count once they exist, even when hidden.
int TableWatch::enabledTimers() const {
    MainWindow& main = m_session.main();
    int count = 0;
    for (const Timer* timer : {&main.run2, &main.race1, &main.race2, &main.race3, &main.race4, &main.Timer1,
                               &main.wintimer1, &main.blink1, &main.window().timer("racecall")})
        count += timer->enabled();
    const SideWindows& sides = m_session.game.sideWindows();
    if (const AboutWindow* info = sides.info())
        count += info->timer1.enabled() + info->Timer2.enabled();
    if (const HelpWindow* help = sides.help())
        count += help->Timer1.enabled();
    return count;
}

void TableWatch::checkTexts() {
    MainWindow& main = m_session.main();
    // Only these exact texts pass. "X" is allowed as a pick but not as a winner, so it never
    // matches a valid winner in book.
    static const QStringList stakes{"", "0", "1", "5", "10", "50", "100"};
    static const QStringList picks{"", "1", "2", "3", "4", "X"};
    static const QStringList lanes{"", "1", "2", "3", "4"};
    static const QStringList odds{"", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int player = 1; player <= kPlayers; ++player) {
        const std::string who = " of player " + std::to_string(player);
        if (!isWholeNumber(main.cash(player).text()))
            fail("purse" + who + " is not a whole number: " + quoted(main.cash(player).text()));
        if (!oneOf(main.bet(player).text(), stakes))
            fail("stake" + who + " is " + quoted(main.bet(player).text()));
        if (!oneOf(main.pick(player).text(), picks))
            fail("pick" + who + " is " + quoted(main.pick(player).text()));
    }
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (!oneOf(main.odds(lane).text(), odds))
            fail("odds of lane " + std::to_string(lane) + " are " + quoted(main.odds(lane).text()));
    }
    if (!oneOf(main.winner.text(), lanes))
        fail("winner is " + quoted(main.winner.text()));
    if (!oneOf(main.inout.text(), {"in", "out"}))
        fail("animation phase is " + quoted(main.inout.text()));
    // The first test guards the dereference in the second.
    if (!isWholeNumber(main.racenum.text()) || *readNumber(main.racenum.text()) != m_raceNumber)
        fail("race number is " + quoted(main.racenum.text()) + ", expected " + format(m_raceNumber));
}

void TableWatch::checkPurses() {
    MainWindow& main = m_session.main();
    for (int player = 1; player <= kPlayers; ++player) {
        const double expected = m_purses[static_cast<std::size_t>(player - 1)];
        const auto purse = readNumber(main.cash(player).text());
        // Exact comparison works because stakes and odds are whole numbers, which doubles hold
        // exactly far beyond any likely purse.
        if (!purse || *purse != expected)
            fail("purse of player " + std::to_string(player) + " is " + quoted(main.cash(player).text()) +
                 ", the stakes and winnings booked make it " + format(expected));
        // Once "G" is revealed a purse may go below 0, but it must still match the books.
        if (!revealed() && purse && *purse < 0)
            fail("purse of player " + std::to_string(player) + " is below 0 in normal play");
    }
    if (m_session.endRequests != m_endRequests)
        fail("the game asked to end " + std::to_string(m_session.endRequests) + " times, EXIT was clicked " +
             std::to_string(m_endRequests) + " times");
}

// Each button must be enabled exactly when it looks lit, whether or not "G" is revealed. Pictures
// are told apart by address, not by content.
void TableWatch::checkButtons() {
    auto checkOne = [this](const Button& button) {
        const Picture& picture = *button.control;
        const Artwork* shown = picture.picture();
        if (shown != button.lit && shown != button.dim && shown != button.initial)
            fail(picture.name() + " shows neither its lit nor its dim picture");
        if (picture.enabled() != isLit(button))
            fail(picture.name() + (picture.enabled() ? " is enabled but dim" : " is disabled but lit"));
    };
    int lit = 0;
    for (const Button& button : m_bigButtons) {
        checkOne(button);
        lit += isLit(button);
    }
    for (const Button& button : m_smallButtons)
        checkOne(button);
    if (revealed())
        return;
    MainWindow& main = m_session.main();
    bool racing = false;
    for (int lane = 1; lane <= kLanes; ++lane)
        racing = racing || main.race(lane).enabled();
    // In normal play at most one big button is lit, and none only while some lane's race timer
    // runs.
    if (lit > 1 || (lit == 0 && !racing))
        fail(std::to_string(lit) + " big buttons are lit" + (racing ? " during a race" : " outside a race"));
}

void TableWatch::checkMarkerAndTimers() {
    MainWindow& main = m_session.main();
    // A hidden marker may stand anywhere; its row matters only while it shows.
    if (main.win1.visible()) {
        const auto lane = readNumber(main.winner.text());
        if (!lane)
            fail("the marker shows with no winner");
        else if (main.win1.top() != test::kMarkerTops[static_cast<std::size_t>(*lane - 1)])
            fail("the marker is at Top " + std::to_string(main.win1.top()) + ", not on lane " +
                 main.winner.text().toStdString() + "'s row");
    }
    // Finds a timer left armed after being disabled, or one enabled but never armed.
    const int armed = m_session.time.armedTimers();
    if (armed != enabledTimers())
        fail(std::to_string(armed) + " timers are armed but the open windows have " +
             std::to_string(enabledTimers()) + " enabled");
}

// Texts come first, so an unreadable purse is reported as such and not as a wrong amount.
void TableWatch::check() {
    checkTexts();
    checkPurses();
    checkButtons();
    checkMarkerAndTimers();
}

// Runners may pass the line between ticks, but the finish watch must have brought them back to
// 9600 or less by the end of its own tick.
void TableWatch::afterFinishWatch() {
    MainWindow& main = m_session.main();
    for (int lane = 1; lane <= kLanes; ++lane) {
        if (main.rat(lane).left() > kFinishLine)
            fail("runner " + std::to_string(lane) + " stands at " + std::to_string(main.rat(lane).left()) +
                 " after a finish-watch tick");
    }
}

// As checkTexts allows only "in" and "out", a phase that changes at every tick has to alternate
// between the two.
void TableWatch::afterAnimation() {
    const QString& now = m_session.main().inout.text();
    if (now == m_phaseBefore)
        fail("the animation phase stayed " + quoted(now) + " over a tick");
}

} // namespace wdx::storm
