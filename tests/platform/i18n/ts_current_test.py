"""The .ts files hold every text of the code: the update step, run on a copy, finds nothing new.

A text added to the code without `--target i18n-update` would ship untranslated in every language
without any other test noticing, since the shipped-language tests read the texts from the .ts files.
"""

import os
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

LUPDATE = os.environ["SELENAR_LUPDATE"]
SOURCE = Path(os.environ["SELENAR_SOURCE_DIR"])


def messages(ts):
    """(context, source, comment, numerus) of every message of a .ts file."""
    found = set()
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.add((name, message.findtext("source"), message.findtext("comment") or "",
                       message.get("numerus") == "yes"))
    return found


class TsFiles(unittest.TestCase):
    def test_every_text_of_the_code_is_in_the_ts_files(self):
        shipped = sorted((SOURCE / "i18n").glob("selenar_*.ts"))
        self.assertTrue(shipped, "no .ts files found")
        with tempfile.TemporaryDirectory() as folder:
            fresh = Path(folder) / shipped[0].name
            shutil.copyfile(shipped[0], fresh)
            subprocess.run([str(SOURCE / "scripts" / "i18n-update"), str(fresh)], check=True, capture_output=True,
                           env=dict(os.environ, SELENAR_LUPDATE=LUPDATE))
            missing = messages(fresh) - messages(shipped[0])
        self.assertFalse(missing, "texts of the code missing from the .ts files "
                         "(run the i18n-update target):\n" + "\n".join(map(str, sorted(missing))))
        for ts in shipped[1:]:
            self.assertEqual(messages(ts), messages(shipped[0]), f"{ts.name} holds other texts than {shipped[0].name}")


if __name__ == "__main__":
    unittest.main()
