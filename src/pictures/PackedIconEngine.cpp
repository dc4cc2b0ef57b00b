/*
 * Serves an icon from packed square images: a request picks one carried size, unpacks it and
 * shrinks it if it does not fit. The pixmap and the announced size both go through bestFor() and
 * fitted(), so they agree for a non-empty request, and painting goes through pixmap(). No unpacked
 * pixels are kept between calls. The engine and its clones only view the packed sizes, which must
 * outlive them.
 */
#include "pictures/PackedIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace wdx {
namespace {

// Widened before multiplying, as 65536 x 65536 would overflow an int.
qint64 area(const QSize& size) { return qint64{size.width()} * size.height(); }

QSize squareOf(const PackedIcon& icon) { return {icon.size, icon.size}; }

// The carried size shown for a request of SIZE, fitted inside it.
QSize fitted(const PackedIcon& icon, const QSize& size) {
    // Shrinks but never enlarges: a 48 px icon asked for at 40 x 30 gives 30 x 30, and at 64 x 64
    // stays 48 x 48.
    QSize shown = squareOf(icon);
    if (shown.width() > size.width() || shown.height() > size.height())
        shown.scale(size, Qt::KeepAspectRatio);
    return shown;
}

// Read as a PNG is read, into unmultiplied pixels that become the pixmap's
// own, so that every size reaches the desktop as it always has.
QPixmap unpacked(const PackedIcon& icon) {
    const QByteArray rgba = qUncompress(icon.pixels.data(), static_cast<qsizetype>(icon.pixels.size()));
    const qsizetype rowBytes = qsizetype{icon.size} * 4;
    // qUncompress returns an empty array on failure, so this one check catches both bad data and a
    // wrong length; 16 px needs 1024 bytes.
    if (rgba.size() != rowBytes * icon.size) {
        std::fprintf(stderr, "whiskerdash: the window icon's %d px pixels are damaged; it goes without\n",
                     icon.size);
        return {};
    }
    // This image only borrows the bytes of rgba; the conversion below makes a copy that can
    // outlive them.
    const QImage pixels(reinterpret_cast<const uchar*>(rgba.constData()), icon.size, icon.size, rowBytes,
                        QImage::Format_RGBA8888);
    return QPixmap::fromImage(pixels.convertToFormat(QImage::Format_ARGB32));
}

} // namespace

// The smallest carried size that covers SIZE, or else the largest.
const PackedIcon* PackedIconEngine::bestFor(const QSize& size) const {
    const PackedIcon* best = nullptr;
    for (const PackedIcon& icon : m_sizes) {
        if (best == nullptr) {
            best = &icon;
            continue;
        }
        const qint64 mine = area(squareOf(icon));
        const qint64 theirs = area(squareOf(*best));
        // If either size falls short of the request, the larger wins; if both cover it, the
        // smaller does. For 24 x 24 (576), 32 px (1024) beats 16 px (256) and then also 48 px
        // (2304), whatever their order.
        const bool bothCover = std::min(mine, theirs) >= area(size);
        if (bothCover ? mine < theirs : mine > theirs)
            best = &icon;
    }
    return best;
}

QPixmap PackedIconEngine::pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    const PackedIcon* icon = bestFor(size);
    if (icon == nullptr || size.isEmpty())
        return {};
    const QPixmap carried = unpacked(*icon);
    const QSize shown = fitted(*icon, size);
    if (carried.isNull() || carried.size() == shown)
        return carried;
    // The shown size already has its proportions from fitted().
    return carried.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize PackedIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    const PackedIcon* icon = bestFor(size);
    return icon == nullptr ? QSize() : fitted(*icon, size);
}

void PackedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    // The rectangle is in logical pixels, so at a ratio of 2 a 16 x 16 one asks for 32 x 32 pixels
    // and stays sharp.
    const qreal ratio = painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
}

QList<QSize> PackedIconEngine::availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    QList<QSize> sizes;
    sizes.reserve(static_cast<qsizetype>(m_sizes.size()));
    for (const PackedIcon& icon : m_sizes)
        sizes.append(squareOf(icon));
    return sizes;
}

} // namespace wdx
