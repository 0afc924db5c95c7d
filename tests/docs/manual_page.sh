#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# manual_page.sh PAGE: the manual page describes exactly the options "nudgel --help" lists, each under a tag of
# its own, and it reads without warnings.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
page=${1:?page}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

help=$("$BIN" --help) || { echo "FAIL: --help ended with an error"; exit 1; }
# Long options as --help shows them ("  -h, --help", "  --export <file.ics>").
from_help=$(grep -oE '^ +(-[a-zA-Z], )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+' | sort -u)
# Options the page describes: the lines after each .TP tag that name one (\-\- is roff for --).
from_page=$(awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' "$page" | sed 's/\\-/-/g' | grep -oE -- '--[a-z-]+' |
    sort -u)
[ -n "$from_help" ] || fail "no options found in --help"
while read -r option; do
    grep -qx -- "$option" <<<"$from_page" || fail "--help lists $option, the manual page does not describe it"
done <<<"$from_help"
while read -r option; do
    grep -qx -- "$option" <<<"$from_help" || fail "the manual page describes $option, which --help does not list"
done <<<"$from_page"

warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man --warnings: $warnings"

[ "$failures" -eq 0 ] && echo "the manual page describes all $(wc -l <<<"$from_help") options"
[ "$failures" -eq 0 ]
