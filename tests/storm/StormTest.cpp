// A seeded storm of clicks, double-clicks, close requests (single and doubled,
// to shown and hidden windows), screen-reader questions and time jumps on the
// whole game, with the table's rules checked after every event.
//
// Each seed below runs as its own test and prints its seed and what it did.
// A failure names the seed and the event that broke a rule. To replay it, or
// any other seed, set the seed and the number of events and run the replay
// test; WHISKERDASH_STORM_TRACE=1 also prints every event as it is sent:
//
//   WHISKERDASH_STORM_SEED=7 WHISKERDASH_STORM_EVENTS=4242 WHISKERDASH_STORM_TRACE=1
//   ./test_storm --gtest_filter='*Replay*'

#include "storm/Storm.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <chrono>
#include <cstdio>

namespace wdx::storm {
namespace {

// The build sets how many events each seed sends: fewer under the sanitizers,
// which run several times slower.
constexpr std::int64_t kEventsPerSeed = WHISKERDASH_STORM_EVENTS_PER_SEED;

// Every window the storm opens is shown on the offscreen platform, which says
// at each showing that it cannot raise a window; that line alone is dropped.
QtMessageHandler otherMessages = nullptr;

void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QStringLiteral("does not support raise()")) && otherMessages)
        otherMessages(type, context, message);
}

void runAndReport(std::uint64_t seed, std::int64_t events, bool trace) {
    if (!otherMessages)
        otherMessages = qInstallMessageHandler(dropRaiseWarnings);
    const auto start = std::chrono::steady_clock::now();
    const StormReport report = runStorm(seed, events, trace);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("storm seed %llu: %lld events on %lld games in %.1f s, %lld races settled, \"G\" revealed in "
                "%lld games, %lld events in normal play\n",
                static_cast<unsigned long long>(seed), static_cast<long long>(report.events),
                static_cast<long long>(report.games), seconds, static_cast<long long>(report.settled),
                static_cast<long long>(report.revealed), static_cast<long long>(report.normalPlay));
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.events, events);
}

class StormSeeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(StormSeeds, KeepsEveryRuleOfTheTable) { runAndReport(GetParam(), kEventsPerSeed, false); }

INSTANTIATE_TEST_SUITE_P(Seeds, StormSeeds, ::testing::Values(1, 2, 3, 4, 5));

TEST(Storm, ReplaysOneSeedFromTheEnvironment) {
    if (!qEnvironmentVariableIsSet("WHISKERDASH_STORM_SEED"))
        GTEST_SKIP() << "set WHISKERDASH_STORM_SEED (and WHISKERDASH_STORM_EVENTS) to replay a seed";
    const auto seed = qEnvironmentVariable("WHISKERDASH_STORM_SEED").toULongLong();
    const std::int64_t events = qEnvironmentVariableIsSet("WHISKERDASH_STORM_EVENTS")
                                    ? qEnvironmentVariable("WHISKERDASH_STORM_EVENTS").toLongLong()
                                    : kEventsPerSeed;
    runAndReport(seed, events, qEnvironmentVariableIsSet("WHISKERDASH_STORM_TRACE"));
}

} // namespace
} // namespace wdx::storm
