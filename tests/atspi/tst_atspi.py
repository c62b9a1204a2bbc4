#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

"""The built program as a screen reader meets it: on a desktop of its own (Xvfb, with openbox or
without, a D-Bus session and the AT-SPI registry) the program is started with accessibility on,
and an AT-SPI client reads its tree, walks the Tab cycle checking each focus event's object,
invokes every action and checks the readouts, states and descriptions after each.

Run as `tst_atspi.py --program PATH [--window-manager openbox]`. It brings the desktop up and runs
itself again inside it as the client (`--client`). Exit status 0 when every check passed, 1 on a
failure, 77 (a skip) only when the AT-SPI bus cannot be started on this machine."""

import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import CheckFailed, count_exit_status, expect, run_checks, wait_until  # noqa: E402
from desktop import Desktop, SetupError, end_process, setup_failure  # noqa: E402

# The whole run, which CTest allows 120 seconds.
RUN_BUDGET = 110.0
# How long one condition may take to come true on a loaded machine.
CONDITION = 10.0

TITLE = "Построение касательной"
# What a screen reader listens to; Qt sends value changes only to those who ask for them by name.
EVENTS = ("object:state-changed:focused", "object:property-change:accessible-value",
          "object:property-change:accessible-description", "object:property-change:accessible-name",
          "window:activate")
APPLICATION = "Кривона"


class Session:
    """The program under test and what the client has seen of it."""

    def __init__(self, program):
        import pyatspi
        from gi.repository import GLib

        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.listener = self._record
        pyatspi.Registry.registerEventListener(self.listener, *EVENTS)
        self.process = subprocess.Popen([program])
        self.app = self.wait_for(self._application, "the program's application on the bus")
        self.frame = self.wait_for(self._frame, "the program's window in its tree")
        self.window_id = self.wait_for(self._x_window, "the program's X window")
        # Without a window manager nobody gives the window the X focus; the client does, as a
        # user's click would.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], timeout=10)

    def close(self):
        """Ends the program as the desktop's session end does; its exit status, which is 0 for
        a clean end (a sanitizer's report makes it another)."""
        self.pyatspi.Registry.deregisterEventListener(self.listener, *EVENTS)
        return end_process(self.process, 20)

    def _record(self, event):
        try:
            source = (event.source.getRoleName(), event.source.name)
        except Exception:  # the object went away meanwhile
            source = ("", "")
        self.events.append((event.type, event.detail1, source))

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self.context.iteration(False):
                pass
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait_for(self, probe, what, timeout=CONDITION):
        return wait_until(probe, what, timeout, self.process, 0.02, step=self.pump)

    def _application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def _frame(self):
        for child in self.app:
            if child is not None and child.name == TITLE:
                return child
        return None

    def _x_window(self):
        found = subprocess.run(["xdotool", "search", "--pid", str(self.process.pid), "--name",
                                TITLE], capture_output=True, text=True, timeout=10)
        ids = found.stdout.split()
        return ids[-1] if ids else None

    def key(self, *names):
        for name in names:
            subprocess.run(["xdotool", "key", "--delay", "30", name], check=True, timeout=10)
        self.pump(0.05)

    # The tree.

    def walk(self, root=None):
        stack = [root or self.frame]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(child for child in node if child is not None)

    def find(self, role, name, root=None):
        for node in self.walk(root):
            if node.getRoleName() == role and node.name == name:
                return node
        raise CheckFailed(f"no {role} named {name!r} in the tree")

    def readout(self, name):
        """A readout, named by what it shows and its number ("Скорость: 3")."""
        for node in self.walk():
            if node.getRoleName() == "label" and node.name.startswith(name + ": "):
                return node
        raise CheckFailed(f"no readout {name!r} in the tree")

    def present(self, role, name):
        return any(n.getRoleName() == role and n.name == name for n in self.walk())

    def states(self, node):
        return {self.pyatspi.stateToString(s) for s in node.getState().getStates()}

    def value(self, node):
        return node.queryValue().currentValue

    def description(self, node):
        node.clearCache()
        return node.description

    def act(self, node, action):
        interface = node.queryAction()
        names = [interface.getName(i) for i in range(interface.nActions)]
        if action not in names:
            raise CheckFailed(f"{node.name!r} has no action {action} (it has {names})")
        interface.doAction(names.index(action))
        self.pump(0.05)

    def focus_events(self):
        return [source for kind, detail, source in self.events
                if kind == "object:state-changed:focused" and detail == 1]

    def events_of(self, kind, source):
        return [e for e in self.events if e[0] == kind and e[2] == source]


# The checks, in the order they run on one program.

def check_tree(s):
    expect(s.frame.getRoleName() == "frame", f"the window is a {s.frame.getRoleName()}")
    s.wait_for(lambda: "active" in s.states(s.frame), "the window to be active")
    combo = s.find("combo box", "Парабола")
    for node in s.walk():
        if node is combo:
            continue
        states = s.states(node)
        expect("showing" in states or node.parent == combo,
               f"a hidden {node.getRoleName()} {node.name!r} is in the tree")
        expect(node.name or "focusable" not in states,
               f"a focusable {node.getRoleName()} without a name is in the tree")
    expect(not s.present("slider", "Период"), "the hidden period slider is in the tree")
    for panel in ("Функция и масштаб", "Движение точки касания"):
        s.find("panel", panel)
    expect(s.value(s.readout("Абсцисса точки касания")) == 0, "the abscissa is not 0")
    expect(s.find("label", "Абсцисса точки касания: 0"), "the abscissa's name lacks its 0")
    expect(s.value(s.readout("Скорость")) == 1, "the speed readout is not 1")
    expect(s.find("label", "Скорость: 1"), "the speed readout's name lacks its 1")
    buttons = [s.find("push button", n) for n in ("Назад", "Пауза", "Вперёд")]
    expect(len({b.parent.name for b in buttons}) == 1, "the direction buttons are apart")
    expect("pressed" in s.states(buttons[1]), "the pause button is not pressed at start")
    spin = s.find("spin button", "Скорость")
    v = spin.queryValue()
    expect((v.minimumValue, v.currentValue, v.maximumValue) == (1, 1, 9),
           f"the speed control's value is {v.minimumValue}..{v.currentValue}..{v.maximumValue}")
    items = [n.name for n in s.walk(combo) if n.getRoleName() == "list item"]
    expect(len(items) == 7, f"the function list has items {items}")
    expect("selected" in s.states(s.find("list item", "Парабола", combo)),
           "the current function is not the selected item")
    drawing = s.find("image", "Чертёж")
    expect("focusable" in s.states(drawing), "the drawing takes no focus")
    expect("«Парабола»" in s.description(drawing), "the drawing's description names no function")


TAB_CYCLE = [("combo box", "Парабола"), ("push button", "Назад"), ("push button", "Пауза"),
             ("push button", "Вперёд"), ("spin button", "Скорость"),
             ("check box", "Един. касат."), ("image", "Чертёж"), ("slider", "Масштаб")]


def check_tab_cycle(s):
    slider = s.find("slider", "Масштаб")
    expect("focused" in s.states(slider), "the scale slider has no focus at start")
    for expected in TAB_CYCLE:
        s.events.clear()
        s.key("Tab")
        s.wait_for(lambda: expected in s.focus_events(), f"a focus event of {expected}")
        others = [f for f in s.focus_events() if f != expected]
        expect(not others, f"Tab to {expected} also focused {others}")


def readout(s):
    return s.value(s.readout("Абсцисса точки касания"))


def moving(s, direction):
    """Whether the readout moves in the direction (+1 or -1) over two changes."""
    seen = [readout(s)]

    def moved():
        now = readout(s)
        if now != seen[-1]:
            seen.append(now)
        return len(seen) >= 3

    s.wait_for(moved, "the point of tangency to move")
    return all((b - a) * direction > 0 for a, b in zip(seen, seen[1:]))


def still(s):
    before = readout(s)
    s.pump(0.4)
    return readout(s) == before


def check_direction_buttons(s):
    back, pause, forward = (s.find("push button", n) for n in ("Назад", "Пауза", "Вперёд"))
    for button, direction in ((forward, 1), (back, -1)):
        s.act(button, "Press")
        s.wait_for(lambda: "pressed" in s.states(button), f"{button.name} to be pressed")
        expect("pressed" not in s.states(pause), "the pause button stays pressed")
        expect(moving(s, direction), f"{button.name} moves the point the wrong way")
        s.act(pause, "Press")
        s.wait_for(lambda: "pressed" in s.states(pause), "the pause button to be pressed")
        expect(still(s), f"the pause button does not stop what {button.name} started")


def check_speed(s):
    spin = s.find("spin button", "Скорость")
    shown = s.readout("Скорость")
    s.events.clear()
    spin.queryValue().currentValue = 5
    s.pump(0.1)
    expect(s.value(spin) == 5 and s.value(shown) == 5,
           f"the speed control set to 5 shows {s.value(spin)}, the readout {s.value(shown)}")
    expect(s.events_of("object:property-change:accessible-value", ("spin button", "Скорость")),
           "no value change event of the speed control")
    faster = s.find("push button", "Быстрее")
    press = faster.queryAction()
    for _ in range(3):
        press.doAction(0)
        time.sleep(0.06)
    s.pump(0.3)
    expect(s.value(spin) == 8, f"three presses 60 ms apart took the speed from 5 to "
                               f"{s.value(spin)}")
    slower = s.find("push button", "Медленнее")
    for _ in range(9):
        s.act(slower, "Press")
    s.pump(0.3)
    expect(s.value(spin) == 1 and s.value(shown) == 1, "nine presses down leave a speed above 1")


def check_function_list(s):
    combo = s.find("combo box", "Парабола")
    drawing = s.find("image", "Чертёж")
    for name, period in (("Синус", True), ("Парабола", False)):
        s.act(s.find("list item", name, combo), "Toggle")
        s.wait_for(lambda: f"«{name}»" in s.description(drawing),
                   f"the drawing to show the function {name}")
        s.wait_for(lambda: s.present("slider", "Период") == period,
                   f"the period slider {'shown' if period else 'gone'} with {name}")
        expect("selected" in s.states(s.find("list item", name, combo)),
               f"{name} is not the selected item")
        expect(s.find("combo box", name), f"the list does not show {name}")


def check_drawing_keys(s):
    drawing = s.find("image", "Чертёж")
    value = drawing.queryValue()
    s.act(drawing, "SetFocus")
    s.wait_for(lambda: "focused" in s.states(drawing), "the drawing to take the focus")
    s.events.clear()
    s.key("Home")
    s.wait_for(lambda: s.value(drawing) == value.minimumValue, "Home to reach the first column")
    expect(s.events_of("object:property-change:accessible-value", ("image", "Чертёж")) and
           s.events_of("object:property-change:accessible-description", ("image", "Чертёж")),
           "the keyboard point moved without a change event of the drawing")
    s.key("End")
    s.wait_for(lambda: s.value(drawing) == value.maximumValue, "End to reach the last column")
    value.currentValue = 30
    s.key("Right", "Right", "ctrl+Right", "Left")
    s.wait_for(lambda: s.value(drawing) == 41, "Right, Right, Ctrl+Right and Left to make 41")
    s.key("Return")
    s.wait_for(lambda: readout(s) == 41, "Return to construct the tangent at 41")
    expect("точка касания: x = 41" in s.description(drawing),
           f"the description misses the tangent: {s.description(drawing)}")
    # Space held with the arrows drags the tangent along.
    subprocess.run(["xdotool", "keydown", "space", "key", "Right", "Right", "keyup", "space"],
                   check=True, timeout=10)
    s.wait_for(lambda: readout(s) == 43, "a drag by Space and Right to 43")

    s.act(drawing, "ShowMenu")
    forward = s.find("push button", "Вперёд")
    s.wait_for(lambda: "pressed" in s.states(forward), "the right click to start the motion")
    expect(moving(s, 1), "the right click does not move the point forwards")
    s.key("plus")
    s.wait_for(lambda: s.value(s.find("spin button", "Скорость")) == 2, "Plus to speed up")
    s.key("minus")
    s.wait_for(lambda: s.value(s.find("spin button", "Скорость")) == 1, "Minus to slow down")
    s.events.clear()
    s.key("Escape")
    pause = s.find("push button", "Пауза")
    s.wait_for(lambda: "pressed" in s.states(pause), "Escape to press the pause button")
    expect(still(s), "Escape does not stop the motion")
    expect(s.events_of("object:property-change:accessible-description", ("image", "Чертёж")),
           "the motion stopped without a change event of the drawing")
    stopped = int(readout(s))
    expect(f"точка касания: x = {stopped}," in s.description(drawing),
           f"the description misses where the motion stopped ({stopped}): "
           f"{s.description(drawing)}")

    value.currentValue = -20
    s.act(drawing, "Press")
    s.wait_for(lambda: readout(s) == -20, "the drawing's Press to construct the tangent at -20")


def check_hover_is_quiet(s):
    # The pointer moving over the drawing is no news for a reader.
    s.pump(0.2)
    s.events.clear()
    for x in range(400, 700, 10):
        subprocess.run(["xdotool", "mousemove", str(x), "600"], check=True, timeout=10)
    s.pump(0.3)
    noisy = [e for e in s.events if e[2] == ("image", "Чертёж")]
    expect(not noisy, f"hovering the drawing sent {len(noisy)} events, the first {noisy[:1]}")


def steps_value(step):
    """Increase or Decrease: the value moves by `step` and back."""
    def check(s, node, action):
        value = node.queryValue()
        opposite = "Decrease" if action == "Increase" else "Increase"
        # At the end the action goes towards, it is checked from one step before.
        if s.value(node) == (value.maximumValue if action == "Increase" else value.minimumValue):
            end = s.value(node)
            s.act(node, opposite)
            s.wait_for(lambda: s.value(node) != end, f"{opposite} to leave {end}")
        before = s.value(node)
        s.act(node, action)
        wanted = before + (step if action == "Increase" else -step)
        s.wait_for(lambda: s.value(node) == wanted, f"{action} to take {node.name!r} to {wanted}")
        s.act(node, opposite)
        s.wait_for(lambda: s.value(node) == before, f"{node.name!r} back to {before}")
    return check


def stays(s, node, action):
    before = s.value(node)
    s.act(node, action)
    s.pump(0.2)
    expect(s.value(node) == before, f"{action} changed the readout {node.name!r}")


def takes_focus(s, node, action):
    s.act(node, action)
    s.wait_for(lambda: "focused" in s.states(node), f"{action} to focus {node.name!r}")


def toggles(s, node, action):
    before = "checked" in s.states(node)
    for expected in (not before, before):
        s.act(node, action)
        s.wait_for(lambda: ("checked" in s.states(node)) == expected,
                   f"{action} to make {node.name!r} {'checked' if expected else 'unchecked'}")


def toggles_trace(s, node, action):
    # Twice, so that the trace is off again; without a sound server it is silent either way.
    for state in ("включён", "выключен"):
        s.act(node, action)
        s.wait_for(lambda: f"Звуковой след {state}" in s.description(node),
                   f"{action} to say in the description that the trace is {state}")


def opens_list(s, node, action):
    items = next(child for child in node if child is not None and child.getRoleName() == "list")
    s.act(node, action)
    s.wait_for(lambda: "showing" in s.states(items), f"{action} to open the function list")
    s.key("Escape")
    s.wait_for(lambda: "showing" not in s.states(items), "Escape to close the function list")


# Every action of the tree and the check that invoking it does what it says. The checks above
# cover the direction buttons, the arrows, the list's items and the drawing's clicks.
ACTIONS = {
    ("slider", "Масштаб"): {"Increase": steps_value(1), "Decrease": steps_value(1),
                            "SetFocus": takes_focus},
    ("combo box", "Парабола"): {"Press": opens_list, "ShowMenu": opens_list},
    ("check box", "Един. касат."): {"Toggle": toggles, "SetFocus": takes_focus},
    ("spin button", "Скорость"): {"Increase": steps_value(1), "Decrease": steps_value(1),
                                  "SetFocus": takes_focus},
    # The readouts, by their names without the number.
    ("label", "Абсцисса точки касания"): {"Increase": stays, "Decrease": stays},
    ("label", "Скорость"): {"Increase": stays, "Decrease": stays},
    ("image", "Чертёж"): {"Increase": steps_value(1), "Decrease": steps_value(1),
                          "SetFocus": takes_focus, "ToggleAudioTrace": toggles_trace,
                          "HearGraph": stays},
}
COVERED = {("push button", "Press"), ("list item", "Toggle"), ("image", "Press"),
           ("image", "ShowMenu")}


def check_every_action(s):
    for node in list(s.walk()):
        try:
            interface = node.queryAction()
        except NotImplementedError:
            continue
        for index in range(interface.nActions):
            action = interface.getName(index)
            role = node.getRoleName()
            if (role, action) in COVERED:
                continue
            name = node.name.split(": ")[0] if role == "label" else node.name
            check = ACTIONS.get((role, name), {}).get(action)
            expect(check, f"no check for the action {action} of the {role} {node.name!r}")
            check(s, node, action)


CHECKS = [check_tree, check_tab_cycle, check_direction_buttons, check_speed,
          check_function_list, check_drawing_keys, check_hover_is_quiet, check_every_action]


def run_client(program):
    try:
        import pyatspi  # noqa: F401
    except ImportError as error:
        print(f"FAIL: pyatspi cannot be imported ({error}); scripts/setup.sh installs it")
        return 1
    try:
        session = Session(program)
    except CheckFailed as error:
        print(f"FAIL: start-up: {error}")
        return 1
    try:
        failures = run_checks(CHECKS, session, any_error_fails=True)
    finally:
        status = session.close()
    failures = count_exit_status(failures, status)
    print(f"{len(CHECKS) - failures} passed, {failures} failed")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--window-manager", choices=["openbox", "none"], default="none")
    parser.add_argument("--client", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.client:
        return run_client(args.program)
    try:
        desktop = Desktop(window_manager=args.window_manager == "openbox")
    except SetupError as error:
        return setup_failure(error)
    try:
        env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        client = subprocess.run(
            [sys.executable, os.path.abspath(__file__), "--client", "--program", args.program],
            env=env, timeout=RUN_BUDGET)
        return client.returncode
    except subprocess.TimeoutExpired:
        print(f"FAIL: the client did not finish within {RUN_BUDGET} s")
        return 1
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
