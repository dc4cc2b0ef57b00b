#include "app/QuitOnSignal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace wdx {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Sets the core size limit for the test and puts it and the signals back after.
class CoreLimit {
public:
    explicit CoreLimit(rlim_t limit) {
        ::getrlimit(RLIMIT_CORE, &m_saved);
        const rlimit wanted{std::min(limit, m_saved.rlim_max), m_saved.rlim_max};
        ::setrlimit(RLIMIT_CORE, &wanted);
    }
    ~CoreLimit() {
        ::setrlimit(RLIMIT_CORE, &m_saved);
        for (const int signal : kEndingSignals)
            std::signal(signal, SIG_DFL);
    }
    CoreLimit(const CoreLimit&) = delete;
    CoreLimit& operator=(const CoreLimit&) = delete;

private:
    rlimit m_saved{};
};

bool takenByTheGame(int signal) {
    struct sigaction current = {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
}

// The signal arrives while the event loop runs, as a kill from outside would.
// With no core allowed, as a desktop's session runs, QUIT ends the game as
// TERM does.
class QuitOnSignal : public ::testing::TestWithParam<int> {};

TEST_P(QuitOnSignal, EndsTheEventLoopWithTheShellsStatusForTheSignal) {
    const CoreLimit noCore(0);
    const int signal = GetParam();
    quitOnTerminationSignals();
    QTimer send;
    send.setSingleShot(true);
    QObject::connect(&send, &QTimer::timeout, [signal] { std::raise(signal); });
    send.start(0);
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(2000);
    EXPECT_EQ(QCoreApplication::exec(), 128 + signal);
}

INSTANTIATE_TEST_SUITE_P(TermIntHupAndQuit, QuitOnSignal, ::testing::ValuesIn(kEndingSignals));

// A user who allows cores gets one from QUIT, taken where the signal finds the
// game; the other signals still end it in order.
TEST(QuitOnSignalWithCores, LeavesQuitItsCoreAndTakesTheOthers) {
    const CoreLimit cores(RLIM_INFINITY);
    if (!coreWanted())
        GTEST_SKIP() << "the hard core size limit is 0 here";
    quitOnTerminationSignals();
    EXPECT_FALSE(takenByTheGame(SIGQUIT));
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_TRUE(takenByTheGame(signal)) << signal;
}

} // namespace
} // namespace wdx
