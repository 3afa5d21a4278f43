#!/usr/bin/python3
"""A screen reader's view of the demo over AT-SPI (python3-pyatspi), run inside
scripts/a11y-session.sh with assistive technology still off (PLUSH_A11Y_ENABLE=0):

- while it is off the demo is not on the desktop; turned on, it appears;
- the tree: roles, names, values and states of the six controls, their lists and rows;
- Component: extents in screen coordinates and hit testing;
- Action and Selection: the combo's list opened and closed, a row chosen through the list;
- Text and EditableText on an edit field;
- events in order for Tab, F4, Down, Return, F4, Down, Escape typed with xdotool;
- the colour dialog appearing (window and modal dialog) and going again.

Every wait has a limit; a failure names what was expected and what came."""
import os
import subprocess
import sys
import time
import unittest
import warnings


try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    sys.exit("a11y_client_test: %s (install python3-pyatspi and gir1.2-atspi-2.0; scripts/deps.sh does)" % e)

warnings.simplefilter("ignore", DeprecationWarning)  # pyatspi's own calls of older names

APP = "plushdemo"
WAIT = 10.0  # seconds for anything to happen


def pump(seconds):
    """Runs the event loop for a while, so that events arrive."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.005)


def wait_until(predicate, seconds=WAIT):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.02)
        value = predicate()
        if value:
            return value
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP and app.childCount > 0:
            return app
    return None


def xdotool(*args):
    subprocess.run(["timeout", "-s", "KILL", "10", "xdotool", *args], check=True)


def fresh(acc):
    """The object with whatever the client library kept of it forgotten."""
    acc.clearCache()
    return acc


def states(acc):
    return {pyatspi.stateToString(s) for s in fresh(acc).getState().getStates()}


def value(acc):
    return acc.queryText().getText(0, -1)


def by_name(parent, name, role=None):
    for i in range(fresh(parent).childCount):
        child = parent.getChildAtIndex(i)
        if child.name == name and (role is None or child.getRole() == role):
            return child
    raise AssertionError("no child %r (role %s) of %r; children: %s" % (
        name, role, parent.name, [parent.getChildAtIndex(i).name for i in range(parent.childCount)]))


def list_of(combo):
    for i in range(fresh(combo).childCount):
        child = combo.getChildAtIndex(i)
        if child.getRole() == pyatspi.ROLE_LIST:
            return child
    raise AssertionError("combo %r has no list" % combo.name)


class Events:
    """Every event of the demo, in the order they came."""
    TYPES = ["object:state-changed:focused", "object:state-changed:expanded", "object:state-changed:selected",
             "object:state-changed:checked", "object:selection-changed", "object:property-change:accessible-value",
             "object:children-changed", "window:activate", "window:deactivate", "window:create"]

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.on_event, *self.TYPES)

    def on_event(self, event):
        try:
            if event.host_application is None or event.host_application.name != APP:
                return
            name = event.source.name if event.source is not None else None
        except Exception:  # an object gone before it is read
            name = None
        self.seen.append((event.type, name, event.detail1, event.any_data))

    def take(self):
        seen, self.seen = self.seen, []
        return seen

    def expect(self, wanted, seconds=WAIT):
        """Waits until `wanted` (a list of (type, source name, detail1) with None for any) has come
        in that order, other events between allowed; returns what came."""
        deadline = time.monotonic() + seconds
        got = []
        while time.monotonic() < deadline:
            pump(0.02)
            got += self.take()
            k = 0
            for event in got:
                if k < len(wanted) and all(w is None or w == e for w, e in zip(wanted[k], event)):
                    k += 1
            if k == len(wanted):
                return got
        raise AssertionError("expected, in order: %s\ngot: %s" % (wanted, [e[:3] for e in got]))


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.events = Events()
        # Off: the demo keeps out of the desktop.
        pump(1.5)
        if application() is not None:
            raise AssertionError("the demo joined the desktop while assistive technology was off")
        subprocess.run(["timeout", "-s", "KILL", "10", "dbus-send", "--session", "--print-reply",
                        "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       check=True, stdout=subprocess.DEVNULL)
        cls.app = wait_until(application)
        if cls.app is None:
            raise AssertionError("the demo did not join the desktop within %s s of turning on" % WAIT)
        cls.frame = by_name(cls.app, "TPlushComboBox Example", pyatspi.ROLE_FRAME)
        cls.events.take()

    def combo(self, name):
        return by_name(self.frame, name, pyatspi.ROLE_COMBO_BOX)

    # The tree as it starts.
    def test_1_tree(self):
        self.assertEqual(self.app.getRole(), pyatspi.ROLE_APPLICATION)
        self.assertIn("active", states(self.frame))
        self.assertEqual(self.frame.parent, self.app)
        table = [  # name, role, value, states it has, states it has not
            ("PlushComboBox1", pyatspi.ROLE_COMBO_BOX, "Item 2", {"focused", "expandable", "collapsed"}, {"editable", "expanded"}),
            ("PlushComboBox2", pyatspi.ROLE_COMBO_BOX, "Item 4", {"editable", "expandable"}, {"focused"}),
            ("PlushIComboBox1", pyatspi.ROLE_COMBO_BOX, "PlushItem 3", {"focusable", "collapsed"}, {"editable"}),
            ("PlushDComboBox1", pyatspi.ROLE_COMBO_BOX, "Data (D:)", {"enabled", "sensitive", "showing"}, set()),
            ("PlushCComboBox1", pyatspi.ROLE_COMBO_BOX, "custom", {"visible", "has popup"}, set()),
            ("Small icons -", pyatspi.ROLE_CHECK_BOX, None, {"checkable", "checked", "focusable"}, {"focused"}),
        ]
        self.assertEqual(self.frame.childCount, len(table))
        for name, role, val, has, has_not in table:
            with self.subTest(control=name):
                acc = by_name(self.frame, name, role)
                self.assertEqual(acc.parent, self.frame)
                self.assertEqual(self.frame.getChildAtIndex(acc.getIndexInParent()), acc)
                if val is not None:
                    self.assertEqual(value(acc), val)
                s = states(acc)
                self.assertTrue(has <= s, "%s lacks %s: %s" % (name, has - s, s))
                self.assertFalse(has_not & s, "%s has %s" % (name, has_not & s))
        # The lists: named as their combos, rows as list items, the chosen one selected.
        lst = list_of(self.combo("PlushDComboBox1"))
        self.assertEqual(lst.name, "PlushDComboBox1")
        self.assertEqual([lst.getChildAtIndex(i).name for i in range(lst.childCount)],
                         ["System (C:)", "Data (D:)", "USB STICK (E:)", "DVD (F:)", "Share (N:)"])
        self.assertEqual(lst.getChildAtIndex(1).getRole(), pyatspi.ROLE_LIST_ITEM)
        self.assertIn("selected", states(lst.getChildAtIndex(1)))
        self.assertNotIn("selected", states(lst.getChildAtIndex(0)))
        self.assertNotIn("showing", states(lst))
        colours = list_of(self.combo("PlushCComboBox1"))
        self.assertEqual(colours.getChildAtIndex(1).name, "Black")
        self.assertEqual(colours.querySelection().nSelectedChildren, 1)
        self.assertEqual(colours.querySelection().getSelectedChild(0).name, "custom")
        edit = by_name(self.combo("PlushComboBox2"), "PlushComboBox2", pyatspi.ROLE_TEXT)
        self.assertTrue({"editable", "single line", "focusable"} <= states(edit))

    def test_2_component(self):
        frame = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertGreater(frame.width, 300)
        combo = self.combo("PlushIComboBox1")
        box = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertTrue(frame.x <= box.x and box.x + box.width <= frame.x + frame.width, (frame, box))
        self.assertTrue(box.width > 50 and box.height > 10, box)
        centre = (box.x + box.width // 2, box.y + box.height // 2)
        self.assertTrue(combo.queryComponent().contains(*centre, pyatspi.DESKTOP_COORDS))
        self.assertEqual(self.frame.queryComponent().getAccessibleAtPoint(*centre, pyatspi.DESKTOP_COORDS), combo)
        inner = combo.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        self.assertEqual((inner.x + frame.x, inner.y + frame.y), (box.x, box.y))

    def test_3_action_and_selection(self):
        combo = self.combo("PlushIComboBox1")
        action = combo.queryAction()
        self.assertEqual(action.nActions, 1)
        self.assertTrue(action.doAction(0))
        self.events.expect([("object:state-changed:expanded", "PlushIComboBox1", 1)])
        self.assertIn("expanded", states(combo))
        self.assertIn("showing", states(list_of(combo)))
        self.assertTrue(action.doAction(0))
        self.events.expect([("object:state-changed:expanded", "PlushIComboBox1", 0)])
        self.assertIn("collapsed", states(combo))
        # A row chosen through the list's selection: the combo's value follows, as the events say.
        lst = list_of(self.combo("PlushComboBox1"))
        self.assertTrue(lst.querySelection().selectChild(4))
        self.events.expect([("object:state-changed:selected", "Item 2", 0),
                            ("object:state-changed:selected", "Item 5", 1),
                            ("object:selection-changed", "PlushComboBox1", None),
                            ("object:property-change:accessible-value", "PlushComboBox1", None)])
        self.assertEqual(value(self.combo("PlushComboBox1")), "Item 5")
        self.assertTrue(lst.querySelection().isChildSelected(4))
        self.assertFalse(lst.querySelection().selectChild(99))
        # The check box clicked through its action.
        check = by_name(self.frame, "Small icons -", pyatspi.ROLE_CHECK_BOX)
        self.assertTrue(check.queryAction().doAction(0))
        self.events.expect([("object:state-changed:checked", "Small icons -", 0)])
        self.assertTrue(check.queryAction().doAction(0))
        self.events.expect([("object:state-changed:checked", "Small icons -", 1)])

    def test_4_text(self):
        edit = by_name(self.combo("PlushComboBox2"), "PlushComboBox2", pyatspi.ROLE_TEXT)
        text = edit.queryText()
        self.assertEqual(text.characterCount, len("Item 4"))
        self.assertEqual(text.getText(0, -1), "Item 4")
        self.assertEqual(text.getText(2, 4), "em")
        self.assertEqual(text.getTextAtOffset(1, pyatspi.TEXT_BOUNDARY_WORD_START)[0], "Item ")
        self.assertTrue(text.setSelection(0, 0, 4))
        self.assertEqual(text.getSelection(0), (0, 4))
        self.assertTrue(edit.queryEditableText().setTextContents("Item 7"))
        self.assertEqual(wait_until(lambda: value(edit) == "Item 7" or None), True)
        self.assertTrue(edit.queryEditableText().deleteText(4, 6))
        self.assertEqual(wait_until(lambda: value(edit) == "Item" or None), True)

    def test_5_keyboard_events(self):
        # Back to a known start: the first combo focused, the second showing Item 4.
        self.assertTrue(self.combo("PlushComboBox1").queryComponent().grabFocus())
        self.assertTrue(list_of(self.combo("PlushComboBox2")).querySelection().selectChild(3))
        self.events.expect([("object:property-change:accessible-value", "PlushComboBox2", None)])
        self.events.take()
        xdotool("key", "Tab")
        self.events.expect([("object:state-changed:focused", "PlushComboBox1", 0),
                            ("object:state-changed:focused", "PlushComboBox2", 1)])
        xdotool("key", "F4")
        self.events.expect([("object:state-changed:expanded", "PlushComboBox2", 1)])
        xdotool("key", "Down")
        self.events.expect([("object:state-changed:selected", "Item 4", 0),
                            ("object:state-changed:selected", "Item 5", 1),
                            ("object:selection-changed", "PlushComboBox2", None),
                            ("object:property-change:accessible-value", "PlushComboBox2", None)])
        xdotool("key", "Return")
        self.events.expect([("object:state-changed:expanded", "PlushComboBox2", 0)])
        self.assertEqual(value(self.combo("PlushComboBox2")), "Item 5")
        xdotool("key", "F4")
        self.events.expect([("object:state-changed:expanded", "PlushComboBox2", 1)])
        xdotool("key", "Down")
        self.events.expect([("object:state-changed:selected", "Item 6", 1),
                            ("object:selection-changed", "PlushComboBox2", None)])
        xdotool("key", "Escape")
        self.events.expect([("object:state-changed:expanded", "PlushComboBox2", 0)])
        self.assertIn("collapsed", states(self.combo("PlushComboBox2")))

    def test_6_colour_dialog(self):
        colours = list_of(self.combo("PlushCComboBox1"))
        self.assertTrue(colours.querySelection().selectChild(1))
        self.events.expect([("object:property-change:accessible-value", "PlushCComboBox1", None)])
        self.assertEqual(value(self.combo("PlushCComboBox1")), "Black")
        # Choosing "custom" opens the colour dialog: it appears, active and modal.
        self.assertTrue(colours.querySelection().selectChild(0))
        got = self.events.expect([("window:create", "Color", None), ("window:activate", "Color", None)])
        self.assertIn(("window:deactivate", "TPlushComboBox Example"), [e[:2] for e in got])
        dialog = by_name(self.app, "Color", pyatspi.ROLE_DIALOG)
        self.assertTrue({"active", "modal", "showing"} <= states(dialog), states(dialog))
        buttons = [dialog.getChildAtIndex(i) for i in range(dialog.childCount)]
        self.assertIn("OK", [b.name for b in buttons if b.getRole() == pyatspi.ROLE_PUSH_BUTTON])
        fields = [b for b in buttons if b.getRole() == pyatspi.ROLE_TEXT]
        self.assertEqual([f.name for f in fields], ["Hue", "Sat", "Lum", "Red", "Green", "Blue", "HTML"])
        cancel = by_name(dialog, "Cancel", pyatspi.ROLE_PUSH_BUTTON)
        self.assertTrue(cancel.queryAction().doAction(0))
        self.events.expect([("window:activate", "TPlushComboBox Example", None)])
        self.assertTrue(wait_until(lambda: fresh(self.app).childCount == 1),
                        "the dialog stayed on the desktop after Cancel")


if __name__ == "__main__":
    unittest.main(verbosity=2)
