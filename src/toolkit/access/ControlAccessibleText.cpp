// The text interface's pieces and places: what a screen reader reads by word
// or by line, and where each character stands on the screen. Kept apart from
// ControlAccessible.cpp, which names, states and presses.
#include "toolkit/access/AccessHost.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/LabelTextBoxes.h"
#include "toolkit/access/ReadingOrder.h"
#include "toolkit/controls/Label.h"

namespace wdx {
namespace {

constexpr int kEndOffset = -1;
constexpr int kCaretOffset = -2;

const Label* labelOf(const Readable& item) { return dynamic_cast<const Label*>(item.control); }

} // namespace

QString ControlAccessible::wholeText() const {
    textRead = true;
    return m_view.order.drawnText(m_item);
}

int ControlAccessible::normalOffset(int offset, const QString& text) const {
    if (offset == kEndOffset)
        return static_cast<int>(text.size());
    return offset == kCaretOffset ? cursorPosition() : offset;
}

TextPieces ControlAccessible::pieces(const QString& text, QAccessible::TextBoundaryType boundary) const {
    std::vector<int> lineStarts;
    const Label* label = labelOf(m_item);
    const int drawnStart = m_view.order.drawnStart(m_item);
    if (boundary == QAccessible::LineBoundary && label && drawnStart >= 0) {
        const LabelTextBoxes boxes(*label);
        for (int start : boxes.lineStarts())
            lineStarts.push_back(drawnStart + start);
    }
    return TextPieces(text, boundary, lineStarts);
}

QString ControlAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
    const QString text = wholeText();
    return answerPiece(text, pieces(text, boundaryType).at(normalOffset(offset, text)), startOffset,
                       endOffset);
}

QString ControlAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    const QString text = wholeText();
    return answerPiece(text, pieces(text, boundaryType).before(normalOffset(offset, text)), startOffset,
                       endOffset);
}

QString ControlAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const {
    const QString text = wholeText();
    return answerPiece(text, pieces(text, boundaryType).after(normalOffset(offset, text)), startOffset,
                       endOffset);
}

// The name and the words the value adds to the label's text are not drawn,
// but for those the label beside it draws, which stand where it draws them:
// each other stands as an empty box at the edge of the drawn text it comes
// before or after, where a caret would stand.
QRect ControlAccessible::characterRect(int offset) const {
    const Label* label = labelOf(m_item);
    const int start = m_view.order.drawnStart(m_item);
    if (!label || start < 0 || offset < 0 || offset >= characterCount())
        return {};
    const int wordsStart = m_view.order.valueWordsStart(m_item);
    if (wordsStart >= 0 && offset >= wordsStart && offset < wordsStart + m_item.valueWords->text().size()) {
        const QRectF box = LabelTextBoxes(*m_item.valueWords).box(offset - wordsStart);
        return box.isEmpty() ? QRect() : m_view.host.screenRect(box);
    }
    const LabelTextBoxes boxes(*label);
    const int drawn = static_cast<int>(label->text().size());
    if (drawn == 0)
        return {};
    if (offset >= start && offset < start + drawn) {
        const QRectF box = boxes.box(offset - start);
        return box.isEmpty() ? QRect() : m_view.host.screenRect(box);
    }
    const bool before = offset < start;
    const QRectF edge = boxes.box(before ? 0 : drawn - 1);
    if (edge.isEmpty())
        return {};
    const QRect onScreen = m_view.host.screenRect(edge);
    return {before ? onScreen.left() : onScreen.right() + 1, onScreen.top(), 0, onScreen.height()};
}

// Of the boxes that hold the point, which at a zoom may overlap by a pixel,
// the one whose centre lies nearest: of the label's own text, or of the words
// the label beside it draws.
int ControlAccessible::offsetAtPoint(const QPoint& point) const {
    const Label* label = labelOf(m_item);
    const int start = m_view.order.drawnStart(m_item);
    if (!label || start < 0)
        return -1;
    int found = -1;
    int nearest = 0;
    const auto look = [&](const Label& drawing, int from) {
        const LabelTextBoxes boxes(drawing);
        for (int at = 0; at < static_cast<int>(drawing.text().size()); ++at) {
            const QRectF box = boxes.box(at);
            if (box.isEmpty())
                continue;
            const QRect onScreen = m_view.host.screenRect(box);
            if (!onScreen.contains(point))
                continue;
            const int distance = (onScreen.center() - point).manhattanLength();
            if (found < 0 || distance < nearest) {
                found = from + at;
                nearest = distance;
            }
        }
    };
    look(*label, start);
    if (const int wordsStart = m_view.order.valueWordsStart(m_item); wordsStart >= 0)
        look(*m_item.valueWords, wordsStart);
    return found;
}

} // namespace wdx
