"""Waits until a window manager handles requests, by asking it a question it must answer.

openbox 3.6 can sleep through requests that come while it starts: looking at the windows
already there, it reads what has come so far into a queue of its own, but it wakes only when
the X connection has something new to read. A window mapped in that moment stays unmapped
until some later event reaches openbox (seen in about one fresh session in fifteen on a busy
machine). Each question sent here is such an event, and the answer (_NET_FRAME_EXTENTS on a
window that is never mapped) comes only once every request before it has been handled.
"""
import ctypes

from xdisplay import wait_until

CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]  # an XEvent's full size


def _xlib():
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


def wait_for_answers(session, what="the window manager to answer"):
    """Asks again on each poll until the window manager has set the frame extents of a window
    of ours; `session` is the VirtualDisplay it manages."""
    x11 = _xlib()
    display = x11.XOpenDisplay(session.display.encode())
    if not display:
        raise RuntimeError(f"cannot open {session.display}")
    try:
        root = x11.XDefaultRootWindow(display)
        window = x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
        request = _Event()
        request.xclient.type = CLIENT_MESSAGE
        request.xclient.window = window
        request.xclient.message_type = x11.XInternAtom(display, b"_NET_REQUEST_FRAME_EXTENTS", 0)
        request.xclient.format = 32

        def answered():
            x11.XSendEvent(display, root, 0, SUBSTRUCTURE_NOTIFY_AND_REDIRECT, ctypes.byref(request))
            x11.XSync(display, 0)
            return "=" in session.output("xprop", "-id", window, "_NET_FRAME_EXTENTS")

        wait_until(answered, interval=0.1, what=what)
    finally:
        x11.XCloseDisplay(display)  # the window goes with the connection
