"""Every command block of README.md and docs/*.md holds: each is run, compared with the program,
or named by the test or script of the tree that runs it (doc_blocks.py says how each kind is held).

The programs run as a user has them: `selenar` and `selenar-cli` on PATH, leading into the
build's bundle, in a throwaway HOME.
"""

import configparser
import json
import os
import re
import shlex
import subprocess
import tempfile
import unittest
from pathlib import Path

from doc_blocks import KINDS, ROOT, all_blocks, command_lines

BUNDLE = Path(os.environ["SELENAR_BUNDLE"])
BUILD = Path(os.environ["SELENAR_BUILD_DIR"])


class Commands:
    """A throwaway HOME with selenar and selenar-cli on PATH, as the bundle's links put them."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="selenar-docs-")
        home = Path(self.folder.name) / "home"
        bin_folder = home / ".local" / "bin"
        bin_folder.mkdir(parents=True)
        for command, program in (("selenar", "Selenar"), ("selenar-cli", "selenar-cli")):
            (bin_folder / command).symlink_to(BUNDLE / "Contents" / "Linux" / program)
        self.home = home
        self.environment = {"HOME": str(home), "PATH": f"{bin_folder}:/usr/bin:/bin", "LANG": "C.UTF-8",
                            "XDG_CONFIG_HOME": str(home / ".config"), "XDG_DATA_HOME": str(home / ".local/share"),
                            "XDG_RUNTIME_DIR": str(Path(self.folder.name) / "run")}
        Path(self.environment["XDG_RUNTIME_DIR"]).mkdir(mode=0o700)

    def run(self, command, cwd=None):
        """The command as sh runs it; (status, standard output, standard error)."""
        done = subprocess.run(["/bin/sh", "-c", command], env=self.environment, cwd=cwd or self.home,
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout, done.stderr


class CommandBlocks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.blocks = all_blocks()
        cls.commands = Commands()

    @classmethod
    def tearDownClass(cls):
        cls.commands.folder.cleanup()

    def of_kind(self, kind):
        found = [block for block in self.blocks if block.kind == kind]
        self.assertTrue(found, f"no block of kind {kind}")
        return found

    def test_every_block_says_how_it_is_held_to_the_program(self):
        unmarked = [block.where() for block in self.blocks if block.kind not in KINDS]
        self.assertFalse(unmarked, "blocks without a known <!-- doc-block: KIND --> marker: " + ", ".join(unmarked))

    def test_output_blocks_are_what_the_program_writes(self):
        for block in self.of_kind("output"):
            # "$ command" lines, each followed by its output up to the next one.
            for part in re.split(r"\n(?=\$ )", block.text.strip()):
                command, _, expected = part.partition("\n")
                with self.subTest(block=block.where(), command=command):
                    status, out, err = self.commands.run(command[2:])
                    self.assertEqual(status, 0, err)
                    self.assertEqual(out.rstrip("\n"), expected.rstrip("\n"))

    def test_status_bar_recipes_run_and_give_one_line(self):
        hosts = set()
        for block in self.of_kind("recipe"):
            host = block.arguments[0]
            hosts.add(host)
            with self.subTest(block=block.where(), host=host):
                if host == "waybar":
                    module = next(iter(json.loads("{" + block.text + "}").values()))
                    self.assertEqual(module["return-type"], "json")
                    command = module["exec"]
                else:
                    parser = configparser.ConfigParser(interpolation=None)
                    parser.read_string(block.text)
                    section = parser[parser.sections()[0]]
                    command = section["exec" if host == "polybar" else "command"]
                self.assertTrue(command.startswith("selenar-cli "), "status bars run the lean command")
                status, out, err = self.commands.run(command)
                self.assertEqual(status, 0, err)
                lines = out.split("\n")
                self.assertEqual((len(lines), lines[1]), (2, ""), f"one line: {out!r}")
                if host == "waybar":
                    self.assertEqual(set(json.loads(lines[0])), {"text", "tooltip", "class", "alt", "percentage"})
                else:
                    self.assertIn("Illumination: ", lines[0])
        self.assertEqual(hosts, {"waybar", "polybar", "i3blocks"})

    def test_usage_lines_are_the_programs_own(self):
        for block in self.of_kind("usage"):
            program = block.arguments[0]
            status, out, err = self.commands.run(
                f"{shlex.quote(str(ROOT / program))} --help" if "/" in program else f"{program} --help")
            usage = {re.sub(r"^(Usage:)?\s*", "", line).strip() for line in out.split("\n")}
            for line in block.text.strip().split("\n"):
                with self.subTest(block=block.where(), line=line):
                    self.assertEqual(status, 0, err)
                    self.assertIn(line.strip(), usage)

    def test_ctest_commands_find_their_tests(self):
        presets = json.loads((ROOT / "CMakePresets.json").read_text())
        test_presets = {preset["name"]: preset for preset in presets.get("testPresets", [])}
        configure = {preset["name"]: preset for preset in presets["configurePresets"]}

        def field(table, name, key):
            """A preset's field, from the preset itself or the first one it inherits it from."""
            preset = table[name]
            if key in preset:
                return preset[key]
            inherited = preset.get("inherits", [])
            for parent in [inherited] if isinstance(inherited, str) else inherited:
                value = field(table, parent, key)
                if value is not None:
                    return value
            return None

        for block in self.of_kind("ctest"):
            for command in command_lines(block.text):
                with self.subTest(block=block.where(), command=command):
                    words = shlex.split(command.split("|")[0])
                    self.assertEqual(words[:2], ["ctest", "--preset"])
                    preset = test_presets.get(words[2])
                    self.assertIsNotNone(preset, f"no test preset {words[2]}")
                    configure_preset = field(test_presets, words[2], "configurePreset")
                    binary = field(configure, configure_preset, "binaryDir").replace("${sourceDir}", str(ROOT))
                    if Path(binary) != BUILD and not (Path(binary) / "CTestTestfile.cmake").exists():
                        continue  # a tree this run did not build (asan): its preset exists
                    listed = subprocess.run(words + ["-N"], cwd=ROOT, capture_output=True, text=True, timeout=60)
                    self.assertEqual(listed.returncode, 0, listed.stderr)
                    count = re.search(r"Total Tests: (\d+)", listed.stdout)
                    self.assertTrue(count and int(count.group(1)) > 0, listed.stdout[-500:])

    def test_the_bundle_layout_is_the_built_bundle(self):
        (block,) = self.of_kind("bundle-layout")
        listed = set()
        for line in block.text.split("\n"):
            path = line.split()[0] if line and not line.startswith(" ") else None
            if not path:
                continue
            listed.add(path.rstrip("/"))
            with self.subTest(path=path):
                on_disk = BUNDLE.parent / path
                if "once the bundle is signed" not in line:
                    self.assertTrue(on_disk.is_dir() if path.endswith("/") else on_disk.is_file(), on_disk)
        # Every program of the bundle and every folder of its resources is in the list.
        for item in [*(BUNDLE / "Contents/Linux").iterdir(), *(p for p in (BUNDLE / "Contents/Resources").iterdir()
                                                                if p.is_dir())]:
            self.assertIn(str(item.relative_to(BUNDLE.parent)), listed)

    def test_settings_examples_are_read_as_written(self):
        for block in self.of_kind("settings"):
            with self.subTest(block=block.where()):
                config = Path(self.commands.environment["XDG_CONFIG_HOME"]) / "Selenar" / "Selenar.conf"
                config.parent.mkdir(parents=True, exist_ok=True)
                config.write_text(block.text + "\n")
                parser = configparser.ConfigParser(interpolation=None)
                parser.optionxform = str
                parser.read_string(block.text)
                self.assertEqual(parser.sections(), ["General"])
                status, out, err = self.commands.run("selenar --print --at 2026-12-23T12:00:00Z")
                config.unlink()
                self.assertEqual((status, err), (0, ""))
                # The full moon of 24 December is announced unless the example turns that off.
                announced = out.startswith("● ")
                self.assertEqual(announced, parser["General"].get("highlightFullMoon", "true") != "false", out)

    def test_json_examples_parse(self):
        for block in self.of_kind("json"):
            with self.subTest(block=block.where()):
                json.loads(block.text)

    def test_commands_named_as_run_elsewhere_are_run_there(self):
        for block in self.of_kind("run-by"):
            files = [ROOT / name for name in block.arguments]
            texts = []
            for file in files:
                self.assertTrue(file.is_file(), f"{block.where()}: no {file}")
                texts.append(file.read_text(encoding="utf-8").lower())
            if any(f"doc_blocks.py commands {name}" in text for name, text in zip(block.arguments, texts)):
                continue  # that script reads the block's commands from the page and runs them
            for command in command_lines(block.text):
                for part in command.split("&&"):
                    words = shlex.split(part.split("|")[0])
                    words = [w for w in words if not re.match(r"^[A-Z_]+=", w)]
                    # The program, and its subcommand or preset when it names one.
                    wanted = [Path(words[0]).name.lower()]
                    if len(words) > 1 and re.match(r"^[a-z][a-z-]*$", words[1]):
                        wanted.append(words[1])
                    with self.subTest(block=block.where(), command=part.strip()):
                        self.assertTrue(any(all(w in text for w in wanted) for text in texts),
                                        f"none of {block.arguments} runs {' '.join(wanted)}")


if __name__ == "__main__":
    unittest.main()
