#!/usr/bin/env python3
"""scripts/check_includes.py on small trees, one for each kind of fault and for what it allows.

Usage: tests/scripts/check_includes_test.py REPOSITORY
"""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = None  # set from the command line

GUIDE = """# Guide

**What may include what.** A folder includes its own headers and those of the layers named.

| layer | folders | may include | Qt |
|---|---|---|---|
| platform | `src/platform/` | | no |
| window host | `src/host_qt/` | platform | yes |
| storage | `src/storage/` | platform | no |
| subsystems | `src/sheet/`, `src/files/`, `src/search/` | platform, storage, subsystems | no |
| program | `src/shell/` | platform, storage, subsystems | no |

**Includes up the levels.** Why each stays.

| from | to | why |
|---|---|---|
| `src/sheet/` | `src/files/` | the main window opens the open dialog |

## Next
"""

# A tree that breaks no rule: windows of two folders opening each other, a helper that sets its
# window's controls, layers included downwards.
CLEAN = {
    "platform/ui/form.h": "class Form {};\n",
    "platform/ui/mdi.h": '#include "platform/ui/form.h"\nclass MDIForm : public Form {};\n',
    "host_qt/qt_host.cpp": '#include <QWidget>\n#include "platform/ui/form.h"\n',
    "storage/table.h": '#include "platform/ui/form.h"\n',
    "sheet/form1.h": ('#include "platform/ui/form.h"\nclass Form1 final : public platform::ui::Form'
                      ' {};\nForm1& form1();\n'),
    "sheet/form1.cpp": ('#include "sheet/form1.h"\n#include "sheet/status.h"\n'
                        '#include "files/frm_disk.h"\n'),
    "sheet/status.h": "void showStatus();\n",
    "sheet/status.cpp": ('#include "sheet/status.h"\n#include "sheet/form1.h"\n'
                         'void showStatus() { form1().Label1.Caption = 1; }\n'),
    "files/frm_disk.h": ('#include "platform/ui/form.h"\nclass FrmDISK : public Form {};\n'
                         'FrmDISK& frmDISK();\n'),
    "files/frm_disk.cpp": ('#include "files/frm_disk.h"\n#include "sheet/form1.h"\n'
                           '#include "storage/table.h"\n'),
    "shell/program.h": '#include "sheet/form1.h"\n',
}

# Each case: the files it changes or adds to the clean tree, and the fault it must print (or the
# faults: two folders including each other include up the levels one way).
FAULTS = [
    ("a layer including one above it",
     {"storage/table.cpp": '#include "sheet/status.h"\n'},
     "src/storage/table.cpp includes sheet/status.h: src/storage/ may not include src/sheet/"),
    ("a subsystem including the program",
     {"search/find.cpp": '#include "shell/program.h"\n'},
     "src/search/find.cpp includes shell/program.h: src/search/ may not include src/shell/"),
    ("Qt outside the window host",
     {"search/find.cpp": "#include <QString>\n"},
     "src/search/find.cpp includes the Qt header <QString>"),
    ("a folder the table leaves out",
     {"reader/main.cpp": "int main() {}\n"},
     "src/reader/ stands in no row of the guide's include table"),
    ("a header including itself through another",
     {"search/a.h": '#include "search/b.h"\n', "search/b.h": '#include "search/a.h"\n'},
     "headers include themselves through each other: search/a.h, search/b.h"),
    ("modules of two folders including each other",
     {"search/find.h": "", "search/find.cpp": '#include "sheet/status.h"\n',
      "sheet/status.cpp": '#include "sheet/status.h"\n#include "search/find.h"\n'},
     ["src/search/find and src/sheet/status include each other's header",
      "src/sheet/ includes src/search/ up the levels (1 includes), which the guide's table "
      "'**Includes up the levels.**' does not name"]),
    ("a window and a module of another folder including each other",
     {"search/find.h": "", "search/find.cpp": '#include "sheet/form1.h"\n',
      "sheet/form1.cpp": '#include "sheet/form1.h"\n#include "search/find.h"\n'},
     ["src/search/find and src/sheet/form1 include each other's header",
      "src/sheet/ includes src/search/ up the levels (1 includes), which the guide's table "
      "'**Includes up the levels.**' does not name",
      "the guide's table '**Includes up the levels.**' names src/sheet/ to src/files/, which "
      "no longer includes up the levels"]),
    ("a folder including one after it that the guide does not name",
     {"files/frm_disk.cpp": '#include "files/frm_disk.h"\n#include "search/find.h"\n',
      "search/find.h": ""},
     "src/files/ includes src/search/ up the levels (1 includes), which the guide's table "
     "'**Includes up the levels.**' does not name"),
    ("a helper closing the window that called it",
     {"sheet/status.cpp": '#include "sheet/form1.h"\nvoid showStatus() { form1().Unload(); }\n'},
     "src/sheet/status calls form1().Unload() back while the window src/sheet/form1 includes it"),
]


def write_tree(root, guide, files):
    (root / "docs").mkdir()
    (root / "docs" / "ARCHITECTURE.md").write_text(guide, encoding="utf-8")
    for path, text in files.items():
        (root / "src" / path).parent.mkdir(parents=True, exist_ok=True)
        (root / "src" / path).write_text(text, encoding="utf-8")


def check(guide, files):
    with tempfile.TemporaryDirectory() as folder:
        write_tree(pathlib.Path(folder), guide, files)
        run = subprocess.run([sys.executable, SCRIPT, folder], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()


class CheckIncludes(unittest.TestCase):
    def test_a_tree_within_its_layers_passes(self):
        self.assertEqual(check(GUIDE, CLEAN), (0, []))

    def test_each_fault_is_printed_alone(self):
        for name, changes, fault in FAULTS:
            with self.subTest(name):
                faults = fault if isinstance(fault, list) else [fault]
                self.assertEqual(check(GUIDE, {**CLEAN, **changes}), (1, faults))

    def test_a_table_naming_no_layer_of_its_own_is_a_fault(self):
        guide = GUIDE.replace("| platform, storage, subsystems | no |\n| program",
                              "| platform, storage, subsystem | no |\n| program")
        code, faults = check(guide, CLEAN)
        self.assertEqual(code, 1)
        self.assertIn("the include table's row 'subsystems' names 'subsystem', which is no layer "
                      "of it", faults)

    def test_a_row_for_folders_that_no_longer_include_up_is_a_fault(self):
        files = {**CLEAN, "sheet/form1.cpp": '#include "sheet/form1.h"\n#include "sheet/status.h"\n'}
        self.assertEqual(check(GUIDE, files), (1, [
            "the guide's table '**Includes up the levels.**' names src/sheet/ to src/files/, "
            "which no longer includes up the levels"]))

    def test_a_guide_without_the_table_is_a_fault(self):
        self.assertEqual(check("# Guide\n", CLEAN),
                         (1, ["the guide has no paragraph '**What may include what.**'"]))


if __name__ == "__main__":
    SCRIPT = str(pathlib.Path(sys.argv.pop(1)) / "scripts" / "check_includes.py")
    unittest.main()
