#include "app/AppId.h"
#include "app/DisplayCheck.h"
#include "app/Game.h"
#include "app/QuitOnSignal.h"
#include "pictures/Icon.h"
#include "toolkit/Clock.h"
#include "toolkit/QtScheduler.h"
#include "toolkit/Random.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (!wdx::displayAvailable()) {
        std::fputs("whiskerdash: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "the game needs a graphical desktop\n",
                   stderr);
        return 1;
    }
    wdx::installFatalErrorHandler();
    QApplication app(argc, argv);
    wdx::quitOnTerminationSignals();
    QApplication::setApplicationName(QStringLiteral("whiskerdash"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(wdx::kAppId));

    wdx::QtScheduler scheduler;
    wdx::SystemClock clock;
    wdx::Random random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    wdx::Services services{scheduler, clock, random, [] { QCoreApplication::exit(0); }};
    wdx::Game game(services);
    game.start();
    // The icon is drawn at eight sizes; the window need not wait for it to appear.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(wdx::appIcon()); });
    return QApplication::exec();
}
