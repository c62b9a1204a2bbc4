#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

"""What Orca says of the built program, as a blind student hears it: Debian's orca runs with its
debug log on a desktop of its own (Xvfb, with openbox or without, a D-Bus session and the AT-SPI
registry, a fresh HOME), the program is driven by keys through xdotool, and the lines that Orca
logs as SPEECH OUTPUT after each key are checked: the keyboard point's steps on the drawing, a
tangent, a point off the drawing, the motion's start, speed and stop, a new function from the
closed list and the scale slider, and the readouts' numbers in Orca's review of the screen. The
expected numbers are worked out here, from the functions' formulas, not by the program.

Run as `tst_orca.py --program PATH --window-manager openbox|none --language ru|en
[--reader-later]`. With --reader-later Orca starts after the program, which must become readable
then. Exit status 0 when every check passed, 1 on a failure, 77 (a skip) only when the AT-SPI bus
or Orca cannot start on this machine."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import CheckFailed, count_exit_status, expect, run_checks, wait_until  # noqa: E402
from desktop import Desktop, SetupError, end_process, setup_failure  # noqa: E402

# How long Orca may take to start and say its first words, and one spoken answer to come.
ORCA_START = 60.0
ANSWER = 20.0

# The program's texts and the decimal sign, by language. The parabola is drawn at k = 50.
TEXTS = {
    "ru": {
        "title": "Построение касательной",
        "drawing": "Чертёж",
        "no tangent": "Касательная ещё не построена",
        "last tangent": "Последняя точка касания",
        "point": "x = {x}, y = {y}, наклон {slope}",
        "off": "x = {x}, y = {y}, наклон {slope}, вне чертежа",
        "tangent": "Касательная при x = {x}, y = {y}, наклон {slope}",
        "start": "Движение вперёд, скорость {speed}",
        "backward": "Движение назад, скорость {speed}",
        "speed": "Скорость {speed}",
        "stop": "Остановка. Касательная при x = {x}, y = {y}, наклон {slope}",
        "cubic": "Кубическая парабола: y = x³ / 25000",
        "list": "Парабола",
        "scale": "Масштаб",
        "abscissa": "Абсцисса точки касания: {x}",
        "speed readout": "Скорость: {speed}",
        "speed spin": "Скорость 1 кнопка вращения",
        "decimal": ",",
    },
    "en": {
        "title": "Constructing a tangent",
        "drawing": "Drawing",
        "no tangent": "No tangent constructed yet",
        "last tangent": "Last point of tangency",
        "point": "x = {x}, y = {y}, slope {slope}",
        "off": "x = {x}, y = {y}, slope {slope}, off the drawing",
        "tangent": "Tangent at x = {x}, y = {y}, slope {slope}",
        "start": "Moving forwards, speed {speed}",
        "backward": "Moving backwards, speed {speed}",
        "speed": "Speed {speed}",
        "stop": "Stopped. Tangent at x = {x}, y = {y}, slope {slope}",
        "cubic": "Cubic parabola: y = x³ / 25000",
        "list": "Parabola",
        "scale": "Scale",
        "abscissa": "Abscissa of the point of tangency: {x}",
        "speed readout": "Speed: {speed}",
        "speed spin": "Speed 1 spin button",
        "decimal": ".",
    },
}
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\w+)?\s*(?:\[?\{.*\}\]?)?\s*$")


def spoken_number(value, decimal):
    """Two decimals without trailing zeros: the parabola's values here are exact in two."""
    text = f"{round(value, 2):.2f}".rstrip("0").rstrip(".")
    text = "0" if text in ("-0", "") else text
    return text.replace(".", decimal)


def parabola_point(texts, form, x):
    """y = x^2 / 50 and its slope 2x / 50 at abscissa x, said in the form `form`."""
    return texts[form].format(x=x, y=spoken_number(x * x / 50, texts["decimal"]),
                              slope=spoken_number(2 * x / 50, texts["decimal"]))


def point_pattern(template):
    """A regular expression of a spoken point whose numbers are not known beforehand."""
    pattern = re.escape(template)
    for field in ("x", "y", "slope"):
        pattern = pattern.replace(re.escape("{" + field + "}"), rf"(?P<{field}>-?\d+(?:[.,]\d+)?)")
    return re.compile(pattern)


class Orca:
    """Debian's orca with its debug log written to a terminal of ours: Python writes a log on a
    terminal a line at a time, so each line can be read as soon as Orca has logged it."""

    def __init__(self, env, home):
        if shutil.which("orca") is None:
            raise SetupError("orca is not installed (scripts/setup.sh installs it)", skip=True)
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.lines = []
        self.spoken = []
        self.lock = threading.Lock()
        # Orca refuses to start while another of the same user runs anywhere on the machine (a
        # test run beside this one, or the user's own): in a process namespace of its own it
        # sees only itself, and whatever it starts ends with it.
        namespace = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child=SIGTERM"]
        if os.getuid() != 0:
            namespace[1:1] = ["--user", "--map-root-user"]
        self.errors = open(os.path.join(home, "orca.err"), "w+")
        self.process = subprocess.Popen(
            namespace + ["orca", "--debug-file", os.ttyname(self.slave), "-u",
                         os.path.join(home, "orca")],
            env=env, stdin=subprocess.DEVNULL, stdout=self.errors, stderr=self.errors)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        deadline = time.monotonic() + ORCA_START
        while not self.said_count():
            if self.process.poll() is not None:
                self.errors.seek(0)
                raise SetupError(f"orca ended with status {self.process.returncode} before it "
                                 f"spoke: {self.errors.read().strip()}", skip=True)
            if time.monotonic() > deadline:
                self.close()
                raise SetupError(f"orca said nothing within {ORCA_START:.0f} s", skip=True)
            time.sleep(0.05)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for raw in complete:
                    line = raw.decode(errors="replace").rstrip("\r")
                    self.lines.append(line)
                    match = SPEECH.search(line)
                    if match:
                        self.spoken.append(match.group(1).strip())

    def said_count(self):
        with self.lock:
            return len(self.spoken)

    def said_since(self, start):
        with self.lock:
            return list(self.spoken[start:])

    def bad_content(self):
        with self.lock:
            return [line for line in self.lines if "bad content sent to speak()" in line]

    def close(self):
        end_process(self.process, 10)
        os.close(self.slave)
        self.reader.join(timeout=5)
        os.close(self.master)
        self.errors.close()


class Session:
    def __init__(self, desktop, program, language, reader_later):
        self.env = dict(desktop.env)
        home = os.path.join(desktop.runtime, "home")
        os.makedirs(home)
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
                        LANGUAGE=language, LANG="C.UTF-8")
        # A reader turns accessibility on for the session, and the program follows it.
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.texts = TEXTS[language]
        # Where the motion stopped, which the abscissa readout then shows.
        self.stopped = None
        self.orca = None
        self.program = None
        self.log = []
        if not reader_later:
            self.orca = Orca(self.env, home)
        self.program = subprocess.Popen([program], env=self.env, stdin=subprocess.DEVNULL)
        self.window = self.wait(self._window, "the program's window")
        if reader_later:
            self.orca = Orca(self.env, home)
        # Without a window manager nobody gives the window the X focus; a user's click would.
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], env=self.env,
                       timeout=10)

    def _window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.program.pid), "--name", self.texts["title"]],
                               env=self.env, capture_output=True, text=True, timeout=10)
        ids = found.stdout.split()
        return ids[-1] if ids else None

    def wait(self, probe, what, timeout=ANSWER):
        return wait_until(probe, what, timeout, self.program, 0.05)

    def hear(self, keys, *wanted):
        """Presses the keys and waits until Orca has said a line containing each wanted text
        (a string, or a compiled pattern); the lines said meanwhile, and the matches."""
        start = self.orca.said_count()
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], env=self.env,
                           check=True, timeout=10)

        def matches(line, want):
            return want.search(line) if isinstance(want, re.Pattern) else want in line

        def found():
            said = self.orca.said_since(start)
            hits = []
            for want in wanted:
                hit = next((m for m in (matches(line, want) for line in said) if m), None)
                if not hit:
                    return None
                hits.append(hit)
            return said, hits

        try:
            said, hits = self.wait(found, f"Orca to say {wanted!r} after {' '.join(keys)}")
        except CheckFailed as error:
            raise CheckFailed(f"{error}; it said {self.orca.said_since(start)}") from None
        # Let the rest of the answer come before the next key.
        time.sleep(0.3)
        said = self.orca.said_since(start)
        self.log.append((" ".join(keys), said))
        return said, hits

    def close(self):
        status = None
        if self.program and self.program.poll() is None:
            self.program.terminate()
            try:
                status = self.program.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()
        elif self.program:
            status = self.program.returncode
        if self.orca:
            self.orca.close()
        return status


def check_drawing(s):
    t = s.texts
    # The scale slider has the focus at start; the drawing is the last stop before it.
    said, _ = s.hear(["shift+Tab"], t["drawing"], t["no tangent"])
    expect(not any(t["last tangent"] in line for line in said),
           f"a last point of tangency before any tangent: {said}")
    s.hear(["Right"], parabola_point(t, "point", 1))
    s.hear(["ctrl+Right"], parabola_point(t, "point", 11))
    s.hear(["Return"], parabola_point(t, "tangent", 11))
    _, (off,) = s.hear(["End"], point_pattern(t["off"]))
    x = int(off["x"])
    expect(x * x / 50 > 1024, f"x = {x} is said to be off the drawing")
    expect(off.group(0) == parabola_point(t, "off", x), f"the point off the drawing: {off[0]}")


def check_motion(s):
    t = s.texts
    s.hear(["shift+F10"], t["start"].format(speed=1))
    s.hear(["equal"], t["speed"].format(speed=2))
    s.hear(["minus"], t["speed"].format(speed=1))
    _, (stop,) = s.hear(["Escape"], point_pattern(t["stop"]))
    x = int(stop["x"])
    expect(x > 11, f"the motion forwards from x = 11 stopped at x = {x}")
    expect(stop.group(0) == parabola_point(t, "stop", x), f"the stop: {stop[0]}")
    s.stopped = x


def check_function_and_scale(s):
    t = s.texts
    s.hear(["Tab", "Tab"], t["list"])
    s.hear(["Down"], t["cubic"])
    said, _ = s.hear(["shift+Tab"], t["scale"])
    s.hear(["Right"], "51")


def check_flat_review(s):
    """Orca's review of the screen, line by line from the focused scale slider (the keypad's 8
    and 9 of its desktop layout, Num Lock off), reaches the readouts' numbers."""
    t = s.texts
    s.hear(["KP_Up", "KP_Page_Up", "KP_Page_Up", "KP_Page_Up"],
           t["abscissa"].format(x=s.stopped), t["speed readout"].format(speed=1))


def check_speed_spin_button(s):
    """The speed is one stop of the Tab cycle whose value Orca reads as it reads a slider's."""
    t = s.texts
    said, _ = s.hear(["shift+Tab", "shift+Tab", "shift+Tab"], t["speed spin"])
    said, _ = s.hear(["Up"], "2")
    expect("2" in said, f"the spin button's new value is not said alone: {said}")


def check_direction_buttons(s):
    """Space on the direction buttons, from the speed's spin button back along the Tab cycle."""
    t = s.texts
    s.hear(["shift+Tab", "space"], t["start"].format(speed=2))
    s.hear(["shift+Tab", "shift+Tab", "space"], t["backward"].format(speed=2))
    s.hear(["Tab", "space"], point_pattern(t["stop"]))


def check_reader_later(s):
    t = s.texts
    s.hear(["shift+Tab"], t["drawing"])
    s.hear(["Right"], parabola_point(t, "point", 1))


def run(args):
    try:
        desktop = Desktop(window_manager=args.window_manager == "openbox")
    except SetupError as error:
        return setup_failure(error)
    session = None
    checks = ([check_reader_later] if args.reader_later else
              [check_drawing, check_motion, check_function_and_scale, check_flat_review,
               check_speed_spin_button, check_direction_buttons])
    try:
        try:
            session = Session(desktop, args.program, args.language, args.reader_later)
        except SetupError as error:
            return setup_failure(error)
        except CheckFailed as error:
            print(f"FAIL: start-up: {error}")
            return 1
        failures = run_checks(checks, session, first_failure_ends=True)
        for keys, said in session.log:
            print(f"  {keys}: {said}")
    finally:
        status = session.close() if session else 0
        desktop.close()
    return 1 if count_exit_status(failures, status) else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--window-manager", choices=["openbox", "none"], default="none")
    parser.add_argument("--language", choices=sorted(TEXTS), default="ru")
    parser.add_argument("--reader-later", action="store_true")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
