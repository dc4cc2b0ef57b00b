#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace wdx {

class Label;

// Where a label draws each character of its text, in the layout's logical
// pixels: the text laid out as the label lays it, from its font, its alignment
// and its box alone, top first, wrapped at spaces and cut off at the box's
// edges. A screen reader places the text by these boxes.
class LabelTextBoxes {
public:
    explicit LabelTextBoxes(const Label& label);

    // The character's box inside the label's, empty for a character that is
    // not drawn there (cut off, or past the text's end).
    QRectF box(int index) const;
    // The offsets at which each line after the first starts.
    const std::vector<int>& lineStarts() const { return m_lineStarts; }

private:
    std::vector<QRectF> m_boxes;
    std::vector<int> m_lineStarts;
};

} // namespace wdx
