#pragma once
// Keeps a broken X connection (the display went away) from ending the
// process inside Xlib: the connection is marked lost and the message loop
// ends the program in the ordinary way.

#include <X11/Xlib.h>

// Marks Display lost instead of exiting when its connection breaks. With
// IgnoreErrors, X protocol errors on it (a requestor window that vanished
// mid-transfer) are dropped too. Other displays keep the handlers that were
// in place.
void WatchConnection(Display* Display, bool IgnoreErrors);
void ForgetConnection(Display* Display);
bool ConnectionLost(const Display* Display);
