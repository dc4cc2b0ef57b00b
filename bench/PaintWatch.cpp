// Counts the paints of a window as the X server receives them, which costs the
// watched program nothing: one paint reaches the server as one run of image
// writes, which the Damage extension reports once when the window goes from
// untouched to touched, and the watcher marks it untouched again at once.
// Writes that come within half a millisecond of the last are the same paint.
//   paint_watch WINDOW
// It watches until it is ended by SIGTERM or SIGINT, then prints
// "PAINTS SECONDS".

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

volatile std::sig_atomic_t ended = 0;

constexpr double kSamePaintMs = 0.5;

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: paint_watch WINDOW\n", stderr);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("paint_watch: cannot reach the X display\n", stderr);
        return 2;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(x, &xcb_damage_id);
    std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
        xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), &std::free);
    if (!extension || !extension->present || !version) {
        std::fputs("paint_watch: the X server has no Damage extension\n", stderr);
        return 2;
    }
    const xcb_damage_damage_t damage = xcb_generate_id(x);
    xcb_damage_create(x, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(x);

    std::signal(SIGTERM, [](int) { ended = 1; });
    std::signal(SIGINT, [](int) { ended = 1; });
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    long paints = 0;
    pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!ended && !xcb_connection_has_error(x)) {
        if (poll(&server, 1, 100) <= 0)
            continue;
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == extension->first_event + XCB_DAMAGE_NOTIFY) {
                const auto now = Clock::now();
                if (paints == 0 ||
                    std::chrono::duration<double, std::milli>(now - last).count() > kSamePaintMs)
                    ++paints;
                last = now;
                xcb_damage_subtract(x, damage, XCB_NONE, XCB_NONE);
            }
            std::free(event);
        }
        xcb_flush(x);
    }
    std::printf("%ld %.2f\n", paints, std::chrono::duration<double>(Clock::now() - start).count());
    xcb_disconnect(x);
    return 0;
}
