# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

"""What the checks of an assistive-technology client share: the failure of a check, and the wait
for a condition while the program under test runs."""

import time


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def wait_until(probe, what, timeout, process, interval, step=None):
    """The first true result of `probe`, tried every `interval` seconds after `step` (when
    given); a failed check when `process` ends or `timeout` seconds pass first."""
    deadline = time.monotonic() + timeout
    while True:
        if step:
            step()
        if process.poll() is not None:
            raise CheckFailed(f"the program ended (status {process.returncode}) while waiting "
                              f"for {what}")
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise CheckFailed(f"timed out waiting for {what}")
        time.sleep(interval)
