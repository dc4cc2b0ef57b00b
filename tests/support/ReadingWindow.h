#pragma once

#include "toolkit/window/Form.h"

#include <span>
#include <string_view>

namespace wdx::test {

// The spec of a small window of 200 x 200 pixels with a reading table, for the
// toolkit's tests of keyboard play and the screen reader's view.
inline Form::WindowSpec readingWindow(std::string_view title, std::span<const AccessSpec> reading) {
    return {.title = title,
            .width = 3000,
            .height = 3000,
            .background = kWindowColour,
            .border = Form::Border::FixedSingle,
            .placement = Form::Placement::SystemDefault,
            .reading = reading};
}

} // namespace wdx::test
