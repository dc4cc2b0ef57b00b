#pragma once

#include "toolkit/access/AccessSpec.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace wdx {

class AccessHost;
class Control;
class Label;

// A row of the reading table joined to its control.
struct Readable {
    Control* control;
    const AccessSpec* spec;
    // The label of the row's `valueWordsIn`, or none.
    const Label* valueWords = nullptr;
};

// A window's reading table resolved against its controls, and the texts a
// screen reader is given for each of them.
class ReadingOrder {
public:
    // Rows by the name of a control they name, found with the control's name.
    using RowsByName = std::map<std::string, std::vector<const Readable*>, std::less<>>;

    // Refuses a row that names no control of the window, and a button that
    // could never take a click.
    ReadingOrder(const AccessHost& host, std::span<const AccessSpec> table);
    // The rows are found by their place in memory.
    ReadingOrder(const ReadingOrder&) = delete;
    ReadingOrder& operator=(const ReadingOrder&) = delete;

    const std::vector<Readable>& items() const { return m_items; }
    const Readable* find(const Control& control) const;
    // The rows whose controls are shown, in reading order.
    std::vector<const Readable*> shown() const;
    static bool showing(const Control& control);
    // Where the row stands in its window: its control's box, and the box of
    // the label that draws its value's words.
    static QRectF box(const Readable& item);

    // A button's or a picture's name ends with the values of its `about`
    // controls, and a %1 in it stands for the words its picture shows; a
    // text's name carries its value, since screen readers speak a text's name
    // in place of its text.
    QString name(const Readable& item) const;
    QString value(const Readable& item) const;
    // What a text's text interface reads, which a review of the window reads
    // as a line of it: the name and what the text draws, the words of its
    // `valueWordsIn` label included, or only what it draws beside a caption.
    QString drawnText(const Readable& item) const;
    // What a screen reader holds of the row, which a change replaces: a
    // text's drawn text, and any other row's name.
    QString heldText(const Readable& item) const;
    // Where the control's own text starts in the drawn text; -1 where the
    // drawn text does not show it.
    int drawnStart(const Readable& item) const;
    // Where the words drawn by the row's `valueWordsIn` label start in the
    // drawn text; -1 where it does not hold them.
    int valueWordsStart(const Readable& item) const;
    // Empty while the control's text is; the text of an `about` control that
    // does not exist reads as empty.
    QString announcement(const Readable& item) const;
    // What a screen reader asks for beside the name: a text's announcement,
    // and for a dim button that it cannot be pressed yet, which a screen
    // reader's "where am I" speaks where it speaks no state of availability.
    QString description(const Readable& item) const;
    // What a press of the row's button is confirmed with, from its `confirm`
    // template; empty for a button without one.
    QString confirmation(const Readable& item) const;
    // The rows whose names end with this control's text.
    const std::vector<const Readable*>& namedAfter(const Control& control) const;
    // A choice of a group, and whether it is the chosen one now.
    static bool isChoice(const Readable& item) { return !item.spec->chosenIn.empty(); }
    bool chosen(const Readable& item) const;
    // The choices that this control's text chooses among.
    const std::vector<const Readable*>& choicesIn(const Control& control) const;
    // Why a press of the row's button changed nothing: the choice was made
    // already, or the row's `refusal`; empty for a row without either.
    QString refusal(const Readable& item) const;
    // What the row's read key reads out, from its `readout` template.
    QString readout(const Readable& item) const;

private:
    QString shownValue(const Readable& item) const;
    int namePartSize(const Readable& item) const;
    QString aboutText(const Readable& item) const;
    // The template with every {name} as that control's value, or as `empty`
    // where the value is empty; `filledAny` says whether any {name} read as
    // something.
    QString filled(std::string_view pattern, const QString& empty = {}, bool* filledAny = nullptr) const;
    QString valueOf(std::string_view control) const;

    const AccessHost& m_host;
    std::vector<Readable> m_items;
    RowsByName m_namedAfter;
    RowsByName m_choicesIn;
};

// What a dim button is said to be, in its description and when a key for it
// is refused.
inline constexpr char kNotAvailable[] = "not available yet";

// A label's text; other controls have none.
QString textOf(const Control& control);
// The words a picture control's picture shows; other controls show none.
QString wordsOf(const Control& control);

} // namespace wdx
