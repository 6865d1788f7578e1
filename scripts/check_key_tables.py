#!/usr/bin/env python3
"""Keeps the key-table check's list of windows whole.

tests/speech/key_tables_test.cpp checks every window's key table against the key guides through
one list of the functions that give the tables (`kEveryWindow`). A window whose table is missing
from that list escapes the check unseen, so every function under src/ that gives a key table
(`KeyTableView name()` or `KeyTableView Class::name()` defined in a .cpp file) must stand in it.

Exits 1 naming each missing function, 0 when there is none.

Usage: scripts/check_key_tables.py [REPOSITORY]   (the folder above scripts/ by default)
"""

import pathlib
import re
import sys

DEFINITION = re.compile(r"^KeyTableView ((?:\w+::)?\w+)\(\) \{", re.MULTILINE)
LIST = re.compile(r"kEveryWindow\[\]\)\(\) = \{(.*?)\};", re.DOTALL)


def table_functions(src):
    names = set()
    for path in sorted(src.rglob("*.cpp")):
        names.update(DEFINITION.findall(path.read_text(encoding="utf-8")))
    return names


def listed_functions(test):
    found = LIST.search(test.read_text(encoding="utf-8"))
    if not found:
        sys.exit(f"{test}: no kEveryWindow list")
    return {name.strip() for name in found.group(1).split(",") if name.strip()}


def main():
    top = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent
    test = top / "tests/speech/key_tables_test.cpp"
    missing = sorted(table_functions(top / "src") - listed_functions(test))
    for name in missing:
        print(f"{name} gives a key table that {test.relative_to(top)} does not check")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
