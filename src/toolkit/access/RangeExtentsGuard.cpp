#include "toolkit/access/RangeExtentsGuard.h"

#include <QAccessible>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

#include <map>

// QtDBus calls its spy hooks in the thread of the application object with
// every method call, before it hands the call on to the object it is for.
// The function is exported without a public header.
void qDBusAddSpyHook(void (*hook)(const QDBusMessage&));

namespace wdx {
namespace {

// Longer than any text of the game, and short enough to count at once.
constexpr int kLongestRange = 4096;

// The texts with a GetRangeExtents that the bridge is yet to handle and that
// it must not count, each as many times as such calls wait for it. The
// bridge handles a call after the hooks have seen it, once QtDBus has come
// back to it through its own thread, and its first look at the text's text
// interface is the check it makes before it handles the call.
std::map<QAccessible::Id, int> waiting;
int newsBeingTold = 0;

bool countless(int start, int end) {
    return start < 0 || end < -1 || (end != -1 && end - start > kLongestRange);
}

void watchCall(const QDBusMessage& call) {
    if (call.member() != QLatin1String("GetRangeExtents") ||
        call.interface() != QLatin1String("org.a11y.atspi.Text") || call.arguments().size() < 2)
        return;
    bool isNumber = false;
    const QAccessible::Id id = call.path().section(QLatin1Char('/'), -1).toUInt(&isNumber);
    if (isNumber && countless(call.arguments().at(0).toInt(), call.arguments().at(1).toInt()))
        ++waiting[id];
}

} // namespace

void guardTheBridgesRangeExtents() {
    static const bool installed = [] {
        qDBusAddSpyHook(watchCall);
        return true;
    }();
    (void)installed;
}

NewsForTheBridge::NewsForTheBridge() { ++newsBeingTold; }
NewsForTheBridge::~NewsForTheBridge() { --newsBeingTold; }

bool withholdTextFromTheBridge(QAccessibleInterface& text) {
    if (waiting.empty() || newsBeingTold > 0)
        return false;
    const auto found = waiting.find(QAccessible::uniqueId(&text));
    if (found == waiting.end())
        return false;
    if (--found->second == 0)
        waiting.erase(found);
    return true;
}

} // namespace wdx
