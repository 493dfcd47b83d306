"""scripts/i18n-fill-ts run as a child process on .ts files shaped as lupdate writes them."""

import os
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

TOOL = os.environ.get("SELENAR_FILL_TS", str(Path(__file__).resolve().parents[2] / "scripts" / "i18n-fill-ts"))

HEADER = "context\tsource\tcomment\tplural\torigin\tde\tpl\tja\n"

# Rows as the real table writes them: escapes, a plural row, a row kept only for a later text.
GOOD_ROWS = [
    "Menu\tCheck for Updates…\tellipsis\t\tcurrent\tNach Updates suchen…\tSprawdź aktualizacje…\tアップデートを確認…",
    "Menu\tMoon age: %1 days\t\tyes\tcurrent\tMondalter: %1 Tage|Mondalter: %1 Tage"
    "\tWiek: %1 dnia|Wiek: %1 dnia|Wiek: %1 dnia\t月齢：%1",
    "Update\tSelenar could not update in %1.\\n\\n(%2)\t\t\tcurrent\tSelenar: %1.\\n\\n(%2)"
    "\tSelenar: %1.\\n\\n(%2)\tSelenar：%1。\\n\\n(%2)",
    "Menu\tQuit Selenar\t\t\tcurrent\tSelenar beenden\tZakończ Selenar\tSelenarを終了",
    "Menu\tPanel: Dark\t\t\tprovisional\tLeiste: dunkel\tPanel: ciemny\tパネル：ダーク",
]


NUMERUS = ' numerus="yes"'


def ts_file(language, messages):
    """A .ts file as lupdate leaves it: every translation unfinished."""
    contexts = {}
    for context, source, numerus in messages:
        contexts.setdefault(context, []).append((source, numerus))
    body = "".join(
        f"<context><name>{name}</name>"
        + "".join(
            f'<message{NUMERUS if numerus else ""}><location filename="x.cpp" line="1"/>'
            f'<source>{source}</source><translation type="unfinished"></translation></message>'
            for source, numerus in entries)
        + "</context>"
        for name, entries in contexts.items())
    return f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="{language}">{body}</TS>\n'


class FillTs(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="selenar-fill-ts-"))
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", str(self.folder)], check=True))

    def catalogue(self, rows):
        path = self.folder / "catalogue.tsv"
        path.write_text(HEADER + "\n".join(rows) + "\n", encoding="utf-8")
        return path

    def run_tool(self, *arguments, rows=GOOD_ROWS):
        return subprocess.run([sys.executable, TOOL, "--catalogue", str(self.catalogue(rows)), *arguments],
                              capture_output=True, text=True, timeout=60)

    def write_ts(self, name, language, messages):
        path = self.folder / name
        path.write_text(ts_file(language, messages), encoding="utf-8")
        return path

    @staticmethod
    def translations(path):
        root = ET.parse(path).getroot()
        found = {}
        for message in root.iter("message"):
            translation = message.find("translation")
            forms = [f.text for f in translation.findall("numerusform")]
            found[message.findtext("source")] = (forms or translation.text, translation.get("type"))
        return found

    def test_fills_plain_plural_and_multi_line_messages_for_each_language(self):
        messages = [("Menu", "Check for Updates…", False), ("Menu", "Moon age: %1 days", True),
                    ("Update", "Selenar could not update in %1.\n\n(%2)", False)]
        cases = [("de_DE", ["Mondalter: %1 Tage"] * 2, "Selenar: %1.\n\n(%2)"),
                 ("pl", ["Wiek: %1 dnia"] * 3, "Selenar: %1.\n\n(%2)"),
                 ("ja", ["月齢：%1"], "Selenar：%1。\n\n(%2)")]
        for language, age_forms, multi_line in cases:
            with self.subTest(language=language):
                path = self.write_ts(f"selenar_{language}.ts", language, messages)
                result = self.run_tool(str(path))
                self.assertEqual(result.returncode, 0, result.stderr)
                filled = self.translations(path)
                self.assertEqual(filled["Moon age: %1 days"], (age_forms, None))
                self.assertEqual(filled["Selenar could not update in %1.\n\n(%2)"], (multi_line, None))
                self.assertTrue(filled["Check for Updates…"][0].endswith("…"))
                self.assertIsNone(filled["Check for Updates…"][1])
                self.assertTrue(path.read_text(encoding="utf-8").startswith('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'))

    def test_a_context_the_catalogue_does_not_name_still_finds_its_source_text(self):
        path = self.write_ts("selenar_de.ts", "de", [("AppDelegate", "Quit Selenar", False)])
        result = self.run_tool(str(path))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.translations(path)["Quit Selenar"], ("Selenar beenden", None))

    def test_a_message_without_a_row_stays_unfinished_and_fails_only_when_strict(self):
        messages = [("Menu", "Quit Selenar", False), ("Menu", "Something new", False)]
        for strict, status in ((False, 0), (True, 1)):
            with self.subTest(strict=strict):
                path = self.write_ts("selenar_de.ts", "de", messages)
                result = self.run_tool(*(["--strict"] if strict else []), str(path))
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn("no translation for Menu: 'Something new'", result.stderr)
                filled = self.translations(path)
                self.assertEqual(filled["Something new"][1], "unfinished")
                self.assertEqual(filled["Quit Selenar"], ("Selenar beenden", None))

    def test_a_plural_mismatch_between_code_and_catalogue_leaves_the_file_untouched(self):
        path = self.write_ts("selenar_de.ts", "de", [("Menu", "Moon age: %1 days", False)])
        before = path.read_text(encoding="utf-8")
        result = self.run_tool(str(path))
        self.assertEqual(result.returncode, 1)
        self.assertIn("plural", result.stderr)
        self.assertEqual(path.read_text(encoding="utf-8"), before)

    def test_check_names_each_malformed_translation(self):
        cases = [
            ("placeholder dropped", "Menu\tVersion %1\t\t\tcurrent\tVersion\tWersja %1\tバージョン %1", "placeholders"),
            ("ellipsis written as dots", "Menu\tCheck…\t\t\tcurrent\tSuchen...\tSprawdź…\t確認…", "ellipsis"),
            ("name translated", "Menu\tQuit Selenar\t\t\tcurrent\tSelenar beenden\tZakończ Selenara\tセレナーを終了",
             "Selenar"),
            ("line break lost", "Menu\tA\\n\\nB\t\t\tcurrent\tA B\tA\\n\\nB\tA\\n\\nB", "line breaks"),
            ("too few Polish plural forms", "Menu\t%n days\t\tyes\tcurrent\t%n Tag|%n Tage\t%n dzień|%n dni\t%n日",
             "2 plural forms where pl has 3"),
            ("empty cell", "Menu\tLater\t\t\tcurrent\tSpäter\t\t後で", "empty"),
        ]
        for name, row, expected in cases:
            with self.subTest(name):
                result = self.run_tool("--check", rows=[row])
                self.assertEqual(result.returncode, 1, name)
                self.assertIn(expected, result.stderr)

    def test_check_accepts_a_well_formed_catalogue_and_refuses_a_ragged_one(self):
        self.assertEqual(self.run_tool("--check").returncode, 0)
        ragged = self.run_tool("--check", rows=["Menu\tLater\t\t\tcurrent\tSpäter"])
        self.assertEqual(ragged.returncode, 2)
        self.assertIn("cells where the header has", ragged.stderr)

    def test_a_language_without_a_column_is_refused(self):
        path = self.write_ts("selenar_fr.ts", "fr", [("Menu", "Quit Selenar", False)])
        result = self.run_tool(str(path))
        self.assertEqual(result.returncode, 2)
        self.assertIn('no column for language "fr"', result.stderr)


if __name__ == "__main__":
    unittest.main()
