// The yardstick: the least a Qt Widgets program can do to put a window of the
// game's size on the screen, one widget that paints a colour. Given a number of
// frames a second, it also moves four runner-sized boxes across it at that
// rate, repainting only where they were and are, as the game does in a race:
// the least a race's repaints can cost. Given a file too, it writes there
// "PAINTS SECONDS" when it is ended by SIGTERM: how often it painted, where
// no watcher outside can count it.
//   bare_window [WIDTH HEIGHT [FRAMES_PER_SECOND [COUNT_FILE]]]

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

long paints = 0;
const char* countFile = nullptr;
std::chrono::steady_clock::time_point started;

// Writes the count and ends at once, from the signal handler: ending the
// program is all that is left to do.
void writeCountAndEnd(int) {
    if (FILE* out = std::fopen(countFile, "w")) {
        std::fprintf(out, "%ld %.2f\n", paints,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        std::fclose(out);
    }
    std::_Exit(0);
}

constexpr QSize kRunnerSize(94, 43);
constexpr int kStepPixels = 3;

class ColourWidget final : public QWidget {
public:
    void startRunning(int framesPerSecond) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        for (std::size_t lane = 0; lane < m_runners.size(); ++lane)
            m_runners[lane] = QRect(QPoint(14, 78 + 48 * static_cast<int>(lane)), kRunnerSize);
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this] { step(); });
        timer->start(1000 / framesPerSecond);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(192, 192, 192));
        for (const QRect& runner : m_runners)
            if (runner.intersects(event->rect()))
                painter.fillRect(runner, QColor(120, 90, 60));
    }

private:
    void step() {
        for (QRect& runner : m_runners) {
            const QRect before = runner;
            runner.translate(kStepPixels, 0);
            if (runner.right() >= width())
                runner.moveLeft(14);
            update(before);
            update(runner);
        }
    }

    std::array<QRect, 4> m_runners;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 774;
    const int height = argc > 2 ? std::atoi(argv[2]) : 508;
    ColourWidget window;
    window.setFixedSize(width, height);
    if (argc > 3 && std::atoi(argv[3]) > 0)
        window.startRunning(std::atoi(argv[3]));
    if (argc > 4) {
        countFile = argv[4];
        started = std::chrono::steady_clock::now();
        std::signal(SIGTERM, writeCountAndEnd);
    }
    window.show();
    return QApplication::exec();
}
