# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

"""A desktop of its own for an assistive-technology client: Xvfb, optionally openbox, a D-Bus
session bus and the AT-SPI bus with its registry. Every process is started here and ended by
its own id, and so is every daemon they start, found by a mark in its environment."""

import os
import signal
import shutil
import subprocess
import tempfile
import time

# The exit status that CTest counts as a skip.
SKIP = 77


class SetupError(Exception):
    """The desktop could not be brought up; `skip` when AT-SPI itself cannot start."""

    def __init__(self, message, skip=False):
        super().__init__(message)
        self.skip = skip


def _marked(entry):
    """The ids of the running processes whose environment holds `entry`."""
    found = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as environ:
                if entry in environ.read().split(b"\0"):
                    found.append(int(name))
        except OSError:
            pass
    return found


def _running(pid):
    """Neither gone nor a zombie that waits for its parent."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            line = stat.read()
    except OSError:
        return False
    return line[line.rindex(b")") + 2:][:1] not in (b"Z", b"X", b"")


def _signal(pid, number):
    try:
        os.kill(pid, number)
    except ProcessLookupError:
        pass


def end_process(process, timeout):
    """Terminates `process` when it still runs, and kills it when it has not ended within
    `timeout` seconds; its exit status."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return process.returncode


def setup_failure(error):
    """Reports a desktop that could not be brought up; the exit status that tells it."""
    print(("SKIP: " if error.skip else "FAIL: ") + str(error))
    return SKIP if error.skip else 1


def _read_line(pipe, deadline, what):
    """The first line a process prints on `pipe`, within the deadline."""
    os.set_blocking(pipe.fileno(), False)
    data = b""
    while b"\n" not in data:
        if time.monotonic() > deadline:
            raise SetupError(f"{what} printed nothing in time")
        try:
            chunk = pipe.read()
        except BlockingIOError:
            chunk = None
        if chunk:
            data += chunk
        else:
            time.sleep(0.02)
    return data.split(b"\n", 1)[0].decode().strip()


class Desktop:
    # A loaded machine (every test of a build at once) has taken more than 20 s to bring up the
    # server, the buses and openbox; the deadline only bounds a start that hangs.
    def __init__(self, window_manager, screen=(1280, 1024), timeout=60.0):
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="krivona-atspi-")
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ)
        # The program chooses its platform from the display, as it does for a user.
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        self.env["XDG_RUNTIME_DIR"] = self.runtime
        self.env["NO_AT_BRIDGE"] = "0"
        self.mark = f"KRIVONA_DESKTOP={os.getpid()}.{id(self)}"
        self.env["KRIVONA_DESKTOP"] = self.mark.split("=", 1)[1]
        deadline = time.monotonic() + timeout
        try:
            self._start_x(screen, deadline)
            self._start_session_bus(deadline)
            self._start_atspi(deadline)
            if window_manager:
                self._start_openbox(deadline)
        except BaseException:
            self.close()
            raise

    def _spawn(self, argv, env=None, **kwargs):
        if shutil.which(argv[0]) is None and not os.path.exists(argv[0]):
            raise SetupError(f"{argv[0]} is not installed (scripts/setup.sh installs it)")
        process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _start_x(self, screen, deadline):
        server = self._spawn(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{screen[0]}x{screen[1]}x24",
             "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        number = _read_line(server.stdout, deadline, "Xvfb")
        if not number.isdigit():
            raise SetupError(f"Xvfb printed {number!r} instead of a display number")
        self.env["DISPLAY"] = ":" + number

    def _start_session_bus(self, deadline):
        bus = self._spawn(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus.stdout, deadline, "dbus-daemon")

    def _start_atspi(self, deadline):
        launcher = "/usr/libexec/at-spi-bus-launcher"
        self._spawn([launcher, "--launch-immediately"], stderr=subprocess.DEVNULL)
        # The launcher owns org.a11y.Bus on the session bus once the AT-SPI bus runs.
        while True:
            answer = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True, timeout=10)
            if answer.returncode == 0 and "unix:" in answer.stdout:
                return
            if time.monotonic() > deadline or self.processes[-1].poll() is not None:
                raise SetupError("the AT-SPI bus did not start: " + answer.stderr.strip(),
                                 skip=True)
            time.sleep(0.1)

    def _start_openbox(self, deadline):
        # An openbox that ends before it takes the screen (seen now and then on a crowded
        # machine) is started again while time is left; its messages and last status go into the
        # report of a start that fails.
        log_path = os.path.join(self.runtime, "openbox.log")
        with open(log_path, "wb") as log:
            # Its own log goes below the cache folder, kept here rather than in the caller's.
            env = dict(self.env, XDG_CACHE_HOME=os.path.join(self.runtime, "cache"))
            openbox = self._spawn(["openbox", "--sm-disable"], env=env, stdout=log, stderr=log)
            ended = None
            while True:
                root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                      env=self.env, capture_output=True, text=True, timeout=10)
                if "window id" in root.stdout:
                    return
                if time.monotonic() > deadline:
                    break
                if openbox.poll() is not None:
                    ended = openbox.returncode
                    openbox = self._spawn(["openbox", "--sm-disable"], env=env, stdout=log,
                                          stderr=log)
                time.sleep(0.05)
        with open(log_path, "rb") as log:
            said = log.read().decode(errors="replace").strip()[-500:]
        how = f"ended with status {ended}" if ended is not None else "is still running"
        raise SetupError(f"openbox did not take the screen; it {how}, and said: {said!r}")

    def close(self):
        for process in reversed(self.processes):
            end_process(process, 3)
        self.processes = []
        # The daemons the buses started for their clients, which outlive the buses.
        daemons = _marked(self.mark.encode())
        for pid in daemons:
            _signal(pid, signal.SIGTERM)
        deadline = time.monotonic() + 3
        while any(map(_running, daemons)) and time.monotonic() < deadline:
            time.sleep(0.02)
        for pid in filter(_running, daemons):
            _signal(pid, signal.SIGKILL)
        shutil.rmtree(self.runtime, ignore_errors=True)
