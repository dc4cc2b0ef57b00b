#include "support/SideWindowFixture.h"

#include "pictures/PictureStore.h"
#include "toolkit/drawing/Fonts.h"

#include <QAccessible>
#include <QFontMetrics>

#include <array>

namespace wdx::test {
namespace {

constexpr std::array<const char*, 5> kChipOfDraw{"buck1a", "buck10a", "buck5a", "buck100a", "buck50a"};
constexpr std::array<const char*, 4> kPickOfDraw{"pr1a", "pr2a", "pr3a", "pr4a"};

// The index of the stored picture among names that a control holds, or -1.
template <std::size_t N> int shown(const Picture& control, const std::array<const char*, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (control.holds(storedPicture(names[i])))
            return static_cast<int>(i);
    return -1;
}

class HelpWindow : public SideWindowFixture {};

// Before any race the main window's buttons are dim, yet the help shows them
// lit: they come from the picture store.
TEST_F(HelpWindow, LoadShowsTheLitButtonsAndTheMainWindowsCaptions) {
    wdx::HelpWindow& help = openHelp();
    EXPECT_TRUE(help.button1.holds(storedPicture("command1")));
    EXPECT_TRUE(help.button2.holds(storedPicture("command2")));
    EXPECT_TRUE(help.button3.holds(storedPicture("command3")));
    EXPECT_TRUE(help.buck.holds(storedPicture("buck1a")));
    EXPECT_TRUE(help.rat.holds(storedPicture("pr1a")));
    const Form& table = main().window();
    EXPECT_EQ(help.Image2.picture(), table.get<Picture>("Image2").picture());
    EXPECT_EQ(help.Image1.picture(), table.get<Picture>("Image6").picture());
    EXPECT_EQ(help.Image3.picture(), table.get<Picture>("Image9").picture());
    EXPECT_NE(help.Image3.picture(), nullptr);
    EXPECT_EQ(help.Shape2.fill(), kGold);
    EXPECT_EQ(help.rat.box(), QRectF(458, 48, 62, 34)) << "the pick takes its picture's size and border";
    EXPECT_EQ(help.buck.box(), QRectF(412, 56, 39, 23));
}

// Each tick reseeds from the time of day, then draws the chip from 1 to 5 and
// the pick from 1 to 4.
TEST_F(HelpWindow, EachTickReseedsThenDrawsTheChipAndThePick) {
    wdx::HelpWindow& help = openHelp();
    for (int tick = 0; tick < 200; ++tick) {
        Random twin(random.state());
        advance(750);
        twin.reseed(time.secondsSinceMidnight());
        const int chip = twin.draw(5);
        const int pick = twin.draw(4);
        ASSERT_EQ(random.state(), twin.state());
        ASSERT_TRUE(help.buck.holds(storedPicture(kChipOfDraw[chip - 1]))) << "chip draw " << chip;
        ASSERT_TRUE(help.rat.holds(storedPicture(kPickOfDraw[pick - 1]))) << "pick draw " << pick;
    }
}

// Over many ticks only lit pictures show, each chip about one time in five and
// each pick about one in four, the two independent of each other.
TEST_F(HelpWindow, ExamplesShowOnlyLitPicturesEvenlyAndIndependently) {
    wdx::HelpWindow& help = openHelp();
    constexpr int kTicks = 6000;
    std::array<std::array<int, 4>, 5> counts{};
    for (int tick = 0; tick < kTicks; ++tick) {
        advance(750);
        const int chip = shown(help.buck, kChipOfDraw);
        const int pick = shown(help.rat, kPickOfDraw);
        ASSERT_GE(chip, 0) << "tick " << tick;
        ASSERT_GE(pick, 0) << "tick " << tick;
        ++counts[static_cast<std::size_t>(chip)][static_cast<std::size_t>(pick)];
    }
    // With 6000 ticks a cell's count has a spread of about 17 around 300.
    for (std::size_t chip = 0; chip < counts.size(); ++chip) {
        int chipTotal = 0;
        for (std::size_t pick = 0; pick < counts[chip].size(); ++pick) {
            EXPECT_NEAR(counts[chip][pick], kTicks / 20.0, 75)
                << kChipOfDraw[chip] << " with " << kPickOfDraw[pick];
            chipTotal += counts[chip][pick];
        }
        EXPECT_NEAR(chipTotal, kTicks / 5.0, 120) << kChipOfDraw[chip];
    }
    for (std::size_t pick = 0; pick < 4; ++pick) {
        int pickTotal = 0;
        for (const auto& row : counts)
            pickTotal += row[pick];
        EXPECT_NEAR(pickTotal, kTicks / 4.0, 130) << kPickOfDraw[pick];
    }
}

TEST_F(HelpWindow, ItsButtonsArePicturesOnly) {
    wdx::HelpWindow& help = openHelp();
    const QImage table = screen();
    for (const Picture* button : {&help.button1, &help.button2, &help.button3, &help.buck, &help.rat})
        help.window().clickAt(button->box().center());
    EXPECT_EQ(screen(), table);
    EXPECT_TRUE(help.window().isVisible());
    EXPECT_EQ(main().racenum.text(), "0");
}

// The example purse reads as the main window's purses do, in dollars.
TEST_F(HelpWindow, TheScreenReaderReadsTheExamplePurseInDollars) {
    wdx::HelpWindow& help = openHelp();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&help.window());
    QAccessibleInterface* purse = nullptr;
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Example purse")))
            purse = window->child(i);
    ASSERT_NE(purse, nullptr);
    EXPECT_EQ(help.window().get<Label>("cash2").text(), QStringLiteral("200"));
    EXPECT_EQ(purse->text(QAccessible::Value), QStringLiteral("$200"));
}

// The first tip nearly fills its box in Arial 9 pt bold but stays on one line,
// ending near the box's right edge; the fourth step wraps onto two lines within
// its box.
TEST_F(HelpWindow, TheFirstTipKeepsToOneLineAndTheFourthStepWrapsOntoTwo) {
    wdx::HelpWindow& help = openHelp();
    const auto linesOf = [&](const char* name, const FontSpec& font) {
        const Label& label = help.window().get<Label>(name);
        const QFontMetricsF metrics(fontFor(font));
        const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, label.box().width(), 1000),
                                                    Qt::AlignLeft | Qt::TextWordWrap, label.text());
        EXPECT_LE(wrapped.height(), label.box().height() + 1) << name << " fits its box";
        return static_cast<int>(std::lround(wrapped.height() / metrics.lineSpacing()));
    };
    EXPECT_EQ(linesOf("Label8", {Face::Arial, 9.0, FontStyle::Bold}), 1);
    EXPECT_EQ(linesOf("Label6", {Face::Arial, 9.75, FontStyle::Bold}), 2);

    // On screen the tip's last letters stand near the right end of its first line.
    const QImage image = help.window().render();
    const QRect tip = help.window().get<Label>("Label8").box().toRect();
    int rightmost = 0;
    for (int y = tip.top(); y < tip.top() + 12; ++y)
        for (int x = tip.left(); x <= tip.right(); ++x)
            if (qGray(image.pixel(x, y)) > 200)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, tip.left() + tip.width() * 9 / 10);
    EXPECT_EQ(help.window().get<Label>("Label3").text(), "3. Press #2 \"Begin Race\"");
}

} // namespace
} // namespace wdx::test
