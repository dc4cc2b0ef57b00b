#pragma once

#include "pictures/PictureStore.h"
#include "pictures/WindowPictures.h"
#include "toolkit/controls/ControlFactory.h"
#include "toolkit/controls/ControlHost.h"

#include <memory>
#include <string_view>

namespace wdx::test {

// Controls built from a window's layout rows, outside any window, for a test
// to paint one by one.
class LoneControls final : public ControlHost {
public:
    std::unique_ptr<Control> build(ControlSpec spec) {
        return makeControl(*this, spec, [](std::string_view name) {
            const Artwork* own = findWindowPicture(name);
            return own ? own : findStoredPicture(name);
        });
    }
    std::unique_ptr<Control> build(ControlSpec spec, std::string_view text) {
        spec.text = text;
        return build(spec);
    }

    void invalidate(const QRectF&) override {}
    void controlChanged(Control&, Change) override {}
    void placed(const Control&) override {}
};

} // namespace wdx::test
