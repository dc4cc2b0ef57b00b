#pragma once

namespace wdx {

class AccessHost;
class KeyboardFocus;
class ReadingOrder;

// What each accessible child of a window reads: the window it lies in, the
// reading order it belongs to and the keyboard focus it may hold.
struct AccessView {
    AccessHost& host;
    const ReadingOrder& order;
    const KeyboardFocus& focus;
};

} // namespace wdx
