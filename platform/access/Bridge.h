// The program on the accessibility bus: while assistive technology is enabled, every window
// and list row is an object there, and state changes are sent as events.
//
//   no session bus                      nothing, silently
//   session bus, technology disabled    a watch on the bus's status, read a few times a second
//   technology enabled                  connected to the accessibility bus, embedded in the
//                                       registry's desktop, events sent, calls answered
//
// The connections are read from the program's message loop (a timer), never from another
// thread: every answer reads the windows where they live.
#pragma once

#include <string>

namespace plush::access {

// Starts watching; does nothing without DBUS_SESSION_BUS_ADDRESS. Safe to call again.
void StartBridge();
// Leaves the buses and removes the timer and the event hook.
void StopBridge();
// Whether the program is on the accessibility bus now.
bool BridgeConnected();

} // namespace plush::access
