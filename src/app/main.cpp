#include "app/AppId.h"
#include "app/DisplayCheck.h"
#include "app/DrawAhead.h"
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
    // The icon is drawn at eight sizes, and the pictures of play ahead of their
    // time. Neither may hold up the window's first appearance, so both wait a
    // moment after start-up, well after the window has been mapped.
    constexpr int kAfterStartUpMs = 100;
    QTimer::singleShot(kAfterStartUpMs, [&game] {
        QApplication::setWindowIcon(wdx::appIcon());
        wdx::drawPicturesAhead(game.main().window().devicePixelRatioF());
    });
    return QApplication::exec();
}
