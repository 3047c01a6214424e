#!/usr/bin/env python3
"""What a window manager knows of a program's windows (the private display runs none).

  x_windows.py list PID   one line per window of process PID that is shown, bottom to top of the
                          stack: "ID KIND FOCUS X Y WIDTH HEIGHT TITLE", tab-separated. KIND is
                          popup (a menu, a list's drop-down, a tip: no window manager handles
                          it), modal (a dialog or message box that blocks other windows), dialog
                          (one that does not) or window; FOCUS is 1 for the window that has the
                          keyboard, else 0.

DISPLAY names the server."""
import ctypes
import ctypes.util
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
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


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = Atom
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                           ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(WindowAttributes)]
x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom, ctypes.POINTER(Atom),
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_void_p)]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]


@ERROR_HANDLER
def ignore_error(_display, _event):
    # A window may go between listing it and asking about it; it is then simply left out.
    return 0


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


def main() -> int:
    if len(sys.argv) != 3 or sys.argv[1] != "list":
        print(__doc__, file=sys.stderr)
        return 2
    pid = int(sys.argv[2])
    x11.XSetErrorHandler(ignore_error)
    display = x11.XOpenDisplay(None)
    if not display:
        print("cannot open the display", file=sys.stderr)
        return 1
    try:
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
            title = (prop(display, window, b"_NET_WM_NAME") or prop(display, window, b"WM_NAME") or b"")
            title = title.decode("utf-8", "replace").replace("\t", " ").replace("\n", " ")
            print(f"{window}\t{kind}\t{int(window == focus.value)}\t{attributes.x}\t{attributes.y}\t"
                  f"{attributes.width}\t{attributes.height}\t{title}")
        return 0
    finally:
        x11.XCloseDisplay(display)


if __name__ == "__main__":
    sys.exit(main())
