#include "toolkit/drawing/KeptPixels.h"

#include <QList>
#include <QPainter>
#include <QRectF>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace wdx {
namespace {

constexpr int kMostTableColours = 256;

// The colours of opaque rows and each one's place in their table, found
// through a small open hash: most pixels share their left neighbour's colour,
// so the last one found is asked first. Small enough to copy for a trial.
class ColourTable {
public:
    // The colour's place, or nothing once the table would hold too many.
    std::optional<int> place(QRgb colour) {
        if (colour == m_lastColour)
            return m_lastPlace;
        std::size_t slot = (colour * 2654435761U) >> kShift;
        while (m_slots[slot] != kEmpty && m_slots[slot] != colour)
            slot = (slot + 1) % kSlots;
        if (m_slots[slot] == kEmpty) {
            if (m_colours.size() == kMostTableColours)
                return std::nullopt;
            m_slots[slot] = colour;
            m_places[slot] = static_cast<std::uint8_t>(m_colours.size());
            m_colours.append(colour);
        }
        m_lastColour = colour;
        m_lastPlace = m_places[slot];
        return m_lastPlace;
    }

    const QList<QRgb>& colours() const { return m_colours; }

private:
    static constexpr std::size_t kSlots = 1024;
    static constexpr int kShift = 32 - 10;
    // No opaque colour is zero, whose alpha is nought.
    static constexpr QRgb kEmpty = 0;

    std::array<QRgb, kSlots> m_slots{};
    std::array<std::uint8_t, kSlots> m_places{};
    QList<QRgb> m_colours;
    QRgb m_lastColour = kEmpty;
    int m_lastPlace = 0;
};

const QRgb* pixelRow(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

bool opaque(const QImage& drawn) {
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = pixelRow(drawn, y);
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(row[x]) != 255)
                return false;
    }
    return true;
}

// Adds a row's colours to a table, or leaves it as it was if they do not fit.
bool addRow(ColourTable& table, const QImage& drawn, int y) {
    ColourTable trial = table;
    const QRgb* row = pixelRow(drawn, y);
    for (int x = 0; x < drawn.width(); ++x)
        if (!trial.place(row[x]))
            return false;
    table = std::move(trial);
    return true;
}

QImage tabled(const QImage& drawn, int top, int rows, ColourTable& table) {
    QImage kept(drawn.width(), rows, QImage::Format_Indexed8);
    for (int y = 0; y < rows; ++y) {
        const QRgb* row = pixelRow(drawn, top + y);
        uchar* places = kept.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x)
            places[x] = static_cast<uchar>(*table.place(row[x]));
    }
    kept.setColorTable(table.colours());
    return kept;
}

QImage threeBytes(const QImage& drawn, int top, int rows) {
    QImage kept(drawn.width(), rows, QImage::Format_RGB888);
    for (int y = 0; y < rows; ++y) {
        const QRgb* row = pixelRow(drawn, top + y);
        uchar* bytes = kept.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            *bytes++ = static_cast<uchar>(qRed(row[x]));
            *bytes++ = static_cast<uchar>(qGreen(row[x]));
            *bytes++ = static_cast<uchar>(qBlue(row[x]));
        }
    }
    return kept;
}

// What a band costs beyond its pixels: the image's own record, and a table
// four bytes a colour.
constexpr qsizetype kBandCost = 256;

qsizetype tabledBytes(const QImage& drawn, int rows, const ColourTable& table) {
    return (qsizetype{drawn.width()} + 3) / 4 * 4 * rows + qsizetype{4} * table.colours().size() + kBandCost;
}

qsizetype threeByteBytes(const QImage& drawn, int rows) {
    return (qsizetype{3} * drawn.width() + 3) / 4 * 4 * rows + kBandCost;
}

// Bands of rows from the top, each as long as its colours fit one table; a
// band whose table would cost more than its three bytes a pixel, and a row of
// too many colours, join the three-byte rows next to them.
std::vector<QImage> opaqueBands(const QImage& drawn) {
    std::vector<QImage> bands;
    int threeByteTop = 0;
    int threeByteRows = 0;
    const auto endThreeByteRows = [&] {
        if (threeByteRows > 0)
            bands.push_back(threeBytes(drawn, threeByteTop, threeByteRows));
        threeByteRows = 0;
    };
    for (int top = 0; top < drawn.height();) {
        ColourTable table;
        int rows = 0;
        while (top + rows < drawn.height() && addRow(table, drawn, top + rows))
            ++rows;
        if (rows > 0 && tabledBytes(drawn, rows, table) < threeByteBytes(drawn, rows)) {
            endThreeByteRows();
            bands.push_back(tabled(drawn, top, rows, table));
        } else {
            rows = std::max(rows, 1);
            if (threeByteRows == 0)
                threeByteTop = top;
            threeByteRows += rows;
        }
        top += rows;
    }
    endThreeByteRows();
    return bands;
}

// An opaque pixel in premultiplied ARGB is the same four bytes in the
// window's opaque form.
QImage inWindowForm(QImage image, bool isOpaque) {
    if (isOpaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

bool onWholePixel(qreal value) { return std::abs(value - std::round(value)) < 1e-6; }

} // namespace

KeptPixels::KeptPixels(const QImage& drawn, Keeping keeping)
    : m_size(drawn.size()), m_ratio(drawn.devicePixelRatio()) {
    const bool isOpaque = opaque(drawn);
    if (keeping == Keeping::Small && isOpaque)
        m_bands = opaqueBands(drawn);
    else
        m_bands.push_back(inWindowForm(drawn.copy(), isOpaque));
    for (QImage& band : m_bands)
        band.setDevicePixelRatio(m_ratio);
}

// Only opaque pictures come in bands, each of whole rows the width of the picture.
QImage KeptPixels::whole() const {
    if (m_bands.size() == 1)
        return m_bands.front();
    QImage image(m_size, QImage::Format_RGB32);
    int top = 0;
    for (const QImage& band : m_bands) {
        const QImage rows = band.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rows.height(); ++y)
            std::memcpy(image.scanLine(top + y), rows.constScanLine(y),
                        std::size_t{4} * static_cast<std::size_t>(m_size.width()));
        top += rows.height();
    }
    image.setDevicePixelRatio(m_ratio);
    return image;
}

void KeptPixels::draw(QPainter& painter, const QRectF& target) const {
    const QRectF source(QPointF(0, 0), m_size);
    if (m_bands.size() == 1) {
        painter.drawImage(target, m_bands.front(), source);
        return;
    }
    const QTransform& device = painter.deviceTransform();
    const QRectF onDevice = device.mapRect(target);
    const bool oneToOne = device.type() <= QTransform::TxScale && onWholePixel(onDevice.left()) &&
                          onWholePixel(onDevice.top()) &&
                          std::abs(onDevice.width() - m_size.width()) < 1e-6 &&
                          std::abs(onDevice.height() - m_size.height()) < 1e-6;
    if (!oneToOne) {
        painter.drawImage(target, whole(), source);
        return;
    }
    int top = 0;
    for (const QImage& band : m_bands) {
        painter.drawImage(QPointF(target.left(), target.top() + top / m_ratio), band);
        top += band.height();
    }
}

} // namespace wdx
