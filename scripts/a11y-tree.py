#!/usr/bin/python3
"""Prints the demo's accessible tree as a screen reader reads it over AT-SPI: each object's
role, name, value (a combo's or edit field's text) and states; a list's rows are summed up
by their count and the selected one. Waits (up to 20 s) for the application to appear.
   a11y-tree.py [APPLICATION-NAME]   (run inside scripts/a11y-session.sh)"""
import sys
import time

try:
    import pyatspi
except ImportError:
    sys.exit("a11y-tree: python3-pyatspi is missing (install python3-pyatspi; scripts/deps.sh does)")

NAME = sys.argv[1] if len(sys.argv) > 1 else "plushdemo"


def find_application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("a11y-tree: no application '%s' on the desktop after %d s" % (name, seconds))


def states_of(acc):
    return sorted(pyatspi.stateToString(s) for s in acc.getState().getStates())


def value_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def line(acc, depth):
    out = "%s%s %r" % ("  " * depth, acc.getRoleName(), acc.name)
    value = value_of(acc)
    if value is not None:
        out += " = %r" % value
    return out + " [" + ", ".join(states_of(acc)) + "]"


def dump(acc, depth=0):
    print(line(acc, depth))
    if acc.getRole() == pyatspi.ROLE_LIST:
        selected = [acc.getChildAtIndex(i).name for i in range(acc.childCount)
                    if acc.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
        print("%s(%d rows; selected: %s)" % ("  " * (depth + 1), acc.childCount,
                                              ", ".join(repr(s) for s in selected) or "none"))
        return
    for i in range(acc.childCount):
        dump(acc.getChildAtIndex(i), depth + 1)


if __name__ == "__main__":
    dump(find_application(NAME))
