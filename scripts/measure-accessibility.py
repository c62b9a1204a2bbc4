#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers
"""measure-accessibility.py PROGRAM... : the CPU time that each PROGRAM takes during the motion at
speed 9 along the cosine, on Xvfb 1920 x 1080 with openbox and a session's AT-SPI bus but no screen reader, as a
share of one core; three processes each, taken in turns, and their median. It shows what Qt's
AT-SPI bridge costs when it is on and nobody listens (a build that keeps it on beside one that
does not)."""

import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "atspi"))
from desktop import Desktop  # noqa: E402

# The motion crosses the window in about five seconds at speed 9.
SECONDS = 3


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure(program, home):
    # A fresh account, whose settings have not turned accessibility on for the session.
    os.environ["HOME"] = home
    os.environ["XDG_CONFIG_HOME"] = os.path.join(home, ".config")
    desktop = Desktop("openbox", screen=(1920, 1080))
    try:
        env = dict(desktop.env)
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)

        def keys(*names):
            subprocess.run(["xdotool", "key", "--delay", "30", *names], env=env, check=True)

        # The cosine (Tab from the scale slider to the list, End), whose graph stays on the
        # drawing; a click near the left edge constructs a tangent and gives the drawing the
        # focus, "=" eight times sets speed 9, and the right button starts the motion from it.
        keys("Tab", "End")
        subprocess.run(["xdotool", "mousemove", "100", "500", "click", "1"], env=env, check=True)
        keys(*(["equal"] * 8))
        subprocess.run(["xdotool", "click", "3"], env=env, check=True)
        time.sleep(0.5)
        before = cpu_seconds(process.pid)
        time.sleep(SECONDS)
        share = (cpu_seconds(process.pid) - before) / SECONDS
        process.terminate()
        process.wait(timeout=10)
        return share
    finally:
        desktop.close()


def main():
    programs = sys.argv[1:]
    shares = {program: [] for program in programs}
    for _ in range(3):
        for program in programs:
            with tempfile.TemporaryDirectory() as home:
                shares[program].append(measure(program, home))
    for program in programs:
        print(f"{statistics.median(shares[program]) * 100:5.1f} % of a core  "
              f"({', '.join(f'{s * 100:.1f}' for s in shares[program])})  {program}")


if __name__ == "__main__":
    main()
