#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""The translation check on a small program and a German file made for it: each fault it must find, and what it must
let pass (a doubled ampersand, a singular form that says "one" in words)."""
import io
import sys
import tempfile
import unittest
from contextlib import redirect_stdout, redirect_stderr
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_translations  # noqa: E402

LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "lupdate"

SOURCE = """
#include <QCoreApplication>
void texts()
{
    QCoreApplication::translate("Menu", "&Open");
    QCoreApplication::translate("Menu", "Save && close");
    QCoreApplication::translate("Menu", "%1 cannot be written: %2");
    QCoreApplication::translate("Menu", "%n events", nullptr, 3);
}
"""


NUMERUS = ' numerus="yes"'


def ts(messages):
    body = "".join(f"<message{NUMERUS if plural else ''}><source>{source}</source>{translation}</message>"
                   for source, translation, plural in messages)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="de_DE">'
            f"<context><name>Menu</name>{body}</context></TS>")


GOOD = [
    ("&amp;Open", "<translation>Ö&amp;ffnen</translation>", False),
    ("Save &amp;&amp; close", "<translation>Speichern und schließen</translation>", False),
    ("%1 cannot be written: %2", "<translation>%1 kann nicht geschrieben werden: %2</translation>", False),
    ("%n events", "<translation><numerusform>ein Ereignis</numerusform><numerusform>%n Ereignisse</numerusform>"
                  "</translation>", True),
]


class CheckTranslations(unittest.TestCase):
    def run_check(self, messages, extra_source=""):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder) / "texts.cpp"
            source.write_text(SOURCE.replace("}\n", extra_source + "}\n", 1) if extra_source else SOURCE)
            listing = Path(folder) / "sources.lst"
            listing.write_text(f"{source}\n")
            ts_file = Path(folder) / "nudgel_de.ts"
            ts_file.write_text(ts(messages))
            out = io.StringIO()
            with redirect_stdout(out), redirect_stderr(io.StringIO()):
                code = check_translations.main(["check", LUPDATE, str(listing), "-locations", "none", "-no-obsolete",
                                                "--", str(ts_file)])
            return code, out.getvalue()

    def test_complete_file_passes(self):
        code, out = self.run_check(GOOD)
        self.assertEqual(code, 0, out)

    def test_faults_are_found(self):
        cases = {
            "a text added in the code": (GOOD, '    QCoreApplication::translate("Menu", "Quit");\n',
                                         '"Quit": no finished translation'),
            "an unfinished translation": ([GOOD[0], GOOD[1], GOOD[2], (GOOD[3][0], '<translation type="unfinished">'
                                          '<numerusform></numerusform><numerusform></numerusform></translation>',
                                          True)], "", '"%n events": no finished translation'),
            "a lost access key": ([("&amp;Open", "<translation>Öffnen</translation>", False)] + GOOD[1:], "",
                                  "drops the access key"),
            "a lost placeholder": (GOOD[:2] + [("%1 cannot be written: %2", "<translation>%1 geht nicht</translation>",
                                                False)] + GOOD[3:], "", "drops %2"),
            "a plural form without its number": (GOOD[:3] + [(GOOD[3][0], "<translation><numerusform>ein Ereignis"
                                                             "</numerusform><numerusform>Ereignisse</numerusform>"
                                                             "</translation>", True)], "", '"Ereignisse" drops %n'),
        }
        for name, (messages, extra, expected) in cases.items():
            with self.subTest(name):
                code, out = self.run_check(messages, extra)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
