"""The clipboard keeper offers its text until another program takes the clipboard, and then ends.

Run by tests/x11/with_x_server.sh (DISPLAY). Argument: the keeper (zobperna-clipboard).
The keeper leaves the process that starts it at once and goes on in the background; this
process takes in the orphans of its children (a subreaper), so the keeper in the background is
its child, whose end it sees.
"""

import ctypes
import os
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
KEPT = "表に戻した文"
TAKEN = "ほかのプログラムの文"


def children():
    found = set()
    for task in os.listdir("/proc/self/task"):
        with open(f"/proc/self/task/{task}/children") as listing:
            found.update(int(pid) for pid in listing.read().split())
    return found


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          text=True, timeout=10).stdout


def ended_within(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.waitpid(pid, os.WNOHANG)[0] == pid:
            return True
        time.sleep(0.05)
    return False


def main(keeper):
    if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        print("FAILED: cannot take in orphaned processes")
        return 1
    started = subprocess.run([keeper], input=KEPT, text=True, timeout=30)
    if started.returncode != 0:
        print(f"FAILED: the keeper ended with {started.returncode}")
        return 1
    background = children()
    if len(background) != 1:
        print(f"FAILED: the keeper left {len(background)} processes in the background")
        return 1
    pid = background.pop()
    failures = []
    if clipboard() != KEPT:
        failures.append(f"the keeper does not offer its text: {clipboard()!r}")
    # xclip stays in the background offering its text, as a program that took the clipboard does.
    subprocess.run(["xclip", "-selection", "clipboard"], input=TAKEN, text=True, timeout=10)
    if not ended_within(pid, 20):
        failures.append("the keeper still runs after another program took the clipboard")
        os.kill(pid, 9)
    if clipboard() != TAKEN:
        failures.append(f"the other program's text is not on the clipboard: {clipboard()!r}")
    for other in children():
        os.kill(other, 15)
    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print("passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
