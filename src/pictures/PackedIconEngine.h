#pragma once

#include <QIconEngine>

#include <span>

namespace wdx {

// One size of an icon, square, as Qt's qCompress packs plain pixels: four bytes
// each in the order red, green, blue and alpha, unmultiplied.
struct PackedIcon {
    int size;
    std::span<const unsigned char> pixels;
};

// An icon that keeps only its packed sizes, which stay in the program's file,
// and unpacks the one a caller asks for each time: the desktop takes a
// window's icon once, and pixmaps kept for it would be held for nothing. A
// size between those carried is the next larger one smoothly scaled down,
// and one past the largest is the largest, as an icon of added pixmaps gives;
// it looks the same in every mode, as a window's icon is never shown greyed.
class PackedIconEngine final : public QIconEngine {
public:
    explicit PackedIconEngine(std::span<const PackedIcon> sizes) : m_sizes(sizes) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return m_sizes.empty(); }
    QIconEngine* clone() const override { return new PackedIconEngine(*this); }

private:
    const PackedIcon* bestFor(const QSize& size) const;

    std::span<const PackedIcon> m_sizes;
};

} // namespace wdx
