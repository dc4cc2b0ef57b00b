#pragma once

namespace wdx {

class MainForm;

// Sets the handlers of the running animation on run2.
void attachAnimation(MainForm& main);

} // namespace wdx
