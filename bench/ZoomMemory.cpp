// Steps the game's window through every zoom, then full screen, and back to
// 100 %, drawing the window and every stored picture at each, and prints the
// memory (PSS) at each stop: the pictures of a zoom left behind must be freed.
// It runs on Qt's offscreen platform with a screen of 3840 x 2160, where every
// step fits.

#include "app/DrawAhead.h"
#include "app/Game.h"
#include "table/TableLoad.h"
#include "toolkit/time/Random.h"
#include "toolkit/time/VirtualTime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace {

// Drawing a picture leaves its scratch image with the allocator, which keeps
// the pages for later; they are handed back before each reading, so that the
// figures tell what the game holds.
double pssMegabytes() {
    malloc_trim(0);
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string field;
    long kilobytes = 0;
    while (rollup >> field)
        if (field == "Pss:" && rollup >> kilobytes)
            break;
    return static_cast<double>(kilobytes) / 1024;
}

bool useLargeScreen(const QTemporaryDir& folder) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [{"name": "uhd", "x": 0, "y": 0, "width": 3840, "height": 2160, "dpr": 1}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
    return true;
}

// Draws the window as the screen would, and every picture the table may show,
// at the window's ratio.
void drawAll(wdx::Form& window) {
    window.repaint();
    QApplication::processEvents();
    wdx::drawPicturesAhead(wdx::PlayPictures::Betting, window.pictureRatio());
    wdx::drawPicturesAhead(wdx::PlayPictures::Finish, window.pictureRatio());
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir folder;
    if (!useLargeScreen(folder)) {
        std::fputs("zoom_memory: cannot write the offscreen screen's settings\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    wdx::VirtualTime time;
    wdx::Random random(1);
    wdx::Services services{time, time, random, [] {}};
    wdx::Game game(services);
    wdx::main::Form_Load(game.main());
    wdx::Form& window = game.main().window();
    window.show();
    drawAll(window);
    const double start = pssMegabytes();
    std::printf("memory at 100 %% (PSS): %.1f MB\n", start);
    for (int step = 1; step <= wdx::kLastZoomStep; ++step) {
        window.setZoomStep(step);
        drawAll(window);
        std::printf("memory at %d %% (PSS): %.1f MB\n", wdx::kZoomSteps.at(static_cast<std::size_t>(step)),
                    pssMegabytes());
    }
    window.setFullScreenTable(true);
    QApplication::processEvents();
    drawAll(window);
    std::printf("memory in full screen, %d x %d (PSS): %.1f MB\n", window.width(), window.height(),
                pssMegabytes());
    window.setFullScreenTable(false);
    window.setZoomStep(0);
    QApplication::processEvents();
    drawAll(window);
    const double back = pssMegabytes();
    std::printf("memory back at 100 %% (PSS): %.1f MB: %+.1f MB over the first time  [target: about 0]\n",
                back, back - start);
    return 0;
}
