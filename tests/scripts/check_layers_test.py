"""scripts/check-layers on small trees of its own: each planted include
either passes or fails naming its file and line."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers")

# (file, the include line, whether the check lets it pass)
CASES = [
    # downward or sideways: passes
    ("src/platform/forms/grid.cpp", '#include "gridcore/gridmodel.h"', True),
    ("src/platform/values/numbers.h", '#include "gridcore/numbers.h"', True),
    ("src/gridentry/cellnumbers.h", '#include "gridcore/numbers.h"', True),
    ("src/platform/reports/page.cpp", '#include "platform/forms/twips.h"', True),
    ("src/platform/data/db.cpp", "#include <sqlite3.h>", True),
    ("src/gridentry/gridentry.cpp", '#include "gridcore/gridmodel.h"', True),
    ("src/gridentry/gridentry.cpp", "#include <QWidget>", True),
    ("src/gridentry/gridentry.cpp", "#include <vector>", True),
    ("src/gridentry/gridentry.cpp", '#include "moravel/gridentry.h"', True),
    ("src/gridcore/gridview.cpp", "#include <QAbstractScrollArea>", True),
    ("hospitaldb/demo/codes.cpp", '#include "accesscode/modencryption.h"', True),
    ("src/components/login.cpp", '#include "hospitaldb/hospitaldb.h"', True),
    ("src/kestrova/common/signin.cpp", '#include "components/currentuser.h"', True),
    ("src/kestrova/chart/chart.cpp", '#include "kestrova/orders/ordergrid.h"', True),
    ("src/kestrova/chart/chart.cpp", '#include "kestrova/common/workstation.h"', True),
    ("src/kestrova/main.cpp", '#include "kestrova/shell/mdidrmenu.h"', True),
    ("src/kestrova/wiring.cpp", '#include "kestrova/chart/charthooks.h"', True),
    # upward: fails
    ("src/platform/values/numbers.cpp", '#include "kestrova/common/workstation.h"', False),
    ("src/platform/data/db.cpp", '#include "components/currentuser.h"', False),
    ("src/platform/forms/grid.cpp", '#include "hospitaldb/hospitaldb.h"', False),
    ("src/platform/data/db.cpp", '#include "gridcore/gridmodel.h"', False),
    ("src/platform/values/value.cpp", '#include "gridcore/gridview.h"', False),
    ("src/components/login.cpp", '#include "gridcore/numbers.h"', False),
    ("src/components/login.cpp", '#include "kestrova/chart/frmfinal.h"', False),
    ("hospitaldb/demo/codes.cpp", '#include "kestrova/common/workstation.h"', False),
    ("hospitaldb/demo/codes.cpp", '#include "../../src/kestrova/common/workstation.h"', False),
    ("src/accesscode/cipher.cpp", '#include "platform/values/texts.h"', False),
    ("src/gridentry/gridentry.cpp", '#include "platform/forms/flexgrid.h"', False),
    ("src/gridentry/gridentry.cpp", '#include "platform/values/numbers.h"', False),
    ("src/gridentry/gridentry.cpp", "#include <sqlite3.h>", False),
    ("src/gridentry/gridentry.cpp", "#include <gtest/gtest.h>", False),
    ("src/gridcore/gridview.cpp", '#include "platform/forms/twips.h"', False),
    ("src/gridcore/gridview.cpp", '#include "moravel/gridentry.h"', False),
    ("src/kestrova/common/hooks.cpp", '#include "kestrova/shell/mdidrmenu.h"', False),
    ("src/kestrova/common/hooks.cpp", '#include "kestrova/wiring.h"', False),
    ("src/kestrova/chart/chart.cpp", '#include "kestrova/shell/frmsearch.h"', False),
    ("src/kestrova/orders/order.cpp", '#include "kestrova/wiring.h"', False),
]

# Files the planted includes may point at, so that relative ones resolve.
EXISTING = ["src/kestrova/common/workstation.h", "src/gridcore/gridmodel.h"]


def check(tree):
    run = subprocess.run([sys.executable, SCRIPT, tree], capture_output=True, text=True)
    return run.returncode, run.stdout


def plant(tree, path, text):
    full = os.path.join(tree, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "a") as f:
        f.write(text)


class CheckLayers(unittest.TestCase):
    def test_each_planted_include_passes_or_fails_naming_its_line(self):
        for path, include, passes in CASES:
            with self.subTest(path=path, include=include), tempfile.TemporaryDirectory() as tree:
                for existing in EXISTING:
                    plant(tree, existing, "#pragma once\n")
                plant(tree, path, "// a file\n#include <QString>\n" + include + "\n")
                code, out = check(tree)
                if passes:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1, out)
                    self.assertIn(path + ":3:", out)
                    self.assertIn(include.split(" ", 1)[1].strip('"<>'), out)

    def test_subsystems_that_include_each_other_are_a_cycle(self):
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, "src/kestrova/chart/handoffs.cpp", '#include "kestrova/pharmacy/frmpharmacy.h"\n')
            plant(tree, "src/kestrova/pharmacy/frmpharmacy.cpp", '#include "kestrova/orders/ordergrid.h"\n')
            plant(tree, "src/kestrova/orders/ordergrid.cpp", '#include "kestrova/chart/frmfinal.h"\n')
            code, out = check(tree)
            self.assertEqual(code, 1, out)
            self.assertIn("chart -> pharmacy -> orders -> chart", out)
            for line in ("src/kestrova/chart/handoffs.cpp:1:", "src/kestrova/pharmacy/frmpharmacy.cpp:1:",
                         "src/kestrova/orders/ordergrid.cpp:1:"):
                self.assertIn(line, out)

    def test_a_comment_or_a_text_is_not_an_include(self):
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, "src/platform/forms/grid.cpp",
                  '// #include "kestrova/common/workstation.h" once lived here\n'
                  'const char *kText = "#include \\"kestrova/x.h\\"";\n')
            self.assertEqual(check(tree), (0, ""))

    def test_this_tree_passes(self):
        top = os.path.join(os.path.dirname(SCRIPT), "..")
        code, out = check(top)
        self.assertEqual((code, out), (0, ""))


if __name__ == "__main__":
    unittest.main()
