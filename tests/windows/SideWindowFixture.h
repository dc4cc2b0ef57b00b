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

    InfoForm& openInfo() {
        click(main().Label23);
        return *sides().info();
    }
    HelpForm& openHelp() {
        click(main().Label24);
        return *sides().help();
    }

    // A click at the centre of a control of a side window.
    static void clickIn(Form& form, const Control& control) { form.clickAt(control.box().center()); }

    // A quick pair of clicks, as the pointer delivers it: a click, then the double-click.
    static void doubleClickAt(Form& form, QPointF pixels) {
        form.clickAt(pixels);
        form.doubleClickAt(pixels);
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
