#include "toolkit/drawing/KeptPixels.h"

#include <QList>

#include <array>
#include <cstdint>
#include <optional>

namespace wdx {
namespace {

constexpr int kMostTableColours = 256;

// The colours of an opaque picture and each one's place in its table, found
// through a small open hash: a picture is read once a pixel, and most of its
// neighbours share a colour, so the last one found is asked first.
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

// An opaque picture of few colours as places in its table, or a null image
// where it has too many.
QImage tabled(const QImage& drawn) {
    QImage kept(drawn.size(), QImage::Format_Indexed8);
    ColourTable table;
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = pixelRow(drawn, y);
        uchar* places = kept.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            const std::optional<int> place = table.place(row[x]);
            if (!place)
                return {};
            places[x] = static_cast<uchar>(*place);
        }
    }
    kept.setColorTable(table.colours());
    return kept;
}

QImage threeBytes(const QImage& drawn) {
    QImage kept(drawn.size(), QImage::Format_RGB888);
    for (int y = 0; y < drawn.height(); ++y) {
        const QRgb* row = pixelRow(drawn, y);
        uchar* bytes = kept.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            *bytes++ = static_cast<uchar>(qRed(row[x]));
            *bytes++ = static_cast<uchar>(qGreen(row[x]));
            *bytes++ = static_cast<uchar>(qBlue(row[x]));
        }
    }
    return kept;
}

QImage smallest(const QImage& drawn) {
    if (!opaque(drawn))
        return drawn.copy();
    if (QImage kept = tabled(drawn); !kept.isNull())
        return kept;
    return threeBytes(drawn);
}

// An opaque pixel in premultiplied ARGB is the same four bytes in the
// window's opaque form, whose rows a paint copies as they are rather than
// blending them pixel by pixel.
QImage quickest(const QImage& drawn) {
    QImage kept = drawn.copy();
    if (opaque(drawn))
        kept.reinterpretAsFormat(QImage::Format_RGB32);
    return kept;
}

} // namespace

QImage keptPixels(const QImage& drawn, Keeping keeping) {
    QImage kept = keeping == Keeping::Quick ? quickest(drawn) : smallest(drawn);
    kept.setDevicePixelRatio(drawn.devicePixelRatio());
    return kept;
}

} // namespace wdx
