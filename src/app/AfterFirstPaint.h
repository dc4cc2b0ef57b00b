#pragma once

#include <functional>

class QWidget;

namespace wdx {

// Runs the work once, as soon as the window's first paint is done, so that
// nothing of it holds that paint up; or after a second if the window paints
// nothing by then, as one started minimised does not.
void afterFirstPaint(QWidget& window, std::function<void()> work);

} // namespace wdx
