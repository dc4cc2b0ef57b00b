/*
 * Backs each Timer with its own QTimer, whose timeout calls the timer's tick.
 */
#include "toolkit/QtScheduler.h"

#include "toolkit/Timer.h"

#include <QTimer>

namespace wdx {
namespace {

class QtSlot final : public Scheduler::Slot {
public:
    explicit QtSlot(Timer& timer) {
        m_timer.setTimerType(Qt::PreciseTimer);
        // The timer is captured by reference and must outlive the slot, which it does by owning
        // it.
        QObject::connect(&m_timer, &QTimer::timeout, [&timer] { timer.tick(); });
    }
    void arm(int periodMs) override { m_timer.start(periodMs); }
    void disarm() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Scheduler::Slot> QtScheduler::attach(Timer& timer) { return std::make_unique<QtSlot>(timer); }

} // namespace wdx
