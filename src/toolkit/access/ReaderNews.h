#pragma once

#include "toolkit/access/NewsPace.h"
#include "toolkit/controls/ControlHost.h"
#include "toolkit/time/Timer.h"

#include <QAccessible>
#include <QString>

#include <cstdint>
#include <limits>
#include <memory>

namespace wdx {

class AccessibleStore;
class Control;
class ControlAccessible;
class NewsAccessible;
struct AccessView;
struct Readable;

// Hears every piece of news the windows give the screen reader, beside the
// desktop's bridge; for tests, as the offscreen platform runs no bridge.
using AccessListener = void (*)(QAccessibleEvent& event);
void setAccessListener(AccessListener listener);

// What a window tells the screen reader: the changes of its controls, where
// its focus is, its announcements, and the notification that confirms a
// press. It tells nothing while no screen reader listens.
class ReaderNews {
public:
    ReaderNews(const AccessView& view, AccessibleStore& accessibles);
    ~ReaderNews();
    ReaderNews(const ReaderNews&) = delete;
    ReaderNews& operator=(const ReaderNews&) = delete;

    // Someone listens: the desktop's bridge or a listener of the toolkit's
    // own is there, and the bus has a client that listens for events (which a
    // test tells for its own listener). Asking costs three reads, so an idle
    // or racing table pays nothing for the news.
    static bool listening();
    // What the bridge said of itself last: up or gone.
    static void bridgeCame(bool up);
    static void tell(QAccessibleEvent& event);

    // The change of a control, and of the row it is read as if it has one.
    void tellChange(const Control& control, const Readable* read, Change change);
    void tellFocus(Control* to);
    void tellFocusState(Control* control);
    // The window is at the front, for a bridge that came up after it did.
    void tellWindowActive();

    // Confirms a press, or says a sentence, as a notification over the row
    // pressed; it stands until dropped.
    void tellNews(const QString& said, const Readable& over);
    void dropNews();
    // Whether news told now would be heard at once, cutting nothing short:
    // a screen reader cuts a notification short when the next one comes.
    bool quiet() const;
    // News that comes of itself, outside a press, waits until the last has
    // been heard, joining any that waits before it; the news that waits is
    // dropped when a press comes first. An announcement that comes while
    // the last is heard waits too, and is told as it stands then.
    void tellWhenQuiet(const QString& said, const Readable& over);
    void dropWaitingNews();
    // The notification that stands, if one does.
    NewsAccessible* news() const { return m_news; }

private:
    void tellAnnouncement(const Readable& item);
    void tellText(const Readable& item);
    void tellShown(const Readable& item);
    void tellEnabled(const Readable& item);
    void tellChosen(const Control& chooser);
    void tellRenamed(ControlAccessible& accessible);
    void showAnnouncement(const Readable& item, bool stood);
    void waitForQuiet();
    bool waiting() const { return m_waitingAnnouncement || !m_waitingNews.isEmpty(); }
    bool looking() const;
    void told(const QString& said);
    void planLook();
    void look();

    const AccessView& m_view;
    AccessibleStore& m_accessibles;
    NewsPace m_pace;
    QString m_waitingNews;
    const Readable* m_waitingNewsOver = nullptr;
    const Readable* m_waitingAnnouncement = nullptr;
    // While news waits, it looks every 50 ms from when it began to wait
    // whether the last has been heard, until it is told and nothing more
    // waits. The timer wakes only for the look that will find the reader
    // quiet, and sleeps while nothing waits; the looks go on without it until
    // that moment, and news that comes before it keeps to their rhythm.
    std::unique_ptr<Timer> m_newsWait;
    std::int64_t m_looksFromMs = 0;
    std::int64_t m_lastLookMs = 0;
    std::int64_t m_nextLookMs = std::numeric_limits<std::int64_t>::min();
    // Owned by Qt's accessibility cache once registered; given back to it
    // when it is dropped or the window goes.
    NewsAccessible* m_news = nullptr;
};

} // namespace wdx
