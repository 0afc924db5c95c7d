#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""Fails when a shipped language lacks a text, or a translation loses what the program needs of it.

Usage: check_translations.py LUPDATE SOURCES_LIST [LUPDATE_OPTION...] -- TS_FILE...

lupdate reads the sources (listed one a line in SOURCES_LIST) into temporary copies of the shipped .ts files, so a
text added or changed in the code since the .ts file was last updated counts as untranslated. Every text must then
have a finished translation that keeps the source's access key (a single "&"; "&&" is a plain ampersand) and its
placeholders (%1 ... %99, %n, %L1).
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def has_access_key(text):
    # "&&" is a plain ampersand, and so is one before a space ("Date & Time", as a title writes it).
    return re.search(r"&[^&\s]", text.replace("&&", "")) is not None


def problems_of(source, translation):
    found = []
    if has_access_key(source) and not has_access_key(translation):
        found.append("drops the access key (&)")
    missing = sorted(set(PLACEHOLDER.findall(source)) - set(PLACEHOLDER.findall(translation)))
    if missing:
        found.append("drops " + ", ".join(missing))
    return found


def check(ts_file):
    """The faults of one .ts file, as lines to print."""
    faults = []
    root = ET.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{ts_file.name}: {name}: \"{source}\""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: no finished translation")
                continue
            forms = translation.findall("numerusform") if message.get("numerus") == "yes" else [translation]
            texts = ["".join(form.itertext()) for form in forms]
            if not texts or any(not text for text in texts):
                faults.append(f"{where}: empty translation")
                continue
            for i, text in enumerate(texts):
                # A singular form may say "one" in words instead of %n; the last, the general plural, may not.
                expected = source if i == len(texts) - 1 else source.replace("%n", "")
                faults.extend(f"{where}: \"{text}\" {p}" for p in problems_of(expected, text))
    return faults


def main(argv):
    if len(argv) < 3 or "--" not in argv:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, sources, options, ts_files = argv[1], argv[2], argv[3:split], [Path(p) for p in argv[split + 1:]]
    if not ts_files:
        print("no shipped language: nothing to check")
        return 0
    faults = []
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for ts in ts_files:
            copy = Path(folder) / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, "@" + sources, "-ts", *map(str, copies)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, file=sys.stderr)
            return 1
        for copy in copies:
            faults.extend(check(copy))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} translation faults: update the .ts files (./dev translations) and translate the "
              "texts listed.", file=sys.stderr)
        return 1
    print("every text of " + ", ".join(ts.name for ts in ts_files) + " is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
