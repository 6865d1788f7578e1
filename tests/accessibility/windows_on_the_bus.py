"""What the Linux screen reader finds of the program on the accessibility bus (AT-SPI): the main
window's menu bar with its menus by caption, the reading menu's items by caption (the reading
mode in use checked), the input box holding the focus at start as a text box, and what it hears
while the keyboard walks the menus: each highlighted menu or item gaining the focus, by caption
and as a menu item, and the input box gaining it back when the menus are left. Run by
windows_on_the_bus.sh, which starts the program on the sample table and a session bus."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The captions as a screen reader says them: the access key's "&" is not read.
MENUS = [
    "ﾌｧｲﾙ(F)", "項目移動(J)", "ｸﾘｯﾌﾟはりつけ操作(Y)", "表ﾃﾞｻﾞｲﾝの変更(K)", "編集1(H)", "編集2(E)",
    "統計処理(S)", "その他ﾃﾞｰﾀ利用(P)", "ﾊﾞﾘｴｰｼｮﾝﾌｧｲﾙ作成(O)", "電話(T)", "読み上(R)",
    "ｷｰ操作一覧等(L)", "ﾍﾙﾌﾟ(Z)",
]
READING_MENU = "読み上(R)"
READING_ITEMS = ["データのみ", "行､項目番号付き", "常時表示項目内容を付加して読む", "読み上ＯＦＦ",
                 "読み上げ禁止時間"]
# A menu's entries: commands, and the items the program checks and clears as check boxes, which a
# screen reader says checked or not (the bus has no checkable menu item from Qt).
MENU_ENTRIES = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_BOX}
# Keys through the X server and the menu or item each gives the focus to: F10 selects the bar,
# Right the next menu, Down opens it and then moves in it, Esc closes it and then leaves the bar
# (None: the input box, where the focus was before).
MENU_WALK = [
    ("F10", "ﾌｧｲﾙ(F)"), ("Right", "項目移動(J)"), ("Down", "記録ジャンプ"), ("Down", "項目ジャンプ"),
    ("Escape", "項目移動(J)"), ("Escape", None),
]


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
    # A bar too narrow for its menus goes on in further rows, each a menu bar of its own: the
    # rows, top to bottom, list the menus in their order.
    rows = pyatspi.findAllDescendants(
        window, lambda node: node is not None and node.getRole() == pyatspi.ROLE_MENU_BAR)
    rows.sort(key=lambda row: row.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
    entries = [child for row in rows for child in row if child is not None]
    menus = [child.name for child in entries]
    print("menus:", menus)
    if menus != MENUS:
        fail(f"the menu bar lists {menus}, not {MENUS}")
    # Each is a menu item opening its menu, as the menu bar's entries are on Windows.
    for child in entries:
        if child.getRole() != pyatspi.ROLE_MENU_ITEM:
            fail(f"{child.name} is a {child.getRoleName()}, not a menu item")
    reading = next(child for child in entries if child.name == READING_MENU)
    popup = first(reading, pyatspi.ROLE_MENU) or first(reading, pyatspi.ROLE_POPUP_MENU)
    if popup is None:
        fail(f"{READING_MENU} has no menu: {[(c.name, c.getRoleName()) for c in reading]}")
    items = [item.name for item in popup if item.getRole() in MENU_ENTRIES]
    print("reading menu:", items)
    if items != READING_ITEMS:
        fail(f"the reading menu lists {items}, not {READING_ITEMS}")
    # The reading mode's item in use says it is checked, the other one not: a screen reader says
    # which mode is on.
    checked = [item.name for item in popup if item.name in READING_ITEMS[:2]
               and item.getState().contains(pyatspi.STATE_CHECKED)]
    print("checked:", checked)
    if len(checked) != 1:
        fail(f"of the reading modes {READING_ITEMS[:2]}, {checked} say they are checked, not one")
    # The shortcut is the item's key, said after its caption.
    data_only = next(item for item in popup if item.name == READING_ITEMS[0])
    keys = data_only.queryAction().getKeyBinding(0)
    if "F11" not in keys:
        fail(f"{READING_ITEMS[0]} does not give F11 as its key: {keys!r}")

    focused = focused_control(window, deadline)
    print("focused:", focused.getRoleName(), repr(focused.name))
    if focused.getRole() != pyatspi.ROLE_TEXT:
        fail(f"the focused control is a {focused.getRoleName()}, not a text box")

    walk_the_menus(deadline)
    print("passed")


def walk_the_menus(deadline):
    """Each key's focus event, as a screen reader hears it: the object gaining the focus says so
    in its own state when asked at once (a reader drops the event otherwise)."""
    heard = []

    def listen(event):
        if event.detail1 != 1 or "zobperna" not in (event.host_application.name or ""):
            return
        source = event.source
        heard.append((source.name, source.getRole(), source.getRoleName(),
                      source.getState().contains(pyatspi.STATE_FOCUSED)))

    pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused")
    context = GLib.MainContext.default()
    serve(context, lambda: False, time.monotonic() + 1)  # what came before the keys is not heard
    heard.clear()
    for key, caption in MENU_WALK:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        if not serve(context, lambda: heard, deadline):
            fail(f"{key} gave the focus to nothing (expected {caption or 'the input box'})")
        # An object that gained the focus twice for one key is left in `heard` and fails the
        # next key's check.
        name, role, role_name, focused = heard.pop(0)
        print(f"{key}: {role_name} {name!r}")
        if caption is None:
            if role != pyatspi.ROLE_TEXT:
                fail(f"after {key} the focus went to {name!r} ({role_name}), not to the input box")
        elif (name, role) != (caption, pyatspi.ROLE_MENU_ITEM):
            fail(f"after {key} the focus went to {name!r} ({role_name}), not to the menu item {caption}")
        if not focused:
            fail(f"{name!r} gained the focus but its state does not say it is focused")


def serve(context, done, until):
    """Serves the bus's events until done() or the time `until`; answers done()."""
    while time.monotonic() < until:
        while context.pending():
            context.iteration(False)
        if done():
            return True
        time.sleep(0.02)
    return bool(done())


main()
