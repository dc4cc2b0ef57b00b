#include "toolkit/access/KeyboardAndReader.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/access/AnnouncementAccessible.h"
#include "toolkit/access/BusListeners.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/NewsAccessible.h"
#include "toolkit/controls/Control.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace wdx {
namespace {

// Every window's view, for the screen reader's tree to find from the window's
// widget.
std::vector<KeyboardAndReader*> g_views;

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
        ReaderNews::bridgeCame(active);
        if (!active)
            return;
        busListeners::watch();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                for (KeyboardAndReader* view : g_views)
                    view->bridgeCameUp();
            },
            Qt::QueuedConnection);
    }
};

// One watch for every window, made with the first.
void watchTheBridge() {
    static BridgeWatch watch;
    busListeners::onCame([] {
        for (KeyboardAndReader* view : g_views)
            if (view->onListenerCame)
                view->onListenerCame();
    });
}

} // namespace

KeyboardAndReader::KeyboardAndReader(AccessHost& host, std::span<const AccessSpec> table)
    : m_order(host, table), m_focus(host, m_order), m_view{host, m_order, m_focus}, m_accessibles(m_view),
      m_news(m_view, m_accessibles) {
    g_views.push_back(this);
    watchTheBridge();
    m_focus.onFocusMoved = [this](Control*, Control* to) { m_news.tellFocus(to); };
    // A refusal answers the player's key at once.
    m_focus.onRead = [this](const Readable& item) { tellNews(m_order.readout(item)); };
    m_focus.onRefused = [this](const Readable& item) {
        tellNews(QString::fromUtf8(item.spec->name) + QStringLiteral(" is ") +
                 QString::fromLatin1(kNotAvailable));
    };
}

KeyboardAndReader::~KeyboardAndReader() { g_views.erase(std::find(g_views.begin(), g_views.end(), this)); }

KeyboardAndReader* KeyboardAndReader::of(const QObject* widget) {
    const auto found = std::find_if(g_views.begin(), g_views.end(), [widget](KeyboardAndReader* view) {
        return &view->host().widget() == widget;
    });
    return found == g_views.end() ? nullptr : *found;
}

ControlAccessible& KeyboardAndReader::accessibleFor(const Readable& item) {
    return m_accessibles.accessibleFor(item);
}

std::vector<QAccessibleInterface*> KeyboardAndReader::children() {
    const std::vector<const Readable*> shown = m_order.shown();
    std::vector<QAccessibleInterface*> children;
    for (const Readable* item : shown)
        children.push_back(&accessibleFor(*item));
    for (const Readable* item : shown)
        if (!m_order.announcement(*item).isEmpty())
            children.push_back(&m_accessibles.announcementFor(*item));
    if (NewsAccessible* news = m_news.news())
        children.push_back(news);
    return children;
}

void KeyboardAndReader::controlChanged(Control& control, Change change) {
    if (change != Change::Text)
        m_focus.controlChanged(control);
    const Readable* read = m_order.find(control);
    if (read && m_focus.pressing())
        m_pressChanged = true;
    m_news.tellChange(control, read, change);
    if (read && change == Change::Enabled && ReaderNews::listening())
        tellReady(*read);
}

// A button that lights while the window shows is said to be ready: at the
// end of the press that lit it, or once the last news has been heard.
void KeyboardAndReader::tellReady(const Readable& item) {
    if (!item.spec->readyWhenLit || !item.control->enabled() || !ReadingOrder::showing(*item.control) ||
        !host().widget().isVisible())
        return;
    const QString ready = m_order.name(item) + QStringLiteral(" is ready");
    if (m_focus.pressing())
        m_pressReady.append(ready);
    else
        m_news.tellWhenQuiet(ready, item);
}

void KeyboardAndReader::beginPress(const Control& control) {
    if (!m_focus.pressing()) {
        m_pressed = m_order.find(control);
        m_pressChanged = false;
        m_pressNews.clear();
        m_pressReady.clear();
        m_news.dropWaitingNews();
    }
    m_focus.beginPress();
}

void KeyboardAndReader::endPress() {
    m_focus.endPress();
    if (m_focus.pressing())
        return;
    const Readable* pressed = std::exchange(m_pressed, nullptr);
    QString said = std::exchange(m_pressNews, QString());
    QStringList parts;
    if (pressed) {
        const QString own = m_pressChanged ? m_order.confirmation(*pressed) : m_order.refusal(*pressed);
        if (!own.isEmpty())
            parts.append(own);
    }
    if (!said.isEmpty())
        parts.append(said);
    parts.append(std::exchange(m_pressReady, {}));
    if (!parts.isEmpty())
        tellNews(parts.join(QStringLiteral("; ")));
}

void KeyboardAndReader::announce(const QString& said) {
    if (m_focus.pressing())
        m_pressNews = said;
    else if (!m_order.items().empty())
        m_news.tellWhenQuiet(said, m_order.items().front());
}

void KeyboardAndReader::windowActivated() {
    m_focus.start();
    m_news.tellFocus(m_focus.focused());
}

void KeyboardAndReader::bridgeCameUp() {
    if (!host().widget().isActiveWindow())
        return;
    m_news.tellWindowActive();
    m_news.tellFocus(m_focus.focused());
}

void KeyboardAndReader::windowHidden() {
    m_news.dropNews();
    m_news.tellFocusState(m_focus.focused());
}

void KeyboardAndReader::tellNews(const QString& said) {
    if (!m_order.items().empty())
        m_news.tellNews(said, m_pressed ? *m_pressed : m_order.items().front());
}

} // namespace wdx
