// Starts a program under a Wayland compositor and tells how long it took until
// the compositor showed its first top-level window: the first repaint of the
// output after that window's first content. It reads weston's timeline through
// weston-debug, so the compositor must run with its debug protocol on. It
// prints "PID MILLISECONDS" and leaves the program running.
//   frame_watch PROGRAM [ARGS...]

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Weston stamps its timeline with its presentation clock, which the headless
// output takes from the raw monotonic clock.
double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The value after "key": in one line of the timeline, or an empty text.
std::string field(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    const auto at = line.find(quoted);
    if (at == std::string::npos)
        return {};
    const auto from = line.find_first_not_of(' ', at + quoted.size());
    const auto to = line.find_last_not_of(' ', line.find_first_of(",}", from) - 1);
    return line.substr(from, to + 1 - from);
}

double stampMs(const std::string& line) {
    long seconds = 0;
    long nanoseconds = 0;
    const auto at = line.find("\"T\":[");
    if (at == std::string::npos ||
        std::sscanf(line.c_str() + at, "\"T\":[%ld, %ld]", &seconds, &nanoseconds) != 2)
        return -1;
    return static_cast<double>(seconds) * 1e3 + static_cast<double>(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: frame_watch PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::fputs("frame_watch: cannot make a pipe\n", stderr);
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
    // weston-debug prints nothing until something happens; give it a moment to
    // subscribe, so the window's first events are not missed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        close(pipeEnds[0]);
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }
    // Whatever comes of the watch, weston-debug is ended before this returns.
    const auto finish = [debug, timeline](int status) {
        kill(debug, SIGTERM);
        std::fclose(timeline);
        waitpid(debug, nullptr, 0);
        return status;
    };
    // The window's first commit of content, then the next repaint that the
    // output begins and finishes: the frame that shows the window.
    std::string surface;
    bool committed = false;
    bool repainting = false;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, timeline)) {
        const std::string line(buffer);
        const std::string event = field(line, "N");
        if (surface.empty() && line.find("\"type\":\"weston_surface\"") != std::string::npos &&
            line.find("top-level window") != std::string::npos)
            surface = field(line, "id");
        else if (!surface.empty() && event == "\"core_commit_damage\"" && field(line, "ws") == surface)
            committed = true;
        else if (committed && event == "\"core_repaint_begin\"")
            repainting = true;
        else if (repainting && event == "\"core_repaint_finished\"") {
            std::printf("%d %.1f\n", static_cast<int>(child), stampMs(line) - start);
            std::fflush(stdout);
            return finish(0);
        }
    }
    std::fputs("frame_watch: the timeline ended before the window was shown\n", stderr);
    kill(child, SIGTERM);
    return finish(1);
}
