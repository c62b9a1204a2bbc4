# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

"""What the checks of an assistive-technology client share: the failure of a check, the wait for
a condition while the program under test runs, and the run of the checks with its report."""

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


def run_checks(checks, session, first_failure_ends=False, any_error_fails=False):
    """Runs each check on `session` and prints PASS or FAIL with its name; how many failed. With
    `first_failure_ends` the first failed check ends the run; with `any_error_fails` any other
    exception (an AT-SPI call that failed) is a failed check too, else it goes up."""
    failures = 0
    for check in checks:
        try:
            check(session)
            print(f"PASS: {check.__name__}")
        except Exception as error:
            if isinstance(error, CheckFailed):
                print(f"FAIL: {check.__name__}: {error}")
            elif any_error_fails:
                print(f"FAIL: {check.__name__}: {type(error).__name__}: {error}")
            else:
                raise
            failures += 1
            if first_failure_ends:
                break
    return failures


def count_exit_status(failures, status):
    """`failures`, and one more, which it prints, when the program's exit status `status` tells
    an end other than a clean one (None: no status was taken)."""
    if status in (0, None):
        return failures
    print(f"FAIL: the program ended with status {status}")
    return failures + 1
