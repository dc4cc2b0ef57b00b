#pragma once

#include "windows/HelpForm.h"
#include "windows/InfoForm.h"

#include <memory>

namespace wdx {

class MainForm;

// The about and help windows. Each is built on first use by its caption on the
// main window, hidden by its "close." and destroyed by its title-bar close box;
// there is never more than one of each. They are modeless and have no owner,
// and they go when the program ends.
class SideWindows {
public:
    explicit SideWindows(MainForm& main);
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    // Sets the captions and "G" on the main window.
    void attach();

    // The window while it exists, shown or hidden; nullptr once destroyed.
    InfoForm* info() const { return m_info.open.get(); }
    HelpForm* help() const { return m_help.open.get(); }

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

    MainForm& m_main;
    Slot<InfoForm> m_info;
    Slot<HelpForm> m_help;
};

} // namespace wdx
