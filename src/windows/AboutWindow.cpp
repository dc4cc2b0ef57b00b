/*
 * Builds the form from its layout and timer tables, then binds the reference members to controls
 * and timers inside it.
 */
#include "windows/AboutWindow.h"

#include "pictures/WindowPictures.h"
#include "windows/InfoLayout.h"

namespace wdx {

// The references look up their targets through m_window, so it must stay declared before them.
AboutWindow::AboutWindow(Scheduler& scheduler)
    : m_window(std::make_unique<Form>(kInfoWindow, infoLayout(), infoTimers(), scheduler, findWindowPicture)),
      Label3(m_window->get<Label>("Label3")), Label11(m_window->get<Label>("Label11")),
      Line1(m_window->get<Line>("Line1")), Shape1(m_window->get<Shape>("Shape1")),
      Shape3(m_window->get<Shape>("Shape3")), Shape4(m_window->get<Shape>("Shape4")),
      Image1(m_window->get<Picture>("Image1")), timer1(m_window->timer("timer1")),
      Timer2(m_window->timer("Timer2")) {}

} // namespace wdx
