#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""Puts the licence lines at the top of every file of the project that lacks them, in the file's comment syntax.

usage: tools/spdx_headers.py [--check]

Walks the files git knows (committed or new, not ignored). A file that already names its licence is left as it
is; so are the files covered by .reuse/dep5 (sounds, pictures, documents), the licence texts and the files whose
kind this script does not know, which it names: give such a kind a comment syntax below, or cover the file in
.reuse/dep5. With --check nothing is written; the exit code is 1 when a file would change.
"""
import fnmatch
import pathlib
import re
import subprocess
import sys

# REUSE-IgnoreStart
LINES = ("SPDX-License-Identifier: GPL-3.0-or-later", "SPDX-FileCopyrightText: The Nudgel authors")
MARK = "SPDX-License-Identifier:"
# REUSE-IgnoreEnd

# Comment syntax by file name, then by suffix: (line opening, line closing).
HASH = ("# ", "")
XML = ("<!-- ", " -->")
BY_NAME = {
    "CMakeLists.txt": HASH, "dev": HASH, "run": HASH, "rules": HASH, "control": HASH,
    ".clang-format": HASH, ".clang-tidy": HASH, ".gitignore": HASH,
}
BY_SUFFIX = {
    ".cpp": ("// ", ""), ".h": ("// ", ""),
    ".sh": HASH, ".py": HASH, ".cmake": HASH, ".desktop": HASH, ".conf": HASH,
    ".ui": XML, ".qrc": XML, ".xml": XML, ".html": XML,
    ".css": ("/* ", " */"), ".c": ("/* ", " */"),
    ".1": ('.\\" ', ""),
}
# Lines that must stay first: a script's interpreter, an XML declaration, an HTML document type.
KEEP_FIRST = re.compile(r"^(#!|<\?xml|<!DOCTYPE html)", re.IGNORECASE)


def dep5_patterns(root):
    dep5 = root / ".reuse" / "dep5"
    if not dep5.exists():
        return []
    patterns = []
    for line in dep5.read_text(encoding="utf-8").splitlines():
        if line.startswith("Files:"):
            patterns += line[len("Files:"):].split()
    return patterns


def syntax_of(path):
    return BY_NAME.get(path.name) or BY_SUFFIX.get(path.suffix)


def with_header(text, syntax):
    opening, closing = syntax
    header = "".join(f"{opening}{line}{closing}\n" for line in LINES)
    lines = text.splitlines(keepends=True)
    if lines and KEEP_FIRST.match(lines[0]):
        return lines[0] + header + "".join(lines[1:])
    # A C++ file keeps a blank line between the licence and its code.
    if syntax == BY_SUFFIX[".cpp"] and lines and lines[0].strip():
        header += "\n"
    return header + text


def main():
    check = "--check" in sys.argv[1:]
    root = pathlib.Path(subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True,
                                       check=True).stdout.strip())
    names = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=root,
                           capture_output=True, text=True, check=True).stdout.split("\0")
    covered = dep5_patterns(root)
    changed, unknown = [], []
    for name in sorted(set(filter(None, names))):
        path = root / name
        if not path.is_file() or path.is_symlink() or name.startswith(("LICENSE", ".reuse/")):
            continue
        if any(fnmatch.fnmatchcase(name, pattern) for pattern in covered):
            continue
        text = path.read_text(encoding="utf-8")
        if any(MARK in line for line in text.splitlines()[:5]):
            continue
        syntax = syntax_of(path)
        if syntax is None:
            unknown.append(name)
            continue
        changed.append(name)
        if not check:
            path.write_text(with_header(text, syntax), encoding="utf-8")
    for name in changed:
        print(("lacks its licence lines: " if check else "licence lines added: ") + name)
    for name in unknown:
        print(f"{name}: no comment syntax known for this kind of file; add one to {sys.argv[0]} "
              "or cover the file in .reuse/dep5", file=sys.stderr)
    return 1 if unknown or (check and changed) else 0


if __name__ == "__main__":
    sys.exit(main())
