"""A client of the accessibility bus for bench/speech_latency.sh and keys_not_held.sh: it listens
to focus changes, as a screen reader does, and with a delay in milliseconds as its argument
also to every key, answering each after that delay without taking the key, as a screen reader's
key handling does; it prints each key pressed that it is told of ("key Down").
"""

import sys
import time

import pyatspi


def key(event):
    if event.type == pyatspi.KEY_PRESSED_EVENT:
        print("key", event.event_string, flush=True)
    time.sleep(int(sys.argv[1]) / 1000)
    return False


pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
if len(sys.argv) > 1:
    masks = list(range(256))
    pyatspi.Registry.registerKeystrokeListener(
        key, mask=masks, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
