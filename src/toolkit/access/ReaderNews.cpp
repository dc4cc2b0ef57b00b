#include "toolkit/access/ReaderNews.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/AccessView.h"
#include "toolkit/access/AccessibleStore.h"
#include "toolkit/access/AnnouncementAccessible.h"
#include "toolkit/access/BusListeners.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/NewsAccessible.h"
#include "toolkit/access/RangeExtentsGuard.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Control.h"

#include <QWidget>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

AccessListener g_listener = nullptr;
// Whether Qt's bridge to the desktop's accessibility bus is up, as the bridge
// tells when it comes and goes. Qt is not asked: its first answer builds the
// bridge, which joins the desktop's bus and waits for its replies, and asked
// from the window's show event that wait held the window off the screen. Qt
// builds the bridge itself once it has asked for the window to be mapped, and
// the bridge comes up later, from the event loop, never at that first answer.
bool g_bridgeUp = false;

constexpr std::int64_t kLookMs = 50;

} // namespace

void setAccessListener(AccessListener listener) { g_listener = listener; }

void ReaderNews::bridgeCame(bool up) { g_bridgeUp = up; }

bool ReaderNews::listening() { return (g_bridgeUp || g_listener) && busListeners::anyone(); }

void ReaderNews::tell(QAccessibleEvent& event) {
    if (g_listener)
        g_listener(event);
    const NewsForTheBridge news;
    QAccessible::updateAccessibility(&event);
}

ReaderNews::ReaderNews(const AccessView& view, AccessibleStore& accessibles)
    : m_view(view), m_accessibles(accessibles) {}

ReaderNews::~ReaderNews() {
    if (m_news)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_news));
}

void ReaderNews::tellChange(const Control& control, const Readable* read, Change change) {
    if (!listening())
        return;
    // A runner coming onto the track tells nothing the news did not.
    if (read && change != Change::Shown)
        dropNews();
    if (read) {
        switch (change) {
        case Change::Text:
            tellText(*read);
            break;
        case Change::Shown:
            tellShown(*read);
            break;
        case Change::Enabled:
            tellEnabled(*read);
            break;
        }
    }
    if (change != Change::Text)
        return;
    tellChosen(control);
    for (const Readable* named : m_view.order.namedAfter(control))
        if (ControlAccessible* accessible = m_accessibles.madeFor(*named))
            tellRenamed(*accessible);
}

// A client that read the name drops it at this news and reads it afresh, so
// one that has not read it since needs no news of the next change.
void ReaderNews::tellRenamed(ControlAccessible& accessible) {
    if (!std::exchange(accessible.nameRead, false))
        return;
    QAccessibleEvent renamed(&accessible, QAccessible::NameChanged);
    tell(renamed);
}

void ReaderNews::tellWindowActive() {
    if (QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&m_view.host.widget())) {
        QAccessible::State changed;
        changed.active = true;
        QAccessibleStateChangeEvent activated(frame, changed);
        tell(activated);
    }
}

// The sentence joins the window as a new notification, so that a screen
// reader that keeps what it read of the last one speaks this one afresh.
void ReaderNews::tellNews(const QString& said, const Readable& over) {
    if (!listening())
        return;
    dropNews();
    told(said);
    m_news = new NewsAccessible(m_view, over, said);
    QAccessible::registerAccessibleInterface(m_news);
    QAccessibleEvent joined(m_news, QAccessible::ObjectCreated);
    tell(joined);
    QAccessibleEvent shown(m_news, QAccessible::ObjectShow);
    tell(shown);
}

bool ReaderNews::quiet() const { return m_pace.quiet(m_view.host.nowMs()); }

void ReaderNews::tellWhenQuiet(const QString& said, const Readable& over) {
    if (!listening())
        return;
    if (quiet() && m_waitingNews.isEmpty() && !m_waitingAnnouncement) {
        tellNews(said, over);
        return;
    }
    m_waitingNews = m_waitingNews.isEmpty() ? said : m_waitingNews + QStringLiteral("; ") + said;
    m_waitingNewsOver = &over;
    waitForQuiet();
}

void ReaderNews::waitForQuiet() {
    if (!looking()) {
        m_looksFromMs = m_view.host.nowMs();
        m_lastLookMs = m_looksFromMs;
    }
    planLook();
}

bool ReaderNews::looking() const {
    return (m_newsWait && m_newsWait->enabled()) || m_view.host.nowMs() < m_nextLookMs;
}

void ReaderNews::dropWaitingNews() {
    m_waitingNews.clear();
    if (looking())
        planLook();
}

// A screen reader that takes longer puts off the look that finds it quiet.
void ReaderNews::told(const QString& said) {
    m_pace.told(m_view.host.nowMs(), said);
    if (looking())
        planLook();
}

// The first look after the last that finds the reader quiet; the timer is
// set to it while something waits.
void ReaderNews::planLook() {
    const std::int64_t from = std::max(m_pace.busyUntilMs(), m_lastLookMs + 1);
    const std::int64_t next = m_looksFromMs + (from - m_looksFromMs + kLookMs - 1) / kLookMs * kLookMs;
    const bool planned = m_newsWait && m_newsWait->enabled() && next == m_nextLookMs;
    m_nextLookMs = next;
    if (!waiting()) {
        if (m_newsWait)
            m_newsWait->setEnabled(false);
        return;
    }
    if (planned)
        return;
    const int inMs = static_cast<int>(std::max<std::int64_t>(1, next - m_view.host.nowMs()));
    if (m_newsWait) {
        m_newsWait->restart(inMs);
        return;
    }
    m_newsWait = std::make_unique<Timer>(m_view.host.scheduler(), "news wait", inMs, true);
    m_newsWait->onTick = [this] { look(); };
}

// An announcement that waits goes first, and is told only if it still stands.
void ReaderNews::look() {
    m_lastLookMs = m_view.host.nowMs();
    if (quiet()) {
        if (const Readable* item = std::exchange(m_waitingAnnouncement, nullptr)) {
            if (!m_view.order.announcement(*item).isEmpty())
                showAnnouncement(*item, false);
        } else if (!m_waitingNews.isEmpty()) {
            tellNews(std::exchange(m_waitingNews, QString()), *m_waitingNewsOver);
        }
    }
    if (waiting()) {
        planLook();
        return;
    }
    m_newsWait->setEnabled(false);
    m_nextLookMs = m_lastLookMs;
}

// A notification that leaves is gone for good, so the window is told it left
// and no more: a hidden state of a child that no longer is would be one more
// message to every listener, which none of them reads.
void ReaderNews::dropNews() {
    NewsAccessible* news = std::exchange(m_news, nullptr);
    if (!news)
        return;
    QAccessibleEvent left(news, QAccessible::ObjectDestroyed);
    tell(left);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news));
}

void ReaderNews::tellFocusState(Control* control) {
    if (!listening() || !control)
        return;
    if (const Readable* item = m_view.order.find(*control)) {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent event(&m_accessibles.accessibleFor(*item), changed);
        tell(event);
    }
}

void ReaderNews::tellFocus(Control* to) {
    if (!listening() || !to)
        return;
    if (const Readable* item = m_view.order.find(*to)) {
        ControlAccessible& accessible = m_accessibles.accessibleFor(*item);
        accessible.dimFocusToldMs = to->enabled() ? std::nullopt : std::optional(m_view.host.nowMs());
        accessible.arrivalReadMs.reset();
        QAccessibleEvent event(&accessible, QAccessible::Focus);
        tell(event);
    }
}

// A text no screen reader has read yet needs no news; an announcement is made
// whether or not it has.
void ReaderNews::tellText(const Readable& item) {
    if (!item.spec->announce.empty())
        tellAnnouncement(item);
    ControlAccessible* accessible = m_accessibles.madeFor(item);
    if (!accessible || item.spec->role == Role::Button)
        return;
    const QString text = m_view.order.heldText(item);
    if (text == accessible->toldText)
        return;
    const QString was = std::exchange(accessible->toldText, text);
    // A picture that shows other words is renamed; it has no text to update.
    if (item.spec->role == Role::Text && accessible->textRead) {
        QAccessibleTextUpdateEvent event(accessible, 0, was, text);
        tell(event);
    }
    tellRenamed(*accessible);
}

// The announcement comes as a notification that joins the window, which a
// screen reader speaks, and as an alert and the description of the control
// that announces, for bridges that pass those on; when the control's text is
// cleared the notification leaves.
void ReaderNews::tellAnnouncement(const Readable& item) {
    ControlAccessible& accessible = m_accessibles.accessibleFor(item);
    AnnouncementAccessible& notification = m_accessibles.announcementFor(item);
    const QString announcement = m_view.order.announcement(item);
    const bool stood = !std::exchange(accessible.toldAnnouncement, announcement).isEmpty();
    if (announcement.isEmpty()) {
        if (!stood)
            return;
        QAccessibleEvent hidden(&notification, QAccessible::ObjectHide);
        tell(hidden);
        QAccessibleEvent left(&notification, QAccessible::ObjectDestroyed);
        tell(left);
        return;
    }
    // One that waits is told as it stands when its turn comes.
    if (m_waitingAnnouncement == &item)
        return;
    if (!stood && !quiet()) {
        m_waitingAnnouncement = &item;
        waitForQuiet();
        return;
    }
    showAnnouncement(item, stood);
}

void ReaderNews::showAnnouncement(const Readable& item, bool stood) {
    ControlAccessible& accessible = m_accessibles.accessibleFor(item);
    AnnouncementAccessible& notification = m_accessibles.announcementFor(item);
    told(m_view.order.announcement(item));
    if (stood) {
        QAccessibleEvent renamed(&notification, QAccessible::NameChanged);
        tell(renamed);
    } else {
        QAccessibleEvent joined(&notification, QAccessible::ObjectCreated);
        tell(joined);
    }
    QAccessibleEvent shown(&notification, QAccessible::ObjectShow);
    tell(shown);
    QAccessibleEvent described(&accessible, QAccessible::DescriptionChanged);
    tell(described);
    QAccessibleEvent alert(&accessible, QAccessible::Alert);
    tell(alert);
}

// Only shown controls are children of the window, so a control that comes or
// goes is told as a child that joins or leaves it. The child itself lives on
// for the next time the control shows.
void ReaderNews::tellShown(const Readable& item) {
    ControlAccessible& accessible = m_accessibles.accessibleFor(item);
    const bool showing = ReadingOrder::showing(*item.control);
    QAccessibleEvent shown(&accessible, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessibleEvent joined(&accessible, showing ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    tell(showing ? joined : shown);
    tell(showing ? shown : joined);
}

// The choices a text chooses among that it chose or unchose.
void ReaderNews::tellChosen(const Control& chooser) {
    for (const Readable* item : m_view.order.choicesIn(chooser)) {
        ControlAccessible* accessible = m_accessibles.madeFor(*item);
        const bool chosen = m_view.order.chosen(*item);
        if (!accessible || std::exchange(accessible->toldChosen, chosen) == chosen)
            continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(accessible, changed);
        tell(event);
    }
}

void ReaderNews::tellEnabled(const Readable& item) {
    ControlAccessible* accessible = m_accessibles.madeFor(item);
    if (!accessible || item.spec->role != Role::Button || !accessible->statesRead)
        return;
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(accessible, changed);
    tell(event);
}

} // namespace wdx
