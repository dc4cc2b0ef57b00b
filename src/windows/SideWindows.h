#pragma once

#include "windows/AboutWindow.h"
#include "windows/HelpWindow.h"

#include <memory>

namespace wdx {

class MainWindow;

// The about and help windows. Each is built on first use by its caption on the
// main window, hidden by its "close." and destroyed by its title-bar close box;
// there is never more than one of each. They are modeless and have no owner,
// and they go when the program ends.
class SideWindows {
public:
    explicit SideWindows(MainWindow& main);
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    // Lets the side windows follow the main window's zoom.
    void attach();

    // The window while it exists, shown or hidden; nullptr once destroyed.
    AboutWindow* info() const { return m_info.open.get(); }
    HelpWindow* help() const { return m_help.open.get(); }

    void Label23_Click();
    void Label24_Click();

private:
    // A window that its own close box destroyed waits here until the next time
    // either caption is clicked: it must not be freed inside its own event
    // handler.
    template <class W> struct Slot {
        std::unique_ptr<W> open;
        std::unique_ptr<W> closed;
    };

    template <class W> W& build(Slot<W>& slot);
    void buryClosed();
    void followZoom();

    MainWindow& m_main;
    Slot<AboutWindow> m_info;
    Slot<HelpWindow> m_help;
};

} // namespace wdx
