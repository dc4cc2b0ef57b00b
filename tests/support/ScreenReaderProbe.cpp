/*
 * Walks a tree of accessibles depth first and puts each node through the same series of probes:
 * basics, children, actions, value and text. A call set between begin and end is timed: begin
 * notes under the mutex what is asked and by when it must return, and a second thread ends the
 * program when that moment passes. Wrong answers do not stop the walk; they are collected as lines
 * that start with the node's name. The begin and end pairs must not nest, because there is one
 * record of the current call and end simply clears it.
 */
#include "support/ScreenReaderProbe.h"

#include <QAccessible>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace wdx::test {
namespace {

using Boundary = QAccessible::TextBoundaryType;

constexpr Boundary kBoundaries[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                    QAccessible::LineBoundary,     QAccessible::NoBoundary};

constexpr QAccessible::Text kTexts[] = {
    QAccessible::Name,        QAccessible::Description,      QAccessible::Value,   QAccessible::Help,
    QAccessible::Accelerator, QAccessible::DebugDescription, QAccessible::UserText};

// The caret and the end of the text, as screen readers write them.
constexpr int kCaret = -2;
constexpr int kEnd = -1;

// A piece of text as the text interface answers it.
struct Span {
    QString text;
    int start = 0;
    int end = 0;

    // The text interface says "no such piece" with both offsets at -1 and an empty string. An
    // empty piece at a real place, such as [4, 4), is not none.
    bool none() const { return start == -1 && end == -1 && text.isEmpty(); }
    // Pieces are half-open: in "Gold" the piece [1, 3) must read "ol". The range tests come first,
    // so mid is reached only with offsets that lie in the text.
    bool inside(const QString& whole) const {
        return start >= 0 && start <= end && end <= whole.size() && text == whole.mid(start, end - start);
    }
    // Compares the offsets as well as the text, so equal words at different places are different
    // pieces.
    bool operator==(const Span&) const = default;
};

std::string show(const Span& span) {
    return "\"" + span.text.toStdString() + "\" [" + std::to_string(span.start) + ", " +
           std::to_string(span.end) + ")";
}

const char* nameOf(Boundary boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return "character";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "no boundary";
    }
    // Reached only for a number outside the listed kinds, which is possible because the watchdog
    // casts a stored int back to the enum.
    return "?";
}

// The offsets worth asking about in a text of this length: every one of it,
// and the far ones on either side.
std::vector<int> offsetsFor(int count) {
    // For a text of length 2 this gives INT_MIN, -3, -2, -1, 0, 1, 2, 3 and INT_MAX. The two
    // extremes bring out arithmetic on offsets that would overflow.
    std::vector<int> offsets{INT_MIN, -3, kCaret, kEnd};
    for (int offset = 0; offset <= count + 1; ++offset)
        offsets.push_back(offset);
    offsets.push_back(INT_MAX);
    return offsets;
}

} // namespace

// Members are initialised in the order the class declares them, and m_watchdog is declared last.
// The thread therefore starts when the mutex, the flags and the deadline already exist; a member
// that watch uses must stay declared above it.
ScreenReaderProbe::ScreenReaderProbe(std::chrono::seconds limit)
    : m_limit(limit), m_watchdog([this] { watch(); }) {}

// The lock is given up before the join, since watch needs the mutex to wake and see m_stopping.
// Without the join, destroying a thread that is still joinable would terminate the program.
ScreenReaderProbe::~ScreenReaderProbe() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_watchdog.join();
}

// The offset slot holds whatever number tells the calls apart: a text offset, a child index, the
// kind of text or interface, or a point's x. Only the pointer to the call's name is kept, so it
// must outlive the call, as a string literal does.
void ScreenReaderProbe::begin(const char* call, int offset, int boundary) {
    // Counts begin and end pairs, so several calls grouped in one pair add one. The watchdog never
    // touches this counter, so it needs no lock.
    ++m_calls;
    const std::lock_guard lock(m_mutex);
    m_inCall = true;
    m_asking.call = call;
    m_asking.offset = offset;
    m_asking.boundary = boundary;
    // The steady clock is used because a change of the system time must not shorten or stretch the
    // limit. A group of calls shares one deadline.
    m_deadline = std::chrono::steady_clock::now() + m_limit;
}

void ScreenReaderProbe::end() {
    const std::lock_guard lock(m_mutex);
    m_inCall = false;
}

// Looks in now and then; the call under way when its time runs out has hung.
void ScreenReaderProbe::watch() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        // Waiting releases the mutex, which lets begin and end run in between. A spurious wake
        // only means an earlier look. With a limit of 10 s, a hung call is normally reported
        // within about 0.2 s after the limit.
        m_wake.wait_for(lock, std::chrono::milliseconds(200));
        // Without the m_inCall test, the old deadline of a call that has returned would end the
        // program during a pause between questions.
        if (m_inCall && std::chrono::steady_clock::now() > m_deadline) {
            std::fprintf(stderr,
                         "a screen reader's call did not return within %lld s: %s on %s, offset %d, "
                         "boundary %s\n",
                         static_cast<long long>(m_limit.count()), m_asking.call, m_asking.node.c_str(),
                         m_asking.offset, nameOf(static_cast<Boundary>(m_asking.boundary)));
            // A hung call cannot be interrupted from this thread, so the whole process is ended.
            // The message is flushed first because abort need not flush open streams.
            std::fflush(stderr);
            std::abort();
        }
    }
}

// Uses the name that probeNode stored last, so it belongs to the node being probed.
void ScreenReaderProbe::fault(const std::string& what) { m_faults.push_back(m_node + ": " + what); }

void ScreenReaderProbe::probeTree(QAccessibleInterface* root) {
    // The node itself comes before its children, so its faults stand ahead of theirs in the list.
    probeNode(root);
    begin("childCount");
    const int count = root->childCount();
    end();
    for (int index = 0; index < count; ++index) {
        begin("child", index);
        QAccessibleInterface* child = root->child(index);
        end();
        // A missing child is passed over quietly here, because probeChildren has already told of
        // it. A negative count likewise just skips the loop.
        if (child)
            probeTree(child);
    }
}

void ScreenReaderProbe::probeNode(QAccessibleInterface* node) {
    // The name is read before the probes so that every fault can carry it. The copy in m_asking is
    // written under the lock because the watchdog reads it from its own thread, while m_node stays
    // with the probing thread.
    m_node = "\"" + node->text(QAccessible::Name).toStdString() + "\"";
    {
        const std::lock_guard lock(m_mutex);
        m_asking.node = m_node;
    }
    probeBasics(node);
    probeChildren(node);
    probeAction(node);
    probeValue(node);
    probeText(node);
}

void ScreenReaderProbe::probeBasics(QAccessibleInterface* node) {
    begin("isValid");
    const bool valid = node->isValid();
    end();
    if (!valid)
        fault("is not valid while it stands in the tree");
    // The answers are dropped: what is tested is that these calls return at all.
    begin("role, state, object, window, relations, focusChild");
    (void)node->role();
    (void)node->state();
    (void)node->object();
    (void)node->window();
    (void)node->relations();
    (void)node->focusChild();
    end();
    for (QAccessible::Text which : kTexts) {
        begin("text", static_cast<int>(which));
        (void)node->text(which);
        end();
    }
    // The name is written back just as it was read, so a node that accepts the write keeps its
    // name. A node with the role of a window is not asked.
    if (node->role() != QAccessible::Window) {
        begin("setText");
        node->setText(QAccessible::Name, node->text(QAccessible::Name));
        end();
    }
    // None of the probes below question these interfaces, so a node that offers one is reported
    // rather than left unexamined.
    for (QAccessible::InterfaceType type : {QAccessible::EditableTextInterface, QAccessible::ImageInterface,
                                            QAccessible::TableInterface, QAccessible::TableCellInterface}) {
        begin("interface_cast", static_cast<int>(type));
        const void* offered = node->interface_cast(type);
        end();
        if (offered)
            fault("offers interface " + std::to_string(type) + ", which this probe does not ask");
    }
}

void ScreenReaderProbe::probeChildren(QAccessibleInterface* node) {
    begin("childCount");
    const int count = node->childCount();
    end();
    if (count < 0)
        fault("has " + std::to_string(count) + " children");
    // The count itself is the first index past the end: with 3 children, index 3 must give
    // nothing, and with none, index 0 must give nothing.
    for (int index : {INT_MIN, -1, count, INT_MAX}) {
        begin("child", index);
        const QAccessibleInterface* child = node->child(index);
        end();
        if (child)
            fault("gives a child at index " + std::to_string(index) + " of " + std::to_string(count));
    }
    begin("indexOfChild(nullptr)");
    const int ofNothing = node->indexOfChild(nullptr);
    end();
    // -1 is the interface's answer for an accessible that is not a child.
    if (ofNothing != -1)
        fault("finds no child at index " + std::to_string(ofNothing));
    for (int index = 0; index < count; ++index) {
        begin("child", index);
        QAccessibleInterface* child = node->child(index);
        end();
        if (!child) {
            fault("has no child " + std::to_string(index) + " of " + std::to_string(count));
            continue;
        }
        // Checks the link both ways: child 2 must be found at index 2 and must name this node as
        // its parent. Parents are compared by pointer, so another interface object for the same
        // parent counts as wrong.
        begin("indexOfChild, parent", index);
        const int found = node->indexOfChild(child);
        const QAccessibleInterface* parent = child->parent();
        end();
        if (found != index)
            fault("finds its child " + std::to_string(index) + " at " + std::to_string(found));
        if (parent != node)
            fault("is not the parent of its child " + std::to_string(index));
    }
    begin("rect");
    const QRect box = node->rect();
    end();
    // The corners of a QRect are its first and last pixels, so they lie inside the box, and moving
    // 5 pixels further out leaves it. The extreme points test coordinate arithmetic.
    const QPoint points[] = {box.center(),
                             box.topLeft(),
                             box.bottomRight(),
                             box.topLeft() - QPoint(5, 5),
                             box.bottomRight() + QPoint(5, 5),
                             QPoint(INT_MIN, INT_MIN),
                             QPoint(INT_MAX, INT_MAX)};
    for (const QPoint& point : points) {
        begin("childAt", point.x());
        const QAccessibleInterface* child = node->childAt(point.x(), point.y());
        // No child at a point is an acceptable answer, even inside the box, so it is given index 0
        // and passes. Only an accessible that this node does not find among its children comes out
        // negative.
        const int index = child ? node->indexOfChild(child) : 0;
        end();
        if (index < 0)
            fault("gives, at a point, an accessible that is not one of its children");
    }
}

void ScreenReaderProbe::probeAction(QAccessibleInterface* node) {
    QAccessibleActionInterface* action = node->actionInterface();
    if (!action)
        return;
    begin("actionNames");
    QStringList names = action->actionNames();
    end();
    const QStringList madeUp{QString(), QStringLiteral("no such action")};
    // Descriptions and key bindings are asked for real and made-up names alike, since looking them
    // up performs nothing.
    for (const QString& name : names + madeUp) {
        begin("localizedActionName, localizedActionDescription, keyBindingsForAction");
        (void)action->localizedActionName(name);
        (void)action->localizedActionDescription(name);
        (void)action->keyBindingsForAction(name);
        end();
    }
    for (const QString& name : madeUp) {
        // If the node does list one of these names, doing it would be a real action, so it is left
        // out.
        if (names.contains(name))
            continue;
        begin("doAction");
        action->doAction(name);
        end();
    }
}

void ScreenReaderProbe::probeValue(QAccessibleInterface* node) {
    QAccessibleValueInterface* value = node->valueInterface();
    if (!value)
        return;
    begin("currentValue, maximumValue, minimumValue, minimumStepSize, setCurrentValue");
    const QVariant current = value->currentValue();
    (void)value->maximumValue();
    (void)value->minimumValue();
    (void)value->minimumStepSize();
    // Writes back the value just read, so the control should end where it began.
    value->setCurrentValue(current);
    end();
}

void ScreenReaderProbe::probeText(QAccessibleInterface* node) {
    QAccessibleTextInterface* text = node->textInterface();
    if (!text)
        return;
    begin("characterCount");
    const int count = text->characterCount();
    end();
    // The later text probes measure everything against this count and size a table by it, so a
    // negative count or one that disagrees with the text ends the probing of this node's text.
    if (count < 0) {
        fault("counts " + std::to_string(count) + " characters");
        return;
    }
    begin("text", count);
    const QString whole = text->text(0, count);
    end();
    if (whole.size() != count) {
        fault("gives " + std::to_string(whole.size()) + " characters of the " + std::to_string(count) +
              " it counts");
        return;
    }
    // Reversed, overlong and wholly outside ranges: for 4 characters they include 4 to 0, -5 to 9
    // and 5 to 6. INT_MIN to INT_MAX would overflow a plain subtraction of the two.
    const std::pair<int, int> ranges[] = {
        {-1, -1}, {count, 0}, {-5, count + 5}, {count + 1, count + 2}, {INT_MIN, INT_MAX}, {1, 1}};
    for (const auto& [from, to] : ranges) {
        begin("text", from);
        const QString piece = text->text(from, to);
        end();
        // An empty piece passes, because every string contains it. Only the characters are
        // compared, not the place they came from.
        if (!whole.contains(piece))
            fault("gives \"" + piece.toStdString() + "\" from " + std::to_string(from) + " to " +
                  std::to_string(to) + ", which is not part of \"" + whole.toStdString() + "\"");
    }
    // The edit probe comes last, so the other two question the text before any caret or selection
    // call is made.
    probeSegments(*text, whole);
    probeGeometry(node, *text, whole);
    probeTextEdits(*text, count);
}

// Every offset lies in one piece of each kind, the pieces follow each other
// without gap or overlap, and what lies before or after a piece lies wholly
// before or after it.
void ScreenReaderProbe::probeSegments(QAccessibleTextInterface& text, const QString& whole) {
    const int count = static_cast<int>(whole.size());
    for (Boundary boundary : kBoundaries) {
        // Holds the piece accepted for each offset. An offset whose answer was faulted keeps an
        // empty piece at [0, 0), which the comparison after the loop skips.
        std::vector<Span> at(static_cast<std::size_t>(count));
        for (int offset : offsetsFor(count)) {
            Span here, before, after;
            begin("textAtOffset", offset, boundary);
            here.text = text.textAtOffset(offset, boundary, &here.start, &here.end);
            end();
            begin("textBeforeOffset", offset, boundary);
            before.text = text.textBeforeOffset(offset, boundary, &before.start, &before.end);
            end();
            begin("textAfterOffset", offset, boundary);
            after.text = text.textAfterOffset(offset, boundary, &after.start, &after.end);
            end();
            const std::string asked = std::string(" for offset ") + std::to_string(offset) + " by " +
                                      nameOf(boundary) + " of \"" + whole.toStdString() + "\"";
            // -1 stands for the end of the text, so with 5 characters it is treated as 5. In an
            // empty text it becomes 0, which is also the end. -2 stays as it is and is handled
            // last.
            const int normal = offset == kEnd ? count : offset;
            if (normal >= 0 && normal < count) {
                // The piece must cover the offset: [0, 2) is right for offsets 0 and 1 but not for
                // 2, where the next piece begins.
                if (!here.inside(whole) || here.start > normal || here.end <= normal)
                    fault("gives " + show(here) + " at" + asked);
                else
                    at[static_cast<std::size_t>(normal)] = here;
                // Having nothing before is allowed, as at the first piece. Otherwise the piece
                // must hold some text and end no later than the current one starts; the check for
                // the piece after mirrors this.
                if (!before.none() &&
                    (!before.inside(whole) || before.text.isEmpty() || before.end > here.start))
                    fault("gives " + show(before) + " before" + asked);
                if (!after.none() && (!after.inside(whole) || after.text.isEmpty() || after.start < here.end))
                    fault("gives " + show(after) + " after" + asked);
                // Without a boundary the text is one piece, so every offset in it must give [0,
                // count).
                if (boundary == QAccessible::NoBoundary && (here.start != 0 || here.end != count))
                    fault("gives " + show(here) + " as the whole text" + asked);
                continue;
            }
            // At the end lies the empty piece there, after the text's last piece.
            if (normal == count) {
                // For "abc" the answer at offset 3 must be the empty piece [3, 3), and the piece
                // before it must end at 3. If the text itself is empty, there is no piece before.
                if (!(here == Span{QString(), count, count}))
                    fault("gives " + show(here) + " at the end" + asked);
                const bool lastPiece =
                    count == 0 ? before.none()
                               : before.inside(whole) && before.end == count && !before.text.isEmpty();
                if (!lastPiece)
                    fault("gives " + show(before) + " before the end" + asked);
                if (!after.none())
                    fault("gives " + show(after) + " after the end" + asked);
                continue;
            }
            // -2 asks about wherever the caret is, which this probe does not know, so any piece
            // inside the text or none will do. Other offsets out of range must give none.
            const bool inRange = offset == kCaret;
            for (const auto& [answer, which] :
                 {std::pair{&here, " at"}, {&before, " before"}, {&after, " after"}}) {
                const bool fits = answer->none() || (inRange && answer->inside(whole));
                if (!fits)
                    fault("gives " + show(*answer) + which + asked);
            }
        }
        for (int offset = 0; offset < count; ++offset) {
            const Span& here = at[static_cast<std::size_t>(offset)];
            // The piece found at an offset must also be the one found at its own start. In "to
            // be", if offset 1 gives [0, 2), offset 0 must give [0, 2) too; [0, 1) there would
            // overlap it. The start is a valid index, because only pieces inside the text were
            // stored.
            if (here.end > here.start && !(at[static_cast<std::size_t>(here.start)] == here))
                fault(std::string("splits the text by ") + nameOf(boundary) + " into overlapping pieces: " +
                      show(here) + " and " + show(at[static_cast<std::size_t>(here.start)]));
        }
    }
}

// Each shown character has its box on the screen inside the text's, each box
// leads back to its character, and no box is given past either end.
void ScreenReaderProbe::probeGeometry(QAccessibleInterface* node, QAccessibleTextInterface& text,
                                      const QString& whole) {
    const int count = static_cast<int>(whole.size());
    // Allows one pixel of rounding on each side of the text's box.
    const QRect area = node->rect().adjusted(-1, -1, 1, 1);
    bool anyShown = false;
    for (int offset : offsetsFor(count)) {
        begin("characterRect", offset);
        const QRect box = text.characterRect(offset);
        end();
        // The markers -1 and -2 have no special meaning here: like any offset outside the text,
        // they must give an empty box.
        if (offset < 0 || offset >= count) {
            if (!box.isEmpty())
                fault("gives a box at offset " + std::to_string(offset) + " of " + std::to_string(count));
            continue;
        }
        // A null box, with neither width nor height, says that the character has no place on the
        // screen, and is accepted.
        if (box.isNull())
            continue;
        // A character that is not drawn stands where a caret would, on the
        // text's edge.
        if (box.isEmpty()) {
            // A caret's place has no width but a real height. Its left edge may stand one pixel
            // past the area's last column, where a caret after the final character would be.
            if (box.width() != 0 || box.height() <= 0 || box.left() < area.left() ||
                box.left() > area.right() + 1 || box.top() < area.top() || box.bottom() > area.bottom())
                fault("gives character " + std::to_string(offset) + " a caret's place outside the text's");
            continue;
        }
        anyShown = true;
        if (!area.contains(box))
            fault("gives character " + std::to_string(offset) + " a box outside the text's");
        begin("offsetAtPoint", offset);
        const int back = text.offsetAtPoint(box.center());
        const QRect backBox = text.characterRect(back);
        end();
        // The offset that comes back may differ from the one asked, as long as its box also covers
        // the point; neighbouring boxes can overlap.
        if (back < 0 || back >= count || !backBox.contains(box.center()))
            fault("gives offset " + std::to_string(back) + " at the centre of character " +
                  std::to_string(offset) + "'s box");
    }
    // A text's name is read with it but never drawn, so only a text that
    // shows a value has characters on the screen.
    const bool drawsSomething = !node->text(QAccessible::Value).isEmpty();
    // A text that is invisible or has an empty box is excused from showing characters.
    if (drawsSomething && !anyShown && !node->state().invisible && !node->rect().isEmpty())
        fault("gives no box to any character of \"" + whole.toStdString() + "\"");
    const QRect box = node->rect();
    for (const QPoint& point : {box.topLeft() - QPoint(3, 3), box.bottomRight() + QPoint(3, 3),
                                QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)}) {
        begin("offsetAtPoint", point.x());
        const int offset = text.offsetAtPoint(point);
        end();
        // -1 is the answer for a point that meets no character. The near points lie 3 pixels out,
        // beyond the one-pixel allowance made above.
        if (offset != -1)
            fault("gives offset " + std::to_string(offset) + " at a point outside its box");
    }
}

// A read-only text takes no caret or selection, and asking for them changes
// nothing.
void ScreenReaderProbe::probeTextEdits(QAccessibleTextInterface& text, int count) {
    for (int index : {INT_MIN, -1, 0, 1, INT_MAX}) {
        // -7 is not a valid answer, so a call that leaves these variables untouched fails the
        // range check below instead of passing by chance.
        int start = -7;
        int end = -7;
        begin("selection", index);
        text.selection(index, &start, &end);
        // The local variable named end hides the member function, so the call needs this->.
        this->end();
        // Both "none" as -1, -1 and an empty selection such as 0, 0 pass.
        if (start < -1 || start > count || end < -1 || end > count || start > end)
            fault("gives a selection [" + std::to_string(start) + ", " + std::to_string(end) + ")");
    }
    for (int offset : offsetsFor(count)) {
        int start = -7;
        int end = -7;
        begin("attributes", offset);
        (void)text.attributes(offset, &start, &end);
        this->end();
        // Attributes either cover a stretch inside the text or report -1 for both ends; one end
        // alone at -1 is a fault.
        const bool none = start == -1 && end == -1;
        if (!none && (start < 0 || start > end || end > count))
            fault("gives attributes over [" + std::to_string(start) + ", " + std::to_string(end) + ")");
    }
    begin("cursorPosition, selectionCount, setCursorPosition, addSelection, removeSelection, setSelection, "
          "scrollToSubstring");
    const int caret = text.cursorPosition();
    const int selections = text.selectionCount();
    // Each position and range passed here reaches outside the text. The caret and selection count
    // were read beforehand, so they describe the state before these calls.
    for (int offset : {INT_MIN, -1, count + 1, INT_MAX})
        text.setCursorPosition(offset);
    text.addSelection(-1, count + 1);
    text.removeSelection(-1);
    text.removeSelection(INT_MAX);
    text.setSelection(INT_MAX, -1, count + 1);
    text.scrollToSubstring(-1, count + 1);
    const int after = text.characterCount();
    end();
    // The caret may stand after the last character, so a position equal to the count is valid.
    if (caret < 0 || caret > count)
        fault("has its caret at " + std::to_string(caret));
    if (selections < 0)
        fault("counts " + std::to_string(selections) + " selections");
    // Only the number of characters is compared with the earlier count, not the characters
    // themselves.
    if (after != count)
        fault("counts " + std::to_string(after) + " characters after edits, " + std::to_string(count) +
              " before");
}

} // namespace wdx::test
