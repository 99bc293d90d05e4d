"""A client of the accessibility bus, as a screen reader or voice control is one: pyatspi,
run by the distribution's python3 inside the test's session bus. Prints one JSON object.

    atspi_client.py apps                 the applications registered: name and process id
    atspi_client.py tree PID             that calculator's frame, display and buttons
    atspi_client.py press PID NAME...    presses each button in turn through its action,
                                         waiting for its announcement where the display changes
"""
import json
import sys

import pyatspi
from gi.repository import GLib


def apps():
    desktop = pyatspi.Registry.getDesktop(0)
    found = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    return [{"name": app.name, "pid": app.get_process_id()} for app in found if app is not None]


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    raise SystemExit(f"no application of process {pid}")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [box.x, box.y, box.width, box.height]


def tree(pid):
    app = application(pid)
    frame = children(app)[0]
    display = next(c for c in children(frame) if c.getRole() == pyatspi.ROLE_TEXT)
    return {"application": app.name, "frame": frame.name, "frame_role": frame.getRoleName(),
            "frame_extents": extents(frame), "display": display.queryText().getText(0, -1),
            "buttons": {c.name: {"extents": extents(c), "actions": c.queryAction().nActions}
                        for c in children(frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}}


def run_until(predicate, seconds=10):
    """Delivers the bus's events until the predicate holds; whether it did."""
    context = GLib.MainContext.default()
    deadline = GLib.get_monotonic_time() + int(seconds * 1_000_000)
    while not predicate():
        if GLib.get_monotonic_time() > deadline:
            return False
        context.iteration(False) or GLib.usleep(2000)
    return True


def press(pid, names):
    app = application(pid)
    frame = children(app)[0]
    display = next(c for c in children(frame) if c.getRole() == pyatspi.ROLE_TEXT)
    buttons = {c.name: c for c in children(frame) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    events = []

    def heard(event):
        events.append({"type": event.type, "text": str(event.any_data), "source": event.source.name})

    def announced(text):
        return any(e["type"] == "object:announcement" and e["text"] == text for e in events)

    pyatspi.Registry.registerEventListener(heard, "object:text-changed", "object:announcement")
    shown = []
    for name in names:
        before = display.queryText().getText(0, -1)
        buttons[name].queryAction().doAction(0)
        # The action fires at once; the announcement comes with the next tick, for a display
        # that changed.
        after = display.queryText().getText(0, -1)
        shown.append(after)
        if after != before:
            run_until(lambda: announced(after))
    return {"display": display.queryText().getText(0, -1), "shown": shown, "events": events}


if __name__ == "__main__":
    command, *args = sys.argv[1:]
    if command == "apps":
        result = apps()
    elif command == "tree":
        result = tree(int(args[0]))
    else:
        result = press(int(args[0]), args[1:])
    print(json.dumps(result))
