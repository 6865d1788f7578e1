"""A screen reader's part on the buses, for the reader's test: it says on the accessibility bus
that a screen reader runs, as a desktop does when its screen reader is on, and speaks the name of
each of the program's controls that gains the focus through speech-dispatcher at a screen
reader's priority ("message"), as soon as the focus moves. Prints "listening" once it hears the
bus. Run with the system's Python, whose pyatspi is Debian's."""

import subprocess

import pyatspi


def say(event):
    if event.detail1 != 1 or (event.host_application.name or "") != "zobperna":
        return
    source = event.source
    subprocess.run(["spd-say", "-P", "message", "-l", "ja", source.name or source.getRoleName()],
                   check=False)


subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                "/org/a11y/bus", "--method", "org.freedesktop.DBus.Properties.Set",
                "org.a11y.Status", "ScreenReaderEnabled", "<true>"], check=True,
               stdout=subprocess.DEVNULL)
pyatspi.Registry.registerEventListener(say, "object:state-changed:focused")
print("listening", flush=True)
pyatspi.Registry.start()
