/*
 * Asks for the piece of a text at, before or after an offset, cut by character, word, sentence,
 * paragraph or line, and compares the answers with a table. For every row a TextPieces is built
 * from the text, the boundary and the line starts, and one of its three methods picks the piece.
 * answerPiece then turns that piece into the string and the two offsets that are checked. Start is
 * inclusive and end exclusive: the "$" of "$150" runs from 0 to 1.
 */
#include "toolkit/access/TextPieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wdx {
namespace {

enum class Ask { At, Before, After };

// One question and its answer, {-1, -1} and "" for none.
struct Case {
    // Read as UTF-8 into a QString, whose units the offsets count.
    const char* text;
    QAccessible::TextBoundaryType boundary;
    Ask ask;
    // May lie outside the text on purpose, as -3 and 9 do for "$150". An offset equal to the
    // length is still inside and finds the empty piece at the end.
    int offset;
    const char* piece;
    int start;
    int end;
    // Where the second and later lines begin; the first line's 0 is left out. {4, 8} cuts "abc def
    // ghi" into 0 to 4, 4 to 8 and 8 to 11. Left empty, only line breaks in the text itself divide
    // it, as in "one\ntwo".
    std::vector<int> lineStarts = {};
};

// clang-format off
const Case kCases[] = {
    // What comes before the first word is a piece of its own, and a word runs on to the next word's start.
    {"$150",   QAccessible::WordBoundary, Ask::At,     0,  "$",    0,  1},
    {"$150",   QAccessible::WordBoundary, Ask::At,     3,  "150",  1,  4},
    {"$150",   QAccessible::WordBoundary, Ask::After,  0,  "150",  1,  4},
    {"$150",   QAccessible::WordBoundary, Ask::Before, 1,  "$",    0,  1},
    {"$150",   QAccessible::WordBoundary, Ask::Before, 0,  "",    -1, -1},
    {"$150",   QAccessible::WordBoundary, Ask::After,  2,  "",    -1, -1},
    {"2 to 1", QAccessible::WordBoundary, Ask::At,     3,  "to ",  2,  5},
    // At the end stands the empty piece, and before it the last one.
    {"$150",   QAccessible::WordBoundary,     Ask::At,     4, "",    4,  4},
    {"$150",   QAccessible::WordBoundary,     Ask::Before, 4, "150", 1,  4},
    {"$150",   QAccessible::SentenceBoundary, Ask::Before, 4, "$150", 0, 4},
    {"$150",   QAccessible::CharBoundary,     Ask::Before, 4, "0",   3,  4},
    {"$150",   QAccessible::WordBoundary,     Ask::After,  4, "",   -1, -1},
    // Outside the text there is nothing.
    {"$150",   QAccessible::WordBoundary, Ask::At,     5,  "",    -1, -1},
    {"$150",   QAccessible::WordBoundary, Ask::At,    -3,  "",    -1, -1},
    {"$150",   QAccessible::LineBoundary, Ask::Before, 9,  "",    -1, -1},
    {"",       QAccessible::WordBoundary, Ask::At,     0,  "",     0,  0},
    {"",       QAccessible::CharBoundary, Ask::After,  0,  "",    -1, -1},
    {"lane 2", QAccessible::CharBoundary, Ask::At,     5,  "2",    5,  6},
    {"lane 2", QAccessible::CharBoundary, Ask::Before, 5,  " ",    4,  5},
    {"Pick a rat. Then bet!", QAccessible::SentenceBoundary, Ask::At,    3, "Pick a rat. ", 0, 12},
    {"Pick a rat. Then bet!", QAccessible::SentenceBoundary, Ask::After, 3, "Then bet!",   12, 21},
    {"one\ntwo", QAccessible::ParagraphBoundary, Ask::At,    1, "one\n", 0, 4},
    {"one\ntwo", QAccessible::ParagraphBoundary, Ask::After, 1, "two",   4, 7},
    {"one\ntwo", QAccessible::LineBoundary,      Ask::At,    5, "two",   4, 7},
    // Lines are where the drawing breaks the text.
    {"abc def ghi", QAccessible::LineBoundary, Ask::At,     5, "def ",  4,  8, {4, 8}},
    {"abc def ghi", QAccessible::LineBoundary, Ask::Before, 5, "abc ",  0,  4, {4, 8}},
    {"abc def ghi", QAccessible::LineBoundary, Ask::After,  5, "ghi",   8, 11, {4, 8}},
    {"abc def ghi", QAccessible::NoBoundary,   Ask::At,     5, "abc def ghi", 0, 11, {4, 8}},
    {"abc def ghi", QAccessible::NoBoundary,   Ask::After,  5, "",     -1, -1},
};
// clang-format on

TEST(TextPieces, AnswersEachQuestionWithThePieceOfTheTextItAsksFor) {
    for (const Case& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        const TextPieces pieces(text, c.boundary, c.lineStarts);
        const auto piece = c.ask == Ask::At       ? pieces.at(c.offset)
                           : c.ask == Ask::Before ? pieces.before(c.offset)
                                                  : pieces.after(c.offset);
        // Both start at 0, so a row that expects -1 passes only if answerPiece writes the offsets
        // even when there is no piece.
        int start = 0;
        int end = 0;
        const QString answer = answerPiece(text, piece, &start, &end);
        // The string alone cannot tell a missing piece from the empty one at the end, as both read
        // "". The offsets do: -1, -1 for the first and 4, 4 for the second in "$150".
        EXPECT_EQ(answer.toStdString(), c.piece) << "\"" << c.text << "\" at " << c.offset;
        EXPECT_EQ(start, c.start) << "\"" << c.text << "\" at " << c.offset;
        EXPECT_EQ(end, c.end) << "\"" << c.text << "\" at " << c.offset;
    }
}

} // namespace
} // namespace wdx
