#pragma once

#include <QAccessible>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace wdx {

// A text cut into pieces of one kind, each running from one cut to the next,
// as a screen reader reads it by character, word, sentence, line or
// paragraph. A word runs from its start to the next word's start, with what
// comes before the first word a piece of its own; lines are where the text is
// drawn broken, and paragraphs end at line breaks.
class TextPieces {
public:
    struct Piece {
        int start;
        int end;
    };

    // The line starts, as offsets into the text, matter only to lines.
    TextPieces(const QString& text, QAccessible::TextBoundaryType boundary, std::span<const int> lineStarts);

    // The piece that holds an offset: the empty piece at the text's end for
    // its length, none outside the text. The piece before and after it, none
    // past either end.
    std::optional<Piece> at(int offset) const;
    std::optional<Piece> before(int offset) const;
    std::optional<Piece> after(int offset) const;

private:
    // The index of the piece that holds an offset, the count of pieces at the
    // text's end.
    std::optional<std::size_t> indexAt(int offset) const;
    Piece piece(std::size_t index) const { return {m_cuts[index], m_cuts[index + 1]}; }
    std::size_t pieceCount() const { return m_cuts.size() - 1; }

    int m_length;
    std::vector<int> m_cuts; // from 0 to the text's length, rising
};

// Answers a screen reader's question for a piece of text as Qt's text
// interface does: the piece's text and bounds, or an empty text and bounds of
// -1 for none.
QString answerPiece(const QString& text, std::optional<TextPieces::Piece> piece, int* startOffset,
                    int* endOffset);

} // namespace wdx
