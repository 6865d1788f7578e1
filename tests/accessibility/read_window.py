"""Reads one window of the program over the accessibility bus at each request, as a screen reader
reads it. Asked a window's title and place (x, y, width and height on the screen, apart by tabs)
on a line of its input, it answers with a line of JSON: the window's role, each text box shown
(role "text") by its name with its text through the text interface, its caret and the names of
the labels it is labelled by, and each menu item with whether it is checkable and checked; or
{"missing": true} when the bus shows no window of that title. Tables and lists are not gone into:
their cells are no text boxes. The program is named by the first argument. Started by the window
walk, which compares the answers with the forms.
"""

import json
import sys
import time

import pyatspi

APP_NAME = sys.argv[1]  # the program's name on the bus

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW,
                pyatspi.ROLE_INTERNAL_FRAME}
NOT_GONE_INTO = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
                 pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM}
MENU_ITEMS = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM}
# A check item: a check menu item, or a check box in a menu; either says whether it is checked.
CHECK_ROLES = {pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_CHECK_BOX}
TEXT_READ = 4000  # the start of a box's text is enough to tell it


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:  # an object gone while it was read
        return []


def program(deadline):
    """The program on the bus, which it joins a moment after it starts."""
    while True:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == APP_NAME:
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def windows_titled(node, title, found):
    for child in children(node):
        role = child.getRole()
        if role in WINDOW_ROLES and child.name == title and showing(child):
            found.append(child)
        if role not in NOT_GONE_INTO:
            windows_titled(child, title, found)
    return found


def find_window(app, title, place):
    """The shown window of that title lying nearest `place` (x, y, width, height on the screen)."""
    def distance(window):
        extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return sum(abs(a - b) for a, b in
                   zip((extents.x, extents.y, extents.width, extents.height), place))
    found = windows_titled(app, title, [])
    return min(found, key=distance) if found else None


def inside_menu(node):
    parent = node.parent
    return parent is not None and parent.getRole() in {pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU,
                                                       pyatspi.ROLE_MENU_BAR}


def text_box(node):
    text = node.queryText()
    count = text.characterCount
    labels = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return {"name": node.name, "text": text.getText(0, min(count, TEXT_READ)),
            "characters": count, "caret": text.caretOffset, "labelledBy": labels}


def read(window):
    boxes, items = [], []

    def walk(node):
        for child in children(node):
            role = child.getRole()
            if role == pyatspi.ROLE_TEXT and showing(child):
                boxes.append(text_box(child))
            elif role in MENU_ITEMS or role in CHECK_ROLES and inside_menu(child):
                states = child.getState()
                items.append({"name": child.name,
                              "checkable": role in CHECK_ROLES
                              or states.contains(pyatspi.STATE_CHECKABLE),
                              "checked": states.contains(pyatspi.STATE_CHECKED)})
            if role not in NOT_GONE_INTO and role not in WINDOW_ROLES:
                walk(child)

    walk(window)
    return {"role": window.getRoleName(), "boxes": boxes, "menuItems": items,
            "textRead": TEXT_READ}


def main():
    app = None
    for line in sys.stdin:
        title, *place = line.rstrip("\n").split("\t")
        app = app or program(time.monotonic() + 60)
        window = find_window(app, title, [int(n) for n in place]) if app is not None else None
        answer = {"missing": True} if window is None else read(window)
        print(json.dumps(answer, ensure_ascii=False), flush=True)


main()
