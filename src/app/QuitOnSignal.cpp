#include "app/QuitOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace wdx {
namespace {

// A signal handler may do almost nothing, so it only writes the signal's number
// into a pipe; the event loop reads it back and quits from there.
int wakeUp[2] = {-1, -1};

extern "C" void onSignal(int signal) {
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &number, 1);
}

} // namespace

bool coreWanted() {
    rlimit core = {};
    return ::getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur != 0;
}

void quitOnTerminationSignals() {
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char number = 0;
        if (::read(wakeUp[0], &number, 1) == 1)
            QCoreApplication::exit(128 + number);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    if (!coreWanted())
        ::sigaction(SIGQUIT, &action, nullptr);
}

} // namespace wdx
