#include "toolkit/controls/Control.h"

#include "toolkit/drawing/Twips.h"
#include "toolkit/time/Timer.h"

#include <optional>
#include <utility>

namespace wdx {
namespace {

// The union of two rectangles when it is a rectangle itself: the same, or two
// that share a band (the same top and height, or the same left and width) and
// meet or overlap along it.
std::optional<QRectF> unitedExactly(const QRectF& a, const QRectF& b) {
    if (a == b)
        return a;
    const bool sameRow =
        a.top() == b.top() && a.height() == b.height() && a.left() <= b.right() && b.left() <= a.right();
    const bool sameColumn =
        a.left() == b.left() && a.width() == b.width() && a.top() <= b.bottom() && b.top() <= a.bottom();
    if (sameRow || sameColumn)
        return a | b;
    return std::nullopt;
}

} // namespace

Control::Control(ControlHost& host, std::string name, int depth, int left, int top, int width, int height)
    : m_host(host), m_name(std::move(name)), m_depth(depth), m_left(left), m_top(top), m_width(width),
      m_height(height), m_box(twipsToPixels(left, top, width, height)) {}

// A change of place is news to every watcher; a change of looks only to those
// that watch everything; and to a watcher that says what its news is, only a
// change that leaves such a state.
void Control::tellWatchers(Watch aspect) const {
    for (const Watcher& watcher : m_watchers)
        if ((aspect == Watch::Place || watcher.what == Watch::Everything) &&
            (!watcher.news || watcher.news(*this)))
            watcher.timer->noticeChange();
}

// Two areas whose union is exactly a rectangle, as a runner's box before and
// after a step along its lane, are repainted as that one rectangle: the window
// is told of the same pixels once instead of twice.
void Control::changeAndRepaint(const std::function<void()>& change, Watch aspect) {
    const QRectF was = paintArea();
    change();
    ++m_looksChanges;
    const QRectF before = std::exchange(m_box, twipsToPixels(m_left, m_top, m_width, m_height));
    if (m_visible) {
        const QRectF now = paintArea();
        if (const std::optional<QRectF> united = unitedExactly(was, now)) {
            m_host.invalidate(*united);
        } else {
            m_host.invalidate(was);
            m_host.invalidate(now);
        }
    }
    if (m_box != before)
        m_host.placed(*this);
    tellWatchers(aspect);
}

void Control::setLeft(int left) {
    if (left != m_left)
        changeAndRepaint([&] { m_left = left; }, Watch::Place);
}

void Control::setTop(int top) {
    if (top != m_top)
        changeAndRepaint([&] { m_top = top; }, Watch::Place);
}

void Control::setSize(int width, int height) {
    if (width != m_width || height != m_height)
        changeAndRepaint(
            [&] {
                m_width = width;
                m_height = height;
            },
            Watch::Place);
}

void Control::setVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_host.placed(*this);
    m_host.invalidate(paintArea());
    tellWatchers(Watch::Everything);
    tellHost(Change::Shown);
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    tellWatchers(Watch::Everything);
    tellHost(Change::Enabled);
}

void Control::tellHost(Change change) { m_host.controlChanged(*this, change); }

} // namespace wdx
