/*
 * Saves one picture for each size the icon offers, making folders as needed. The first failure
 * ends the run with 1, leaving earlier files in place; a wrong argument count gives 2.
 */
#include "pictures/Icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

// Writes every size of the game's window icon as DIR/NxN/apps/NAME.png, the
// layout of an icon theme.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Qt has already removed its own options here.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: whiskerdash-icons THEME_DIR ICON_NAME\n", stderr);
        return 2;
    }
    const QIcon icon = wdx::appIcon();
    for (const QSize size : icon.availableSizes()) {
        const QString dir = QStringLiteral("%1/%2x%3/apps").arg(args[1]).arg(size.width()).arg(size.height());
        const QString file = QStringLiteral("%1/%2.png").arg(dir, args[2]);
        const QPixmap pixmap = icon.pixmap(size);
        // An icon may return a smaller pixmap than asked for.
        if (pixmap.size() != size || !QDir().mkpath(dir) || !pixmap.save(file)) {
            std::fprintf(stderr, "whiskerdash-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
