#pragma once

#include "toolkit/access/LeafAccessible.h"
#include "toolkit/access/TextPieces.h"

#include <cstdint>
#include <optional>

namespace wdx {

// What a screen reader sees of one control of the reading table: a push button
// with the press action, a read-only text, or a graphic, with a name and the
// states that follow the game.
class ControlAccessible final : public LeafAccessible,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface {
public:
    using LeafAccessible::LeafAccessible;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // A read-only text without a caret or a selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // Pieces of the text by every kind of boundary, from offset -1 (the end)
    // and -2 (the caret) to past the end (toolkit/access/TextPieces.h); each
    // character's box on the screen where the label draws it, and the
    // character at a point of the screen.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The last held text (ReadingOrder::heldText) and announcement a screen
    // reader was told of, so a change can say what it replaced.
    QString toldText;
    QString toldAnnouncement;
    bool toldChosen = false;
    // Whether a screen reader has read the name since it was last told the
    // name changed, and whether it has ever read the states or the text. A
    // client keeps what it read: the news that a name changed makes it drop
    // the name, and the news that a state or a text changed is kept with
    // what it holds. So a change needs telling only to a client that holds
    // what it replaces, and a listener that never looks at a runner, a chip
    // or a purse is sent no news of it.
    mutable bool nameRead = false;
    mutable bool statesRead = false;
    mutable bool textRead = false;
    // When a screen reader was last told that the focus came to this button
    // while it was dim, if it was.
    std::optional<std::int64_t> dimFocusToldMs;
    // When the description was first read after that.
    mutable std::optional<std::int64_t> arrivalReadMs;

private:
    // A screen reader that speaks the focus coming to a dim button says it is
    // unavailable by its state; the description that says so for "where am
    // I" is held back from the reads of that moment, so that it is said once.
    bool arrivalSpeaksState() const;
    // What the text interface reads: the text's whole line as it is drawn,
    // with its name where no caption beside it says what it is.
    QString wholeText() const;
    TextPieces pieces(const QString& text, QAccessible::TextBoundaryType boundary) const;
    int normalOffset(int offset, const QString& text) const;
};

} // namespace wdx
