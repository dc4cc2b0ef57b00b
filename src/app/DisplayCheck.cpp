/*
 * Tests the environment for a display, reads the primary screen's depth once Qt has one, and turns
 * a fatal Qt message into the end of the process.
 */
#include "app/DisplayCheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace wdx {
namespace {

// A variable set to an empty string counts as unset.
bool isSet(const char* name) { return !qEnvironmentVariableIsEmpty(name); }

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(), stderr);
        return;
    }
    std::fprintf(stderr, "whiskerdash: cannot start: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
    // before it.
    std::_Exit(1);
}

} // namespace

bool displayAvailable() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"); }

int screenDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

void installFatalErrorHandler() { qInstallMessageHandler(handleMessage); }

} // namespace wdx
