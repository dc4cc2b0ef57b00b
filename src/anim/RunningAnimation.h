#pragma once

namespace wdx {

class MainWindow;
struct FramePair;

// The kind of rat a lane's portrait shows, or nullptr when the portrait holds no
// stored first frame of a kind that runs in that lane (the placeholder before
// the first line-up draw).
const FramePair* laneKind(const MainWindow& main, int lane);

namespace main {

// The tick of run2: flips the phase in `inout`, then gives every recognised
// runner the first frame of its kind on "in" and the second on "out".
void run2_Timer(MainWindow& main);

} // namespace main

} // namespace wdx
