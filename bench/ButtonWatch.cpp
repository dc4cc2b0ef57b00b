// Waits until a picture button of a window looks lit, or dim, as the screen
// shows it, so the benchmark knows when a race has ended without guessing its
// length. A lit button shows a gold field behind its lettering; a dim one shows
// the button sunk into a darker field. It reads the window's pixels from the X
// server, which costs the watched program nothing.
//   button_watch WINDOW LEFT TOP WIDTH HEIGHT lit|dim SECONDS
// The box is in device pixels of the window's client area. It prints the
// seconds it waited and ends with status 0, or 1 when the time runs out.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace {

constexpr int kGold[3] = {255, 205, 21};
constexpr int kTolerance = 40;
constexpr double kLitShare = 0.3;

// The share of the box's pixels that are near the gold of a lit field; the
// server gives 32-bit pixels in blue, green, red order at a depth of 24.
double goldShare(xcb_connection_t* x, xcb_window_t window, int left, int top, int width, int height) {
    auto cookie = xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(left),
                                static_cast<int16_t>(top), static_cast<uint16_t>(width),
                                static_cast<uint16_t>(height), ~0U);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(x, cookie, nullptr), &std::free);
    if (!reply)
        return -1;
    const uint8_t* data = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    int gold = 0;
    int pixels = 0;
    for (int i = 0; i + 3 < length; i += 4, ++pixels) {
        const int rgb[3] = {data[i + 2], data[i + 1], data[i]};
        bool near = true;
        for (int c = 0; c < 3; ++c)
            near = near && std::abs(rgb[c] - kGold[c]) <= kTolerance;
        gold += near ? 1 : 0;
    }
    return pixels > 0 ? static_cast<double>(gold) / pixels : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 8 || (std::strcmp(argv[6], "lit") != 0 && std::strcmp(argv[6], "dim") != 0)) {
        std::fputs("usage: button_watch WINDOW LEFT TOP WIDTH HEIGHT lit|dim SECONDS\n", stderr);
        return 2;
    }
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    const bool wantLit = std::strcmp(argv[6], "lit") == 0;
    const double seconds = std::atof(argv[7]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("button_watch: cannot reach the X display\n", stderr);
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (;;) {
        const double share = goldShare(x, window, left, top, width, height);
        if (share < 0) {
            std::fputs("button_watch: cannot read the window's pixels\n", stderr);
            return 2;
        }
        const double waited = std::chrono::duration<double>(Clock::now() - start).count();
        if ((share > kLitShare) == wantLit) {
            std::printf("%.2f\n", waited);
            return 0;
        }
        if (waited > seconds)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}
