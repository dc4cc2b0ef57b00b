#include "toolkit/window/PaintAreas.h"

#include "toolkit/drawing/PixelGrid.h"

#include <algorithm>
#include <cmath>

namespace wdx {
namespace {

// A runner's piece spans two bands; a band holds a lane's few controls.
constexpr qreal kBandHeight = 32;

// Whatever lies above the table is filed with its first band.
int bandAt(qreal y) { return std::max(0, static_cast<int>(std::floor(y / kBandHeight))); }

} // namespace

PaintAreas::PaintAreas(std::size_t count) : m_areas(count), m_filed(count) {}

PaintAreas::Bands PaintAreas::bandsOf(const QRectF& area) const {
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    return {bandAt(area.top()), bandAt(area.bottom())};
}

void PaintAreas::set(std::size_t index, const QRectF& area) {
    m_areas[index] = area;
    const Bands now = bandsOf(area);
    Bands& filed = m_filed[index];
    if (now == filed)
        return;
    for (int band = filed.first; band <= filed.last; ++band)
        std::erase(m_bands[static_cast<std::size_t>(band)], index);
    if (now.last >= 0 && static_cast<std::size_t>(now.last) >= m_bands.size())
        m_bands.resize(static_cast<std::size_t>(now.last) + 1);
    for (int band = now.first; band <= now.last; ++band) {
        std::vector<std::size_t>& filedHere = m_bands[static_cast<std::size_t>(band)];
        filedHere.insert(std::lower_bound(filedHere.begin(), filedHere.end(), index), index);
    }
    filed = now;
}

// Two areas that overlap share a band, so the bands of the piece hold every
// area it meets; one met in several of them is found once.
void PaintAreas::meeting(const QRectF& area, std::vector<std::size_t>& found) const {
    found.clear();
    const Bands bands = bandsOf(area);
    const int last = std::min(bands.last, static_cast<int>(m_bands.size()) - 1);
    for (int band = bands.first; band <= last; ++band)
        for (const std::size_t index : m_bands[static_cast<std::size_t>(band)])
            if (overlaps(m_areas[index], area))
                found.push_back(index);
    if (bands.first < last) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}

} // namespace wdx
