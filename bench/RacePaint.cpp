// Plays races on virtual time into a shown window of the offscreen platform,
// letting the window paint after every virtual millisecond as a display
// would, and prints how many paints and painted pieces the races took. Under
// callgrind it counts instructions during the races alone, from the press of
// "2. Begin Race" to the last runner on the line, with every picture and text
// of play drawn ahead, so a change to the race's painting can be weighed
// exactly where a share of a core is too noisy to tell. "2. Begin Race" is
// pressed OFFSET milliseconds (12 unless told) after a tick of the animation,
// so every race step falls that long after a new frame: within a display
// frame the two share a paint, further apart each has its own.
//   valgrind --tool=callgrind --collect-atstart=no race_paint [RACES [RATIO [OFFSET]]]

#include "../tests/support/VirtualGame.h"
#include "QuietOffscreen.h"
#include "app/DrawAhead.h"
#include "pictures/PictureStore.h"
#include "pictures/StoredNames.h"

#include <QApplication>
#include <QPaintEvent>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using wdx::test::VirtualGame;

class PaintCount : public QObject {
public:
    bool counting = false;
    long paints = 0;
    long pieces = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (counting && event->type() == QEvent::Paint) {
            ++paints;
            pieces += static_cast<QPaintEvent*>(event)->region().rectCount();
        }
        return QObject::eventFilter(watched, event);
    }
};

void play(VirtualGame& session, int ms) {
    for (int i = 0; i < ms; ++i) {
        session.time.advance(1);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const int races = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const double ratio = argc > 2 ? std::atof(argv[2]) : 1.0;
    const int offset = argc > 3 ? std::clamp(std::atoi(argv[3]), 0, 199) : 12;
    useQuietOffscreen(ratio);
    QApplication app(argc, argv);
    VirtualGame session(20261231);
    session.game.start();
    const qreal drawingRatio = session.main().window().devicePixelRatioF();
    wdx::drawPicturesAhead(wdx::PlayPictures::Betting, drawingRatio);
    wdx::drawPicturesAhead(wdx::PlayPictures::Finish, drawingRatio);
    wdx::drawTextsAhead(session.main(), drawingRatio);
    for (const wdx::StoredName& entry : wdx::kStoredNames)
        wdx::storedPicture(entry.name).pixels(drawingRatio);
    PaintCount count;
    session.main().window().installEventFilter(&count);
    play(session, 500);
    long racingMs = 0;
    for (int race = 1; race <= races; ++race) {
        wdx::MainWindow& main = session.main();
        session.click(main.command1);
        session.click(main.pickButton(1, 1 + race % wdx::kLanes));
        session.click(main.chip(1, 5));
        play(session, 300);
        const QString phase = main.inout.text();
        while (main.inout.text() == phase)
            play(session, 1);
        play(session, offset);
        session.click(main.command2);
        count.counting = true;
        CALLGRIND_TOGGLE_COLLECT;
        while (!main.command3.enabled()) {
            play(session, 1);
            ++racingMs;
        }
        CALLGRIND_TOGGLE_COLLECT;
        count.counting = false;
        play(session, 300);
        session.click(main.command3);
        play(session, 300);
    }
    std::printf("%d races, steps %d ms after the frames, %ld virtual ms racing, %ld paints (%.2f a second), "
                "%ld pieces (%.2f a paint)\n",
                races, offset, racingMs, count.paints,
                static_cast<double>(count.paints) * 1000.0 / static_cast<double>(racingMs), count.pieces,
                static_cast<double>(count.pieces) / static_cast<double>(count.paints));
    return 0;
}
