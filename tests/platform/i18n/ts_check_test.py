"""Every shipped translation, as the .ts files hold it, is finished and fits its source text.

The .ts files are where translators work (Qt Linguist, a translation platform, an editor), so
what they hand in is checked here: the same %1..%99 and %n placeholders as the source, as many
"…" and line breaks, "Selenar" kept, no white space added at either end, and as many plural
forms as the language has. A text the update step added and nobody translated yet is named too.
"""

import collections
import os
import re
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(os.environ.get("SELENAR_SOURCE_DIR", Path(__file__).resolve().parents[3]))

# The number of plural forms lrelease writes for each language (Qt's own numerus rules).
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "pt": 2, "nl": 2, "pl": 3, "ja": 1}

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9][0-9]?)")


def problems_of(source, forms, plural, language):
    """What is wrong with one message's translation; empty when it may be shipped."""
    found = []
    if plural:
        wanted = PLURAL_FORMS.get(language.split("_")[0])
        if wanted is None:
            found.append(f"no plural rule is known for {language}")
        elif len(forms) != wanted:
            found.append(f"{len(forms)} plural forms where {language} has {wanted}")
    wanted_placeholders = collections.Counter(PLACEHOLDER.findall(source))
    for form in forms:
        if not form.strip():
            found.append("empty")
            continue
        placeholders = collections.Counter(PLACEHOLDER.findall(form))
        if placeholders != wanted_placeholders:
            found.append(f"placeholders {sorted(placeholders.elements())} where the source has "
                         f"{sorted(wanted_placeholders.elements())}")
        for kept, name in (("…", "ellipsis characters"), ("\n", "line breaks")):
            if form.count(kept) != source.count(kept):
                found.append(f"{form.count(kept)} {name} where the source has {source.count(kept)}")
        if form.count("Selenar") < source.count("Selenar"):
            found.append("\"Selenar\" is missing or translated")
        if form != form.strip():
            found.append("leading or trailing white space")
    return found


def problems_in(ts):
    """Every problem of a .ts file, one line each, naming the context and the source text."""
    root = ET.parse(ts).getroot()
    language = root.get("language", "")
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name}: {name}: {source!r}"
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                found.append(f"{where}: not translated yet")
                continue
            plural = message.get("numerus") == "yes"
            forms = [form.text or "" for form in translation.findall("numerusform")] if plural \
                else [translation.text or ""]
            found.extend(f"{where}: {problem}" for problem in problems_of(source, forms, plural, language))
    return found


class TsTranslations(unittest.TestCase):
    def test_every_translation_is_finished_and_fits_its_source(self):
        shipped = sorted((SOURCE / "i18n").glob("selenar_*.ts"))
        self.assertTrue(shipped, "no .ts files found")
        problems = [problem for ts in shipped for problem in problems_in(ts)]
        self.assertFalse(problems, "\n" + "\n".join(problems))

    def test_the_checks_find_each_kind_of_fault(self):
        cases = [
            # source, forms, plural, language, what the problem says ("" for none)
            ("Quit Selenar", ["Selenar beenden"], False, "de_DE", ""),
            ("Quit Selenar", ["Beenden"], False, "de_DE", "\"Selenar\""),
            ("Version %1", ["Version"], False, "de_DE", "placeholders"),
            ("Version %1", ["Version %1 %1"], False, "de_DE", "placeholders"),
            ("Check for Updates…", ["Nach Updates suchen..."], False, "de_DE", "ellipsis"),
            ("A\n\n(%1)", ["A\n(%1)"], False, "fr_FR", "line breaks"),
            ("Moon age: %1 days", ["Wiek: %1 dnia", "Wiek: %1 dni"], True, "pl_PL", "plural forms"),
            ("Moon age: %1 days", ["Wiek: %1 dnia", "Wiek: %1 dni", "Wiek: %1 dnia"], True, "pl_PL", ""),
            ("Moon age: %1 days", ["月齢：%1"], True, "ja_JP", ""),
            ("About %1", [" Über %1"], False, "de_DE", "white space"),
            ("About %1", [""], False, "de_DE", "empty"),
        ]
        for source, forms, plural, language, problem in cases:
            with self.subTest(source=source, forms=forms):
                found = problems_of(source, forms, plural, language)
                if problem:
                    self.assertTrue(any(problem in f for f in found), found)
                else:
                    self.assertEqual(found, [])


if __name__ == "__main__":
    unittest.main()
