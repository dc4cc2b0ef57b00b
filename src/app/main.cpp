#include "app/AccessibilityBus.h"
#include "app/AfterFirstPaint.h"
#include "app/AppId.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/DrawAhead.h"
#include "app/Game.h"
#include "app/QuitOnSignal.h"
#include "pictures/Icon.h"
#include "toolkit/drawing/DrawingThreads.h"
#include "toolkit/time/Clock.h"
#include "toolkit/time/QtScheduler.h"
#include "toolkit/time/Random.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char* argv[]) {
    wdx::DrawingThreads::shareOneHeap();
    const wdx::CommandLine commandLine = wdx::readCommandLine(argc, argv);
    if (!commandLine.namesDisplay && !wdx::displayAvailable()) {
        std::fputs("whiskerdash: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                   "the game needs a graphical desktop\n",
                   stderr);
        return 1;
    }
    wdx::installFatalErrorHandler();
    wdx::joinAccessibilityBusWhenItComes();
    QApplication app(argc, argv);
    wdx::refuseLeftOverArguments(app);
    if (const int depth = wdx::screenDepth(); depth < wdx::kLeastScreenDepth) {
        std::fprintf(stderr,
                     "whiskerdash: the display has %d-bit colour; the game needs %d-bit colour or more\n",
                     depth, wdx::kLeastScreenDepth);
        return 1;
    }
    wdx::quitOnTerminationSignals();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(wdx::kAppId));

    // The drawing threads end before the application object, whose fonts they
    // draw with.
    const wdx::DrawingThreads drawingThreads;
    wdx::QtScheduler scheduler;
    wdx::SystemClock clock;
    wdx::Random random(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    wdx::Services services{scheduler, clock, random, [] { QCoreApplication::exit(0); }};
    wdx::Game game(services);
    // The window maps with one small icon, read in a moment. The full set of
    // seven sizes, and the pictures of the betting ahead of their time, must
    // not hold up its first frame, so they wait until the first paint is done.
    QApplication::setWindowIcon(wdx::startUpIcon());
    game.load();
    // The pictures of the first frame are drawn on the drawing threads while
    // the window's thread waits for the desktop. Under Wayland, showing the
    // window waits for the compositor's first answer, so they begin before it;
    // under X11 it returns at once, and drawing beside it would only hold up
    // the window's map, so they begin once the map is asked for. Either way
    // the first paint comes once the desktop answers, and finds them drawn.
    const bool showingWaits = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (showingWaits)
        game.main().window().drawShownPicturesAhead();
    game.show();
    if (!showingWaits)
        game.main().window().drawShownPicturesAhead();
    wdx::afterFirstPaint(game.main().window(), [&game] {
        QApplication::setWindowIcon(wdx::appIcon());
        wdx::drawPicturesAhead(wdx::PlayPictures::Betting, game.main().window().devicePixelRatioF());
        wdx::drawTextsAhead(game.main(), game.main().window().devicePixelRatioF());
    });
    return QApplication::exec();
}
