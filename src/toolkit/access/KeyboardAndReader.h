#pragma once

#include "toolkit/access/AccessSpec.h"
#include "toolkit/access/AccessView.h"
#include "toolkit/access/AccessibleStore.h"
#include "toolkit/access/KeyboardFocus.h"
#include "toolkit/access/ReaderNews.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/ControlHost.h"

#include <QAccessible>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

namespace wdx {

class AccessHost;
class ControlAccessible;

// Everything a window offers to players without the mouse or without sight,
// built from its reading table: the reading order, the keyboard focus, and the
// screen reader's view of each control (AccessibleStore) with the news of its
// changes (ReaderNews). The game's handlers know nothing of it.
class KeyboardAndReader {
public:
    KeyboardAndReader(AccessHost& host, std::span<const AccessSpec> table);
    ~KeyboardAndReader();
    KeyboardAndReader(const KeyboardAndReader&) = delete;
    KeyboardAndReader& operator=(const KeyboardAndReader&) = delete;

    // The view of the window whose widget this is, if it has one.
    static KeyboardAndReader* of(const QObject* widget);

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
    // at its end with the row's own confirmation, and a press that changed
    // nothing with why; then come what was announced during it, and the
    // buttons that lit during it, said to be ready.
    void beginPress(const Control& control);
    void endPress();
    // Announces a sentence at the end of the press that runs, or, outside a
    // press, once the last news has been heard.
    void announce(const QString& said);
    // Answers a key of the player's at once, as a refusal does.
    void answer(const QString& said) { tellNews(said); }
    // Whether news told now would be heard at once, cutting nothing short.
    bool newsQuiet() const { return m_news.quiet(); }

    // The window came to the front, or left the screen: the screen reader is
    // told where the focus is, or that the window holds none.
    void windowActivated();
    void windowHidden();
    // The desktop's bridge came up after the window was shown: the screen
    // reader is told which window is at the front and where its focus is.
    void bridgeCameUp();
    // A listener came to the desktop's bus where none was, and finds the
    // window's work for listeners as it was left when the last one went.
    std::function<void()> onListenerCame;

private:
    void tellNews(const QString& said);
    void tellReady(const Readable& item);

    ReadingOrder m_order;
    KeyboardFocus m_focus;
    AccessView m_view;
    AccessibleStore m_accessibles;
    ReaderNews m_news;
    const Readable* m_pressed = nullptr;
    bool m_pressChanged = false;
    QString m_pressNews;
    // The buttons that lit during the press, said after its news.
    QStringList m_pressReady;
};

} // namespace wdx
