"""Walks a running program with Tab as a keyboard user does, and asks AT-SPI after each press what a
screen reader would present, as Orca asks: the focused object, its role, its name and, for a drop-down
list, the value and the caption it reads. Every stop must be a control a person can see and use:
showing, visible, with a size on the screen, and named in words, not by a programming identifier.

    screen_reader_walk.py APPLICATION [--range-select] [--expect-stops N]

APPLICATION is the program's name as AT-SPI lists it. With --range-select, the walk also puts the
focus on the first table it meets and extends its selection with Shift+Right and Shift+Down, and
expects the reader to be told of the cell at the moving corner each time, focused and selected (the
table's own selection change is reported where the bridge passes it, and not required).
Prints one line per stop; exits 1 with the reasons when a stop fails, 2 when the walk cannot run.
"""

import argparse
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# A name that only a programmer would give: a class-like word and a number, as a layout's
# identifiers are ("Panel4", "VxStringGrid1").
IDENTIFIER = re.compile(r"^[A-Za-z]+[0-9]+$")
SETTLE = 0.35


def press(*keys):
    subprocess.run(["timeout", "10", "xdotool", "key", *keys], check=True)


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def states(accessible):
    return accessible.getState()


def focused_object(root):
    """The deepest focused object under root; a focused table stands for its cells."""
    pending = [root]
    found = None
    while pending:
        node = pending.pop()
        try:
            state = states(node)
            role = node.getRole()
        except Exception:
            continue
        if state.contains(pyatspi.STATE_FOCUSED):
            found = node
        if role == pyatspi.ROLE_TABLE:
            continue
        try:
            count = node.childCount
        except Exception:
            continue
        for index in range(count):
            child = node.getChildAtIndex(index)
            if child is not None:
                pending.append(child)
    return found


def label_of(accessible):
    """The names of what names it, as a reader takes them from its label relation."""
    captions = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for index in range(relation.getNTargets()):
            target = relation.getTarget(index)
            if target is not None and target.name:
                captions.append(target.name)
    return " ".join(captions)


def describe(accessible):
    role = accessible.getRoleName()
    name = accessible.name or ""
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    stop = {
        "role": role,
        "name": name,
        "label": label_of(accessible),
        "showing": states(accessible).contains(pyatspi.STATE_SHOWING),
        "visible": states(accessible).contains(pyatspi.STATE_VISIBLE),
        "extents": (extents.x, extents.y, extents.width, extents.height),
    }
    return stop


def faults(stop):
    found = []
    heard = stop["label"] or stop["name"]
    if not stop["showing"] or not stop["visible"]:
        found.append("not visible")
    x, y, width, height = stop["extents"]
    if width <= 0 or height <= 0:
        found.append("no size on the screen")
    if not heard.strip():
        found.append("no name")
    elif IDENTIFIER.match(heard.strip()):
        found.append("named by an identifier")
    if stop["role"] == "combo box" and (not stop["name"] or not stop["label"]):
        found.append("a list that does not say both its caption and its shown item")
    return found


def line(stop):
    said = stop["label"] + ", " if stop["label"] else ""
    return f'{said}"{stop["name"]}" {stop["role"]} at {stop["extents"]}'


def walk(application, listener, most):
    stops = []
    first = None
    for _ in range(most):
        node = listener.focus_after(lambda: press("Tab")) or focused_object(application)
        if node is None:
            stops.append(None)
            continue
        stop = describe(node)
        key = (stop["role"], stop["name"], stop["extents"])
        if first is None:
            first = key
        elif key == first:
            break
        stops.append(stop)
    return stops


class Listener:
    """What the bridge tells a reader while keys are pressed: the events Orca listens to."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(
            self.heard, "object:state-changed:focused", "object:state-changed:selected", "object:selection-changed")
        # The toolkit learns of a new listener over the bus; the first events wait for it.
        self.collect(lambda: None, 1.0)

    def heard(self, event):
        try:
            source = event.source
            index = source.getIndexInParent() if source.getRole() == pyatspi.ROLE_TABLE_CELL else None
        except Exception:
            source, index = None, None
        self.events.append((event.type, event.detail1, source, index))

    def collect(self, action, seconds=SETTLE):
        self.events = []
        loop = GLib.MainLoop()
        GLib.timeout_add(20, lambda: (action(), False)[1])
        GLib.timeout_add(int(seconds * 1000), lambda: (loop.quit(), False)[1])
        loop.run()
        return list(self.events)

    def focus_after(self, action):
        """The object that the reader was last told gained the focus, as Orca follows it."""
        gained = [e[2] for e in self.collect(action) if e[0] == "object:state-changed:focused" and e[1] == 1]
        return gained[-1] if gained and gained[-1] is not None else None


def range_select(application, listener):
    """Shift+Right, then Shift+Down, on the first table; the reader must follow the moving corner."""
    failures = []
    for _ in range(80):
        node = listener.focus_after(lambda: press("Tab"))
        if node is not None and node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL):
            break
    else:
        return ["no table to select a range in"]
    if node.getRole() == pyatspi.ROLE_TABLE_CELL:
        node = node.parent
    table = node.queryTable()
    for key in ("shift+Right", "shift+Down"):
        events = listener.collect(lambda: press(key), 1.0)
        focused = [e for e in events if e[0] == "object:state-changed:focused" and e[1] == 1 and e[3] is not None]
        selected = [e for e in events if e[0] == "object:state-changed:selected" and e[1] == 1 and e[3] is not None]
        changed = [e for e in events if e[0] == "object:selection-changed"]
        # Qt 6.4's bridge passes a cell's selected state on, but not the table's selection change.
        print(f"{key}: focus on cell {[e[3] for e in focused]}, selected cell {[e[3] for e in selected]}, "
              f"the table's selection changed {len(changed)} time(s)")
        if not focused:
            failures.append(f"{key}: the reader is not told of the cell at the moving corner")
        if not selected:
            failures.append(f"{key}: the reader is not told that a cell became selected")
        elif focused and focused[-1][3] != selected[-1][3]:
            failures.append(f"{key}: the cell told selected is not the one at the moving corner")
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("application")
    parser.add_argument("--range-select", action="store_true")
    parser.add_argument("--expect-stops", type=int)
    arguments = parser.parse_args()

    application = find_application(arguments.application)
    if application is None:
        print(f"{arguments.application} is not on the accessibility bus", file=sys.stderr)
        return 2

    listener = Listener()
    stops = walk(application, listener, 120)
    failures = []
    for number, stop in enumerate(stops, 1):
        if stop is None:
            print(f"{number:3}: nothing has the focus")
            failures.append(f"stop {number}: nothing has the focus")
            continue
        found = faults(stop)
        print(f"{number:3}: {line(stop)}" + (f"  <- {', '.join(found)}" if found else ""))
        failures.extend(f"stop {number} ({line(stop)}): {fault}" for fault in found)
    if arguments.expect_stops is not None and len(stops) != arguments.expect_stops:
        failures.append(f"{len(stops)} stops, expected {arguments.expect_stops}")
    if arguments.range_select:
        failures.extend(range_select(application, listener))
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
