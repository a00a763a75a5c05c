#!/usr/bin/python3

# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

"""Reads the running program over the accessibility bus, as a screen reader does.

Run by run_e2e inside its private session. Drives the window only as an
assistive technology or a user can (actions, values, key strokes and clicks
through the registry) and checks what comes back. Prints each check as it
passes or fails and a closing line; what a screen reader reads for each
control goes to the --readout file, and to the output when a check fails.
"""

import argparse
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

WAIT = 20.0  # s for anything the program does in answer

DIMENSION = "Rozmer bludiska"
MONSTER_ROW = "Pozícia netvora – riadok"
MONSTER_COLUMN = "Pozícia netvora – stĺpec"
START_ROW = "Začiatok prehľadávania – Riadok"
START_COLUMN = "Začiatok prehľadávania – Stĺpec"
SPIN_BUTTONS = (MONSTER_COLUMN, MONSTER_ROW, DIMENSION, START_COLUMN, START_ROW)
BUILD = "Vytvor bludisko"
DRAW = "Vykresli bludisko s netvorom"
STOP = "Zastav prehľadávanie"
PATH_SEARCH = "Hľadaj len cestu"
NUMBERED_SEARCH = "Hľadaj a čísluj"
WALLS = "Počet stien v bludisku"
LOG = "Navigácia"
SPEED = "Rýchlosť prehľadávania"
MAZE = "Bludisko"

# The window's tab chain once the maze is drawn: the drawing command is then
# disabled and the stop button hidden, so Tab passes them by.
TAB_CHAIN = (BUILD, MONSTER_COLUMN, MONSTER_ROW, WALLS, DIMENSION, PATH_SEARCH, NUMBERED_SEARCH, START_COLUMN,
             START_ROW, LOG, SPEED)

# The roles a focusable control of this window may have.
FOCUSABLE_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_SLIDER}


class CheckFailed(Exception):
    pass


def pump(seconds=0.0):
    """Lets the bus deliver what it has, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, probe, timeout=WAIT):
    """Polls probe() until it gives something true, and returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        pump()
        try:
            result = probe()
            if result:
                return result
        except GLib.GError as e:  # the program may be busy or not up yet
            last_error = e
        if time.monotonic() >= deadline:
            raise CheckFailed(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))
        time.sleep(0.05)


def states(obj):
    return set(obj.getState().getStates())


def walk(obj):
    """Depth first, in the order the bus offers the children."""
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def role(obj):
    return obj.getRoleName()


def value_of(obj):
    try:
        v = obj.queryValue()
    except NotImplementedError:
        return None
    return (v.currentValue, v.minimumValue, v.maximumValue)


def text_of(obj):
    try:
        t = obj.queryText()
    except NotImplementedError:
        return None
    return t.getText(0, -1)


def describe(obj):
    """One line: what a screen reader has to say about obj."""
    parts = [f"{role(obj)}", f"name {obj.name!r}"]
    value = value_of(obj)
    if value is not None:
        parts.append(f"value {value[0]:g} in {value[1]:g}–{value[2]:g}")
    text = text_of(obj)
    if text is not None and (value is None or text != f"{value[0]:g}"):
        parts.append(f"text {text!r}")
    if obj.description:
        parts.append(f"description {obj.description!r}")
    labelled = [r.getTarget(i).name for r in obj.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
    if labelled:
        parts.append("labelled by " + ", ".join(repr(n) for n in labelled))
    st = states(obj)
    flags = [name for state, name in ((pyatspi.STATE_FOCUSABLE, "focusable"), (pyatspi.STATE_EDITABLE, "editable"),
                                      (pyatspi.STATE_SENSITIVE, "enabled"), (pyatspi.STATE_SHOWING, "showing"))
             if state in st]
    parts.append("[" + " ".join(flags) + "]")
    return ", ".join(parts)


def describe_alert(alert):
    inside = "; ".join(describe(o) for o in walk(alert) if o is not alert and (o.name or o.getRole() == pyatspi.ROLE_LABEL))
    return f"{describe(alert)}; inside: {inside}"


class Client:
    def __init__(self, pid):
        self.pid = pid
        self.passed = 0
        self.failed = 0
        self.events = []  # (type, source name, source role)
        self.app = None
        self.window = None

    # --- the program on the bus

    def find_app(self):
        def probe():
            desktop = pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.get_process_id() == self.pid and app.childCount > 0:
                    window = app.getChildAtIndex(0)
                    if window is not None and window.childCount > 0:
                        return app
            return None

        self.app = wait_for("the program on the accessibility bus", probe, timeout=60)
        self.window = self.app.getChildAtIndex(0)

    def fresh(self):
        self.app.clearCache()

    def objects(self):
        self.fresh()
        return list(walk(self.window))

    def find(self, name, roles=None):
        for obj in self.objects():
            if obj.name == name and (roles is None or obj.getRole() in roles):
                return obj
        raise CheckFailed(f"no {name!r} on the bus")

    def spin(self, name):
        return self.find(name, {pyatspi.ROLE_SPIN_BUTTON})

    def button(self, name):
        return self.find(name, {pyatspi.ROLE_PUSH_BUTTON})

    def do_action(self, obj, action):
        act = obj.queryAction()
        for i in range(act.nActions):
            if act.getName(i) == action:
                act.doAction(i)
                return
        raise CheckFailed(f"{obj.name!r} has no action {action!r}: " +
                          ", ".join(act.getName(i) for i in range(act.nActions)))

    def press(self, name):
        self.do_action(self.button(name), "Press")

    def alert(self):
        """The alert window the program shows, if any: (alert, its whole text)."""
        self.app.clearCache()
        for i in range(self.app.childCount):
            top = self.app.getChildAtIndex(i)
            if top is None:
                continue
            for obj in walk(top):
                if obj.getRole() == pyatspi.ROLE_ALERT and pyatspi.STATE_SHOWING in states(obj):
                    texts = [obj.name, obj.description]
                    texts += [o.name for o in walk(obj) if o.getRole() == pyatspi.ROLE_LABEL]
                    return obj, "\n".join(t for t in texts if t)
        return None

    def close_alert(self, alert):
        for obj in walk(alert):
            if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON and obj.name == "OK":
                self.do_action(obj, "Press")
                wait_for("the box to close", lambda: self.alert() is None)
                return
        raise CheckFailed("the box has no OK button")

    def on_event(self, event):
        source = event.source
        try:
            self.events.append((event.type, source.name if source else None,
                                source.getRole() if source else None, event.detail1))
        except GLib.GError:
            self.events.append((event.type, None, None, event.detail1))

    def events_since(self, mark, kind):
        return [e for e in self.events[mark:] if e[0].startswith(kind)]

    def focused(self):
        return [o for o in self.objects() if pyatspi.STATE_FOCUSED in states(o)]

    def key(self, keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)

    def click(self, obj, fraction_x=0.5):
        """A real click (through the X server) at obj's middle height."""
        ext = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(int(ext.x + ext.width * fraction_x), int(ext.y + ext.height / 2),
                                            pyatspi.MOUSE_B1C)

    # --- checks

    def check(self, title, fn):
        try:
            fn()
        except Exception as e:  # a fault of the client counts as a failure too
            self.failed += 1
            print(f"FAIL {title}: {type(e).__name__}: {e}")
            return False
        self.passed += 1
        print(f"ok   {title}")
        return True


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(client, readout):
    client.find_app()
    pyatspi.Registry.registerEventListener(client.on_event, "focus:", "object:state-changed:focused",
                                           "object:property-change:accessible-value",
                                           "object:property-change:accessible-description")
    pump(0.2)

    def image_at_start():
        maze = client.find(MAZE, {pyatspi.ROLE_IMAGE})
        expect(maze.description == "", f"the empty maze is described as {maze.description!r}")

    client.check("the maze is an image named 'Bludisko', with no description before a drawing", image_at_start)

    def build_and_draw():
        client.press(BUILD)
        wait_for("the drawing command to be enabled",
                 lambda: pyatspi.STATE_SENSITIVE in states(client.button(DRAW)))
        client.press(DRAW)
        wait_for("the search panel", lambda: pyatspi.STATE_SHOWING in states(client.button(PATH_SEARCH)))
        client.find(MAZE, {pyatspi.ROLE_IMAGE})  # fails unless the maze is still an image
        want = "Bludisko 10 na 10, netvor v riadku 8, stĺpci 8, políčka po riadkoch v plošnom prezeraní"
        wait_for(f"the description {want!r}", lambda: client.find(MAZE).description == want)

    if not client.check("build and draw through the buttons' actions; the image describes the drawing",
                        build_and_draw):
        return

    readout.extend(describe(o) for o in client.objects())

    def focusable_named():
        for obj in client.objects():
            if pyatspi.STATE_FOCUSABLE in states(obj):
                expect(obj.name, f"a focusable {role(obj)} has no name")
                expect(obj.getRole() in FOCUSABLE_ROLES, f"{obj.name!r} is a {role(obj)}")

    client.check("every focusable object has a name and a control's role", focusable_named)

    def buttons_named():
        unnamed = [o for o in client.objects() if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and not o.name]
        expect(not unnamed, f"{len(unnamed)} push buttons have no name")
        arrows = [o.name for o in walk(client.spin(DIMENSION)) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        expect(arrows == ["Zvýšiť", "Znížiť"], f"the arrows are {arrows}")

    client.check("no button is unnamed; a spin button's arrows are 'Zvýšiť' and 'Znížiť'", buttons_named)

    def no_filler_box():
        fillers = [o.name for o in client.objects() if o.getRole() == pyatspi.ROLE_FILLER and o.name in SPIN_BUTTONS]
        expect(not fillers, f"number boxes still on the bus as fillers: {fillers}")
        for name in SPIN_BUTTONS:
            spin = client.spin(name)
            expect(spin.parent.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_PANEL),
                   f"{name!r} sits in a {role(spin.parent)}")

    client.check("each number box is one spin button, a child of the window or the panel", no_filler_box)

    def limits(expected):
        for name, want in expected.items():
            got = value_of(client.spin(name))
            expect(got == want, f"{name!r}: value, minimum, maximum {got}, expected {want}")

    client.check("the five spin buttons carry value and limits",
                 lambda: limits({DIMENSION: (10, 5, 20), MONSTER_COLUMN: (8, 1, 10), MONSTER_ROW: (8, 1, 10),
                                 START_COLUMN: (1, 1, 10), START_ROW: (1, 1, 10)}))

    def labelled():
        # A number box's name holds its labels' words: labelled too, it would hear them twice.
        for name, labels in {DIMENSION: [], MONSTER_ROW: [], MONSTER_COLUMN: [], START_ROW: [], START_COLUMN: [],
                             WALLS: [WALLS], SPEED: [SPEED], LOG: [LOG]}.items():
            obj = client.find(name, FOCUSABLE_ROLES)
            got = [r.getTarget(i).name for r in obj.getRelationSet()
                   if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
            expect(got == labels, f"{name!r} is labelled by {got}, expected {labels}")

    client.check("each control but the number boxes is labelled by the label beside it", labelled)

    def activate():
        # With no window manager, the first click makes the window the active one, as it would on a desktop.
        client.click(client.find(MAZE, {pyatspi.ROLE_IMAGE}))
        wait_for("an active window", lambda: pyatspi.STATE_ACTIVE in states(client.window))

    client.check("a click on the maze makes the window active", activate)

    def tab_order():
        bus_order = [o.name for o in client.objects()
                     if {pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING, pyatspi.STATE_SENSITIVE} <= states(o)]
        expect(tuple(bus_order) == TAB_CHAIN, f"the bus offers {bus_order}")
        first = client.button(BUILD)
        first.queryComponent().grabFocus()
        wait_for("the focus on the first button", lambda: client.focused() and client.focused()[0].name == BUILD)
        visited = [BUILD]
        for _ in range(len(TAB_CHAIN)):
            mark = len(client.events)
            client.key(0xFF09)  # Tab
            focus = wait_for("a focus event", lambda: [e for e in client.events_since(mark, "object:state-changed:focused")
                                                       if e[3] == 1])
            visited.append(focus[-1][1])
        expect(tuple(visited) == TAB_CHAIN + (BUILD,), f"Tab visits {visited}")

    client.check("the bus offers the focusable controls in the tab order, and Tab follows it", tab_order)

    def click_focus(name, arrow=None):
        def check():
            spin = client.spin(name)
            target = spin
            if arrow:
                target = next(o for o in walk(spin) if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == arrow)
            mark = len(client.events)
            client.click(target, 0.5 if arrow else 0.3)
            focus = wait_for(f"focus on {name!r}",
                             lambda: [e for e in client.events_since(mark, "object:state-changed:focused")
                                      if e[3] == 1 and e[1] == name])
            expect(focus[-1][2] == pyatspi.ROLE_SPIN_BUTTON, f"the focused object is a {focus[-1][2]}")
            now = client.focused()
            expect(len(now) == 1 and now[0].name == name and now[0].getRole() == pyatspi.ROLE_SPIN_BUTTON,
                   f"focused on the bus: {[describe(o) for o in now]}")
        return check

    client.check("a click into the typing box focuses its spin button", click_focus(START_ROW))
    client.check("a click on an arrow of an arrow-only box focuses its spin button", click_focus(DIMENSION, "Zvýšiť"))
    client.check("the click on 'Zvýšiť' stepped the dimension up",
                 lambda: wait_for("the dimension 11", lambda: value_of(client.spin(DIMENSION)) == (11, 5, 20)))

    def dimension_down():
        mark = len(client.events)
        spin = client.spin(DIMENSION)
        for _ in range(4):
            client.do_action(spin, "Decrease")
        wait_for("the dimension 7", lambda: value_of(client.spin(DIMENSION))[0] == 7)
        limits({DIMENSION: (7, 5, 20), MONSTER_COLUMN: (7, 1, 7), MONSTER_ROW: (7, 1, 7), START_COLUMN: (1, 1, 7),
                START_ROW: (1, 1, 7)})
        told = wait_for("value events for every box",
                        lambda: (lambda got: got if set(SPIN_BUTTONS) <= got else None)(
                            {e[1] for e in client.events_since(mark, "object:property-change:accessible-value")}))
        expect(set(SPIN_BUTTONS) <= told, f"value events came from {told}")

    client.check("four decrease actions on the dimension: every box's value and limits, each told by an event",
                 dimension_down)

    def typing_rules():
        arrows_only = client.spin(DIMENSION)
        arrows_only.queryValue().currentValue = 12
        pump(0.3)
        expect(value_of(client.spin(DIMENSION))[0] == 7, "an arrow-only box took a value")
        try:
            arrows_only.queryEditableText()
            raise CheckFailed("an arrow-only box offers editable text")
        except NotImplementedError:
            pass
        typing = client.spin(START_ROW)
        typing.queryValue().currentValue = 25
        wait_for("the start row at its limit", lambda: value_of(client.spin(START_ROW)) == (7, 1, 7))
        typing.queryEditableText().setTextContents("x1")
        pump(0.3)
        expect(text_of(client.spin(START_ROW)) == "7", "a letter got into a typing box")
        typing.queryEditableText().setTextContents("3")
        wait_for("the start row 3", lambda: text_of(client.spin(START_ROW)) == "3")

    client.check("values and text set over the bus follow the typing rules", typing_rules)

    def error_box():
        walls = client.find(WALLS, {pyatspi.ROLE_TEXT})
        walls.queryEditableText().setTextContents("abc")
        wait_for("the wall count 'abc'", lambda: text_of(client.find(WALLS, {pyatspi.ROLE_TEXT})) == "abc")
        client.press(BUILD)
        alert, text = wait_for("an alert", client.alert)
        readout.append(describe_alert(alert))
        expect("'abc' is not a valid integer value." in text, f"the alert reads {text!r}")
        client.close_alert(alert)

    client.check("a failed build shows an alert whose text is the error", error_box)

    def search_outcome():
        client.find(SPEED, {pyatspi.ROLE_SLIDER}).queryValue().currentValue = 0
        wait_for("the speed 0", lambda: value_of(client.find(SPEED, {pyatspi.ROLE_SLIDER}))[0] == 0)
        client.press(DRAW)
        wait_for("the search panel", lambda: pyatspi.STATE_SHOWING in states(client.button(NUMBERED_SEARCH)))
        drawn = "Bludisko 7 na 7, netvor v riadku 7, stĺpci 7, políčka po riadkoch v plošnom prezeraní"
        wait_for(f"the description {drawn!r}", lambda: client.find(MAZE).description == drawn)
        client.press(NUMBERED_SEARCH)
        alert, text = wait_for("the outcome box", client.alert)
        readout.append(describe_alert(alert))
        expect("mam" in text, f"the outcome box reads {text!r}")
        client.close_alert(alert)
        # The failed build left the area open but for its border. Trying right,
        # left, down, up, the walk snakes from row 3 down to the monster in the
        # corner: six steps along each of rows 3 to 7, one down between them.
        snake = (["vpravo"] * 6 + ["dole"] + ["vlavo"] * 6 + ["dole"]) * 2 + ["vpravo"] * 6
        found = drawn + f". Netvor nájdený zo začiatku v riadku 3, stĺpci 1, cesta má {len(snake)} krokov."
        got = client.find(MAZE).description
        expect(got == found, f"after the search the maze is described as {got!r}")
        log = text_of(client.find(LOG, {pyatspi.ROLE_TEXT})).split("\n")
        expect([w for w in log if w] == snake, f"the log reads {log}")

    client.check("a search's outcome is in the image's description and its moves in the log", search_outcome)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pid", type=int, required=True, help="the program's process")
    parser.add_argument("--readout", help="write what a screen reader reads to this file")
    args = parser.parse_args()

    client = Client(args.pid)
    readout = []
    try:
        run(client, readout)
    except CheckFailed as e:
        client.failed += 1
        print(f"FAIL {e}")
    if readout and client.failed:
        print("What a screen reader reads, in the order the bus offers it:")
        for line in readout:
            print("  " + line)
    if readout and args.readout:
        with open(args.readout, "w") as f:
            f.write("\n".join(readout) + "\n")
    print(f"a11y: {client.passed} passed, {client.failed} failed")
    return 0 if client.failed == 0 and client.passed > 0 else 1


if __name__ == "__main__":
    sys.exit(main())
