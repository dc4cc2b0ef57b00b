#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

// The zoom tests run on the offscreen platform too, but on a screen of
// 2560 x 1600 pixels, where every zoom step fits; the platform reads the
// screen from a file.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir folder;
    const QString config = QDir(folder.path()).filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)) {
        std::fputs("test_zoom: cannot write the offscreen screen's settings\n", stderr);
        return 1;
    }
    file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 2560, "height": 1600,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
