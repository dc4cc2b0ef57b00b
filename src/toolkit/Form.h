#pragma once

#include "toolkit/AccessSpec.h"
#include "toolkit/Control.h"
#include "toolkit/ControlSpec.h"
#include "toolkit/Timer.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wdx {

class Artwork;
class FormAccess;
class Scheduler;

// A window built from a layout table. It owns its controls in one stacking order
// and draws them itself, bottom-up, repainting only what changed. A click goes
// to the topmost shown control under the pointer, and its handler runs only
// while that control is enabled. The window's timers live and die with it.
class Form : public QWidget {
public:
    enum class Border { FixedSingle, FixedDialog };
    enum class Placement { CentreOfScreen, SystemDefault };

    struct WindowSpec {
        std::string_view title;
        int width; // client area, twips
        int height;
        Rgb background;
        Border border;
        Placement placement;
        // The controls a player reaches from the keyboard or a screen reader.
        std::span<const AccessSpec> reading = {};
    };

    Form(const WindowSpec& window, std::span<const ControlSpec> controls, std::span<const TimerSpec> timers,
         Scheduler& scheduler, const PictureResolver& pictures);
    ~Form() override;

    template <class T> T& get(std::string_view name) const {
        if (auto* control = dynamic_cast<T*>(find(name)))
            return *control;
        throw std::invalid_argument("the window has no such control: " + std::string(name));
    }
    Timer& timer(std::string_view name) const;

    // The topmost shown control under a point (logical pixels) that takes clicks.
    Control* controlAt(QPointF point) const;
    // The control of that name, or none.
    Control* find(std::string_view name) const;
    void clickAt(QPointF point);
    void doubleClickAt(QPointF point);
    // What a click on the control does: its handler runs only while it is
    // shown and enabled. Keys and screen readers press controls through here too.
    void press(Control* control);

    // Where a box of the client area (logical pixels) lies on the screen.
    QRect screenRect(const QRectF& logicalBox) const;

    // Stops every timer of the window at once, as its close box destroys it.
    void stopTimers();

    // Shows the window, or brings it to the front, shown, if it is already
    // shown or minimised.
    void showWindow();

    // Draws the whole client area into an image, as the screen would show it.
    QImage render(qreal devicePixelRatio = 1.0) const;

    // Called by a control whose looks change.
    void invalidate(const QRectF& area);
    // Called by a control that is shown or hidden, enabled or disabled, or
    // given a new text.
    void controlChanged(Control& control, Change change);

    // Keyboard play and the screen reader's view; none while the window is
    // being taken down.
    FormAccess* access() const { return m_access.get(); }

    // The close box. Closing is never refused.
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updatePointer();
    void paintControls(QPainter& painter, const QRectF& area) const;

    QColor m_background;
    Placement m_placement;
    bool m_placed = false;
    std::vector<std::unique_ptr<Control>> m_controls; // topmost first
    std::vector<std::unique_ptr<Timer>> m_timers;
    Control* m_pressed = nullptr;
    QPointF m_pointer{-1, -1};
    std::unique_ptr<FormAccess> m_access;
};

} // namespace wdx
