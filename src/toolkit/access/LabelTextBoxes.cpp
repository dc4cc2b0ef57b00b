/*
 * Lays a label's text out once, in the constructor, and keeps the results, so later queries are
 * plain lookups. One pass breaks and places the lines, a second turns cursor positions into boxes
 * moved into the label's area. Nothing follows the label afterwards: changed text, font or box
 * needs a new object.
 */
#include "toolkit/access/LabelTextBoxes.h"

#include "toolkit/controls/Label.h"
#include "toolkit/drawing/Fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace wdx {

// As the label's drawing does, lines follow each other a leading apart, each
// as wide as the text area and aligned in it, and a line break starts a line.
LabelTextBoxes::LabelTextBoxes(const Label& label) {
    const Label::Style& style = label.style();
    const QRectF area =
        style.frame == Label::Frame::Border ? label.box().adjusted(1, 1, -1, -1) : label.box();
    QString text = label.text();
    // One character replaces one, so offsets in the layout stay offsets in the label's own text.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    const QFont font = fontFor(style.font);
    QTextOption option(style.align == Label::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    // Cancels the leading added before the first line: with leading 2 and height 14, lines start
    // at 0, 16 and 32.
    qreal top = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        top += leading;
        line.setPosition(QPointF(0, top));
        top += line.height();
        if (line.lineNumber() > 0)
            m_lineStarts.push_back(line.textStart());
    }
    layout.endLayout();
    m_boxes.resize(static_cast<std::size_t>(text.size()));
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        for (int at = line.textStart(); at < line.textStart() + line.textLength(); ++at) {
            // In right-to-left text the next cursor position lies to the left, hence the min and
            // abs below.
            const qreal left = line.cursorToX(at);
            const qreal right = line.cursorToX(at + 1);
            const QRectF box(area.left() + std::min(left, right), area.top() + line.y(),
                             std::abs(right - left), line.height());
            m_boxes[static_cast<std::size_t>(at)] = box & area;
        }
    }
}

QRectF LabelTextBoxes::box(int index) const {
    if (index < 0 || index >= static_cast<int>(m_boxes.size()))
        return {};
    return m_boxes[static_cast<std::size_t>(index)];
}

} // namespace wdx
