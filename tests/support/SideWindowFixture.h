#pragma once

#include "support/GameFixture.h"
#include "windows/SideWindows.h"

#include <QApplication>
#include <QWidget>

namespace wdx::test {

// The game with its side windows opened through the main window's captions.
class SideWindowFixture : public GameFixture {
protected:
    SideWindows& sides() { return game.sideWindows(); }

    AboutWindow& openInfo() {
        click(main().Label23);
        return *sides().info();
    }
    HelpWindow& openHelp() {
        click(main().Label24);
        return *sides().help();
    }

    // Every window of the program with this title, shown or not.
    static int windowsTitled(const QString& title) {
        int count = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets())
            count += widget->windowTitle() == title ? 1 : 0;
        return count;
    }
};

} // namespace wdx::test
