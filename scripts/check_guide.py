#!/usr/bin/env python3
"""Keeps docs/ARCHITECTURE.md true to the code.

Checks that every file or folder path the guide names exists, that every function it names as
`name()` (or `Class::name()`) is found in the sources, and that its directory of windows lists
every form class under src/ (a class derived, directly or through another, from the runtime's
Form) and nothing else, and that every file defining a member of a class in its table of where
the main window's members are stands in that table beside the class. Exits 1 listing each fault,
0 when there is none.

Usage: scripts/check_guide.py [REPOSITORY]   (the folder above scripts/ by default)
"""

import pathlib
import re
import sys

GUIDE = "docs/ARCHITECTURE.md"
DIRECTORY_HEADING = "## Directory of windows"
CODE_FOLDERS = ("src", "tests", "bench", "fuzz", "scripts")
SOURCE_SUFFIXES = (".h", ".cpp", ".py", ".sh")

# A path such as src/shell/menu_bar.cpp, tests/support/, CMakeLists.txt or scripts/run.sh: one or
# more parts joined by "/", ending in a file suffix or in "/".
PATH = re.compile(
    r"(?<![\w/.$<>-])((?:[\w.-]+/)+(?:[\w.-]+\.(?:cpp|h|sh|py|md|txt|keys|supp))?|"
    r"[\w-]+\.(?:cpp|h|sh|py|keys))(?![\w/])")
# A function named as `name()` or `Class::name()`.
FUNCTION = re.compile(r"\b((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)\(\)")
# A class declared with a base class: "class FrmX final : public Form". The base may be
# qualified; "::" after the name is a member's definition, not a base.
CLASS_WITH_BASE = re.compile(
    r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:(?!:)\s*(?:public\s+)?((?:\w+::)*\w+)", re.M)
DIRECTORY_ROW = re.compile(r"^\|\s*`(\w+)`\s*\|", re.M)
MEMBERS_HEADING = "**Where the main window's members are.**"
# A row of that table: "| `Class` | `src/folder/file.cpp` | ..."
MEMBERS_ROW = re.compile(r"^\|\s*`(\w+)`\s*\|\s*`(src/[\w/.]+\.cpp)`\s*\|", re.M)


def read_sources(root):
    texts = {}
    for folder in CODE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                texts[path] = path.read_text(encoding="utf-8", errors="replace")
    return texts


def form_classes(root):
    """Every class under src/ whose line of bases reaches the runtime's Form."""
    base_of = {}
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in CLASS_WITH_BASE.finditer(text):
                base_of[match.group(1)] = match.group(2).split("::")[-1]

    def reaches_form(name):
        seen = set()
        while name in base_of and name not in seen:
            seen.add(name)
            name = base_of[name]
            if name == "Form":
                return True
        return False

    return {name for name in base_of if reaches_form(name)}


def file_names(root):
    return {path.name for path in root.rglob("*") if path.is_file() and ".git" not in path.parts}


def missing_paths(guide, root):
    names = file_names(root)
    faults = []
    for path in sorted(set(PATH.findall(guide))):
        exists = (root / path).exists() if "/" in path else path in names
        if not exists:
            faults.append(f"the guide names {path}, which is not in the repository")
    return faults


def defined(function, sources):
    parts = function.split("::")
    name = parts[-1]
    call = re.compile(r"\b" + re.escape(name) + r"\s*\(")
    if len(parts) == 1:
        return any(call.search(text) for text in sources.values())
    owner = parts[-2]
    qualified = re.compile(r"\b" + re.escape(owner) + r"::" + re.escape(name) + r"\s*\(")
    declaring = re.compile(r"^\s*(?:class|struct)\s+" + re.escape(owner) + r"\b[^;]*$", re.M)
    return any(qualified.search(text) or (declaring.search(text) and call.search(text))
               for text in sources.values())


def missing_functions(guide, sources):
    return [f"the guide names {function}(), which the code does not have"
            for function in sorted(set(FUNCTION.findall(guide)))
            if not defined(function, sources)]


def directory_faults(guide, forms):
    start = guide.find(DIRECTORY_HEADING)
    if start < 0:
        return [f"the guide has no section '{DIRECTORY_HEADING}'"]
    end = guide.find("\n## ", start + len(DIRECTORY_HEADING))
    listed = set(DIRECTORY_ROW.findall(guide[start:end if end >= 0 else len(guide)]))
    faults = [f"the form class {name} is missing from the directory of windows"
              for name in sorted(forms - listed)]
    faults += [f"the directory of windows lists {name}, which is no form class in src/"
               for name in sorted(listed - forms)]
    return faults


def member_file_faults(guide, sources, root):
    start = guide.find(MEMBERS_HEADING)
    if start < 0:
        return [f"the guide has no paragraph '{MEMBERS_HEADING}'"]
    end = guide.find("\n\n", guide.find("\n|", start))
    listed = set(MEMBERS_ROW.findall(guide[start:end if end >= 0 else len(guide)]))
    faults = []
    for owner in sorted({owner for owner, _ in listed}):
        # A definition "Type Owner::name(" at the start of a line; a call such as
        # "Owner::name()" inside a function is no definition.
        definition = re.compile(r"^(?!\s)[\w:<>&*, ]*?\b" + owner + r"::~?\w+\(", re.M)
        for path, text in sources.items():
            relative = path.relative_to(root).as_posix()
            if (relative.startswith("src/") and path.suffix == ".cpp" and
                    definition.search(text) and (owner, relative) not in listed):
                faults.append(f"{relative} defines members of {owner} but is not in the guide's "
                              "table of where the main window's members are")
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    guide_path = root / GUIDE
    if not guide_path.is_file():
        print(f"{GUIDE} is missing")
        return 1
    guide = guide_path.read_text(encoding="utf-8")
    faults = (missing_paths(guide, root) + missing_functions(guide, read_sources(root)) +
              directory_faults(guide, form_classes(root)) +
              member_file_faults(guide, read_sources(root), root))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
