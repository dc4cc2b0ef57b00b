#include <QApplication>

#include <gtest/gtest.h>

// Every test runs on the offscreen platform, so no display is needed and
// nothing is ever shown on a screen.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
