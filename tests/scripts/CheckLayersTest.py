"""scripts/check-layers on a small tree of four libraries: low, middle, middle_upper (in a sub-folder of
middle but above it) and top (built from its sub-folders flow and rules)."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE.parents[1] / "scripts" / "check-layers"
FIXTURE = HERE / "fixtures" / "layers"


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.fresh_tree()

    def fresh_tree(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        shutil.copytree(FIXTURE, self.root, dirs_exist_ok=True)

    def run_check(self):
        return subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)

    def add_line(self, file, line):
        path = self.root / "src" / file
        path.parent.mkdir(parents=True, exist_ok=True)
        with path.open("a") as out:
            out.write(line + "\n")

    def test_a_tree_whose_files_include_only_what_their_libraries_reach_passes(self):
        result = self.run_check()
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_an_include_of_a_library_not_depended_on_fails_naming_file_include_and_both_libraries(self):
        cases = [
            ("low/Low.cpp", "top/flow/Flow.h", "top", "low"),
            ("middle/Middle.h", "middle/upper/Upper.h", "middle_upper", "middle"),
            ("middle/upper/Upper.h", "top/rules/Rules.h", "top", "middle_upper"),
        ]
        for file, include, used, owner in cases:
            with self.subTest(file=file, include=include):
                self.fresh_tree()
                self.add_line(file, f'#include "{include}"')
                result = self.run_check()
                self.assertEqual(result.returncode, 1)
                self.assertIn(f'src/{file}: includes "{include}" of library {used}, '
                              f"which library {owner} does not depend on", result.stderr)

    def test_dependencies_that_go_round_in_a_circle_fail(self):
        (self.root / "src/low/CMakeLists.txt").write_text("client_library(low DEPS top)\n")
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("circle: low -> top -> middle_upper -> middle -> low", result.stderr)

    def test_a_library_inside_one_built_from_its_sub_folders_fails(self):
        self.add_line("top/hud/CMakeLists.txt", "client_library(top_hud DEPS top)")
        result = self.run_check()
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/top/hud: library top_hud is inside library top", result.stderr)


if __name__ == "__main__":
    unittest.main()
