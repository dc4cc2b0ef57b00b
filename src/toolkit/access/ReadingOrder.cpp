/*
 * Joins a window's reading table to its live controls and builds from both the strings and text
 * offsets that a screen reader is given. The constructor checks the table, fills m_items and then
 * indexes the rows by the control names they mention; after that the rows stay as they are, and
 * texts are built afresh from the controls at each call. Names and filled templates go through
 * value(), which sets a label's text into the row's pattern, reached by control name through
 * valueOf(). drawnText(), drawnStart() and valueWordsStart() must agree on one string, with
 * namePartSize() as their shared measure of its prefix.
 */
#include "toolkit/access/ReadingOrder.h"

#include "toolkit/access/AccessHost.h"
#include "toolkit/controls/Label.h"
#include "toolkit/controls/Picture.h"
#include "toolkit/drawing/Artwork.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wdx {
namespace {

// Between a text's name and its value, as a sighted player reads a caption
// and the figure beside it.
const QString kNameAndValue = QStringLiteral(": ");

QString fromView(std::string_view text) { return QString::fromUtf8(text); }

// The result is a reference, so a name without rows needs an empty list that outlives the call;
// hence the static one.
const std::vector<const Readable*>& rowsOf(const ReadingOrder::RowsByName& rows, const Control& control) {
    static const std::vector<const Readable*> kNone;
    const auto found = rows.find(control.name());
    return found == rows.end() ? kNone : found->second;
}

} // namespace

QString textOf(const Control& control) {
    const auto* label = dynamic_cast<const Label*>(&control);
    return label ? label->text() : QString();
}

QString wordsOf(const Control& control) {
    const auto* picture = dynamic_cast<const Picture*>(&control);
    return picture && picture->picture() ? picture->picture()->words() : QString();
}

ReadingOrder::ReadingOrder(const AccessHost& host, std::span<const AccessSpec> table) : m_host(host) {
    for (const AccessSpec& spec : table) {
        Control* control = host.find(spec.control);
        if (!control)
            throw std::invalid_argument("the reading table names no control of the window: " +
                                        std::string(spec.control));
        if (spec.role == Role::Button && !control->takesClicks())
            throw std::invalid_argument("a button in the reading table cannot take clicks: " +
                                        std::string(spec.control));
        const Label* valueWords = nullptr;
        if (!spec.valueWordsIn.empty()) {
            // A name the window does not know and a control that is not a label both end as null
            // here, and so are refused by the same test.
            valueWords = dynamic_cast<const Label*>(host.find(spec.valueWordsIn));
            if (!valueWords || spec.role != Role::Text)
                throw std::invalid_argument("a text's value words are drawn by no label of the window: " +
                                            std::string(spec.control));
        }
        // The caption is looked for in the whole table, not only in the rows joined so far, so it
        // may stand after the text it belongs to.
        if (!spec.caption.empty() &&
            (spec.role != Role::Text || std::none_of(table.begin(), table.end(), [&](const AccessSpec& row) {
                 return row.control == spec.caption && row.role == Role::Graphic;
             })))
            throw std::invalid_argument("a text's caption is no picture of the reading table: " +
                                        std::string(spec.control));
        // The row keeps a pointer into the table, which must therefore outlive this object. The
        // maps below take the addresses of rows only once this loop is done, since a vector that
        // grows moves its elements.
        m_items.push_back({control, &spec, valueWords});
    }
    // Asked at every change of every text, a race's runners' and the running
    // animation's included, so each is found once, here.
    // An announcing row's `about` names what it announces, not its name.
    for (const Readable& item : m_items) {
        std::string_view names = item.spec->announce.empty() ? item.spec->about : std::string_view();
        // Cuts the list at its spaces: "a b" files the row under "a", drops two characters, then
        // files it under "b". For the last name find() gives npos, which the two min() calls hold
        // to the size, as remove_prefix() must not go past the end.
        while (!names.empty()) {
            const std::size_t end = std::min(names.find(' '), names.size());
            m_namedAfter[std::string(names.substr(0, end))].push_back(&item);
            names.remove_prefix(std::min(end + 1, names.size()));
        }
        if (isChoice(item))
            m_choicesIn[std::string(item.spec->chosenIn)].push_back(&item);
    }
}

// Compares addresses, not names, and gives null for a control without a row. The pointer leads
// into m_items and holds as long as this object does.
const Readable* ReadingOrder::find(const Control& control) const {
    for (const Readable& item : m_items)
        if (item.control == &control)
            return &item;
    return nullptr;
}

// A picture control without a picture shows nothing, as the runners before
// the first line-up.
bool ReadingOrder::showing(const Control& control) {
    const auto* picture = dynamic_cast<const Picture*>(&control);
    return control.visible() && (!picture || picture->picture());
}

QRectF ReadingOrder::box(const Readable& item) {
    const QRectF own = item.control->box();
    return item.valueWords ? own.united(item.valueWords->box()) : own;
}

std::vector<const Readable*> ReadingOrder::shown() const {
    std::vector<const Readable*> shown;
    for (const Readable& item : m_items)
        if (showing(*item.control))
            shown.push_back(&item);
    return shown;
}

// The `about` control's name may hold %1 for this control's text, so the
// winner's lane number leads to that lane's rat.
QString ReadingOrder::aboutText(const Readable& item) const {
    if (item.spec->about.empty())
        return {};
    QString about = fromView(item.spec->about);
    // With an `about` of "rat%1" and a text of "3", the value of "rat3" is read. The test comes
    // first because arg() warns when it finds no place to fill. The result is looked up as one
    // name, not split at spaces as in name().
    if (about.contains(QStringLiteral("%1")))
        about = about.arg(textOf(*item.control));
    return valueOf(about.toStdString());
}

// A control of the reading table reads as its row's value, any other by its
// text; a name the window does not know reads as empty.
QString ReadingOrder::valueOf(std::string_view control) const {
    // Goes to value() and not to name(), so rows that name one another in `about` cannot send the
    // lookup round in circles.
    for (const Readable& item : m_items)
        if (item.spec->control == control)
            return value(item);
    const Control* found = m_host.find(control);
    return found ? textOf(*found) : QString();
}

QString ReadingOrder::name(const Readable& item) const {
    QString name = fromView(item.spec->name);
    if (item.spec->role == Role::Text) {
        const QString value = this->value(item);
        // The separator stands only between two texts that are there; where one is empty the other
        // is given alone.
        if (name.isEmpty() || value.isEmpty())
            return name.isEmpty() ? value : name;
        return name + kNameAndValue + value;
    }
    if (name.contains(QLatin1String("%1")))
        name = name.arg(wordsOf(*item.control));
    QStringList parts{name};
    // Controls with nothing to say are passed over, so no empty place is left between two commas.
    for (const QString& about : fromView(item.spec->about).split(u' ', Qt::SkipEmptyParts))
        if (const QString text = valueOf(about.toStdString()); !text.isEmpty())
            parts.append(text);
    return parts.join(QStringLiteral(", "));
}

// The name is left out where the caption beside the text says what it is.
int ReadingOrder::namePartSize(const Readable& item) const {
    const QString name = fromView(item.spec->name);
    // The cases that give 0 are those in which drawnText() puts no name and separator before a
    // value; the two must change together. A name of "Odds" before a value counts 4 + 2 = 6.
    if (!item.spec->caption.empty() || name.isEmpty() || shownValue(item).isEmpty())
        return 0;
    return static_cast<int>(name.size() + kNameAndValue.size());
}

// A figure not yet set leaves the words beside its place, as the "to 1" of
// odds between races.
QString ReadingOrder::shownValue(const Readable& item) const {
    const QString value = this->value(item);
    if (!value.isEmpty() || !item.valueWords || !showing(*item.valueWords))
        return value;
    return item.valueWords->text();
}

// Unlike name(), this builds on shownValue(), so the label's words stay in the text while the
// figure is empty.
QString ReadingOrder::drawnText(const Readable& item) const {
    const QString value = shownValue(item);
    if (!item.spec->caption.empty())
        return value;
    const QString name = fromView(item.spec->name);
    if (name.isEmpty() || value.isEmpty())
        return name.isEmpty() ? value : name;
    return name + kNameAndValue + value;
}

QString ReadingOrder::heldText(const Readable& item) const {
    return item.spec->role == Role::Text ? drawnText(item) : name(item);
}

int ReadingOrder::drawnStart(const Readable& item) const {
    // Searched in the converted pattern, so the offset counts QString's UTF-16 units, as the
    // name's size does, and not bytes of UTF-8. For the name "Odds", the pattern "%1 to 1" and the
    // text "5", the figure starts at 6 + 0 = 6.
    const int inValue = static_cast<int>(fromView(item.spec->value).indexOf(QLatin1String("%1")));
    if (inValue < 0 || textOf(*item.control).isEmpty())
        return inValue;
    return namePartSize(item) + inValue;
}

// The words stand in the value before or after the control's own text, as
// the label beside it draws them, or alone where the text is empty.
int ReadingOrder::valueWordsStart(const Readable& item) const {
    if (!item.valueWords || shownValue(item).isEmpty())
        return -1;
    if (textOf(*item.control).isEmpty())
        return namePartSize(item);
    const int drawn = drawnStart(item);
    const QString pattern = fromView(item.spec->value);
    const QString words = item.valueWords->text();
    const qsizetype inValue = pattern.indexOf(QLatin1String("%1"));
    const qsizetype before = pattern.left(inValue).indexOf(words);
    // Words ahead of the figure lie as far from it in the drawn text as in the pattern. For the
    // name "Winner", the pattern "lane %1" and the words "lane", the figure is at 13 and the words
    // at 13 - (5 - 0) = 8.
    if (before >= 0)
        return drawn - static_cast<int>(inValue - before);
    const qsizetype after = pattern.indexOf(words, inValue + 2);
    if (after < 0)
        return -1;
    // Past the figure, the two characters of "%1" have given way to the text's own length. For
    // "Odds: 12 to 1" from the pattern "%1 to 1" and the words "to 1", this is 6 + 2 + 3 - 0 - 2 =
    // 9.
    return drawn + static_cast<int>(textOf(*item.control).size() + after - inValue - 2);
}

QString ReadingOrder::value(const Readable& item) const {
    const QString text = textOf(*item.control);
    // An empty text stays empty instead of leaving the pattern's fixed words alone; the callers
    // take an empty value to mean there is nothing to say.
    return text.isEmpty() ? text : fromView(item.spec->value).arg(text);
}

QString ReadingOrder::announcement(const Readable& item) const {
    const QString text = textOf(*item.control);
    if (item.spec->announce.empty() || text.isEmpty())
        return {};
    // Both texts go in with one call, %1 the control's own and %2 the other's. Two chained calls
    // would also fill a %1 or %2 that the first text happened to hold.
    return fromView(item.spec->announce).arg(text, aboutText(item));
}

QString ReadingOrder::description(const Readable& item) const {
    // For a button that is not enabled, this comes before an announcement the row may have.
    if (item.spec->role == Role::Button && !item.control->enabled())
        return QString::fromLatin1(kNotAvailable);
    return announcement(item);
}

QString ReadingOrder::confirmation(const Readable& item) const { return filled(item.spec->confirm); }

QString ReadingOrder::refusal(const Readable& item) const {
    // Being chosen already goes before the row's own refusal template.
    if (chosen(item))
        return fromView(item.spec->name) + QStringLiteral(" is chosen already");
    return filled(item.spec->refusal);
}

bool ReadingOrder::chosen(const Readable& item) const {
    if (!isChoice(item))
        return false;
    const Control* in = m_host.find(item.spec->chosenIn);
    // The choice is read from the label's text each time and not stored, so it cannot fall behind.
    // The match is exact: a change to how that label words its text must be made in `chosenText`
    // too.
    return in && textOf(*in) == fromView(item.spec->chosenText);
}

const std::vector<const Readable*>& ReadingOrder::choicesIn(const Control& control) const {
    return rowsOf(m_choicesIn, control);
}

QString ReadingOrder::readout(const Readable& item) const {
    QStringList parts;
    // A part whose {name}s all read as empty is dropped, while one without a brace is kept. In
    // "{a} beats {b}" with only a set to "X", the part stays and says "X beats none". The flag
    // starts anew for each part, as filled() only ever sets it.
    for (const QString& part : fromView(item.spec->readout).split(QStringLiteral("; "))) {
        bool any = false;
        const QString said = filled(part.toStdString(), QStringLiteral("none"), &any);
        if (any || !part.contains(u'{'))
            parts.append(said);
    }
    return parts.isEmpty() ? QStringLiteral("Nothing to read yet") : parts.join(QStringLiteral("; "));
}

// Every {name} of the template gives way to that control's value.
QString ReadingOrder::filled(std::string_view text, const QString& empty, bool* filledAny) const {
    const QString pattern = fromView(text);
    QString said;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', at);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(u'}', open);
        // A brace that is not closed ends the search, and the rest is kept as it stands.
        if (close < 0) {
            said += pattern.mid(at);
            break;
        }
        const QString value = valueOf(pattern.mid(open + 1, close - open - 1).toStdString());
        if (filledAny && !value.isEmpty())
            *filledAny = true;
        // The search goes on in the pattern and not in what was said, so braces inside a value are
        // left as plain text.
        said += pattern.mid(at, open - at) + (value.isEmpty() ? empty : value);
        at = close + 1;
    }
    return said;
}

// Rows with an `announce` template are not among these, as their `about` adds nothing to this
// index.
const std::vector<const Readable*>& ReadingOrder::namedAfter(const Control& control) const {
    return rowsOf(m_namedAfter, control);
}

} // namespace wdx
