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

// A window of ours on a watched connection. Destroyed from outside (a
// window manager, xdotool windowclose), it is marked destroyed: by its
// DestroyNotify (WindowDestroyed) or by the first error about it, which is
// then dropped, as are the errors of the requests still made on it.
void WatchWindow(Display* Display, Window Window);
void ForgetWindow(Display* Display, Window Window);
void WindowDestroyed(Display* Display, Window Window);
bool AnyWindowDestroyed(const Display* Display);
