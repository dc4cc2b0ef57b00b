#include "toolkit/access/FormAccess.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/AnnouncementAccessible.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/NewsAccessible.h"
#include "toolkit/controls/Control.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

AccessListener g_listener = nullptr;
// Every window's view, for the screen reader's tree to find from the window's
// widget.
std::vector<FormAccess*> g_views;

// Someone listens to the news: a screen reader over the desktop's bridge, or
// a listener of the toolkit's own. Asking costs two reads, so an idle or
// racing table pays nothing for the news.
bool screenReaderListens() { return QAccessible::isActive() || g_listener; }

void tell(QAccessibleEvent& event) {
    if (g_listener)
        g_listener(event);
    QAccessible::updateAccessibility(&event);
}

// The desktop's bridge tells a screen reader that a window came to the front
// only at the moment it comes; a bridge that comes up later, when the screen
// reader starts after the game or the desktop's bus answers slowly, would
// leave the player in silence. Once it is up, the front window is told again,
// after the bridge has built its link, which it does just after saying so.
class BridgeWatch final : public QAccessible::ActivationObserver {
public:
    BridgeWatch() { QAccessible::installActivationObserver(this); }
    ~BridgeWatch() override { QAccessible::removeActivationObserver(this); }
    BridgeWatch(const BridgeWatch&) = delete;
    BridgeWatch& operator=(const BridgeWatch&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (!active)
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                for (FormAccess* view : g_views)
                    view->bridgeCameUp();
            },
            Qt::QueuedConnection);
    }
};

// One watch for every window, made with the first.
void watchTheBridge() { static BridgeWatch watch; }

} // namespace

void setAccessListener(AccessListener listener) { g_listener = listener; }

FormAccess::FormAccess(AccessHost& host, std::span<const AccessSpec> table)
    : m_order(host, table), m_focus(host, m_order), m_view{host, m_order, m_focus},
      m_accessibles(m_order.items().size(), nullptr), m_announcements(m_order.items().size(), nullptr) {
    g_views.push_back(this);
    watchTheBridge();
    m_focus.onFocusMoved = [this](Control*, Control* to) { tellFocus(to); };
    // A refusal answers the player's key at once.
    m_focus.onRefused = [this](const Readable& item) {
        tellNews(QString::fromUtf8(item.spec->name) + QStringLiteral(" is not available yet"));
    };
}

FormAccess::~FormAccess() {
    g_views.erase(std::find(g_views.begin(), g_views.end(), this));
    if (m_news)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_news));
    for (ControlAccessible* accessible : m_accessibles)
        if (accessible)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(accessible));
    for (AnnouncementAccessible* announcement : m_announcements)
        if (announcement)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement));
}

FormAccess* FormAccess::of(const QObject* widget) {
    const auto found = std::find_if(g_views.begin(), g_views.end(),
                                    [widget](FormAccess* view) { return &view->host().widget() == widget; });
    return found == g_views.end() ? nullptr : *found;
}

ControlAccessible* FormAccess::madeFor(const Readable& item) const {
    return m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
}

ControlAccessible& FormAccess::accessibleFor(const Readable& item) {
    ControlAccessible*& slot = m_accessibles[static_cast<std::size_t>(&item - m_order.items().data())];
    if (!slot) {
        slot = new ControlAccessible(m_view, item);
        slot->toldText = m_order.name(item);
        slot->toldChosen = m_order.chosen(item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

AnnouncementAccessible& FormAccess::announcementFor(const Readable& item) {
    AnnouncementAccessible*& slot = m_announcements[static_cast<std::size_t>(&item - m_order.items().data())];
    if (!slot) {
        slot = new AnnouncementAccessible(m_view, item);
        QAccessible::registerAccessibleInterface(slot);
    }
    return *slot;
}

std::vector<QAccessibleInterface*> FormAccess::children() {
    const std::vector<const Readable*> shown = m_order.shown();
    std::vector<QAccessibleInterface*> children;
    for (const Readable* item : shown)
        children.push_back(&accessibleFor(*item));
    for (const Readable* item : shown)
        if (!m_order.announcement(*item).isEmpty())
            children.push_back(&announcementFor(*item));
    if (m_news)
        children.push_back(m_news);
    return children;
}

void FormAccess::controlChanged(Control& control, Change change) {
    if (change != Change::Text)
        m_focus.controlChanged(control);
    const Readable* read = m_order.find(control);
    if (read && m_focus.pressing())
        m_pressChanged = true;
    if (!screenReaderListens())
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
            tellReady(*read);
            break;
        }
    }
    if (change == Change::Text)
        tellChosen(control);
    if (change == Change::Text)
        for (const Readable* named : m_order.namedAfter(control))
            if (ControlAccessible* accessible = madeFor(*named)) {
                QAccessibleEvent event(accessible, QAccessible::NameChanged);
                tell(event);
            }
}

void FormAccess::beginPress(const Control& control) {
    if (!m_focus.pressing()) {
        m_waitingNews.clear();
        m_pressed = m_order.find(control);
        m_pressChanged = false;
        m_pressNews.clear();
        m_pressReady.clear();
    }
    m_focus.beginPress();
}

void FormAccess::endPress() {
    m_focus.endPress();
    if (m_focus.pressing())
        return;
    const Readable* pressed = std::exchange(m_pressed, nullptr);
    QString said = std::exchange(m_pressNews, QString());
    if (said.isEmpty() && pressed)
        said = m_pressChanged ? m_order.confirmation(*pressed) : m_order.refusal(*pressed);
    QStringList parts = std::exchange(m_pressReady, {});
    if (!said.isEmpty())
        parts.prepend(said);
    if (!parts.isEmpty())
        tellNews(parts.join(QStringLiteral("; ")));
}

void FormAccess::announce(const QString& said) {
    if (m_focus.pressing())
        m_pressNews = said;
    else
        tellWhenQuiet(said);
}

bool FormAccess::newsQuiet() const { return m_pace.quiet(m_view.host.nowMs()); }

// The news that waits joins any that waits before it.
void FormAccess::tellWhenQuiet(const QString& said) {
    if (!screenReaderListens())
        return;
    if (newsQuiet() && m_waitingNews.isEmpty() && !m_waitingAnnouncement) {
        tellNews(said);
        return;
    }
    m_waitingNews = m_waitingNews.isEmpty() ? said : m_waitingNews + QStringLiteral("; ") + said;
    waitForQuiet();
}

// While news waits, a timer looks whether the last has been heard; an
// announcement that waits goes first, and is told only if it still stands.
void FormAccess::waitForQuiet() {
    if (m_newsWait) {
        m_newsWait->setEnabled(true);
        return;
    }
    constexpr int kLookMs = 50;
    m_newsWait = std::make_unique<Timer>(host().scheduler(), "news wait", kLookMs, true);
    m_newsWait->onTick = [this] {
        if (!newsQuiet())
            return;
        if (const Readable* item = std::exchange(m_waitingAnnouncement, nullptr)) {
            if (!m_order.announcement(*item).isEmpty())
                showAnnouncement(*item, false);
        } else if (!m_waitingNews.isEmpty()) {
            tellNews(std::exchange(m_waitingNews, QString()));
        }
        if (!m_waitingAnnouncement && m_waitingNews.isEmpty())
            m_newsWait->setEnabled(false);
    };
}

void FormAccess::windowActivated() {
    m_focus.start();
    tellFocus(m_focus.focused());
}

void FormAccess::bridgeCameUp() {
    QWidget& window = host().widget();
    if (!window.isActiveWindow())
        return;
    if (QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window)) {
        QAccessible::State changed;
        changed.active = true;
        QAccessibleStateChangeEvent activated(frame, changed);
        tell(activated);
    }
    tellFocus(m_focus.focused());
}

void FormAccess::windowHidden() {
    dropNews();
    tellFocusState(m_focus.focused());
}

// The sentence joins the window as a new notification, so that a screen
// reader that keeps what it read of the last one speaks this one afresh.
void FormAccess::tellNews(const QString& said) {
    if (!screenReaderListens() || m_order.items().empty())
        return;
    dropNews();
    m_pace.told(host().nowMs(), said);
    m_news = new NewsAccessible(m_view, m_pressed ? *m_pressed : m_order.items().front(), said);
    QAccessible::registerAccessibleInterface(m_news);
    QAccessibleEvent joined(m_news, QAccessible::ObjectCreated);
    tell(joined);
    QAccessibleEvent shown(m_news, QAccessible::ObjectShow);
    tell(shown);
}

void FormAccess::dropNews() {
    NewsAccessible* news = std::exchange(m_news, nullptr);
    if (!news)
        return;
    QAccessibleEvent hidden(news, QAccessible::ObjectHide);
    tell(hidden);
    QAccessibleEvent left(news, QAccessible::ObjectDestroyed);
    tell(left);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(news));
}

void FormAccess::tellFocusState(Control* control) {
    if (!screenReaderListens() || !control)
        return;
    if (const Readable* item = m_order.find(*control)) {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent event(&accessibleFor(*item), changed);
        tell(event);
    }
}

void FormAccess::tellFocus(Control* to) {
    if (!screenReaderListens() || !to)
        return;
    if (const Readable* item = m_order.find(*to)) {
        QAccessibleEvent event(&accessibleFor(*item), QAccessible::Focus);
        tell(event);
    }
}

// A text no screen reader has read yet needs no news; an announcement is made
// whether or not it has.
void FormAccess::tellText(const Readable& item) {
    if (!item.spec->announce.empty())
        tellAnnouncement(item);
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Text)
        return;
    const QString text = m_order.name(item);
    if (text == accessible->toldText)
        return;
    QAccessibleTextUpdateEvent event(accessible, 0, std::exchange(accessible->toldText, text), text);
    tell(event);
    QAccessibleEvent renamed(accessible, QAccessible::NameChanged);
    tell(renamed);
}

// The announcement comes as a notification that joins the window, which a
// screen reader speaks, and as an alert and the description of the control
// that announces, for bridges that pass those on; when the control's text is
// cleared the notification leaves.
void FormAccess::tellAnnouncement(const Readable& item) {
    ControlAccessible& accessible = accessibleFor(item);
    AnnouncementAccessible& notification = announcementFor(item);
    const QString announcement = m_order.announcement(item);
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
    if (!stood && !newsQuiet()) {
        m_waitingAnnouncement = &item;
        waitForQuiet();
        return;
    }
    showAnnouncement(item, stood);
}

void FormAccess::showAnnouncement(const Readable& item, bool stood) {
    ControlAccessible& accessible = accessibleFor(item);
    AnnouncementAccessible& notification = announcementFor(item);
    m_pace.told(host().nowMs(), m_order.announcement(item));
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
void FormAccess::tellShown(const Readable& item) {
    ControlAccessible& accessible = accessibleFor(item);
    const bool showing = ReadingOrder::showing(*item.control);
    QAccessibleEvent shown(&accessible, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessibleEvent joined(&accessible, showing ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
    tell(showing ? joined : shown);
    tell(showing ? shown : joined);
}

// A button that lights while the window shows is said to be ready: at the
// end of the press that lit it, or at once.
void FormAccess::tellReady(const Readable& item) {
    if (!item.spec->readyWhenLit || !item.control->enabled() || !ReadingOrder::showing(*item.control) ||
        !host().widget().isVisible())
        return;
    const QString ready = m_order.name(item) + QStringLiteral(" is ready");
    if (m_focus.pressing())
        m_pressReady.append(ready);
    else
        tellWhenQuiet(ready);
}

// The choices a text chooses among that it chose or unchose.
void FormAccess::tellChosen(const Control& chooser) {
    for (const Readable* item : m_order.choicesIn(chooser)) {
        ControlAccessible* accessible = madeFor(*item);
        const bool chosen = m_order.chosen(*item);
        if (!accessible || std::exchange(accessible->toldChosen, chosen) == chosen)
            continue;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(accessible, changed);
        tell(event);
    }
}

void FormAccess::tellEnabled(const Readable& item) {
    ControlAccessible* accessible = madeFor(item);
    if (!accessible || item.spec->role != Role::Button)
        return;
    QAccessible::State changed;
    changed.disabled = true;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(accessible, changed);
    tell(event);
}

} // namespace wdx
