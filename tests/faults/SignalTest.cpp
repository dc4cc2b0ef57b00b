#include "app/QuitOnSignal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

namespace wdx {
namespace {

// The signal arrives while the event loop runs, as a kill from outside would.
class QuitOnSignal : public ::testing::TestWithParam<int> {
protected:
    ~QuitOnSignal() override {
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGINT, SIG_DFL);
    }
};

TEST_P(QuitOnSignal, EndsTheEventLoopWithTheShellsStatusForTheSignal) {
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

INSTANTIATE_TEST_SUITE_P(TermAndInt, QuitOnSignal, ::testing::Values(SIGTERM, SIGINT));

} // namespace
} // namespace wdx
