"""cmake --install puts the workstation where a desktop expects it: the
program in bin, its report files, background picture and assistant in
share/kestrova (where the installed program looks, beside bin), the desktop
entry in share/applications and the program's icon in the icon theme."""
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD, SOURCE = sys.argv[1], sys.argv[2]


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp()
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix, "--component", "Kestrova"],
                       check=True, stdout=subprocess.DEVNULL)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix)

    def path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def test_the_program_and_what_lies_beside_it(self):
        self.assertTrue(os.access(self.path("bin", "kestrova"), os.X_OK))
        for name in ("Main Menu.jpg", "merlin.acs"):
            self.assertTrue(os.path.isfile(self.path("share", "kestrova", name)), name)
        reports = sorted(os.listdir(os.path.join(SOURCE, "reports")))
        self.assertEqual(sorted(os.listdir(self.path("share", "kestrova", "Reports"))), reports)

    def test_the_desktop_entry_starts_the_installed_program_with_its_icon(self):
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(self.path("share", "applications", "kestrova.desktop"))
        desktop = entry["Desktop Entry"]
        self.assertEqual(desktop["Type"], "Application")
        self.assertEqual(desktop["Exec"], "kestrova")
        self.assertEqual(desktop["Icon"], "kestrova")
        self.assertEqual(desktop["Name"], "Kestrova")
        for size in (16, 24, 32, 48, 64, 128, 256):
            self.assertTrue(os.path.isfile(self.path("share", "icons", "hicolor", f"{size}x{size}", "apps", "kestrova.png")), size)
        validate = shutil.which("desktop-file-validate")
        if validate:
            subprocess.run([validate, self.path("share", "applications", "kestrova.desktop")], check=True)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
