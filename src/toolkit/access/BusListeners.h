#pragma once

namespace wdx {

// Whether any client of the desktop's accessibility bus listens for events,
// as a screen reader does, as the bus's registry tells: a client registers
// there for the events it wants, and its registrations go when it quits. Qt's
// bridge says accessibility is active as soon as it has joined the bus, so
// the game's own news asks here too before it does any work. Until the
// registry has answered, and whenever it cannot, someone is taken to listen,
// so that a screen reader is never left in silence; once the bus has ended,
// no one is.
namespace busListeners {

bool anyone();

// What the registry answered. A listener that comes where none was runs the
// callback, for work that was left undone while no one listened.
void heard(bool anyone);
void onCame(void (*callback)());

// Asks the registry, and again each time a client registers or goes, once
// the bridge has joined the bus; it wakes the game for nothing else.
void watch();

} // namespace busListeners

} // namespace wdx
