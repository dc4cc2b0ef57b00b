#include "windows/SideWindows.h"

#include "lineup/HiddenRedraw.h"
#include "table/MainWindow.h"
#include "windows/HelpExamples.h"
#include "windows/HelpLoad.h"
#include "windows/InfoShimmer.h"

namespace wdx {
namespace {

// "close." only hides the window: its state and its timers carry on.
template <class W> void Label11_Click(W& window) { window.window().hide(); }

} // namespace

SideWindows::SideWindows(MainWindow& main) : m_main(main) {}

SideWindows::~SideWindows() = default;

void SideWindows::attach() {
    m_main.window().zoom().onZoomChange = [this] { followZoom(); };
}

// The side windows take the main window's zoom step, each as far as it fits
// on the screen.
void SideWindows::followZoom() {
    const int step = m_main.window().zoomStep();
    if (m_info.open)
        m_info.open->window().setZoomStep(step);
    if (m_help.open)
        m_help.open->window().setZoomStep(step);
}

void SideWindows::buryClosed() {
    m_info.closed.reset();
    m_help.closed.reset();
}

// The close box stops the window's timers at once and sets the window aside;
// the next click on its caption builds it afresh. The window manager may send
// a window more close requests after the first: they find it already set
// aside, and leave alone whatever window its slot holds by then.
template <class W> W& SideWindows::build(Slot<W>& slot) {
    slot.open = std::make_unique<W>(m_main.services().scheduler);
    W& window = *slot.open;
    window.window().setZoomStep(m_main.window().zoomStep());
    window.Label11.onClick = [&window] { Label11_Click(window); };
    window.window().onClose = [&slot, &window] {
        if (slot.open.get() != &window)
            return;
        window.window().stopTimers();
        slot.closed = std::move(slot.open);
    };
    return window;
}

void SideWindows::Label23_Click() {
    buryClosed();
    if (!m_info.open) {
        AboutWindow& info = build(m_info);
        Random& random = m_main.services().random;
        info.timer1.onTick = [&info, &random] { info::Timer1_Timer(info, random); };
        info.Timer2.onTick = [&info] { info::Timer2_Timer(info); };
        info.Label3.onDblClick = [this] { info::Label3_DblClick(m_main); };
    }
    m_info.open->window().showWindow();
}

void SideWindows::Label24_Click() {
    buryClosed();
    if (!m_help.open) {
        HelpWindow& help = build(m_help);
        Services& services = m_main.services();
        help.Timer1.onTick = [&help, &services] { help::Timer1_Timer(help, services); };
        help::Form_Load(help, m_main);
    }
    m_help.open->window().showWindow();
}

} // namespace wdx
