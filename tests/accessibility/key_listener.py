"""A client of the accessibility bus for bench/speech_latency.sh and keys_not_held.sh: it listens
to focus changes, as a screen reader does, and with a delay in milliseconds as its argument
also to every key, answering each after that delay without taking the key, as a screen reader's
key handling does; it prints each key pressed and released that it is told of ("key Down",
"up Down"), and "answered" once it has answered a key it did not take.
"""

import sys
import time

import pyatspi


insert_down = False


def key(event):
    """With "commands" as the second argument, Insert and the keys pressed while it is down are a
    screen reader's commands: taken at once, as a screen reader takes its own."""
    global insert_down
    if event.type == pyatspi.KEY_PRESSED_EVENT:
        print("key", event.event_string, flush=True)
    else:
        print("up", event.event_string, flush=True)
    if sys.argv[2:] == ["commands"]:
        if event.event_string == "Insert":
            insert_down = event.type == pyatspi.KEY_PRESSED_EVENT
            return True
        if insert_down:
            return True
    time.sleep(int(sys.argv[1]) / 1000)
    print("answered", flush=True)
    return False


pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
if len(sys.argv) > 1:
    masks = list(range(256))
    pyatspi.Registry.registerKeystrokeListener(
        key, mask=masks, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
print("listening", flush=True)
pyatspi.Registry.start()
