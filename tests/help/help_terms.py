#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""Fails when a translated help page names a control, window or menu item otherwise than the program does.

Usage: help_terms.py SOURCE_DIR

For every English help page, each name it sets off (bold, a table's key column, a heading) that is also a text of
the program must appear, set off the same way, in the German and French page as one of that text's finished
translations in translations/nudgel_<language>.ts. Access keys and the form of the ellipsis do not count.
"""
import html
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ("de", "fr")
SET_OFF = re.compile(r'<b>(.*?)</b>|<td class="key">(.*?)</td>|<h2>(.*?)</h2>', re.S)


def normal(text):
    """A text as the reader sees it: no access key, one kind of ellipsis, plain single spaces."""
    text = (text or "").replace("&&", "\x01").replace("&", "").replace("\x01", "&")
    text = text.replace("...", "…").replace("\u00a0", " ")
    text = re.sub(r"\s+", " ", text).strip()
    return re.sub(r" …$", "…", text)  # "Einstellungen …" and "Propriétés…" alike


def translations(ts_file):
    """Each source text of the program with its finished translations."""
    found = {}
    for message in ET.parse(ts_file).iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            continue
        source, text = normal(message.findtext("source")), normal(translation.text)
        if source and text:
            found.setdefault(source, set()).add(text)
    return found


def set_off_names(page_text):
    names = set()
    for match in SET_OFF.finditer(page_text):
        text = html.unescape(re.sub(r"<[^>]+>", "", next(group for group in match.groups() if group is not None)))
        names.update(normal(part) for part in text.split(" / "))  # "Show clock / Hide clock"
    return names


def faults(source_dir):
    pages = sorted((source_dir / "help" / "pages").glob("*.html"))
    for language in LANGUAGES:
        program = translations(source_dir / "translations" / f"nudgel_{language}.ts")
        for page in pages:
            translated = source_dir / "help" / "pages" / language / page.name
            if not translated.exists():
                yield f"{language}/{page.name}: missing"
                continue
            names = set_off_names(translated.read_text(encoding="utf-8"))
            for name in sorted(set_off_names(page.read_text(encoding="utf-8"))):
                expected = program.get(name)
                if expected and not expected & names:
                    yield f'{language}/{page.name}: "{name}" should read {" or ".join(sorted(expected))}'


def main():
    found = list(faults(Path(sys.argv[1])))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
