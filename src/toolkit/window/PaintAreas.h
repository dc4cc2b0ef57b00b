#pragma once

#include <QRectF>

#include <cstddef>
#include <vector>

namespace wdx {

// Where each control of a window paints, filed by bands of the table's height
// as well, so that a piece finds the controls it meets by reading its own
// bands only. The runners' pieces come ten times a second in a race and each
// meets one or two controls of the table's hundred. An empty area, as a hidden
// control has, meets nothing.
class PaintAreas {
public:
    explicit PaintAreas(std::size_t count);

    const QRectF& operator[](std::size_t index) const { return m_areas[index]; }
    void set(std::size_t index, const QRectF& area);
    // Replaces found with the indices of the areas that overlap area, lowest
    // first.
    void meeting(const QRectF& area, std::vector<std::size_t>& found) const;

private:
    // The bands an area is filed in, first to last; none when last < first.
    struct Bands {
        int first = 0;
        int last = -1;
        bool operator==(const Bands&) const = default;
    };
    Bands bandsOf(const QRectF& area) const;

    std::vector<QRectF> m_areas;
    std::vector<Bands> m_filed;
    // The indices filed in each band, lowest first.
    std::vector<std::vector<std::size_t>> m_bands;
};

} // namespace wdx
