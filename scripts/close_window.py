# SPDX-License-Identifier: GPL-3.0-or-later
"""Asks the X window titled ARGV[1] to close, as a window manager's close button does
(a WM_DELETE_WINDOW message), so the program ends through its normal shut-down."""
import sys
import time

from Xlib import X, display, protocol

title = sys.argv[1]
d = display.Display()
root = d.screen().root
WM_PROTOCOLS = d.intern_atom("WM_PROTOCOLS")
WM_DELETE = d.intern_atom("WM_DELETE_WINDOW")
NET_WM_NAME = d.intern_atom("_NET_WM_NAME")
UTF8 = d.intern_atom("UTF8_STRING")


def find(window):
    name = window.get_full_property(NET_WM_NAME, UTF8)
    if name is not None and name.value.decode("utf-8", "replace") == title:
        return window
    for child in window.query_tree().children:
        found = find(child)
        if found is not None:
            return found
    return None


def close(target):
    event = protocol.event.ClientMessage(window=target, client_type=WM_PROTOCOLS,
                                         data=(32, [WM_DELETE, X.CurrentTime, 0, 0, 0]))
    target.send_event(event)
    d.flush()


# A slow start (a loaded machine, a sanitizer build) may not be ready for the first request:
# ask again until the window has gone.
deadline = time.time() + 120
seen = False
while time.time() < deadline:
    target = find(root)
    if target is None:
        if seen:
            sys.exit(0)
    else:
        if not seen:
            time.sleep(1.0)  # let it paint and settle
        seen = True
        close(target)
    time.sleep(1.0)
sys.exit("the window titled %s did not %s" % (title, "close" if seen else "appear"))
