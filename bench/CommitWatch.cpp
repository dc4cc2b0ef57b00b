// Counts the paints of the top-level windows under a Wayland compositor, as the
// commits of new content that weston's timeline shows, which costs the painting
// programs nothing. It reads the timeline through weston-debug, so the
// compositor must run with its debug protocol on. It counts from SIGUSR1,
// given time to subscribe first, until SIGTERM or SIGINT, then prints
// "PAINTS SECONDS".
//   commit_watch

#include "Timeline.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

volatile sig_atomic_t counting = 0;
volatile sig_atomic_t ended = 0;

// Without SA_RESTART, so that a signal ends the wait for the next line.
void onSignal(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

int main() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::fputs("commit_watch: cannot make a pipe\n", stderr);
        return 2;
    }
    const pid_t debug = fork();
    if (debug == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execlp("weston-debug", "weston-debug", "timeline", nullptr);
        std::_Exit(127);
    }
    close(pipeEnds[1]);
    FILE* timeline = fdopen(pipeEnds[0], "r");
    onSignal(SIGUSR1, [](int) { counting = 1; });
    onSignal(SIGTERM, [](int) { ended = 1; });
    onSignal(SIGINT, [](int) { ended = 1; });

    using Clock = std::chrono::steady_clock;
    Clock::time_point start;
    bool started = false;
    long commits = 0;
    std::set<std::string> windows;
    char buffer[4096];
    while (!ended) {
        if (!std::fgets(buffer, sizeof buffer, timeline)) {
            if (ended || std::feof(timeline))
                break;
            std::clearerr(timeline);
            continue;
        }
        if (counting && !started) {
            started = true;
            start = Clock::now();
        }
        const std::string line(buffer);
        if (line.find("\"type\":\"weston_surface\"") != std::string::npos &&
            line.find("top-level window") != std::string::npos)
            windows.insert(timelineField(line, "id"));
        else if (started && timelineField(line, "N") == "\"core_commit_damage\"" &&
                 windows.contains(timelineField(line, "ws")))
            ++commits;
    }
    const double seconds = started ? std::chrono::duration<double>(Clock::now() - start).count() : 0;
    std::printf("%ld %.2f\n", commits, seconds);
    kill(debug, SIGTERM);
    std::fclose(timeline);
    waitpid(debug, nullptr, 0);
    return 0;
}
