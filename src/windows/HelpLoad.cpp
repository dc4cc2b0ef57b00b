#include "windows/HelpLoad.h"

#include "pictures/ButtonPictures.h"
#include "pictures/PictureStore.h"
#include "table/MainWindow.h"
#include "windows/HelpWindow.h"

namespace wdx {

// The buttons come from the picture store, never from the main window's
// controls, so the help shows them lit whatever the phase of play. The three
// captions are the main window's own, which never change.
void help::Form_Load(HelpWindow& help, MainWindow& main) {
    help.Shape2.setFill(kGold);
    help.button1.setPicture(&storedPicture(kBigButtonPictures[0].lit));
    help.button2.setPicture(&storedPicture(kBigButtonPictures[1].lit));
    help.button3.setPicture(&storedPicture(kBigButtonPictures[2].lit));
    help.Image2.setPicture(main.window().get<Picture>("Image2").picture());
    help.Image1.setPicture(main.window().get<Picture>("Image6").picture());
    help.Image3.setPicture(main.window().get<Picture>("Image9").picture());
    help.buck.setPicture(&storedPicture(kChipPictures[0].lit));
    help.rat.setPicture(&storedPicture(kPickPictures[0].lit));
}

} // namespace wdx
