"""The documented update step, scripts/i18n-update, run on copies of the shipped .ts files.

The .ts files are the translations' source: whatever a translator writes into one survives the
update, and a text of the code that a file lacks comes back unfinished, for a translator to fill.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

from ts_check_test import problems_in

SOURCE = Path(os.environ["SELENAR_SOURCE_DIR"])
UPDATE = SOURCE / "scripts" / "i18n-update"


def translations(ts):
    """(context, source) -> (type, text or plural forms) of every message of a .ts file."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = tuple(form.text for form in translation.findall("numerusform")) or (translation.text,)
            found[(name, message.findtext("source"))] = (translation.get("type"), forms)
    return found


class UpdateStep(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="selenar-i18n-update-"))
        self.addCleanup(shutil.rmtree, self.folder)
        for ts in (SOURCE / "i18n").glob("selenar_*.ts"):
            shutil.copyfile(ts, self.folder / ts.name)

    def update(self, *files):
        subprocess.run([str(UPDATE), *map(str, files)], check=True, capture_output=True,
                       env=dict(os.environ, SELENAR_LUPDATE=os.environ["SELENAR_LUPDATE"]))

    def edit(self, ts, context, source, change):
        """Applies `change` to one message (and the context that holds it), as a translator would."""
        tree = ET.parse(ts)
        for each in tree.getroot().iter("context"):
            if each.findtext("name") != context:
                continue
            for message in each.iter("message"):
                if message.findtext("source") == source:
                    change(each, message)
                    tree.write(ts, encoding="utf-8", xml_declaration=True)
                    return
        self.fail(f"{ts.name} has no message {context}: {source!r}")

    def test_a_translation_edited_in_a_ts_file_survives_the_update(self):
        german, polish = self.folder / "selenar_de.ts", self.folder / "selenar_pl.ts"
        before = translations(german)

        def retranslate(_, message):
            message.find("translation").text = "Selenar schließen"

        def replural(_, message):
            for number, form in enumerate(message.find("translation").findall("numerusform")):
                form.text = f"Wiek Księżyca ({number}): %1 dni"

        self.edit(german, "Menu", "Quit Selenar", retranslate)
        self.edit(polish, "Menu", "Moon age: %1 days", replural)
        self.update(german, polish)

        after = translations(german)
        self.assertEqual(after[("Menu", "Quit Selenar")], (None, ("Selenar schließen",)))
        del before[("Menu", "Quit Selenar")], after[("Menu", "Quit Selenar")]
        self.assertEqual(after, before, "every other translation stays as it was")
        self.assertEqual(translations(polish)[("Menu", "Moon age: %1 days")][1],
                         tuple(f"Wiek Księżyca ({n}): %1 dni" for n in range(3)))
        self.assertEqual(problems_in(german), [])

    def test_a_text_a_file_lacks_comes_back_unfinished(self):
        french = self.folder / "selenar_fr.ts"
        self.edit(french, "Menu", "Quit Selenar", lambda context, message: context.remove(message))
        self.update(french)
        self.assertEqual(translations(french)[("Menu", "Quit Selenar")][0], "unfinished")
        self.assertEqual(problems_in(french), ["selenar_fr.ts: Menu: 'Quit Selenar': not translated yet"])


if __name__ == "__main__":
    unittest.main()
