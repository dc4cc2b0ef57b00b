#pragma once

class QCoreApplication;

namespace wdx {

// What the command line says about where the game is to be shown.
struct CommandLine {
    // Whether Qt's own options name a platform or an X display to show the
    // game on, in place of the environment's.
    bool namesDisplay = false;
};

// Reads the command line before any display is opened, so that --help and
// --version work without one. They print and exit with status 0; an unknown
// option or an argument is refused with status 1. Qt's own options, such as
// -platform, -display and -style, are let through for the application object
// to take.
CommandLine readCommandLine(int argc, char* argv[]);

// Refuses whatever the application object left of the command line: an
// option spelt like one of Qt's that Qt did not take after all. Both calls
// give Qt the program's name and version, which its messages and the window
// class use.
void refuseLeftOverArguments(const QCoreApplication& app);

} // namespace wdx
