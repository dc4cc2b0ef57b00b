// The yardstick for start-up: the least a Qt Widgets program can do to put a
// window of the game's size on the screen, one widget that paints a colour.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

namespace {

class ColourWidget final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(192, 192, 192)); }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 774;
    const int height = argc > 2 ? std::atoi(argv[2]) : 508;
    ColourWidget window;
    window.setFixedSize(width, height);
    window.show();
    return QApplication::exec();
}
