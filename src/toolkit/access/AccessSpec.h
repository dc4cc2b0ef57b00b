#pragma once

#include <QKeyCombination>
#include <QKeySequence>

#include <string_view>

namespace wdx {

// What a control is to a screen reader: a button that presses, a text that
// shows the game's state, or a picture that stands for something.
enum class Role { Button, Text, Graphic };

// One row of a window's reading table: the controls a player can read or press
// without the mouse, in the order a sighted player scans the window. Controls
// the table leaves out are neither read nor focused, which keeps a hidden spot
// hidden. In `value`, `about` and `announce`, %1 stands for the control's own
// text.
struct AccessSpec {
    std::string_view control;
    Role role;
    // A text without a name of its own reads as its text, as a caption does;
    // in a picture's name %1 stands for the words its picture shows.
    std::string_view name;
    // A text's value as read out; an empty text reads as empty.
    std::string_view value = "%1";
    // The label that draws words the value adds to the text, as the "$"
    // before a purse and the "to 1" after odds: they read once, as part of
    // this text and where that label draws them, and the label has no row of
    // its own.
    std::string_view valueWordsIn = {};
    // The picture beside the text that draws the words saying what it is, as
    // "Player I" before a purse: a review of the window reads those words
    // there and then the text as it is drawn, without its name, which the
    // text still reads as when it is read alone.
    std::string_view caption = {};
    // The controls, separated by spaces, whose values end this one's name, as
    // a rat's name ends its portrait's and a pick button's.
    std::string_view about = {};
    // What is announced when the text becomes non-empty; %2 is the text of the
    // `about` control.
    std::string_view announce = {};
    // The keys that press the button from anywhere in the window: its own,
    // with the Ctrl, Alt or Meta it needs, and those the desktop binds to
    // the same deed (toolkit/access/ButtonKeys.h).
    QKeyCombination key = {};
    QKeySequence::StandardKey desktopKey = QKeySequence::UnknownKey;
    // What a press of the button that changed the window is confirmed with;
    // {name} stands for the value of the control of that name as it reads
    // once the press is over.
    std::string_view confirm = {};
    // The button takes the focus when it lights of itself, outside any
    // press, as the step that comes next.
    bool focusWhenLit = false;
    // The button is said to be ready when it lights, wherever the focus is.
    bool readyWhenLit = false;
    // The button is one choice of a group, as a radio button is: it reads as
    // chosen while the text of the control `chosenIn` is `chosenText`. A
    // press of it while it is chosen is said to change nothing.
    std::string_view chosenIn = {};
    std::string_view chosenText = {};
    // Why a press of the button that changed nothing was refused, with
    // {name} as in `confirm`.
    std::string_view refusal = {};
    // Buttons of one group (the same number, above 0) are one stop of the
    // Tab ring, entered at the chosen one; the arrow keys move among them, as
    // in a toolbar.
    int group = 0;
    // A key that reads `readout` out at any time and presses nothing, with
    // {name} as in `confirm`. A part of it, between "; ", whose every {name}
    // reads empty is left out, and an empty {name} of a part kept reads
    // "none".
    QKeyCombination readKey = {};
    std::string_view readout = {};
};

} // namespace wdx
