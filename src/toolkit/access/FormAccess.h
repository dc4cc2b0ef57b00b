#pragma once

#include "toolkit/access/AccessSpec.h"
#include "toolkit/access/AccessView.h"
#include "toolkit/access/KeyboardFocus.h"
#include "toolkit/access/NewsPace.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/ControlHost.h"
#include "toolkit/time/Timer.h"

#include <QAccessible>
#include <QStringList>

#include <memory>
#include <span>
#include <vector>

namespace wdx {

class AccessHost;
class AnnouncementAccessible;
class ControlAccessible;
class NewsAccessible;

// Hears every piece of news the windows give the screen reader, beside the
// desktop's bridge; for tests, as the offscreen platform runs no bridge.
using AccessListener = void (*)(QAccessibleEvent& event);
void setAccessListener(AccessListener listener);

// Everything a window offers to players without the mouse or without sight,
// built from its reading table: the reading order, the keyboard focus, and the
// screen reader's view of each control with the news of its changes. The
// game's handlers know nothing of it.
class FormAccess {
public:
    FormAccess(AccessHost& host, std::span<const AccessSpec> table);
    ~FormAccess();
    FormAccess(const FormAccess&) = delete;
    FormAccess& operator=(const FormAccess&) = delete;

    // The view of the window whose widget this is, if it has one.
    static FormAccess* of(const QObject* widget);

    AccessHost& host() const { return m_view.host; }
    const ReadingOrder& order() const { return m_order; }
    KeyboardFocus& focus() { return m_focus; }
    const KeyboardFocus& focus() const { return m_focus; }

    // The screen reader's view of a row, made the first time it is asked for.
    ControlAccessible& accessibleFor(const Readable& item);
    // The window's children in reading order: its shown controls, then the
    // announcements that stand.
    std::vector<QAccessibleInterface*> children();

    // News of a control's change. It costs nothing while no screen reader
    // listens.
    void controlChanged(Control& control, Change change);

    // A press of a control, by click, key or screen reader, runs between
    // these. A press that changed the window's texts or buttons is confirmed
    // at its end with what was announced during it, or else with the row's
    // own confirmation; a press that changed nothing stays silent.
    void beginPress(const Control& control);
    void endPress();
    // Announces a sentence now, or at the end of the press that runs. News
    // that comes of itself, outside a press, waits until the last news has
    // had time to be heard, and is dropped if a press comes first.
    void announce(const QString& said);
    // Whether news told now would be heard at once, cutting nothing short.
    bool newsQuiet() const;

    // The window came to the front, or left the screen: the screen reader is
    // told where the focus is, or that the window holds none.
    void windowActivated();
    void windowHidden();
    // The desktop's bridge came up after the window was shown: the screen
    // reader is told which window is at the front and where its focus is.
    void bridgeCameUp();

private:
    ControlAccessible* madeFor(const Readable& item) const;
    AnnouncementAccessible& announcementFor(const Readable& item);
    void tellAnnouncement(const Readable& item);
    void tellFocus(Control* to);
    void tellText(const Readable& item);
    void tellShown(const Readable& item);
    void tellEnabled(const Readable& item);
    void tellChosen(const Control& chooser);
    void tellReady(const Readable& item);
    void tellFocusState(Control* control);
    void tellNews(const QString& said);
    void tellWhenQuiet(const QString& said);
    void waitForQuiet();
    void showAnnouncement(const Readable& item, bool stood);
    void dropNews();

    ReadingOrder m_order;
    KeyboardFocus m_focus;
    AccessView m_view;
    // Owned by Qt's accessibility cache once registered; given back to it here
    // when the window goes.
    std::vector<ControlAccessible*> m_accessibles;
    std::vector<AnnouncementAccessible*> m_announcements;
    NewsAccessible* m_news = nullptr;
    const Readable* m_pressed = nullptr;
    bool m_pressChanged = false;
    QString m_pressNews;
    // The buttons that lit during the press, said after its news.
    QStringList m_pressReady;
    NewsPace m_pace;
    // News that waits for the last to be heard, and the timer that looks.
    QString m_waitingNews;
    const Readable* m_waitingAnnouncement = nullptr;
    std::unique_ptr<Timer> m_newsWait;
};

} // namespace wdx
