/*
 * Holds the fixed data from which the table window is set up: ninety-nine control rows with
 * places, flags and first texts, the entries for the keyboard and a screen reader, and nine
 * timers. The tables meet by name: an entry's control, its caption and the words in braces repeat
 * names from the control rows, so a rename has to be made in all of them together. The window
 * description carries the reading entries with it, while the control and timer rows go out through
 * two functions that hand back views of the arrays. Nothing is computed here and nothing changes
 * while the program runs.
 */
#include "table/MainLayout.h"

#include <array>

namespace wdx {
namespace {

using namespace look;

// Empty braces take whatever FontSpec gives its own members, so a change of those defaults reaches
// the captions Label23 and Label24 as well as the hidden labels standing1 to standing4, inout and
// Label15. Each label row names its font, this one where nothing special is wanted; the picture,
// shape and line rows name none. For the standing labels the font does not matter to a listener,
// since the reading entries use only their text.
constexpr FontSpec kDefault{};
// Used for the digits 1 to 4 at the left of the track. Read as points, 12 comes to 240 twips,
// which leaves room in a label 375 high, but the labels are only 165 wide, from 30 to 195, and the
// runners are laid out at 210. A wider label would lie over a waiting runner, whose depth is
// greater. The label names do not follow the digits: Label2, Label5, Label4 and Label3 show 1, 2,
// 3 and 4, and the reading entries take them in that order.
constexpr FontSpec kLaneDigits{Face::MsSansSerif, 12.0, FontStyle::Regular};
// Serves one row, Label13, the web address under the logo. Its label starts at 690 while Image12
// ends at 30 + 810 = 840, so the two overlap by 150 twips, and the address stays visible because
// its depth 3 is in front of the logo's 4: lower depths are drawn over higher ones. The label is
// not Opaque, so the logo shows through behind the text. Read as points, 8.25 comes to 165 twips,
// in a label 225 high.
constexpr FontSpec kArialSmall{Face::Arial, 8.25, FontStyle::Regular};
// Shared by the lane tags, the odds and the "to 1" beside them in the line-up panel, twelve rows
// in all, so that an odds figure and its "to 1" look like one phrase. The two labels meet exactly:
// odds1 starts at 5940 and is 330 wide, and Label1 starts at 6270. A larger size has to fit both,
// 330 twips for the figure and 435 for the words, since neither can widen towards the other
// without overlapping it.
constexpr FontSpec kArialBold{Face::Arial, 9.75, FontStyle::Bold};
// Only the four rat names use it, at the size of kArialBold, in labels 2115 wide that run below
// the portrait and the odds. Their rows give no text, so the size has to suit names that arrive
// only while the program runs. The labels also feed other reading entries: name1 is the about text
// of the lane 1 runner, of its portrait and of both players' pick buttons for that lane.
constexpr FontSpec kArialBoldItalic{Face::Arial, 9.75, FontStyle::BoldItalic};
// Used for the money, the picks and the race number, and for each "$" as well, which is a label of
// its own and must match the size of its figure. Sign and figure overlap: Label20 ends at 1440 +
// 315 = 1755 but cash1 starts at 1650. There the sign has the lower depth, 39 against 40, so it
// covers the first 105 twips of the purse's box; with bet1 the figure is in front, 50 against 51.
// Widening a sign or swapping depths changes how much of a box is hidden.
constexpr FontSpec kArialLarge{Face::Arial, 14.25, FontStyle::Bold};
// The winner's lane alone is written this large, a single digit in a box 615 by 555 twips; read as
// points, 24 comes to 480 twips, so there is little height to spare. The label does more than show
// the result: its change handler stops the winner check and moves the marker, and its reading
// entry is worded so that 3 becomes "lane 3" with name3 as the rat's name.
constexpr FontSpec kArialHuge{Face::Arial, 24.0, FontStyle::Bold};

// Colours the dotted line at 9600 and nothing else. The line runs from 780 to 4260 but shows only
// from 1065 to 4020: the yellow band ends at -60 + 1125 = 1065, the lower panel starts at 4020,
// and both have lower depths than the line's 91. The runners have depths 92 to 95, so the line is
// drawn over them. It only pictures the finish: the race compares a runner's Left with
// kFinishLine, so moving this line does not move the finish.
constexpr Rgb kRed{255, 0, 0};
// Marks player 1's ground, Shape3, and goes with the caption pictures yourRatRed and yourBetRed
// that stand on it; a change of colour here leaves those pictures as they are. The panel's depth,
// 89, has to stay below the 90 of Shape2, or the grey panel would hide it, and above the 39 to 74
// of the controls laid on it. The same holds one level up: Shape4 at 71 lies under the chips at 66
// to 70, and Shape7 at 72 under the pick buttons at 62 to 65.
constexpr Rgb kDarkRed{192, 0, 0};
// Player 2's ground, Shape5. The two sides are not one plain shift of each other: the panel lies
// 7050 twips to the right of player 1's, the strips and pick buttons 7110, the chips, the pick and
// the stake 7140, and the purse 7200. A control moved on one side therefore needs its own sum on
// the other; p1b5 at 1260 answers to p2b5 at 8400, but p1r2 at 1290 also answers to p2r2 at 8400.
constexpr Rgb kDarkBlue{0, 0, 192};
// The strip behind each player's chips. On player 1's side it spans 270 to 4155 and the chips 570
// to 3825, which leaves 330 twips at the right, too little for another chip 585 wide. A sixth
// amount in kChipAmounts would need a new row for each player, a reading entry for each, and the
// other chips moved closer together.
constexpr Rgb kTeal{0, 128, 128};

// The flags give only the ground and the centring. The twelve rows that use this name no colour or
// back, so the black and white come from the defaults of ControlSpec, and a change there would
// change all these boxes together. The lane digits are Opaque too but pass their own colours.
// Opaque also settles the overlap of a "$" and its figure: the nearer box hides the edge of the
// other instead of letting both show.
constexpr unsigned kBox = Opaque | Centred;      // a black box with centred white text
// The flags are bits, so a row can add to a combined constant: the odds write kLineUpBox |
// Centred, while the names and "to 1" go without centring. A lane's boxes have to stay inside the
// 810 twips that win1 covers from that lane's marker top, or parts of them would show around the
// marker. Lane 1 runs from 4110 to 4470 + 330 = 4800, within the marker's 4080 to 4890, and each
// lane's marker top is 870 below the last.
constexpr unsigned kLineUpBox = Opaque | Border; // the line-up panel's bordered boxes
// Only the disabling is a flag; the dim look comes from the picture the row names, which for these
// rows ends in b, as in "command2b" or "pr1b". The two have to be changed together, or a button
// would look ready and not answer. Of the three command buttons command1 alone starts without the
// flag, so play begins there. Later setPickButtonsEnabled and setPickButtonPictures switch the
// pick buttons in the same two parts.
constexpr unsigned kDimButton = Disabled;        // a picture button before the first line-up
// Chips start disabled like the pick buttons but carry a border as well, which is not part of the
// switching: setChipsEnabled sets only the enabled state and setChipPictures only the picture.
// Each player needs a row for every amount in kChipAmounts, since both functions ask for all five,
// here p1b1 to p1b100 and p2b1 to p2b100. The reading entries state the amounts once more, as the
// chosenText that goes with the stake label in chosenIn, so a changed amount has to be changed
// there too.
constexpr unsigned kChip = Border | Disabled;

// clang-format off
constexpr std::array<ControlSpec, 99> kMainLayout{{
    // The top band.
    {.depth = 81, .name = "Shape1",   .kind = Kind::Shape,   .left = -90,   .top = -60,  .width = 12000, .height = 1125, .colour = kYellow},
    {.depth = 79, .name = "command1", .kind = Kind::Picture, .left = 90,    .top = 60,   .width = 2370,  .height = 885,  .text = "command1"},
    {.depth = 78, .name = "command2", .kind = Kind::Picture, .left = 2580,  .top = 60,   .width = 2370,  .height = 885,  .flags = kDimButton, .text = "command2b"},
    {.depth = 76, .name = "Image6",   .kind = Kind::Picture, .left = 5040,  .top = 240,  .width = 1650,  .height = 480,  .text = "winnerCaption"},
    {.depth = 80, .name = "winner",   .kind = Kind::Label,   .left = 6720,  .top = 210,  .width = 615,   .height = 555,  .flags = kBox, .font = kArialHuge},
    {.depth = 77, .name = "command3", .kind = Kind::Picture, .left = 7470,  .top = 60,   .width = 2370,  .height = 885,  .flags = kDimButton, .text = "command3b"},
    {.depth = 4,  .name = "Image12",  .kind = Kind::Picture, .left = 10110, .top = 30,   .width = 1275,  .height = 810,  .text = "shortLogo"},
    {.depth = 3,  .name = "Label13",  .kind = Kind::Label,   .left = 9990,  .top = 690,  .width = 1485,  .height = 225,  .flags = Centred, .text = "quillfen.example", .font = kArialSmall},

    // The track, its lane numbers, lane lines, finish line and runners.
    {.depth = 85, .name = "Label2",   .kind = Kind::Label,   .left = 30,    .top = 1320, .width = 165,   .height = 375,  .flags = Opaque, .text = "1", .font = kLaneDigits, .colour = kWindowTextColour, .back = kWindowColour},
    {.depth = 82, .name = "Label5",   .kind = Kind::Label,   .left = 30,    .top = 2040, .width = 165,   .height = 375,  .flags = Opaque, .text = "2", .font = kLaneDigits, .colour = kWindowTextColour, .back = kWindowColour},
    {.depth = 83, .name = "Label4",   .kind = Kind::Label,   .left = 30,    .top = 2760, .width = 165,   .height = 375,  .flags = Opaque, .text = "3", .font = kLaneDigits, .colour = kWindowTextColour, .back = kWindowColour},
    {.depth = 84, .name = "Label3",   .kind = Kind::Label,   .left = 30,    .top = 3480, .width = 165,   .height = 375,  .flags = Opaque, .text = "4", .font = kLaneDigits, .colour = kWindowTextColour, .back = kWindowColour},
    {.depth = 88, .name = "Line1",    .kind = Kind::Line,    .left = 60,    .top = 1860, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 11040, .y2 = 1860},
    {.depth = 87, .name = "Line2",    .kind = Kind::Line,    .left = 0,     .top = 2580, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 11010, .y2 = 2580},
    {.depth = 86, .name = "Line3",    .kind = Kind::Line,    .left = 0,     .top = 3300, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 11010, .y2 = 3300},
    {.depth = 91, .name = "Line4",    .kind = Kind::Line,    .left = 9600,  .top = 780,  .flags = Dotted, .colour = kRed, .lineWidth = 1, .x2 = 9600, .y2 = 4260},
    {.depth = 12, .name = "Image8",   .kind = Kind::Picture, .left = 11250, .top = 1200, .width = 360,   .height = 2640, .text = "trackBanner"},
    {.depth = 95, .name = "rat1",     .kind = Kind::Picture, .left = 210,   .top = 1170, .width = 1410,  .height = 645},
    {.depth = 94, .name = "rat2",     .kind = Kind::Picture, .left = 210,   .top = 1890, .width = 1410,  .height = 645},
    {.depth = 93, .name = "rat3",     .kind = Kind::Picture, .left = 210,   .top = 2610, .width = 1410,  .height = 645},
    {.depth = 92, .name = "rat4",     .kind = Kind::Picture, .left = 210,   .top = 3330, .width = 1410,  .height = 645},

    // The lower panel and the line-up panel in its centre.
    {.depth = 90, .name = "Shape2",   .kind = Kind::Shape,   .left = -30,   .top = 4020, .width = 12060, .height = 3555, .colour = kDarkGrey},
    {.depth = 36, .name = "Shape9",   .kind = Kind::Shape,   .left = 4650,  .top = 4020, .width = 2310,  .height = 3555, .colour = kGrey},
    {.depth = 32, .name = "Label9",   .kind = Kind::Label,   .left = 4890,  .top = 4170, .width = 255,   .height = 210,  .flags = Centred, .text = "#1", .font = kArialBold, .colour = kWindowTextColour},
    {.depth = 33, .name = "Label10",  .kind = Kind::Label,   .left = 4890,  .top = 5040, .width = 255,   .height = 210,  .flags = Centred, .text = "#2", .font = kArialBold, .colour = kWindowTextColour},
    {.depth = 34, .name = "Label11",  .kind = Kind::Label,   .left = 4890,  .top = 5880, .width = 255,   .height = 210,  .flags = Centred, .text = "#3", .font = kArialBold, .colour = kWindowTextColour},
    {.depth = 35, .name = "Label12",  .kind = Kind::Label,   .left = 4890,  .top = 6780, .width = 255,   .height = 210,  .flags = Centred, .text = "#4", .font = kArialBold, .colour = kWindowTextColour},
    {.depth = 28, .name = "r1",       .kind = Kind::Picture, .left = 5160,  .top = 4110, .width = 735,   .height = 330,  .flags = Stretched | Border, .text = "placeholder"},
    {.depth = 23, .name = "r2",       .kind = Kind::Picture, .left = 5160,  .top = 4980, .width = 735,   .height = 330,  .flags = Stretched | Border, .text = "placeholder"},
    {.depth = 24, .name = "r3",       .kind = Kind::Picture, .left = 5160,  .top = 5850, .width = 735,   .height = 330,  .flags = Stretched | Border, .text = "placeholder"},
    {.depth = 22, .name = "r4",       .kind = Kind::Picture, .left = 5160,  .top = 6750, .width = 735,   .height = 330,  .flags = Stretched | Border, .text = "placeholder"},
    {.depth = 29, .name = "odds1",    .kind = Kind::Label,   .left = 5940,  .top = 4110, .width = 330,   .height = 330,  .flags = kLineUpBox | Centred, .font = kArialBold},
    {.depth = 21, .name = "odds2",    .kind = Kind::Label,   .left = 5940,  .top = 4980, .width = 330,   .height = 330,  .flags = kLineUpBox | Centred, .font = kArialBold},
    {.depth = 19, .name = "odds3",    .kind = Kind::Label,   .left = 5940,  .top = 5850, .width = 330,   .height = 330,  .flags = kLineUpBox | Centred, .font = kArialBold},
    {.depth = 20, .name = "odds4",    .kind = Kind::Label,   .left = 5940,  .top = 6750, .width = 330,   .height = 330,  .flags = kLineUpBox | Centred, .font = kArialBold},
    {.depth = 30, .name = "Label1",   .kind = Kind::Label,   .left = 6270,  .top = 4110, .width = 435,   .height = 330,  .flags = kLineUpBox, .text = "to 1", .font = kArialBold},
    {.depth = 18, .name = "Label6",   .kind = Kind::Label,   .left = 6270,  .top = 4980, .width = 435,   .height = 330,  .flags = kLineUpBox, .text = "to 1", .font = kArialBold},
    {.depth = 17, .name = "Label7",   .kind = Kind::Label,   .left = 6270,  .top = 5850, .width = 435,   .height = 330,  .flags = kLineUpBox, .text = "to 1", .font = kArialBold},
    {.depth = 16, .name = "Label8",   .kind = Kind::Label,   .left = 6270,  .top = 6750, .width = 435,   .height = 330,  .flags = kLineUpBox, .text = "to 1", .font = kArialBold},
    {.depth = 31, .name = "name1",    .kind = Kind::Label,   .left = 4740,  .top = 4470, .width = 2115,  .height = 330,  .flags = kLineUpBox, .font = kArialBoldItalic},
    {.depth = 25, .name = "name2",    .kind = Kind::Label,   .left = 4740,  .top = 5340, .width = 2115,  .height = 330,  .flags = kLineUpBox, .font = kArialBoldItalic},
    {.depth = 26, .name = "name3",    .kind = Kind::Label,   .left = 4740,  .top = 6210, .width = 2115,  .height = 330,  .flags = kLineUpBox, .font = kArialBoldItalic},
    {.depth = 27, .name = "name4",    .kind = Kind::Label,   .left = 4740,  .top = 7110, .width = 2115,  .height = 330,  .flags = kLineUpBox, .font = kArialBoldItalic},
    {.depth = 15, .name = "Line5",    .kind = Kind::Line,    .left = 4680,  .top = 4920, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 6900, .y2 = 4920},
    {.depth = 14, .name = "Line6",    .kind = Kind::Line,    .left = 4680,  .top = 5790, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 6900, .y2 = 5790},
    {.depth = 13, .name = "Line7",    .kind = Kind::Line,    .left = 4710,  .top = 6660, .colour = kWindowTextColour, .lineWidth = 4, .x2 = 6930, .y2 = 6660},
    {.depth = 1,  .name = "win1",     .kind = Kind::Picture, .left = 4710,  .top = 6690, .width = 2190,  .height = 810,  .flags = Hidden, .text = "winnerMarker"},

    // Player 1's panel, on the left.
    {.depth = 89, .name = "Shape3",   .kind = Kind::Shape,   .left = 60,    .top = 4050, .width = 4440,  .height = 2685, .colour = kDarkRed},
    {.depth = 74, .name = "Image1",   .kind = Kind::Picture, .left = 210,   .top = 4110, .width = 1200,  .height = 390,  .text = "playerOne"},
    {.depth = 39, .name = "Label20",  .kind = Kind::Label,   .left = 1440,  .top = 4140, .width = 315,   .height = 375,  .flags = kBox, .text = "$", .font = kArialLarge},
    {.depth = 40, .name = "cash1",    .kind = Kind::Label,   .left = 1650,  .top = 4140, .width = 1275,  .height = 375,  .flags = kBox, .text = "200", .font = kArialLarge},
    {.depth = 71, .name = "Shape4",   .kind = Kind::Shape,   .left = 270,   .top = 4590, .width = 3885,  .height = 525,  .colour = kTeal},
    {.depth = 70, .name = "p1b1",     .kind = Kind::Picture, .left = 570,   .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck1b"},
    {.depth = 69, .name = "p1b5",     .kind = Kind::Picture, .left = 1260,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck5b"},
    {.depth = 68, .name = "p1b10",    .kind = Kind::Picture, .left = 1920,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck10b"},
    {.depth = 67, .name = "p1b50",    .kind = Kind::Picture, .left = 2580,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck50b"},
    {.depth = 66, .name = "p1b100",   .kind = Kind::Picture, .left = 3240,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck100b"},
    {.depth = 72, .name = "Shape7",   .kind = Kind::Shape,   .left = 270,   .top = 5250, .width = 3885,  .height = 675,  .colour = kYellow},
    {.depth = 65, .name = "p1r1",     .kind = Kind::Picture, .left = 360,   .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr1b"},
    {.depth = 64, .name = "p1r2",     .kind = Kind::Picture, .left = 1290,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr2b"},
    {.depth = 63, .name = "p1r3",     .kind = Kind::Picture, .left = 2220,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr3b"},
    {.depth = 62, .name = "p1r4",     .kind = Kind::Picture, .left = 3150,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr4b"},
    {.depth = 56, .name = "Image3",   .kind = Kind::Picture, .left = 120,   .top = 6060, .width = 1380,  .height = 375,  .text = "yourRatRed"},
    {.depth = 52, .name = "pick1",    .kind = Kind::Label,   .left = 1530,  .top = 6030, .width = 465,   .height = 435,  .flags = kBox, .font = kArialLarge},
    {.depth = 55, .name = "Image4",   .kind = Kind::Picture, .left = 2040,  .top = 6060, .width = 1350,  .height = 330,  .text = "yourBetRed"},
    {.depth = 51, .name = "Label14",  .kind = Kind::Label,   .left = 3420,  .top = 6030, .width = 315,   .height = 435,  .flags = kBox, .text = "$", .font = kArialLarge},
    {.depth = 50, .name = "bet1",     .kind = Kind::Label,   .left = 3660,  .top = 6030, .width = 615,   .height = 435,  .flags = kBox, .font = kArialLarge},

    // Player 2's panel, on the right.
    {.depth = 75, .name = "Shape5",   .kind = Kind::Shape,   .left = 7110,  .top = 4050, .width = 4425,  .height = 2685, .colour = kDarkBlue},
    {.depth = 73, .name = "Image2",   .kind = Kind::Picture, .left = 7320,  .top = 4110, .width = 1290,  .height = 390,  .text = "playerTwo"},
    {.depth = 37, .name = "Label22",  .kind = Kind::Label,   .left = 8640,  .top = 4140, .width = 315,   .height = 375,  .flags = kBox, .text = "$", .font = kArialLarge},
    {.depth = 38, .name = "cash2",    .kind = Kind::Label,   .left = 8850,  .top = 4140, .width = 1275,  .height = 375,  .flags = kBox, .text = "200", .font = kArialLarge},
    {.depth = 49, .name = "Shape6",   .kind = Kind::Shape,   .left = 7380,  .top = 4590, .width = 3885,  .height = 525,  .colour = kTeal},
    {.depth = 44, .name = "p2b1",     .kind = Kind::Picture, .left = 7710,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck1b"},
    {.depth = 45, .name = "p2b5",     .kind = Kind::Picture, .left = 8400,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck5b"},
    {.depth = 46, .name = "p2b10",    .kind = Kind::Picture, .left = 9060,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck10b"},
    {.depth = 47, .name = "p2b50",    .kind = Kind::Picture, .left = 9720,  .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck50b"},
    {.depth = 48, .name = "p2b100",   .kind = Kind::Picture, .left = 10380, .top = 4680, .width = 585,   .height = 345,  .flags = kChip, .text = "buck100b"},
    {.depth = 61, .name = "Shape8",   .kind = Kind::Shape,   .left = 7380,  .top = 5250, .width = 3885,  .height = 675,  .colour = kYellow},
    {.depth = 57, .name = "p2r1",     .kind = Kind::Picture, .left = 7470,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr1b"},
    {.depth = 58, .name = "p2r2",     .kind = Kind::Picture, .left = 8400,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr2b"},
    {.depth = 59, .name = "p2r3",     .kind = Kind::Picture, .left = 9330,  .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr3b"},
    {.depth = 60, .name = "p2r4",     .kind = Kind::Picture, .left = 10260, .top = 5340, .width = 900,   .height = 480,  .flags = kDimButton, .text = "pr4b"},
    {.depth = 54, .name = "Image5",   .kind = Kind::Picture, .left = 7260,  .top = 6060, .width = 1380,  .height = 375,  .text = "yourRatBlue"},
    {.depth = 43, .name = "pick2",    .kind = Kind::Label,   .left = 8670,  .top = 6030, .width = 465,   .height = 435,  .flags = kBox, .font = kArialLarge},
    {.depth = 53, .name = "Image7",   .kind = Kind::Picture, .left = 9210,  .top = 6060, .width = 1350,  .height = 330,  .text = "yourBetBlue"},
    {.depth = 41, .name = "Label18",  .kind = Kind::Label,   .left = 10590, .top = 6030, .width = 315,   .height = 435,  .flags = kBox, .text = "$", .font = kArialLarge},
    {.depth = 42, .name = "bet2",     .kind = Kind::Label,   .left = 10800, .top = 6030, .width = 615,   .height = 435,  .flags = kBox, .font = kArialLarge},

    // The bottom bar.
    {.depth = 7,  .name = "Image11",  .kind = Kind::Picture, .left = 690,   .top = 6960, .width = 1065,  .height = 360,  .text = "raceNumber"},
    {.depth = 6,  .name = "racenum",  .kind = Kind::Label,   .left = 1800,  .top = 6960, .width = 735,   .height = 375,  .flags = kBox, .text = "0", .font = kArialLarge},
    {.depth = 10, .name = "Label23",  .kind = Kind::Label,   .left = 3150,  .top = 6930, .width = 855,   .height = 225,  .text = "WDX info...", .font = kDefault},
    {.depth = 9,  .name = "Label24",  .kind = Kind::Label,   .left = 3150,  .top = 7170, .width = 855,   .height = 225,  .text = "WDX help...", .font = kDefault},
    {.depth = 8,  .name = "Image10",  .kind = Kind::Picture, .left = 4110,  .top = 6960, .width = 420,   .height = 390,  .text = "exit"},
    {.depth = 11, .name = "Image9",   .kind = Kind::Picture, .left = 8370,  .top = 6900, .width = 2115,  .height = 555,  .text = "productLogo"},

    // Controls that are never seen, or not until the about window reveals them.
    // Each runner's standing in the race, which its name ends with for a listener.
    {.depth = 5,  .name = "standing1", .kind = Kind::Label, .left = 0, .top = 0, .width = 15, .height = 15, .flags = Hidden, .font = kDefault},
    {.depth = 5,  .name = "standing2", .kind = Kind::Label, .left = 0, .top = 0, .width = 15, .height = 15, .flags = Hidden, .font = kDefault},
    {.depth = 5,  .name = "standing3", .kind = Kind::Label, .left = 0, .top = 0, .width = 15, .height = 15, .flags = Hidden, .font = kDefault},
    {.depth = 5,  .name = "standing4", .kind = Kind::Label, .left = 0, .top = 0, .width = 15, .height = 15, .flags = Hidden, .font = kDefault},
    {.depth = 5,  .name = "inout",    .kind = Kind::Label,   .left = 7860,  .top = 7080, .width = 345,   .height = 285,  .flags = Centred | Hidden, .text = "out", .font = kDefault},
    {.depth = 2,  .name = "Label15",  .kind = Kind::Label,   .left = -30,   .top = 780,  .width = 165,   .height = 225,  .flags = Centred | Hidden | Disabled, .text = "G", .font = kDefault, .colour = kGrey},
}};

// What the keyboard and a screen reader reach, in the order a sighted player
// reads the table: the top band, the track, player 1's panel, the line-up,
// player 2's panel and the foot, where EXIT sits between the side windows'
// captions, so that no key moves the focus from a button of play to it. Each
// player's chips and pick buttons are a group of choices. Every word on the
// table reads where it is drawn, and once: the pictures that show words read
// as them, the lane numbers as themselves, and the "$" and the "to 1" beside a
// figure as part of that figure's text; a figure beside the caption that says
// what it is ("Player I", "YOUR BET") reads there as drawn, after the caption.
// The winner's marker is left out: it blinks, and a row that came or went
// five times a second would churn the tree while the winner's text and its
// news say what it shows.
constexpr std::array<AccessSpec, 69> kMainReading{{
    // The top band.
    {.control = "command1", .role = Role::Button, .name = "1. Place Bets", .key = Qt::Key_1, .confirm = "Race {racenum} line-up: lane 1, {name1}, {odds1}; lane 2, {name2}, {odds2}; lane 3, {name3}, {odds3}; lane 4, {name4}, {odds4}", .readyWhenLit = true},
    {.control = "command2", .role = Role::Button, .name = "2. Begin Race", .key = Qt::Key_2, .confirm = "Race {racenum} is off"},
    {.control = "command3", .role = Role::Button, .name = "3. Next Race", .key = Qt::Key_3, .focusWhenLit = true, .readyWhenLit = true},
    {.control = "Image6",   .role = Role::Graphic, .name = "WINNER:"},
    {.control = "winner",   .role = Role::Text,   .name = "Winner", .value = "lane %1", .caption = "Image6", .about = "name%1", .announce = "Winner: lane %1, %2", .readKey = Qt::Key_R, .readout = "Lane 1 {standing1}; lane 2 {standing2}; lane 3 {standing3}; lane 4 {standing4}; winner {winner}"},
    {.control = "Label15",  .role = Role::Button, .name = "G"},
    {.control = "Image12",  .role = Role::Graphic, .name = "WDX"},
    {.control = "Label13",  .role = Role::Text,   .name = "Web address"},

    // The track.
    {.control = "Label2",   .role = Role::Text,   .name = ""},
    {.control = "rat1",     .role = Role::Graphic, .name = "Lane 1 runner", .about = "name1 standing1"},
    {.control = "Label5",   .role = Role::Text,   .name = ""},
    {.control = "rat2",     .role = Role::Graphic, .name = "Lane 2 runner", .about = "name2 standing2"},
    {.control = "Label4",   .role = Role::Text,   .name = ""},
    {.control = "rat3",     .role = Role::Graphic, .name = "Lane 3 runner", .about = "name3 standing3"},
    {.control = "Label3",   .role = Role::Text,   .name = ""},
    {.control = "rat4",     .role = Role::Graphic, .name = "Lane 4 runner", .about = "name4 standing4"},
    {.control = "Image8",   .role = Role::Graphic, .name = "QUILLFEN DOWNS"},

    // Player 1's panel.
    {.control = "Image1",   .role = Role::Graphic, .name = "Player I"},
    {.control = "cash1",    .role = Role::Text,   .name = "Player 1 purse", .value = "$%1", .valueWordsIn = "Label20", .caption = "Image1", .readKey = Qt::Key_P, .readout = "Player 1 purse {cash1}, stake {bet1}, pick {pick1}; Player 2 purse {cash2}, stake {bet2}, pick {pick2}"},
    {.control = "p1b1",     .role = Role::Button, .name = "Player 1: $1 chip", .confirm = "Player 1 stake {bet1}", .chosenIn = "bet1", .chosenText = "1", .refusal = "Player 1 has {cash1}", .group = 1},
    {.control = "p1b5",     .role = Role::Button, .name = "Player 1: $5 chip", .confirm = "Player 1 stake {bet1}", .chosenIn = "bet1", .chosenText = "5", .refusal = "Player 1 has {cash1}", .group = 1},
    {.control = "p1b10",    .role = Role::Button, .name = "Player 1: $10 chip", .confirm = "Player 1 stake {bet1}", .chosenIn = "bet1", .chosenText = "10", .refusal = "Player 1 has {cash1}", .group = 1},
    {.control = "p1b50",    .role = Role::Button, .name = "Player 1: $50 chip", .confirm = "Player 1 stake {bet1}", .chosenIn = "bet1", .chosenText = "50", .refusal = "Player 1 has {cash1}", .group = 1},
    {.control = "p1b100",   .role = Role::Button, .name = "Player 1: $100 chip", .confirm = "Player 1 stake {bet1}", .chosenIn = "bet1", .chosenText = "100", .refusal = "Player 1 has {cash1}", .group = 1},
    {.control = "p1r1",     .role = Role::Button, .name = "Player 1: pick rat 1", .about = "name1 odds1", .confirm = "Player 1 pick: rat 1, {name1}", .chosenIn = "pick1", .chosenText = "1", .group = 2},
    {.control = "p1r2",     .role = Role::Button, .name = "Player 1: pick rat 2", .about = "name2 odds2", .confirm = "Player 1 pick: rat 2, {name2}", .chosenIn = "pick1", .chosenText = "2", .group = 2},
    {.control = "p1r3",     .role = Role::Button, .name = "Player 1: pick rat 3", .about = "name3 odds3", .confirm = "Player 1 pick: rat 3, {name3}", .chosenIn = "pick1", .chosenText = "3", .group = 2},
    {.control = "p1r4",     .role = Role::Button, .name = "Player 1: pick rat 4", .about = "name4 odds4", .confirm = "Player 1 pick: rat 4, {name4}", .chosenIn = "pick1", .chosenText = "4", .group = 2},
    {.control = "Image3",   .role = Role::Graphic, .name = "YOUR RAT"},
    {.control = "pick1",    .role = Role::Text,   .name = "Player 1 pick", .caption = "Image3"},
    {.control = "Image4",   .role = Role::Graphic, .name = "YOUR BET"},
    {.control = "bet1",     .role = Role::Text,   .name = "Player 1 stake", .value = "$%1", .valueWordsIn = "Label14", .caption = "Image4"},

    // The line-up panel, lane by lane.
    {.control = "Label9",   .role = Role::Text,   .name = ""},
    {.control = "r1",       .role = Role::Graphic, .name = "Lane 1 portrait", .about = "name1"},
    {.control = "name1",    .role = Role::Text,   .name = "Lane 1 rat"},
    {.control = "odds1",    .role = Role::Text,   .name = "Lane 1 odds", .value = "%1 to 1", .valueWordsIn = "Label1"},
    {.control = "Label10",  .role = Role::Text,   .name = ""},
    {.control = "r2",       .role = Role::Graphic, .name = "Lane 2 portrait", .about = "name2"},
    {.control = "name2",    .role = Role::Text,   .name = "Lane 2 rat"},
    {.control = "odds2",    .role = Role::Text,   .name = "Lane 2 odds", .value = "%1 to 1", .valueWordsIn = "Label6"},
    {.control = "Label11",  .role = Role::Text,   .name = ""},
    {.control = "r3",       .role = Role::Graphic, .name = "Lane 3 portrait", .about = "name3"},
    {.control = "name3",    .role = Role::Text,   .name = "Lane 3 rat"},
    {.control = "odds3",    .role = Role::Text,   .name = "Lane 3 odds", .value = "%1 to 1", .valueWordsIn = "Label7"},
    {.control = "Label12",  .role = Role::Text,   .name = ""},
    {.control = "r4",       .role = Role::Graphic, .name = "Lane 4 portrait", .about = "name4"},
    {.control = "name4",    .role = Role::Text,   .name = "Lane 4 rat"},
    {.control = "odds4",    .role = Role::Text,   .name = "Lane 4 odds", .value = "%1 to 1", .valueWordsIn = "Label8"},

    // Player 2's panel.
    {.control = "Image2",   .role = Role::Graphic, .name = "Player II"},
    {.control = "cash2",    .role = Role::Text,   .name = "Player 2 purse", .value = "$%1", .valueWordsIn = "Label22", .caption = "Image2"},
    {.control = "p2b1",     .role = Role::Button, .name = "Player 2: $1 chip", .confirm = "Player 2 stake {bet2}", .chosenIn = "bet2", .chosenText = "1", .refusal = "Player 2 has {cash2}", .group = 3},
    {.control = "p2b5",     .role = Role::Button, .name = "Player 2: $5 chip", .confirm = "Player 2 stake {bet2}", .chosenIn = "bet2", .chosenText = "5", .refusal = "Player 2 has {cash2}", .group = 3},
    {.control = "p2b10",    .role = Role::Button, .name = "Player 2: $10 chip", .confirm = "Player 2 stake {bet2}", .chosenIn = "bet2", .chosenText = "10", .refusal = "Player 2 has {cash2}", .group = 3},
    {.control = "p2b50",    .role = Role::Button, .name = "Player 2: $50 chip", .confirm = "Player 2 stake {bet2}", .chosenIn = "bet2", .chosenText = "50", .refusal = "Player 2 has {cash2}", .group = 3},
    {.control = "p2b100",   .role = Role::Button, .name = "Player 2: $100 chip", .confirm = "Player 2 stake {bet2}", .chosenIn = "bet2", .chosenText = "100", .refusal = "Player 2 has {cash2}", .group = 3},
    {.control = "p2r1",     .role = Role::Button, .name = "Player 2: pick rat 1", .about = "name1 odds1", .confirm = "Player 2 pick: rat 1, {name1}", .chosenIn = "pick2", .chosenText = "1", .group = 4},
    {.control = "p2r2",     .role = Role::Button, .name = "Player 2: pick rat 2", .about = "name2 odds2", .confirm = "Player 2 pick: rat 2, {name2}", .chosenIn = "pick2", .chosenText = "2", .group = 4},
    {.control = "p2r3",     .role = Role::Button, .name = "Player 2: pick rat 3", .about = "name3 odds3", .confirm = "Player 2 pick: rat 3, {name3}", .chosenIn = "pick2", .chosenText = "3", .group = 4},
    {.control = "p2r4",     .role = Role::Button, .name = "Player 2: pick rat 4", .about = "name4 odds4", .confirm = "Player 2 pick: rat 4, {name4}", .chosenIn = "pick2", .chosenText = "4", .group = 4},
    {.control = "Image5",   .role = Role::Graphic, .name = "YOUR RAT"},
    {.control = "pick2",    .role = Role::Text,   .name = "Player 2 pick", .caption = "Image5"},
    {.control = "Image7",   .role = Role::Graphic, .name = "YOUR BET"},
    {.control = "bet2",     .role = Role::Text,   .name = "Player 2 stake", .value = "$%1", .valueWordsIn = "Label18", .caption = "Image7"},

    // The foot.
    {.control = "Image11",  .role = Role::Graphic, .name = "RACE #"},
    {.control = "racenum",  .role = Role::Text,   .name = "Race number", .caption = "Image11", .readKey = Qt::Key_L, .readout = "Race {racenum}; lane 1, {name1}, {odds1}; lane 2, {name2}, {odds2}; lane 3, {name3}, {odds3}; lane 4, {name4}, {odds4}"},
    {.control = "Label23",  .role = Role::Button, .name = "WDX info..."},
    {.control = "Image10",  .role = Role::Button, .name = "EXIT, ends the game", .key = Qt::CTRL | Qt::Key_Q, .desktopKey = QKeySequence::Quit},
    {.control = "Label24",  .role = Role::Button, .name = "WDX help...", .key = Qt::Key_F1, .desktopKey = QKeySequence::HelpContents},
    {.control = "Image9",   .role = Role::Graphic, .name = "WHISKERDASH, THE RAT RACING GAME"},
}};

// Created in this order, which is also the order of ticks that fall due together:
// the race steps of one moment come before the watches that look at them.
constexpr std::array<TimerSpec, 9> kMainTimers{{
    {"run2", 200, true},
    {"race1", 200, false},
    {"race2", 200, false},
    {"race3", 200, false},
    {"race4", 200, false},
    {"Timer1", 1, false},
    {"wintimer1", 1, false},
    {"blink1", 200, false},
    {"racecall", 1, true},
}};
// clang-format on

} // namespace

// The size is in twips, like the control rows; at 15 to the pixel it comes to 774 by 508 pixels.
// Image8 ends at 11250 + 360 = 11610, flush with the right edge, while Shape1 and Shape2 run past
// both sides, so no background shows beside them. The track has no shape of its own: the
// background is its ground, and the lane digits take the same kWindowColour behind them, so a new
// colour has to go into both. The reading entries are tied in here, and their order is the order
// of reading.
const Form::WindowSpec kMainWindow{.title = "WDX",
                                   .width = 11610,
                                   .height = 7620,
                                   .background = kWindowColour,
                                   .border = Form::Border::FixedSingle,
                                   .placement = Form::Placement::CentreOfScreen,
                                   .reading = kMainReading};

// The view points at an array that lives as long as the program, so a caller may keep it. The
// array's length is written by hand: a row beyond 99 does not compile, but a row removed without
// lowering the number leaves a last row of mere defaults in the view. Some rows are needed for
// their text rather than their looks: racecall_Timer fetches standing1 to standing4 by name, and
// blink1_Timer compares the text of inout with "in" and "out", so neither names nor that first
// "out" can be changed here alone.
std::span<const ControlSpec> mainLayout() { return kMainLayout; }
// When timers fall due together, a runner's step comes first, then Timer1 pulls it back to
// kFinishLine if it went past, then wintimer1 tests the place that leaves. A runner pulled back
// can thus win only while kFinishLine is greater than kWinningMark. The racecall timer comes last,
// so it tells the places the others settled, and it is fetched by its name. The race timers step
// every 200 ms: at odds 2 a step is between 0 + 25 - 6 = 19 and 665 + 25 - 6 = 684 twips.
std::span<const TimerSpec> mainTimers() { return kMainTimers; }

} // namespace wdx
