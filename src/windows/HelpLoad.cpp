#include "windows/HelpLoad.h"

#include "pictures/PictureStore.h"
#include "table/MainForm.h"
#include "windows/HelpForm.h"

namespace wdx {

// The buttons come from the picture store, never from the main window's
// controls, so the help shows them lit whatever the phase of play. The three
// captions are the main window's own, which never change.
void Form_Load(HelpForm& help, MainForm& main) {
    help.Shape2.setFill(kGold);
    help.button1.setPicture(&storedPicture("command1"));
    help.button2.setPicture(&storedPicture("command2"));
    help.button3.setPicture(&storedPicture("command3"));
    help.Image2.setPicture(main.window().get<Picture>("Image2").picture());
    help.Image1.setPicture(main.window().get<Picture>("Image6").picture());
    help.Image3.setPicture(main.window().get<Picture>("Image9").picture());
    help.buck.setPicture(&storedPicture("buck1a"));
    help.rat.setPicture(&storedPicture("pr1a"));
}

} // namespace wdx
