#include "app/AccessibilityBus.h"

#include <QByteArray>
#include <QString>

namespace wdx {

// Qt's bridge looks at the desktop's "a screen reader runs" flags once, when
// the accessibility bus first appears, and never again: a screen reader
// started after the game, or one that comes back after a crash, would find
// nothing of it, and its own key echo would go silent over the window. So
// the game joins the bus as soon as the bus is there, as the desktop's other
// toolkits do; with no screen reader listening, the bridge sends nothing. A
// desktop that keeps programs off the bus says so with NO_AT_BRIDGE=1, and
// then Qt's bridge is left to its own rule.
void joinAccessibilityBusWhenItComes() {
    if (qEnvironmentVariable("NO_AT_BRIDGE") == QLatin1String("1"))
        return;
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

} // namespace wdx
