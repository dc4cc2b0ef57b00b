#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

// Sets the next QApplication on the offscreen platform at a screen ratio, and
// lets only critical messages through: the offscreen platform warns at every
// window it shows that it cannot raise it, which is no news to a bench.
inline void useQuietOffscreen(double ratio) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ratio));
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}
