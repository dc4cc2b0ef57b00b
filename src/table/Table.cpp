/*
 * Keeps the game's state in the main window's label texts: setters write a text, and getters parse
 * whatever the label holds at that moment. An empty text means nothing has been set, while the
 * marks for no pick and for sitting out count as set. Only the odds readings are cached, each
 * checked against its label's current text.
 */
#include "table/Table.h"

#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "table/MainWindow.h"
#include "table/NumberText.h"

namespace wdx {
namespace {

// Matches no lane, so pick() returns nothing while hasPick() is true.
const QString kNoPick = QStringLiteral("X");
// The same text numberText() gives for zero, so setStake() with 0 or 0.5 also makes sitsOut()
// true.
const QString kSittingOut = QStringLiteral("0");

// The lane whose number a text is, exactly as the game writes it.
std::optional<int> laneIn(const QString& text) {
    // Compares whole texts, so "02" or " 2" is no lane although readNumber() would read both as 2.
    for (int lane = 1; lane <= kLanes; ++lane)
        if (text == Table::laneText(lane))
            return lane;
    return std::nullopt;
}

// The same buffer of the same length holds the same text: the reading keeps
// its own copy, so the buffer cannot be freed and reused while it is compared.
bool sameText(const QString& a, const QString& b) {
    // Equal characters in another buffer count as different, which costs only a fresh reading.
    return a.size() == b.size() && a.constData() == b.constData();
}

} // namespace

std::optional<double> Table::purse(int player) const { return readNumber(m_main.cash(player).text()); }
void Table::setPurse(int player, double amount) { m_main.cash(player).setText(numberText(amount)); }

std::optional<double> Table::stake(int player) const { return readNumber(m_main.bet(player).text()); }
bool Table::hasStake(int player) const { return !m_main.bet(player).text().isEmpty(); }
bool Table::sitsOut(int player) const { return m_main.bet(player).text() == kSittingOut; }
void Table::setStake(int player, double amount) { m_main.bet(player).setText(numberText(amount)); }
void Table::setSittingOut(int player) { m_main.bet(player).setText(kSittingOut); }
void Table::clearStake(int player) { m_main.bet(player).setText(QString()); }

std::optional<int> Table::pick(int player) const { return laneIn(m_main.pick(player).text()); }
bool Table::hasPick(int player) const { return !m_main.pick(player).text().isEmpty(); }
void Table::setPick(int player, int lane) { m_main.pick(player).setText(laneText(lane)); }
void Table::setNoPick(int player) { m_main.pick(player).setText(kNoPick); }
void Table::clearPick(int player) { m_main.pick(player).setText(QString()); }

std::optional<double> Table::odds(int lane) const {
    // This call throws for a bad lane, so it has to come before lane - 1 is used as an index.
    const QString& text = m_main.odds(lane).text();
    OddsReading& reading = m_odds[static_cast<std::size_t>(lane - 1)];
    if (!sameText(text, reading.text)) {
        // QString copies share their buffer until one is changed, so the next call finds the same
        // pointer and skips the parsing.
        reading.text = text;
        reading.odds = readNumber(text);
    }
    return reading.odds;
}

void Table::setOdds(int lane, int odds) { m_main.odds(lane).setText(numberText(odds)); }
void Table::clearOdds(int lane) { m_main.odds(lane).setText(QString()); }

void Table::setRatName(int lane, std::string_view utf8Name) {
    m_main.name(lane).setText(QString::fromUtf8(utf8Name.data(), static_cast<qsizetype>(utf8Name.size())));
}
void Table::clearRatName(int lane) { m_main.name(lane).setText(QString()); }

QString Table::laneText(int lane) { return numberText(lane); }

std::optional<int> Table::winner() const { return laneIn(m_main.winner.text()); }
void Table::setWinner(int lane) { m_main.winner.setText(laneText(lane)); }
void Table::clearWinner() { m_main.winner.setText(QString()); }

std::optional<double> Table::raceNumber() const { return readNumber(m_main.racenum.text()); }
void Table::setRaceNumber(double number) { m_main.racenum.setText(numberText(number)); }

void Table::light(BigButton button, Lighting lighting) {
    const auto index = static_cast<std::size_t>(button);
    // The enum's value indexes both this list and the picture table, so the three orders must
    // agree. The array is a temporary, but the reference is to the window's own control and stays
    // valid.
    Picture& control = *std::array{&m_main.command1, &m_main.command2, &m_main.command3}[index];
    control.setEnabled(lighting == Lighting::Lit);
    control.setPicture(&storedPicture(kBigButtonPictures[index][lighting]));
}

} // namespace wdx
