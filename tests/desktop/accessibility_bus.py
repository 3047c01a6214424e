#!/usr/bin/python3
"""Reads the program the way a screen reader does: through the accessibility bus (AT-SPI), starting
from the program's application on the bus (found by its process id).

Usage (DISPLAY and DBUS_SESSION_BUS_ADDRESS name the session):
  accessibility_bus.py wait PID                 waits up to 20 s for the program's windows on the bus
  accessibility_bus.py walk PID [WINDOW ...]    lists the controls of the windows named (every window
                                                when none is) as window, role, name; then each
                                                window's count of controls, unnamed ones and names
                                                given twice; exit 1 when there is any of either
  accessibility_bus.py text PID WINDOW NAME     prints the text of the control named NAME
  accessibility_bus.py find PID WINDOW PATTERN  prints the text of the first control whose name, its
                                                runs of spaces taken as one, matches the regular
                                                expression PATTERN
  accessibility_bus.py press PID WINDOW NAME    presses the button named NAME (its action)
  accessibility_bus.py focus PID WINDOW NAME    gives the keyboard to the control named NAME
  accessibility_bus.py describe PID WINDOW      prints the window's description

A window is a top-level window of the program or a window inside its main window's area, named by
its accessible name (its title unless the program names it otherwise); a name shown by two windows
stands for the first, the second is "NAME [2]"."""
import re
import sys
import time

import pyatspi

# Controls a user acts on or reads.
ACTED_ON = {
    "push button", "toggle button", "radio button", "check box", "text", "entry", "password text",
    "combo box", "spin button", "scroll bar", "slider", "list item", "table cell", "page tab",
    "image", "chart", "canvas",
}
# The windows inside the main window's area are frames in its layered pane. The bus marks them
# neither visible nor showing, so one counts as shown when its content shows.
AREA = "layered pane"
# A label that shows a figure and nothing else is a result without a name.
FIGURE = re.compile(r"^\(?-?\$?-?[\d,]*\.?\d*\)?%?$")
# List items carry their values as names (two lists may offer the same years); they are counted,
# never compared.
NOT_COMPARED = {"list item"}


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away while being asked
            continue
    return None


def children(acc):
    try:
        count = acc.childCount
    except Exception:
        return []
    result = []
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            result.append(child)
    return result


def showing(acc):
    try:
        states = acc.getState()
    except Exception:
        return False
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def name(acc):
    try:
        return acc.name or ""
    except Exception:
        return ""


def text_of(acc):
    """A control's text: its text interface, or a label's name."""
    try:
        text = acc.queryText()
        return text.getText(0, -1)
    except (NotImplementedError, Exception):
        return name(acc)


def has_text(acc):
    try:
        acc.queryText()
        return True
    except (NotImplementedError, Exception):
        return False


def inner_window(acc, parent):
    return role(parent) == AREA and any(showing(c) for c in children(acc))


def windows(app):
    """(window name, accessible) for every showing window, inner windows after their frame."""
    found = []

    def inner(acc):
        for child in children(acc):
            if inner_window(child, acc):
                found.append(child)
            elif showing(child):
                inner(child)

    for top in children(app):
        if showing(top):
            found.append(top)
            inner(top)
    named = []
    seen = {}
    for acc in found:
        title = name(acc)
        seen[title] = seen.get(title, 0) + 1
        named.append((title if seen[title] == 1 else f"{title} [{seen[title]}]", acc))
    return named


def labels(acc):
    """The names of the labels that label the control (a caption whose buddy it is)."""
    found = []
    try:
        relations = acc.getRelationSet()
    except Exception:
        return found
    for relation in relations:
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            target = relation.getTarget(i)
            if target is not None and name(target).strip():
                found.append(name(target))
    return found


def spoken_name(acc):
    """What a screen reader says a control is. On this bus a list's name is the entry it shows:
    a list is named by its entry field when the user types into it, else by its caption."""
    if role(acc) != "combo box":
        return name(acc)
    for child in children(acc):
        if role(child) in ("text", "entry"):
            return name(child)
    return " ".join(labels(acc))


class Control:
    def __init__(self, window, acc):
        self.window = window
        self.acc = acc
        self.role = role(acc)
        self.name = spoken_name(acc)
        # A label is a result when it shows a figure (then its name is no caption) or when it
        # carries its figure as text beside its name.
        self.result = self.role == "label" and (bool(FIGURE.match(self.name)) or has_text(acc))

    def unnamed(self):
        if not self.name.strip():
            return True
        return self.role == "label" and bool(FIGURE.match(self.name.strip()))


def controls(window, acc):
    """The showing controls of a window, not those of the windows inside it."""
    found = []

    def visit(node):
        for child in children(node):
            if inner_window(child, node) or not showing(child):
                continue
            r = role(child)
            if r == "combo box":
                # Its entry field and its list count as the list itself.
                found.append(Control(window, child))
                continue
            if r in ACTED_ON:
                found.append(Control(window, child))
            elif r == "label":
                c = Control(window, child)
                if c.result:
                    found.append(c)
            visit(child)

    visit(acc)
    return found


def faults(found):
    unnamed = [c for c in found if c.unnamed()]
    counts = {}
    for c in found:
        if c.role in NOT_COMPARED or c.unnamed():
            continue
        counts[c.name] = counts.get(c.name, 0) + 1
    twice = {n: k for n, k in counts.items() if k > 1}
    return unnamed, twice


def wait_for(pid, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        app = application(pid)
        if app is not None and windows(app):
            return app
        time.sleep(0.2)
    return None


def window_named(app, title, seconds=10):
    """The window, waited for as long as it takes to open."""
    deadline = time.time() + seconds
    while True:
        for name_, acc in windows(app):
            if name_ == title:
                return acc
        if time.time() >= deadline:
            return None
        time.sleep(0.2)


def control_named(app, title, wanted):
    acc = window_named(app, title)
    if acc is None:
        raise LookupError(f"no window named '{title}' on the bus")
    for c in controls(title, acc):
        if c.name == wanted:
            return c
    raise LookupError(f"no control named '{wanted}' in the window '{title}'")


def control_matching(app, title, pattern):
    acc = window_named(app, title)
    if acc is None:
        raise LookupError(f"no window named '{title}' on the bus")
    wanted = re.compile(pattern)
    for c in controls(title, acc):
        if wanted.search(" ".join(c.name.split())):
            return c
    raise LookupError(f"no control of the window '{title}' has a name matching '{pattern}'")


def walk(app, wanted):
    """Lists the controls of the windows wanted (all when none is named) and what is wrong with
    them; true when nothing is."""
    for title in wanted:
        window_named(app, title)
    shown = windows(app)
    if wanted:
        missing = [t for t in wanted if t not in {n for n, _ in shown}]
        if missing:
            raise LookupError("no window named " + ", ".join(f"'{t}'" for t in missing) + " on the bus")
        shown = [(n, acc) for n, acc in shown if n in wanted]
    sound = True
    summary = []
    for title, acc in shown:
        found = controls(title, acc)
        unnamed, twice = faults(found)
        for c in found:
            print(f"{title}\t{c.role}\t{c.name}")
        summary.append(f"== {title}: {len(found)} controls, {len(unnamed)} unnamed, "
                       f"{sum(twice.values())} sharing a name")
        for c in unnamed:
            shown = " ".join(text_of(c.acc).split())
            summary.append(f"   unnamed {c.role} (shows '{shown[:60]}')")
        for n, k in twice.items():
            summary.append(f"   {k} controls named '{n}'")
        sound = sound and not unnamed and not twice
    print("\n".join(summary))
    return sound


def press(control):
    action = control.acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Click"):
            return action.doAction(i)
    return action.doAction(0)


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    command, pid = argv[1], int(argv[2])
    app = wait_for(pid)
    if app is None:
        print(f"the program {pid} shows no window on the accessibility bus", file=sys.stderr)
        return 1
    try:
        if command == "wait":
            return 0
        if command == "walk":
            return 0 if walk(app, argv[3:]) else 1
        if command == "text" and len(argv) == 5:
            print(text_of(control_named(app, argv[3], argv[4]).acc))
            return 0
        if command == "find" and len(argv) == 5:
            print(text_of(control_matching(app, argv[3], argv[4]).acc))
            return 0
        if command == "press" and len(argv) == 5:
            return 0 if press(control_named(app, argv[3], argv[4])) else 1
        if command == "focus" and len(argv) == 5:
            return 0 if control_named(app, argv[3], argv[4]).acc.queryComponent().grabFocus() else 1
        if command == "describe" and len(argv) == 4:
            acc = window_named(app, argv[3])
            if acc is None:
                raise LookupError(f"no window named '{argv[3]}' on the bus")
            print(acc.description or "")
            return 0
    except LookupError as e:
        print(e, file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
