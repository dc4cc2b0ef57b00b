#include "support/SideWindowFixture.h"

#include "pictures/PictureStore.h"
#include "toolkit/access/ControlAccessible.h"
#include "toolkit/access/ReaderNews.h"
#include "toolkit/access/ReadingOrder.h"

#include <QAccessible>

#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace wdx::test {
namespace {

// The screen reader's view of the window's row for this control, or none.
QAccessibleInterface* accessibleOf(Form& form, std::string_view control) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    for (int i = 0; i < window->childCount(); ++i)
        if (const auto* row = dynamic_cast<ControlAccessible*>(window->child(i));
            row && row->item().control->name() == control)
            return window->child(i);
    return nullptr;
}

struct Words {
    const char* window; // "main", "info" or "help"
    const char* control;
    const char* name;
    QAccessible::Role role;
};

// Words a seeing player reads on the three windows that no other row reads:
// the pictures that show words, the web addresses, and a lane number and a
// line-up number.
constexpr std::array<Words, 19> kWords{{
    {"main", "Image6", "WINNER:", QAccessible::Graphic},
    {"main", "Image12", "WDX", QAccessible::Graphic},
    {"main", "Label13", "Web address: quillfen.example", QAccessible::StaticText},
    {"main", "Image8", "QUILLFEN DOWNS", QAccessible::Graphic},
    {"main", "Image1", "Player I", QAccessible::Graphic},
    {"main", "Image3", "YOUR RAT", QAccessible::Graphic},
    {"main", "Image4", "YOUR BET", QAccessible::Graphic},
    {"main", "Image2", "Player II", QAccessible::Graphic},
    {"main", "Image5", "YOUR RAT", QAccessible::Graphic},
    {"main", "Image7", "YOUR BET", QAccessible::Graphic},
    {"main", "Image11", "RACE #", QAccessible::Graphic},
    {"main", "Image9", "WHISKERDASH, THE RAT RACING GAME", QAccessible::Graphic},
    {"main", "Label2", "1", QAccessible::StaticText},
    {"main", "Label9", "#1", QAccessible::StaticText},
    {"info", "Image1", "WHISKERDASH, THE RAT RACING GAME", QAccessible::Graphic},
    {"info", "Label1", "Web address: quillfen.example", QAccessible::StaticText},
    {"help", "Image3", "WHISKERDASH, THE RAT RACING GAME", QAccessible::Graphic},
    {"help", "buck", "$1 chip", QAccessible::Graphic},
    {"help", "rat", "Rat 1", QAccessible::Graphic},
}};

class WordsOnScreen : public SideWindowFixture {
protected:
    Form& windowNamed(const std::string& name) {
        if (name == "info")
            return openInfo().window();
        if (name == "help")
            return openHelp().window();
        return main().window();
    }
    // Where the control is drawn on the screen at the window's zoom. The
    // sizes at 100 % are the layouts' own: 774, 318 and 523 pixels wide.
    static QRect drawnOnScreen(Form& form, const std::string& window, std::string_view control) {
        const std::map<std::string, int> layoutWidth{{"main", 774}, {"info", 318}, {"help", 523}};
        const qreal scale = form.width() / static_cast<qreal>(layoutWidth.at(window));
        const QRectF box = form.get<Control>(control).box();
        return QRectF(box.topLeft() * scale, box.size() * scale)
            .toAlignedRect()
            .translated(form.mapToGlobal(QPoint(0, 0)));
    }
};

// Each reads as its words, and mouse review finds it on the picture's or the
// label's box on the screen, wherever the zoom puts it.
TEST_F(WordsOnScreen, EveryWordReadsWhereItIsDrawnAtEveryZoom) {
    for (int step : {0, 1, 4}) {
        for (const Words& words : kWords) {
            Form& form = windowNamed(words.window);
            form.setZoomStep(step);
            const std::string what =
                std::string(words.window) + " " + words.control + " at step " + std::to_string(step);
            QAccessibleInterface* row = accessibleOf(form, words.control);
            ASSERT_NE(row, nullptr) << what;
            EXPECT_EQ(row->text(QAccessible::Name), QString::fromUtf8(words.name)) << what;
            EXPECT_EQ(row->role(), words.role) << what;
            const QRect drawn = drawnOnScreen(form, words.window, words.control);
            // Within the pixel that rounding the window's size to whole pixels moves it.
            const QRect told = row->rect();
            for (const auto& [at, want] : {std::pair{told.topLeft(), drawn.topLeft()},
                                           std::pair{told.bottomRight(), drawn.bottomRight()}}) {
                EXPECT_LE(std::abs(at.x() - want.x()), 1) << what;
                EXPECT_LE(std::abs(at.y() - want.y()), 1) << what;
            }
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
            EXPECT_EQ(window->childAt(drawn.center().x(), drawn.center().y()), row) << what;
        }
    }
}

struct ValueWords {
    const char* window;
    const char* text;
    const char* words;
};

// The "$" before a purse or a stake and the "to 1" after the odds, drawn by
// a label of their own beside the figure.
constexpr std::array<ValueWords, 4> kValueWords{{
    {"main", "cash1", "Label20"},
    {"main", "bet2", "Label18"},
    {"main", "odds1", "Label1"},
    {"help", "cash2", "Label22"},
}};

// The words beside a figure read once, in the figure's text, where their own
// label draws them: a review of the screen reads the line "$200", not "$" and
// "$200", and mouse review over them still finds them.
TEST_F(WordsOnScreen, TheWordsBesideAFigureReadOnceInItsTextWhereTheyAreDrawn) {
    click(main().command1);
    click(main().chip(2, 5));
    for (int step : {0, 4}) {
        for (const ValueWords& words : kValueWords) {
            Form& form = windowNamed(words.window);
            form.setZoomStep(step);
            const std::string what =
                std::string(words.window) + " " + words.text + " at step " + std::to_string(step);
            EXPECT_EQ(accessibleOf(form, words.words), nullptr) << what;
            QAccessibleInterface* row = accessibleOf(form, words.text);
            ASSERT_NE(row, nullptr) << what;
            const QString drawn = form.get<Label>(words.words).text();
            const QString name = row->text(QAccessible::Name);
            EXPECT_EQ(name.count(drawn), 1) << what << ": " << name.toStdString();
            const QRect box = drawnOnScreen(form, words.window, words.words);
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
            EXPECT_EQ(window->childAt(box.center().x(), box.center().y()), row) << what;
            QAccessibleTextInterface* text = row->textInterface();
            ASSERT_NE(text, nullptr) << what;
            const QString line = text->text(0, text->characterCount());
            EXPECT_EQ(line.count(drawn), 1) << what << ": " << line.toStdString();
            const int start = static_cast<int>(line.indexOf(drawn));
            for (int at = start; at < start + drawn.size(); ++at) {
                if (drawn[at - start] == u' ')
                    continue;
                const QRect character = text->characterRect(at);
                EXPECT_FALSE(character.isEmpty()) << what << " at " << at;
                EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(character)) << what << " at " << at;
                EXPECT_EQ(text->offsetAtPoint(character.center()), at) << what << " at " << at;
            }
        }
    }
}

struct DrawnLine {
    const char* text;
    bool lineUp; // after "1. Place Bets" and a $5 stake for player 2
    const char* reads;
    const char* name;
};

// What a review of the window reads of a text, beside what the text reads
// alone: beside a caption that says what it is, only what it draws; without
// one, its name first. A figure not yet set leaves the words drawn beside its
// place.
constexpr std::array<DrawnLine, 9> kDrawnLines{{
    {"cash1", false, "$200", "Player 1 purse: $200"},
    {"bet2", false, "$", "Player 2 stake"},
    {"pick1", false, "", "Player 1 pick"},
    {"racenum", false, "0", "Race number: 0"},
    {"odds1", false, "Lane 1 odds: to 1", "Lane 1 odds"},
    {"winner", false, "", "Winner"},
    {"bet2", true, "$5", "Player 2 stake: $5"},
    {"racenum", true, "1", "Race number: 1"},
    {"Label9", true, "#1", "#1"},
}};

TEST_F(WordsOnScreen, ATextBesideItsCaptionReadsOnlyWhatItDraws) {
    // The "to 1" of odds not yet set stands where its label draws it, and
    // reads as that label's words.
    QAccessibleTextInterface* odds = accessibleOf(main().window(), "odds1")->textInterface();
    ASSERT_NE(odds, nullptr);
    const QRect box = drawnOnScreen(main().window(), "main", "Label1");
    const int start = static_cast<int>(QStringLiteral("Lane 1 odds: ").size());
    for (int at : {start, start + 3}) {
        const QRect character = odds->characterRect(at);
        EXPECT_FALSE(character.isEmpty()) << at;
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(character)) << at;
        EXPECT_EQ(odds->offsetAtPoint(character.center()), at);
    }
    for (bool lineUp : {false, true}) {
        if (lineUp) {
            click(main().command1);
            click(main().chip(2, 5));
        }
        for (const DrawnLine& line : kDrawnLines) {
            if (line.lineUp != lineUp)
                continue;
            QAccessibleInterface* row = accessibleOf(main().window(), line.text);
            ASSERT_NE(row, nullptr) << line.text;
            EXPECT_EQ(row->text(QAccessible::Name).toStdString(), line.name) << line.text;
            QAccessibleTextInterface* text = row->textInterface();
            ASSERT_NE(text, nullptr) << line.text;
            EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), line.reads) << line.text;
        }
    }
}

// A screen reader reads out the texts of a dialog as it comes to the front:
// the side windows are dialogs, the table a frame.
TEST_F(WordsOnScreen, TheSideWindowsReadAsDialogsAndTheTableAsAFrame) {
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&main().window())->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&openInfo().window())->role(), QAccessible::Dialog);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&openHelp().window())->role(), QAccessible::Dialog);
}

// The help's last step goes on to the keys that read the table again; what it
// draws stays the step alone, at the start of what its text reads.
TEST_F(WordsOnScreen, TheHelpsLastStepTellsOfTheReadKeys) {
    Form& help = openHelp().window();
    QAccessibleInterface* step = accessibleOf(help, "Label6");
    ASSERT_NE(step, nullptr);
    const QString drawn = help.get<Label>("Label6").text();
    EXPECT_EQ(step->text(QAccessible::Name),
              drawn + " L, P and R read the line-up, the purses and the race again, and press nothing.");
    EXPECT_TRUE(drawn.endsWith("begin the next race!")) << drawn.toStdString();
}

QAccessibleInterface* g_renamed = nullptr;
int g_renames = 0;

// The example chip and pick read as the chip and the rat their pictures show,
// tick by tick, and a screen reader is told each time they show other words.
TEST_F(WordsOnScreen, TheHelpsExamplesReadAsTheChipAndTheRatTheyShow) {
    const std::map<std::string, QString> nameOf{
        {"buck1a", "$1 chip"},   {"buck5a", "$5 chip"},     {"buck10a", "$10 chip"},
        {"buck50a", "$50 chip"}, {"buck100a", "$100 chip"}, {"pr1a", "Rat 1"},
        {"pr2a", "Rat 2"},       {"pr3a", "Rat 3"},         {"pr4a", "Rat 4"}};
    wdx::HelpWindow& help = openHelp();
    QAccessibleInterface* chip = accessibleOf(help.window(), "buck");
    QAccessibleInterface* pick = accessibleOf(help.window(), "rat");
    ASSERT_NE(chip, nullptr);
    ASSERT_NE(pick, nullptr);
    g_renamed = chip;
    g_renames = 0;
    setAccessListener([](QAccessibleEvent& event) {
        if (event.type() == QAccessible::NameChanged && event.accessibleInterface() == g_renamed)
            ++g_renames;
    });
    std::set<QString> seen;
    int chipChanges = 0;
    QString chipBefore = chip->text(QAccessible::Name);
    for (int tick = 0; tick < 120; ++tick) {
        advance(750);
        for (const auto& [picture, name] : nameOf) {
            if (help.buck.holds(storedPicture(picture))) {
                ASSERT_EQ(chip->text(QAccessible::Name), name) << "tick " << tick;
            }
            if (help.rat.holds(storedPicture(picture))) {
                ASSERT_EQ(pick->text(QAccessible::Name), name) << "tick " << tick;
            }
        }
        seen.insert(chip->text(QAccessible::Name));
        seen.insert(pick->text(QAccessible::Name));
        chipChanges +=
            chip->text(QAccessible::Name) != std::exchange(chipBefore, chip->text(QAccessible::Name));
    }
    setAccessListener(nullptr);
    EXPECT_EQ(seen.size(), nameOf.size()) << "every chip and every rat showed";
    EXPECT_EQ(g_renames, chipChanges) << "one rename for each change of words, none for the same words";
}

} // namespace
} // namespace wdx::test
