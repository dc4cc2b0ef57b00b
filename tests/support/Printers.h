/*
 * Gives GoogleTest printers for Qt values; it finds them by argument-dependent lookup, so they
 * must stand in Qt's own namespace, which the QT_ macros open when Qt is built with one.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt values the tests compare.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QImage& image, std::ostream* out) {
    *out << "image " << image.width() << "x" << image.height();
}
QT_END_NAMESPACE
