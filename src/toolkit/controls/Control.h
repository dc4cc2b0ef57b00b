#pragma once

#include "toolkit/controls/ControlHost.h"
#include "toolkit/time/Watch.h"

#include <QRectF>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace wdx {

class Control;
class Timer;

// Whether a control's new state is one the watching timer's handler would act
// on; a change to any other state is no news to it.
using WatchNews = bool (*)(const Control& control);

// What every control of a window has: a name, a depth in the stacking order, a
// box in twips, and whether it is shown and enabled. A change of its looks or
// place asks the window to repaint just the area it touches; enabling or
// disabling it changes none of its pixels and asks for no repaint.
class Control {
public:
    Control(ControlHost& host, std::string name, int depth, int left, int top, int width, int height);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    // Where the control lies in the stacking order, the other way to Qt's z:
    // depth 1 is drawn on top of all the others and takes the click first.
    int depth() const { return m_depth; }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool visible() const { return m_visible; }
    bool enabled() const { return m_enabled; }

    void setLeft(int left);
    void setTop(int top);
    void setVisible(bool visible);
    void setEnabled(bool enabled);

    // The control's box in logical pixels, kept from the last change of its
    // place or size, since every repainted piece of the window looks at it.
    const QRectF& box() const { return m_box; }
    // What the control may paint, which for a thick border reaches past the box.
    virtual QRectF paintArea() const { return box(); }
    // Pictures and labels take clicks over their whole box; shapes and lines
    // let them through to whatever lies under them.
    virtual bool takesClicks() const { return false; }
    // Paints the control where it lies in the area being painted (logical
    // pixels); what lies outside that area may be left out.
    virtual void paint(QPainter& painter, const QRectF& area) const = 0;
    // What the control's paint covers with opaque pixels (logical pixels), so
    // that what lies wholly under it need not be painted; none unless a
    // control knows better.
    virtual QRectF opaqueArea(const QPainter& /*painter*/) const { return {}; }
    // Begins drawing the pictures the control's paint will ask of a painter
    // like this one, so that the paint finds them drawn; most show none.
    virtual void drawPicturesAhead(const QPainter& /*painter*/) const {}
    // Whether the paint lays out text, which costs far more than pixels do.
    virtual bool drawsText() const { return false; }
    // Counts the changes of the control's looks and place, not of whether it
    // is shown: two paints of a shown control with the same count look alike.
    std::uint64_t looksChanges() const { return m_looksChanges; }

    // What a watching timer takes as news (Timer::watch).
    using News = WatchNews;

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // A timer that watches this control is told of every change of its state,
    // or, watching its place only, of the changes of its place and size; given
    // news, only of the changes that leave a state it calls news.
    void addWatcher(Timer& timer, Watch what, WatchNews news = nullptr) {
        m_watchers.push_back({&timer, what, news});
    }

protected:
    void setSize(int width, int height);
    // Runs a change of the control's looks or place, repaints where it was and
    // where it is, and tells the window and the watching timers.
    void changeAndRepaint(const std::function<void()>& change, Watch aspect = Watch::Everything);
    void tellWatchers(Watch aspect) const;
    void tellHost(Change change);

private:
    ControlHost& m_host;
    std::string m_name;
    int m_depth;
    int m_left;
    int m_top;
    int m_width;
    int m_height;
    QRectF m_box;
    std::uint64_t m_looksChanges = 0;
    bool m_visible = true;
    bool m_enabled = true;
    struct Watcher {
        Timer* timer;
        Watch what;
        WatchNews news;
    };
    std::vector<Watcher> m_watchers;
};

} // namespace wdx
