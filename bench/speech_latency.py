"""Times keys from the X server to the voice: see bench/speech_latency.sh, which runs this.

Arguments: the number of keys, the key's name (an X keysym), the voice's log (a line per text:
the moment it was given it, then the text), the reader's moments (ZOB_READER_TIMES), and a fifth
when a screen reader speaks through the same voice: its words are then passed over.

Each key goes in through the X server (XTest) once the text of the key before has reached the
voice and a pause has passed; the moments taken are: the key sent, the clipboard's new owner
(this process watches the clipboard, XFixes), the text taken by the reader from the clipboard,
its readings made, handed to speech-dispatcher (the reader's commands answered), and given to the
voice. All are seconds since the epoch on this machine's clock.
"""

import ctypes
import re
import select
import statistics
import sys
import time

PAUSE = 0.4  # between the text reaching the voice and the next key, as a user listens
WAIT = 5.0  # the longest a key's text may take before the key counts as unspoken


class Display:
    def __init__(self):
        c = ctypes
        self.x = c.CDLL("libX11.so.6")
        xtst = c.CDLL("libXtst.so.6")
        xfixes = c.CDLL("libXfixes.so.3")
        self.x.XOpenDisplay.restype = c.c_void_p
        self.x.XOpenDisplay.argtypes = [c.c_char_p]
        self.dpy = self.x.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("the display cannot be opened")
        for name, res, args in [
            ("XDefaultRootWindow", c.c_ulong, [c.c_void_p]),
            ("XInternAtom", c.c_ulong, [c.c_void_p, c.c_char_p, c.c_int]),
            ("XStringToKeysym", c.c_ulong, [c.c_char_p]),
            ("XKeysymToKeycode", c.c_ubyte, [c.c_void_p, c.c_ulong]),
            ("XFlush", c.c_int, [c.c_void_p]),
            ("XPending", c.c_int, [c.c_void_p]),
            ("XNextEvent", c.c_int, [c.c_void_p, c.c_void_p]),
            ("XConnectionNumber", c.c_int, [c.c_void_p]),
        ]:
            getattr(self.x, name).restype = res
            getattr(self.x, name).argtypes = args
        xtst.XTestFakeKeyEvent.argtypes = [c.c_void_p, c.c_uint, c.c_int, c.c_ulong]
        self.fake_key = xtst.XTestFakeKeyEvent
        base, error = c.c_int(), c.c_int()
        xfixes.XFixesQueryExtension.argtypes = [c.c_void_p, c.c_void_p, c.c_void_p]
        if not xfixes.XFixesQueryExtension(self.dpy, c.byref(base), c.byref(error)):
            sys.exit("the X server has no XFixes")
        self.owner_changed = base.value  # XFixesSelectionNotify
        xfixes.XFixesSelectSelectionInput.argtypes = [c.c_void_p, c.c_ulong, c.c_ulong, c.c_ulong]
        clipboard = self.x.XInternAtom(self.dpy, b"CLIPBOARD", 0)
        xfixes.XFixesSelectSelectionInput(self.dpy, self.x.XDefaultRootWindow(self.dpy),
                                          clipboard, 1)  # the owner's changes
        self.x.XFlush(self.dpy)
        self.event = (c.c_long * 24)()

    def key(self, name):
        code = self.x.XKeysymToKeycode(self.dpy, self.x.XStringToKeysym(name.encode()))
        self.fake_key(self.dpy, code, 1, 0)
        self.fake_key(self.dpy, code, 0, 0)
        self.x.XFlush(self.dpy)

    def drain(self):
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, self.event)

    def owner_change(self, until):
        """The moment the clipboard's owner changed, or None by `until`."""
        fd = self.x.XConnectionNumber(self.dpy)
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, self.event)
                if ctypes.cast(self.event, ctypes.POINTER(ctypes.c_int))[0] == self.owner_changed:
                    return time.time()
            left = until - time.time()
            if left <= 0:
                return None
            select.select([fd], [], [], left)


class Lines:
    """The lines a file gains."""

    def __init__(self, path):
        self.path = path
        self.seen = len(self.read())

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def new(self, count, until, wanted=lambda line: True):
        """The next `count` lines that are `wanted`, passing over the others."""
        gained = []
        while True:
            lines = self.read()
            while self.seen < len(lines) and len(gained) < count:
                if wanted(lines[self.seen]):
                    gained.append(lines[self.seen])
                self.seen += 1
            if len(gained) == count:
                return gained
            if time.time() >= until:
                return None
            time.sleep(0.002)


def the_readers(line):
    """Whether a line of the voice's log is the reader's: it gives the voice kana, blanks and pause
    marks only, where a screen reader's words hold Latin letters, digits or kanji."""
    return not re.search(r"[A-Za-z0-9\u3400-\u4dbf\u4e00-\u9fff]", line.split(" ", 1)[-1])


def milliseconds(values):
    return f"{statistics.median(values) * 1000:8.0f} {max(values) * 1000:8.0f}"


def main(keys, key_name, voice_log, reader_times, screen_reader):
    display = Display()
    voice, reader = Lines(voice_log), Lines(reader_times)
    splits = {"program (key to clipboard)": [], "clipboard (to the reader)": [],
              "readings": [], "the reader's commands": [],
              "speech-dispatcher (to the voice)": [], "text to voice (from the reader)": [],
              "key to voice": []}
    unspoken = 0
    slowest = None
    for number in range(1, keys + 1):
        time.sleep(PAUSE)
        display.drain()
        sent = time.time()
        display.key(key_name)
        until = sent + WAIT
        owned = display.owner_change(until)
        given = voice.new(1, until, the_readers if screen_reader else lambda line: True)
        moments = reader.new(3, until)
        if owned is None or given is None or moments is None:
            unspoken += 1
            continue
        taken, read, handed = (float(line.split()[0]) for line in moments)
        at_voice = float(given[0].split()[0])
        parts = [owned - sent, taken - owned, read - taken, handed - read, at_voice - handed,
                 at_voice - taken, at_voice - sent]
        for name, value in zip(splits, parts):
            splits[name].append(value)
        if not slowest or parts[-1] > slowest[1][-1]:
            slowest = (number, parts)
    print(f"{keys} keys ({key_name}), {unspoken} unspoken")
    print(f"{'':34} {'median':>8} {'max':>8}  (ms)")
    for name, values in splits.items():
        if values:
            print(f"{name:34} {milliseconds(values)}")
    # Whether the longest wait is a key of its own, and whose part it is.
    if slowest:
        number, parts = slowest
        print(f"slowest: key {number}, " +
              ", ".join(f"{name.split(' (')[0]} {value * 1000:.0f}"
                        for name, value in zip(splits, parts)))
    return 1 if unspoken else 0


if __name__ == "__main__":
    sys.exit(main(int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], len(sys.argv) > 5))
