/*
 * Cuts a text into pieces of the asked kind and answers which piece lies at, before or after an
 * offset. The constructor gathers cuts from Qt's boundary finder, from the given line starts or
 * from line breaks, then puts them into one rising list. The lookups lean on that order: indexAt()
 * searches it, and two neighbouring cuts bound a piece.
 */
#include "toolkit/access/TextPieces.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace wdx {
namespace {

// The places a boundary finder gives, each further on than the last, so that
// a finder that stands still ends the search instead of looping.
void addBoundaries(std::vector<int>& cuts, const QString& text, QTextBoundaryFinder::BoundaryType type,
                   bool wordStartsOnly) {
    QTextBoundaryFinder finder(type, text);
    int last = 0;
    for (qsizetype at = finder.toNextBoundary(); at > last && at <= text.size();
         at = finder.toNextBoundary()) {
        last = static_cast<int>(at);
        // In "Hi you" the finder stops at 2, 3 and 6, but only 3 starts a word, so the pieces are
        // "Hi " and "you".
        if (!wordStartsOnly || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
            cuts.push_back(last);
    }
}

void addParagraphStarts(std::vector<int>& cuts, const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at)
        if (text[at] == QLatin1Char('\n') || text[at] == QChar::ParagraphSeparator)
            cuts.push_back(static_cast<int>(at + 1));
}

} // namespace

TextPieces::TextPieces(const QString& text, QAccessible::TextBoundaryType boundary,
                       std::span<const int> lineStarts)
    : m_length(static_cast<int>(text.size())), m_cuts{0} {
    switch (boundary) {
    case QAccessible::CharBoundary:
        addBoundaries(m_cuts, text, QTextBoundaryFinder::Grapheme, false);
        break;
    case QAccessible::WordBoundary:
        addBoundaries(m_cuts, text, QTextBoundaryFinder::Word, true);
        break;
    case QAccessible::SentenceBoundary:
        addBoundaries(m_cuts, text, QTextBoundaryFinder::Sentence, false);
        break;
    case QAccessible::LineBoundary:
        m_cuts.insert(m_cuts.end(), lineStarts.begin(), lineStarts.end());
        addParagraphStarts(m_cuts, text);
        break;
    case QAccessible::ParagraphBoundary:
        addParagraphStarts(m_cuts, text);
        break;
    case QAccessible::NoBoundary:
        break;
    }
    m_cuts.push_back(m_length);
    // Line starts come from the caller and may lie outside the text. Sorting must come before
    // unique(), which drops only neighbouring duplicates. An empty text is left with the single
    // cut 0 and so has no pieces.
    std::erase_if(m_cuts, [this](int cut) { return cut < 0 || cut > m_length; });
    std::sort(m_cuts.begin(), m_cuts.end());
    m_cuts.erase(std::unique(m_cuts.begin(), m_cuts.end()), m_cuts.end());
    if (m_cuts.front() != 0)
        m_cuts.insert(m_cuts.begin(), 0);
}

std::optional<std::size_t> TextPieces::indexAt(int offset) const {
    if (offset < 0 || offset > m_length)
        return std::nullopt;
    if (offset == m_length)
        return pieceCount();
    // The first cut beyond the offset ends its piece: with cuts 0, 3 and 6, offset 2 gives piece 0
    // and offset 3 gives piece 1.
    const auto next = std::upper_bound(m_cuts.begin(), m_cuts.end(), offset);
    return static_cast<std::size_t>(next - m_cuts.begin()) - 1;
}

std::optional<TextPieces::Piece> TextPieces::at(int offset) const {
    const std::optional<std::size_t> index = indexAt(offset);
    if (!index)
        return std::nullopt;
    // No piece has this index, and piece() would read past the last cut.
    if (*index == pieceCount())
        return Piece{m_length, m_length};
    return piece(*index);
}

std::optional<TextPieces::Piece> TextPieces::before(int offset) const {
    const std::optional<std::size_t> index = indexAt(offset);
    // At the text's end the index is the count of pieces, so the piece before it is the last one.
    if (!index || *index == 0)
        return std::nullopt;
    return piece(*index - 1);
}

std::optional<TextPieces::Piece> TextPieces::after(int offset) const {
    const std::optional<std::size_t> index = indexAt(offset);
    // Adding on the left avoids taking 1 from an unsigned count that is 0 for an empty text.
    if (!index || *index + 1 >= pieceCount())
        return std::nullopt;
    return piece(*index + 1);
}

// Both offsets are written in either case, so neither pointer may be null.
QString answerPiece(const QString& text, std::optional<TextPieces::Piece> piece, int* startOffset,
                    int* endOffset) {
    *startOffset = piece ? piece->start : -1;
    *endOffset = piece ? piece->end : -1;
    return piece ? text.mid(piece->start, piece->end - piece->start) : QString();
}

} // namespace wdx
