#pragma once

#include <QAccessibleInterface>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wdx::test {

// Asks accessibles every question a screen reader can ask, with offsets from
// before the start to past the end of each text and every kind of boundary,
// points inside and outside each box and indices off both ends of each list,
// and checks that every answer lies inside what it is about. Buttons are
// asked to do only actions they do not have, so the game is left as it was.
//
// A call that does not come back within the time allowed ends the program
// with a message naming the accessible and the call: a screen reader's
// question that hangs the game fails the test instead of stalling it.
class ScreenReaderProbe {
public:
    explicit ScreenReaderProbe(std::chrono::seconds limit = std::chrono::seconds(10));
    ~ScreenReaderProbe();
    ScreenReaderProbe(const ScreenReaderProbe&) = delete;
    ScreenReaderProbe& operator=(const ScreenReaderProbe&) = delete;

    // Every question to the accessible and to everything below it; the wrong
    // answers found, each told in one line, are added to the faults.
    void probeTree(QAccessibleInterface* root);
    // Every question to the accessible alone.
    void probeNode(QAccessibleInterface* node);

    const std::vector<std::string>& faults() const { return m_faults; }
    long long calls() const { return m_calls; }

private:
    // What is being asked, for the watchdog's message.
    struct Asking {
        std::string node;
        const char* call = nullptr;
        int offset = 0;
        int boundary = 0;
    };

    void begin(const char* call, int offset = 0, int boundary = 0);
    void end();
    void fault(const std::string& what);
    void watch();

    void probeBasics(QAccessibleInterface* node);
    void probeChildren(QAccessibleInterface* node);
    void probeAction(QAccessibleInterface* node);
    void probeValue(QAccessibleInterface* node);
    void probeText(QAccessibleInterface* node);
    void probeSegments(QAccessibleTextInterface& text, const QString& whole);
    void probeGeometry(QAccessibleInterface* node, QAccessibleTextInterface& text, const QString& whole);
    void probeTextEdits(QAccessibleTextInterface& text, int count);

    std::chrono::seconds m_limit;
    std::string m_node;
    std::vector<std::string> m_faults;
    long long m_calls = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_inCall = false;
    Asking m_asking;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_watchdog;
};

} // namespace wdx::test
