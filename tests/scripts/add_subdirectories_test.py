"""kestrova_add_subdirectories (cmake/Kestrova.cmake) in a small project of
its own: a listed folder without a CMakeLists.txt stops the configure."""
import os
import subprocess
import tempfile
import unittest

RULES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "Kestrova.cmake")


def configure(folders, present):
    with tempfile.TemporaryDirectory() as top:
        with open(os.path.join(top, "CMakeLists.txt"), "w") as f:
            f.write("cmake_minimum_required(VERSION 3.25)\nproject(Layout LANGUAGES NONE)\n"
                    "include(%s)\nkestrova_add_subdirectories(%s)\n" % (os.path.abspath(RULES), " ".join(folders)))
        for folder in present:
            os.makedirs(os.path.join(top, folder))
            with open(os.path.join(top, folder, "CMakeLists.txt"), "w") as f:
                f.write('message(STATUS "joined %s")\n' % folder)
        run = subprocess.run(["cmake", "-S", top, "-B", os.path.join(top, "build")], capture_output=True, text=True)
        # CMake wraps its messages: compare with single blanks.
        return run.returncode, " ".join((run.stdout + run.stderr).split())


class AddSubdirectories(unittest.TestCase):
    def test_every_listed_folder_joins(self):
        code, out = configure(["shell", "chart"], ["shell", "chart"])
        self.assertEqual(code, 0, out)
        self.assertIn("joined shell", out)
        self.assertIn("joined chart", out)

    def test_a_misspelled_or_empty_folder_stops_the_configure(self):
        for listed, present, named in [(["shell", "chrat"], ["shell", "chart"], "chrat"),
                                       (["shell", "pharmacy"], ["shell"], "pharmacy")]:
            with self.subTest(named=named):
                code, out = configure(listed, present)
                self.assertNotEqual(code, 0, out)
                self.assertIn("kestrova_add_subdirectories:", out)
                self.assertIn(named + " holds no CMakeLists.txt", out)


if __name__ == "__main__":
    unittest.main()
