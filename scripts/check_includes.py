#!/usr/bin/env python3
"""Keeps the includes of src/ to the layers docs/ARCHITECTURE.md sets out, and free of loops.

The guide's table under "What may include what" has one row per layer: its name, its folders,
the layers whose headers it may include (a layer naming itself lets its folders include each
other's headers; every folder includes its own) and whether it may include Qt. Every
`#include "folder/..."` and every Qt header of every file under src/ is checked against it, and
every folder of src/ must stand in a row.

A module is the .h/.cpp pair of one name in one folder; a window is a module whose header
declares a form class (derived, directly or through another, from the runtime's Form). Three
kinds of loop are faults:
- a header that includes itself through other headers;
- two modules of different folders that include each other's header, unless both are windows
  (one window may open another);
- within a folder, a module that is no window and a window that include each other's header:
  the window calls the module, which reaches back into the window that called it.

The subsystems' row names its folders in the order of their levels, from the lowest. A folder
that includes a header of a folder named after it in that row includes up the levels; each such
pair of folders must stand in the guide's table under "Includes up the levels." with why it
stays, and each row of that table must still be one. With --counts the pairs and their
includes are counted and printed.

Exits 1 printing each fault, 0 when there is none.

Usage: scripts/check_includes.py [--counts] [REPOSITORY]   (the folder above scripts/ by default)
"""

import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from check_guide import CLASS_WITH_BASE, GUIDE, form_classes  # noqa: E402

TABLE_HEADING = "**What may include what.**"
UPWARD_HEADING = "**Includes up the levels.**"
SUBSYSTEMS = "subsystems"
FOLDER = re.compile(r"`src/(\w+)/`")
LOCAL_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
QT_INCLUDE = re.compile(r"^\s*#\s*include\s+<(Q\w*|Qt\w*/[\w.]+)>", re.M)


# A row of the table: the layer's name, its folders (names under src/), the names of the layers
# it may include and whether it may include Qt.
Layer = collections.namedtuple("Layer", "name folders includes qt")


def table_rows(guide, heading):
    """The cells of the rows of the first table after heading (its heading rows left out), or
    None when the guide has no such paragraph."""
    start = guide.find(heading)
    if start < 0:
        return None
    lines = guide[start:].splitlines()
    first = next((i for i, line in enumerate(lines) if line.startswith("|")), len(lines))
    rows = []
    for line in lines[first:]:
        if not line.startswith("|"):
            break
        rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
    return rows


def read_table(guide):
    """The layers of the guide's include table, or a fault saying why it cannot be read."""
    rows = table_rows(guide, TABLE_HEADING)
    if rows is None:
        return None, f"the guide has no paragraph '{TABLE_HEADING}'"
    layers = [Layer(name, FOLDER.findall(folders),
                    [word.strip() for word in includes.split(",") if word.strip()],
                    qt == "yes")
              for name, folders, includes, qt in (row for row in rows[2:] if len(row) == 4)]
    if not layers:
        return None, f"the guide has no table of layers after '{TABLE_HEADING}'"
    return layers, None


def allowed_folders(layers):
    """Folder -> (the folders it may include, whether it may include Qt), and any fault of the
    table itself."""
    by_name = {layer.name: layer for layer in layers}
    allowed, faults = {}, []
    for layer in layers:
        reachable = set()
        for name in layer.includes:
            if name not in by_name:
                faults.append(f"the include table's row '{layer.name}' names '{name}', "
                              "which is no layer of it")
            else:
                reachable.update(by_name[name].folders)
        for folder in layer.folders:
            allowed[folder] = (reachable | {folder}, layer.qt)
    return allowed, faults


def read_sources(src):
    return {path.relative_to(src).as_posix(): path.read_text(encoding="utf-8", errors="replace")
            for path in sorted(src.rglob("*")) if path.suffix in (".h", ".cpp") and path.is_file()}


def folder_of(path):
    return path.split("/")[0] if "/" in path else ""


def layer_faults(sources, allowed):
    faults = []
    for folder in sorted({folder_of(path) for path in sources} - set(allowed)):
        faults.append(f"src/{folder}/ stands in no row of the guide's include table")
    for path, text in sources.items():
        if folder_of(path) not in allowed:
            continue
        may_include, qt = allowed[folder_of(path)]
        for target in LOCAL_INCLUDE.findall(text):
            if folder_of(target) not in may_include:
                faults.append(f"src/{path} includes {target}: src/{folder_of(path)}/ may not "
                              f"include src/{folder_of(target)}/")
        if not qt:
            faults += [f"src/{path} includes the Qt header <{header}>"
                       for header in QT_INCLUDE.findall(text)]
    return faults


def module_of(path):
    return path.rsplit(".", 1)[0]


def header_cycles(sources):
    """Each set of headers that include each other round a loop, as a sorted list."""
    graph = {path: [target for target in LOCAL_INCLUDE.findall(text) if target in sources]
             for path, text in sources.items() if path.endswith(".h")}
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []

    def visit(node):
        # Tarjan's strongly connected components; the trees of src/ are shallow enough to recurse.
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in graph[node]:
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1 or node in graph[node]:
                cycles.append(sorted(component))

    for node in graph:
        if node not in index:
            visit(node)
    return sorted(cycles)


def windows_of(root, sources):
    """Window module -> the accessors its header declares for its form classes. The runtime's own
    form classes (src/platform/) are bases and dialogs of the runtime, not windows."""
    forms = form_classes(root)
    windows = {}
    for path, text in sources.items():
        if not path.endswith(".h") or folder_of(path) == "platform":
            continue
        for match in CLASS_WITH_BASE.finditer(text):
            if match.group(1) in forms:
                accessor = re.compile(r"^\s*" + match.group(1) + r"&\s+(\w+)\(\);", re.M)
                windows.setdefault(module_of(path), set()).update(accessor.findall(text))
    return windows


def calls_back(helper_texts, accessors):
    """The first call of a member function of the window through its accessor, such as
    `frmX().Unload()`, in the helper's code, or None. A helper that only reads or sets the
    window's controls is the window's code kept apart; one that calls the window's functions
    runs it."""
    for accessor in sorted(accessors):
        call = re.compile(r"\b" + accessor + r"\(\)\.(\w+)\s*\(")
        for text in helper_texts:
            match = call.search(text)
            if match:
                return f"{accessor}().{match.group(1)}()"
    return None


def module_includes(sources):
    """Module -> the other modules whose headers its .h or .cpp includes."""
    reaches = {}
    for path, text in sources.items():
        module = module_of(path)
        targets = {module_of(target) for target in LOCAL_INCLUDE.findall(text)
                   if target.endswith(".h") and target in sources}
        reaches.setdefault(module, set()).update(targets - {module})
    return reaches


def module_loop_faults(sources, windows):
    reaches = module_includes(sources)
    texts_of = {}
    for path, text in sources.items():
        texts_of.setdefault(module_of(path), []).append(text)
    faults = []
    for module, targets in sorted(reaches.items()):
        for other in sorted(targets):
            if other <= module or module not in reaches.get(other, ()):
                continue  # each pair once
            same_folder = folder_of(module) == folder_of(other)
            if not same_folder and not (module in windows and other in windows):
                faults.append(f"src/{module} and src/{other} include each other's header")
            elif same_folder and (module in windows) != (other in windows):
                window, helper = (module, other) if module in windows else (other, module)
                call = calls_back(texts_of[helper], windows[window])
                if call:
                    faults.append(f"src/{helper} calls {call} back while the window "
                                  f"src/{window} includes it")
    return faults


def upward_includes(sources, layers):
    """(folder, folder it includes up the levels) -> the number of such includes."""
    order = next((layer.folders for layer in layers if layer.name == SUBSYSTEMS), [])
    level = {folder: index for index, folder in enumerate(order)}
    counts = collections.Counter()
    for path, text in sources.items():
        here = folder_of(path)
        for target in LOCAL_INCLUDE.findall(text):
            there = folder_of(target)
            if here in level and there in level and level[here] < level[there]:
                counts[(here, there)] += 1
    return counts


def upward_faults(guide, counts):
    rows = table_rows(guide, UPWARD_HEADING)
    if rows is None:
        return [f"the guide has no paragraph '{UPWARD_HEADING}'"]
    named = set()
    for row in rows[2:]:
        folders = FOLDER.findall(" ".join(row[:2]))
        if len(row) == 3 and len(folders) == 2 and row[2]:
            named.add(tuple(folders))
    faults = [f"src/{here}/ includes src/{there}/ up the levels ({count} includes), which the "
              f"guide's table '{UPWARD_HEADING}' does not name"
              for (here, there), count in sorted(counts.items()) if (here, there) not in named]
    faults += [f"the guide's table '{UPWARD_HEADING}' names src/{here}/ to src/{there}/, which "
               "no longer includes up the levels"
               for here, there in sorted(named - set(counts))]
    return faults


def main():
    arguments = sys.argv[1:]
    counts_asked = "--counts" in arguments
    arguments = [argument for argument in arguments if argument != "--counts"]
    root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).parent.parent)
    guide_path = root / GUIDE
    if not guide_path.is_file():
        print(f"{GUIDE} is missing")
        return 1
    layers, fault = read_table(guide_path.read_text(encoding="utf-8"))
    if fault:
        print(fault)
        return 1
    allowed, faults = allowed_folders(layers)
    sources = read_sources(root / "src")
    faults += layer_faults(sources, allowed)
    faults += [f"headers include themselves through each other: {', '.join(cycle)}"
               for cycle in header_cycles(sources)]
    faults += module_loop_faults(sources, windows_of(root, sources))
    upward = upward_includes(sources, layers)
    faults += upward_faults(guide_path.read_text(encoding="utf-8"), upward)
    if counts_asked:
        print(f"includes up the levels: {len(upward)} pairs of folders, "
              f"{sum(upward.values())} includes")
        for (here, there), count in sorted(upward.items()):
            print(f"  src/{here}/ -> src/{there}/: {count}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
