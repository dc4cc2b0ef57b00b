#pragma once

#include "toolkit/window/Zoom.h"

#include <QSize>
#include <QTransform>

#include <string>
#include <vector>

namespace wdx::test {

// One way a window's layout reaches the screen: the screen's own ratio and
// the view that the zoom draws the layout through.
struct View {
    std::string name;
    qreal screenRatio;
    QTransform zoom;

    qreal drawingRatio() const { return screenRatio * zoom.m11(); }
};

inline const QSize kLayoutSize(774, 508);

// Every zoom step at every screen ratio a desktop offers, and the table full
// screen on common screens (their sizes in device pixels) at those ratios.
inline std::vector<View> everyView() {
    std::vector<View> views;
    for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        const std::string at = " at screen ratio " + std::to_string(ratio).substr(0, 4);
        for (int step = 0; step <= kLastZoomStep; ++step) {
            const qreal scale = kZoomSteps.at(static_cast<std::size_t>(step)) / 100.0;
            views.push_back({std::to_string(kZoomSteps.at(static_cast<std::size_t>(step))) + " %" + at, ratio,
                             QTransform::fromScale(scale, scale)});
        }
        for (QSize screen : {QSize(1920, 1080), QSize(2560, 1600), QSize(3840, 2160)}) {
            const QSize logical = (QSizeF(screen) / ratio).toSize();
            views.push_back({"full screen on " + std::to_string(screen.width()) + " x " +
                                 std::to_string(screen.height()) + at,
                             ratio, fullScreenView(kLayoutSize, logical, ratio)});
        }
    }
    return views;
}

} // namespace wdx::test
