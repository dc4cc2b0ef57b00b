#include "race/RaceCommentary.h"
#include "support/GameFixture.h"
#include "support/Keys.h"
#include "table/Track.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/KeyboardAndReader.h"
#include "toolkit/access/NewsPace.h"

#include <QAccessible>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace wdx::test {
namespace {

using Places = RaceCommentary::Places;

struct Moment {
    std::int64_t ms; // for the failure's message
    Places places;
    bool quiet;
    const char* said;
};

// Each line names what the places of its moment show, and none is made while
// the listener still hears the last news, nor once a runner is past the
// winning mark; the order at the line, once all four are past the mark, is
// told once, and may wait.
TEST(RaceCommentary, EachLineTellsThePlacesOfItsMoment) {
    const std::vector<Moment> race{
        {0, {210, 210, 210, 210}, true, ""},
        {1000, {1000, 800, 700, 600}, true, "Lane 1 leads"},
        {1200, {1400, 1500, 900, 800}, true, "Lane 2 takes the lead"},
        {1400, {1700, 1800, 1000, 900}, false, ""},
        {1600, {2050, 2100, 1100, 1000}, true, "Lane 1 closes in on lane 2"},
        {1800, {2500, 2500, 1200, 1100}, true, "Lanes 1 and 2 level"},
        {3200, {4800, 3000, 1300, 1200}, true, "Lane 1 is nearly home"},
        {3400, {7600, 3200, 1400, 1300}, false, ""},
        {3600, {8200, 3400, 1500, 1400}, true, "Lane 1 leads"},
        {3800, {8300, 7000, 6000, 5000}, true, ""},
        {4400, {9000, 8500, 8400, 8290}, false, "At the line: lane 1, lane 4, lane 3, lane 2"},
        {4600, {9600, 9000, 8900, 8800}, true, ""},
        {6000, {210, 210, 210, 210}, true, ""},
        {7000, {600, 900, 900, 500}, true, "Lanes 2 and 3 level"},
    };
    RaceCommentary commentary;
    for (const Moment& moment : race)
        EXPECT_EQ(commentary.step(moment.places, moment.quiet), QString::fromUtf8(moment.said))
            << "at " << moment.ms << " ms";
}

struct Standings {
    Places places;
    std::array<const char*, kLanes> standing;
};

// A runner's standing follows its place while it runs, and the order it passed
// the winning mark in once past it, the higher lane first of those that pass
// it in one step, as the winner is found; runners on the start line stand
// nowhere.
TEST(RaceCommentary, EachRunnersStandingIsItsPlaceInTheRace) {
    const std::vector<Standings> race{
        {{210, 210, 210, 210}, {"", "", "", ""}},
        {{1400, 1500, 900, 800}, {"second", "leading", "third", "fourth"}},
        {{3000, 3000, 3100, 500}, {"second", "third", "leading", "fourth"}},
        {{8000, 8300, 8290, 7000}, {"third", "second past the post", "first past the post", "fourth"}},
        {{9600, 9600, 9600, 9600},
         {"fourth past the post", "second past the post", "first past the post", "third past the post"}},
        {{210, 210, 210, 210}, {"", "", "", ""}},
    };
    RaceCommentary commentary;
    std::int64_t ms = 0;
    for (const Standings& moment : race) {
        ms += 200;
        commentary.step(moment.places, true);
        for (int lane = 1; lane <= kLanes; ++lane)
            EXPECT_EQ(commentary.standing(lane), QString::fromUtf8(moment.standing[lane - 1]))
                << "lane " << lane << " at " << ms << " ms";
    }
}

// What a listener hears of whole races played on virtual time: each piece of
// news that comes of itself, with the moment it came and the places then.
struct Heard {
    std::int64_t ms;
    QString said;
    Places places;
    std::array<QString, kLanes> runners;
};

std::vector<Heard> g_heard;
VirtualGame* g_game = nullptr;

class RaceHeard : public GameFixture {
protected:
    RaceHeard() {
        g_heard.clear();
        g_game = this;
        setAccessListener([](QAccessibleEvent& event) {
            QAccessibleInterface* iface = event.accessibleInterface();
            if (!iface || iface->role() != QAccessible::Notification ||
                event.type() != QAccessible::ObjectShow)
                return;
            Heard heard{g_game->time.now(), iface->text(QAccessible::Name), {}, {}};
            KeyboardAndReader& access = *g_game->main().window().access();
            for (int lane = 1; lane <= kLanes; ++lane) {
                heard.places[lane - 1] = g_game->main().rat(lane).left();
                heard.runners[lane - 1] = access.accessibleFor(*access.order().find(g_game->main().rat(lane)))
                                              .text(QAccessible::Name);
            }
            g_heard.push_back(heard);
        });
        main().window().show();
    }
    ~RaceHeard() override {
        setAccessListener(nullptr);
        g_game = nullptr;
    }
};

// The lanes from the front, as the places show them.
std::vector<int> front(const Places& places) {
    std::vector<int> lanes{1, 2, 3, 4};
    std::stable_sort(lanes.begin(), lanes.end(),
                     [&places](int a, int b) { return places[a - 1] > places[b - 1]; });
    return lanes;
}

// Ten races by keys alone: between "is off" and "3. Next Race", the news never
// comes closer than the last takes to be heard, at least one line of the race
// comes before the winner, every line names the leader the table shows at
// that moment, and every runner's name ends with its standing then.
TEST_F(RaceHeard, TheRaceIsToldAtAPaceAListenerFollowsAndAsTheTableShowsIt) {
    constexpr int kRaces = 10;
    constexpr int kStepMs = 50;
    const QRegularExpression leads(QStringLiteral("^Lane (\\d) (leads|takes the lead|is nearly home|and)"));
    const QRegularExpression closes(QStringLiteral("^Lane (\\d) closes in on lane (\\d)$"));
    int linesBeforeTheWinner = 0;
    int racesToldTwice = 0;
    for (int race = 1; race <= kRaces; ++race) {
        pressKey(main().window(), Qt::Key_1);
        advance(3000);
        g_heard.clear();
        pressKey(main().window(), Qt::Key_2);
        for (int ms = 0; ms < 60'000 && (!main().command3.enabled() || ms < 15'000); ms += kStepMs)
            advance(kStepMs);
        ASSERT_TRUE(main().command3.enabled());
        bool winnerHeard = false;
        const int linesBefore = linesBeforeTheWinner;
        for (std::size_t i = 0; i < g_heard.size(); ++i) {
            const Heard& heard = g_heard[i];
            SCOPED_TRACE("race " + std::to_string(race) + " at " + std::to_string(heard.ms) +
                         " ms: " + heard.said.toStdString());
            if (i > 0) {
                const Heard& last = g_heard[i - 1];
                EXPECT_GE(heard.ms - last.ms, NewsPace::speakingMs(last.said))
                    << "after " << last.said.toStdString();
            }
            const std::vector<int> order = front(heard.places);
            winnerHeard = winnerHeard || heard.said.startsWith(QStringLiteral("Winner"));
            if (const auto match = leads.match(heard.said); match.hasMatch()) {
                EXPECT_FALSE(winnerHeard);
                ++linesBeforeTheWinner;
                EXPECT_EQ(match.captured(1).toInt(), order[0]);
            }
            if (const auto match = closes.match(heard.said); match.hasMatch()) {
                EXPECT_EQ(match.captured(1).toInt(), order[1]);
                EXPECT_EQ(match.captured(2).toInt(), order[0]);
            }
            if (!winnerHeard && heard.places[order[0] - 1] > kStartLine) {
                EXPECT_TRUE(heard.runners[order[0] - 1].endsWith(QStringLiteral(", leading")))
                    << heard.runners[order[0] - 1].toStdString();
            }
        }
        EXPECT_TRUE(winnerHeard);
        racesToldTwice += linesBeforeTheWinner - linesBefore >= 2;
        EXPECT_TRUE(std::any_of(
            g_heard.begin(), g_heard.end(),
            [](const Heard& heard) { return heard.said.startsWith(QStringLiteral("At the line: ")); }))
            << "the order at the line, in race " << race;
        pressKey(main().window(), Qt::Key_3);
        advance(3000);
    }
    EXPECT_GE(linesBeforeTheWinner, kRaces) << "a line of the race before each winner, at the least";
    EXPECT_EQ(racesToldTwice, kRaces) << "two lines before the winner in every race";
}

} // namespace
} // namespace wdx::test
