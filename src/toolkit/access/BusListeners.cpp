/*
 * Holds the registry's last answer in globals the whole process shares.
 */
#include "toolkit/access/BusListeners.h"

#include "toolkit/access/RegistryWatch.h"

namespace wdx::busListeners {
namespace {

bool g_anyone = true;
void (*g_came)() = nullptr;

} // namespace

bool anyone() { return g_anyone; }

void heard(bool anyone) {
    // Worked out before g_anyone is overwritten; true after true, as at the start, runs nothing.
    const bool came = anyone && !g_anyone;
    g_anyone = anyone;
    if (came && g_came)
        g_came();
}

void onCame(void (*callback)()) { g_came = callback; }

void watch() { RegistryWatch::start(); }

} // namespace wdx::busListeners
