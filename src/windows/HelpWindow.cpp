/*
 * Creates the help form from its tables and binds the reference members to what the form holds;
 * pictures come later, from the load step.
 */
#include "windows/HelpWindow.h"

#include "pictures/PictureStore.h"
#include "windows/HelpLayout.h"

namespace wdx {

// Each name and type must match a row of the layout or timer table.
HelpWindow::HelpWindow(Scheduler& scheduler)
    : m_window(std::make_unique<Form>(kHelpWindow, helpLayout(), helpTimers(), scheduler, findStoredPicture)),
      Label11(m_window->get<Label>("Label11")), Shape2(m_window->get<Shape>("Shape2")),
      button1(m_window->get<Picture>("button1")), button2(m_window->get<Picture>("button2")),
      button3(m_window->get<Picture>("button3")), Image1(m_window->get<Picture>("Image1")),
      Image2(m_window->get<Picture>("Image2")), Image3(m_window->get<Picture>("Image3")),
      buck(m_window->get<Picture>("buck")), rat(m_window->get<Picture>("rat")),
      Timer1(m_window->timer("Timer1")) {}

} // namespace wdx
