#pragma once

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/AccessSpec.h"
#include "toolkit/controls/Control.h"
#include "toolkit/controls/ControlHost.h"
#include "toolkit/controls/ControlSpec.h"
#include "toolkit/drawing/RatioClaim.h"
#include "toolkit/time/Timer.h"
#include "toolkit/window/FormPainter.h"
#include "toolkit/window/FormZoom.h"
#include "toolkit/window/LostWindowWatch.h"
#include "toolkit/window/RepaintHold.h"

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
class KeyboardAndReader;
class Scheduler;

// A window built from a layout table. It owns its controls in one stacking order
// and has them drawn bottom-up, repainting only what changed (FormPainter). A click goes
// to the topmost shown control under the pointer, and its handler runs only
// while that control is enabled. The window's timers live and die with it. It
// hosts its controls, and its keyboard play and screen reader's view.
class Form : public QWidget, public ControlHost, public AccessHost {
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
    Control* find(std::string_view name) const override;
    void clickAt(QPointF point);
    void doubleClickAt(QPointF point);
    // What a click on the control does: its handler runs only while it is
    // shown and enabled. Keys and screen readers press controls through here too.
    void press(Control* control) override;

    // Where a box of the client area (logical pixels) lies on the screen.
    QRect screenRect(const QRectF& logicalBox) const override;
    QWidget& widget() override { return *this; }
    // A window with a dialog's border is a dialog to a screen reader too.
    bool isDialog() const override { return m_border == Border::FixedDialog; }
    Scheduler& scheduler() override { return m_scheduler; }
    std::int64_t nowMs() const override;

    // Stops every timer of the window at once, as its close box destroys it.
    void stopTimers();

    // Shows the window, or brings it to the front, shown, if it is already
    // shown or minimised.
    void showWindow();

    // Begins drawing every picture the window's next paint shows, at the
    // window's ratio, on the drawing threads (toolkit/drawing/DrawingThreads.h),
    // so that the paint takes them drawn instead of drawing each in turn.
    void drawShownPicturesAhead() const;

    // Draws the whole client area into an image, as the screen would show it
    // at the window's zoom.
    QImage render(qreal devicePixelRatio = 1.0) const;

    // The zoom and full screen, with the steps a window takes.
    FormZoom& zoom() { return m_zoom; }
    void takeZoomKeys() { m_zoom.takeKeys(); }
    int zoomStep() const { return m_zoom.step(); }
    void setZoomStep(int step) { m_zoom.setStep(step); }
    bool fullScreenTable() const { return m_zoom.fullScreen(); }
    void setFullScreenTable(bool fullScreen) { m_zoom.setFullScreen(fullScreen); }

    // The ratio the window's pictures are drawn at: its screen's times its zoom.
    qreal pictureRatio() const { return devicePixelRatioF() * m_zoom.view().m11(); }
    // Where a box of the layout (logical pixels) lies in the client area.
    QRectF toWidget(const QRectF& logical) const { return m_zoom.view().mapRect(logical); }

    // Called by a control whose looks change, and by the focus ring. A shown
    // window repaints the area at once, or with the tick of one of its timers
    // that comes within a display frame (toolkit/window/RepaintHold.h).
    void invalidate(const QRectF& area) override;
    // Asks at once for the repaint of every change still held for a tick, as
    // whoever compares the painted window with render() must first.
    void flushRepaints() { m_repaints.flush(); }
    // Called by a control that is shown or hidden, enabled or disabled, or
    // given a new text.
    void controlChanged(Control& control, Change change) override;
    void placed(const Control& control) override;

    // Keyboard play and the screen reader's view; none while the window is
    // being taken down.
    KeyboardAndReader* access() const { return m_access.get(); }

    // The close box. Closing is never refused.
    std::function<void()> onClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct ZoomState {
        int step;
        bool fullScreen;
        bool operator==(const ZoomState&) const = default;
    };
    ZoomState zoomState() const { return {m_zoom.step(), m_zoom.fullScreen()}; }
    void tellZoom(ZoomState before);
    void updatePointer();
    void windowLost();
    // The control under a point of the client area, none outside the table.
    Control* controlUnder(QPointF widgetPoint) const;
    QPointF toLogical(QPointF widgetPoint) const { return m_zoom.view().inverted().map(widgetPoint); }

    QSize m_layoutSize;
    Placement m_placement;
    Border m_border;
    bool m_placed = false;
    std::vector<std::unique_ptr<Control>> m_controls; // topmost first
    RepaintHold m_repaints;
    Scheduler& m_scheduler;
    std::vector<std::unique_ptr<Timer>> m_timers;
    Control* m_pressed = nullptr;
    QPointF m_pointer{-1, -1};
    std::unique_ptr<KeyboardAndReader> m_access;
    FormZoom m_zoom;
    FormPainter m_painter;
    RatioClaim m_ratioClaim;
    LostWindowWatch m_lostWatch{*this, [this] { windowLost(); }};
};

} // namespace wdx
