#!/usr/bin/env python3
"""Messages to a program's X windows, as a window manager sends them, and what it knows of them
(the journeys' X server runs no window manager of its own).

  x_message.py close WINDOW    the title bar's close button: WM_DELETE_WINDOW, which the program
                               answers as it likes
  x_message.py settle WINDOW [SECONDS]
                               waits until the program owning WINDOW has handled every key, click
                               and message sent before, and what that handling posted to itself:
                               it answers two _NET_WM_PING messages, one after the other, each
                               once it reaches it in its event queue. Exit 1 when the window is
                               gone, 2 when no answer came within SECONDS (20 unless given).
  x_message.py list PID        one line per window of process PID that is shown, bottom to top of
                               the stack: "ID KIND FOCUS X Y WIDTH HEIGHT TITLE", tab-separated.
                               KIND is popup (a menu, a list's drop-down, a tip: no window manager
                               handles it), modal (a dialog or message box that blocks other
                               windows), dialog (one that does not) or window; FOCUS is 1 for the
                               window that has the keyboard, else 0.

DISPLAY names the server."""
import ctypes
import ctypes.util
import os
import select
import sys
import time

# Qt answers a ping to the root window with one of these masks, depending on its version.
ROOT_MASKS = (1 << 17) | (1 << 19)  # StructureNotify, SubstructureNotify
CLIENT_MESSAGE = 33


Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class WindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
        ("root", Window), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


class ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    # Xlib's XEvent is 24 longs whatever the kind.
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom, ctypes.POINTER(Atom),
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_void_p)]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
x11.XFree.argtypes = [ctypes.c_void_p]

errors = []


@ERROR_HANDLER
def note_error(_display, _event):
    # A window that is gone is an answer too; Xlib's own handler would end the process.
    errors.append(True)
    return 0


def protocol_message(display, window, protocol, stamp=0):
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.client.format = 32
    event.client.data[0] = x11.XInternAtom(display, protocol, 0)
    event.client.data[1] = stamp  # a time; for a ping, ours to recognise the answer by
    event.client.data[2] = window
    return event


def send(display, window, event):
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XSync(display, 0)
    return not errors


def ping(display, window, root, stamp, deadline):
    """True once the program has answered; the answer goes to the root window."""
    if not send(display, window, protocol_message(display, window, b"_NET_WM_PING", stamp)):
        return False
    ping_atom = x11.XInternAtom(display, b"_NET_WM_PING", 0)
    event = Event()
    while time.monotonic() < deadline:
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(event))
            c = event.client
            if event.type == CLIENT_MESSAGE and c.window == root and c.data[0] == ping_atom and c.data[1] == stamp:
                return True
        select.select([x11.XConnectionNumber(display)], [], [], 0.05)
    return None


def prop(display, window, name):
    """The property's items (longs for 32-bit ones, bytes otherwise), or None."""
    actual, fmt, count, after, data = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    atom = x11.XInternAtom(display, name, 0)
    if x11.XGetWindowProperty(display, window, atom, 0, 4096, 0, 0, ctypes.byref(actual), ctypes.byref(fmt),
                              ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) != 0 or not data:
        return None
    try:
        if fmt.value == 32:
            return list(ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value])
        return ctypes.string_at(data, count.value)
    finally:
        x11.XFree(data)


def list_windows(display, pid):
    """Prints the lines of the list command; a window that goes meanwhile is left out."""
    root, parent = Window(), Window()
    children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
    if not x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                          ctypes.byref(children), ctypes.byref(count)):
        return 1
    windows = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    focus, revert = Window(), ctypes.c_int()
    x11.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    dialog = x11.XInternAtom(display, b"_NET_WM_WINDOW_TYPE_DIALOG", 0)
    modal = x11.XInternAtom(display, b"_NET_WM_STATE_MODAL", 0)
    for window in windows:
        attributes = WindowAttributes()
        if not x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) or attributes.map_state != 2:
            continue
        if prop(display, window, b"_NET_WM_PID") != [pid]:
            continue
        types = prop(display, window, b"_NET_WM_WINDOW_TYPE") or []
        states = prop(display, window, b"_NET_WM_STATE") or []
        kind = ("popup" if attributes.override_redirect else "modal" if modal in states
                else "dialog" if dialog in types else "window")
        title = prop(display, window, b"_NET_WM_NAME") or prop(display, window, b"WM_NAME") or b""
        title = title.decode("utf-8", "replace").replace("\t", " ").replace("\n", " ")
        print(f"{window}\t{kind}\t{int(window == focus.value)}\t{attributes.x}\t{attributes.y}\t"
              f"{attributes.width}\t{attributes.height}\t{title}")
    return 0


def main() -> int:
    command, window = sys.argv[1], int(sys.argv[2], 0)  # a process id for list
    x11.XSetErrorHandler(note_error)
    display = x11.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 1
    try:
        if command == "list":
            return list_windows(display, window)
        if command == "close":
            return 0 if send(display, window, protocol_message(display, window, b"WM_DELETE_WINDOW")) else 1
        root = x11.XDefaultRootWindow(display)
        x11.XSelectInput(display, root, ROOT_MASKS)
        deadline = time.monotonic() + (float(sys.argv[3]) if len(sys.argv) > 3 else 20)
        for stamp in (os.getpid() * 2, os.getpid() * 2 + 1):
            answered = ping(display, window, root, stamp, deadline)
            if not answered:
                return 1 if answered is False else 2
        return 0
    finally:
        x11.XCloseDisplay(display)


if __name__ == "__main__":
    sys.exit(main())
