"""What the Linux screen reader finds of the program on the accessibility bus (AT-SPI): the main
window's menu bar with its menus by caption, the reading menu's items by caption, and the input
box holding the focus at start as a text box. Run by windows_on_the_bus.sh, which starts the
program on the sample table and a session bus."""

import sys
import time

import pyatspi

MENUS = [
    "ﾌｧｲﾙ(F)", "項目移動(J)", "ｸﾘｯﾌﾟはりつけ操作(Y)", "表ﾃﾞｻﾞｲﾝの変更(K)",
]
READING_MENU = "読み上(R)"


def fail(message):
    print("FAILED: " + message)
    sys.exit(1)


def program_window(deadline):
    """The program's main window once the bus shows it with its menu bar."""
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or "zobperna" not in (app.name or ""):
                continue
            for window in app:
                if window is not None and first(window, pyatspi.ROLE_MENU_BAR) is not None:
                    return window
        time.sleep(0.2)
    fail("the program's main window with a menu bar never appeared on the bus")


def first(root, role):
    return pyatspi.findDescendant(root, lambda node: node is not None and node.getRole() == role)


def names(node):
    return [child.name for child in node if child is not None]


def focused_control(window, deadline):
    while time.monotonic() < deadline:
        focused = pyatspi.findDescendant(
            window, lambda node: node is not None and node.getState().contains(pyatspi.STATE_FOCUSED))
        if focused is not None:
            return focused
        time.sleep(0.2)
    fail("no control of the main window holds the focus")


def main():
    deadline = time.monotonic() + 120
    window = program_window(deadline)
    bar = first(window, pyatspi.ROLE_MENU_BAR)
    menus = names(bar)
    print("menus:", menus)
    expected_count = int(sys.argv[1])
    if len(menus) != expected_count:
        fail(f"the menu bar lists {len(menus)} menus, not {expected_count}: {menus}")
    for menu in MENUS + [READING_MENU]:
        if menu not in menus:
            fail(f"the menu bar does not list {menu}: {menus}")
    for child in bar:
        if child.getRole() != pyatspi.ROLE_MENU:
            fail(f"{child.name} is a {child.getRoleName()}, not a menu")
    reading = next(child for child in bar if child.name == READING_MENU)
    items = names(reading)
    print("reading menu:", items)
    for item in sys.argv[2:]:
        if item not in items:
            fail(f"the reading menu does not list {item}: {items}")

    focused = focused_control(window, deadline)
    print("focused:", focused.getRoleName(), repr(focused.name))
    if focused.getRole() != pyatspi.ROLE_TEXT:
        fail(f"the focused control is a {focused.getRoleName()}, not a text box")


main()
