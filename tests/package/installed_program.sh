#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# installed_program.sh ROOT VERSION: checks an installed copy of the program below ROOT ("/" for the system's own
# installation): it starts without its build tree, answers --version, --help and --list, finds its plugins, and
# its launcher entry, icons, AppStream file and manual page are where desktops and software centres look.
# Runs inside tests/isolate.sh (a temporary home); needs dbus-daemon, gdbus, sqlite3, desktop-file-validate,
# appstreamcli.
set -uo pipefail
root=${1:?root}
version=${2:?version}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../e2e/session_bus.sh"
export QT_QPA_PLATFORM=offscreen
BIN=$root/usr/bin/nudgel
share=$root/usr/share

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
# expect CODE DESCRIPTION COMMAND...: runs the command and checks its exit code
expect() {
    local want=$1 what=$2; shift 2
    "$@" >"$HOME/out" 2>"$HOME/err"; local code=$?
    if [ "$code" -eq "$want" ]; then ok "$what"; else fail "$what: exit code $code, expected $want ($(cat "$HOME/err"))"; fi
}
wait_for() {
    local limit=$(( $1 * 10 )) i; shift
    for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

[ -x "$BIN" ] || { echo "FAIL: no program at $BIN"; exit 1; }

# What a script asks.
expect 0 "--version" "$BIN" --version
[ "$(cat "$HOME/out")" = "Nudgel! $version" ] || fail "--version says \"$(cat "$HOME/out")\", the package is $version"
expect 0 "--help" "$BIN" --help
grep -q -- "--list" "$HOME/out" || fail "--help does not list --list"
expect 0 "--list without events" "$BIN" --list
mkdir -p "$XDG_DATA_HOME/nudgel"
"$HERE/../e2e/make_events.sh" "$XDG_DATA_HOME/nudgel/nudgel.dat" 3
expect 0 "--list with three events" "$BIN" --list
[ "$(wc -l <"$HOME/out")" -eq 3 ] || fail "--list printed $(wc -l <"$HOME/out") lines for three events"

# The plugins: exactly the four the program knows, in the folder it looks in, each with every library it needs.
plugins=$root/usr/lib/nudgel/plugins
found=$(cd "$plugins" 2>/dev/null && ls | sort | tr '\n' ' ')
[ "$found" = "libnudgel_icalendar.so libnudgel_keyring.so libnudgel_network.so libnudgel_sound.so " ] &&
    ok "the four plugins are installed" || fail "plugins in $plugins: $found"
for p in "$plugins"/*.so; do
    missing=$(ldd "$p" 2>&1 | grep "not found")
    [ -z "$missing" ] || fail "$(basename "$p") lacks libraries: $missing"
done
# The calendar plugin is loaded for an export: the program found its folder.
expect 0 "--export through the calendar plugin" "$BIN" --export "$HOME/events.ics"
[ "$(grep -c "^BEGIN:VEVENT" "$HOME/events.ics" 2>/dev/null)" = 3 ] || fail "the export holds not three events"

# The program starts, takes its name on a private session bus and ends on --quit.
session_bus_start || exit 1
"$BIN" >"$HOME/copy.log" 2>&1 &
app=$!
if wait_for 30 bus_has io.github.Nudgel; then
    ok "the program starts and takes its name on the bus"
    expect 0 "--next from the running copy" "$BIN" --next
    expect 0 "--quit" "$BIN" --quit
    wait_for 20 bash -c "! kill -0 $app" && ok "the running copy ended" || fail "--quit did not end the running copy"
else
    fail "the program did not take its name on the bus: $(cat "$HOME/copy.log")"
fi
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
session_bus_stop

# What desktops and software centres read.
entry=$share/applications/nudgel.desktop
desktop-file-validate "$entry" && ok "the launcher entry validates" || fail "the launcher entry does not validate"
grep -qx "Exec=nudgel" "$entry" && grep -qx "Icon=nudgel" "$entry" || fail "the launcher does not start nudgel with its icon"
[ -s "$share/icons/hicolor/scalable/apps/nudgel.svg" ] || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/nudgel.png
    # A PNG's width and height are the big-endian numbers at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "${w:-0}x${h:-0}" = "${size}x$size" ] || fail "the ${size}x$size icon is ${w:-missing}x${h:-}"
done
appstreamcli validate --no-net "$share/metainfo/io.github.Nudgel.metainfo.xml" >"$HOME/out" 2>&1 &&
    ok "the AppStream file validates" || fail "the AppStream file: $(cat "$HOME/out")"
warnings=""
manual=$(ls "$share"/man/man1/nudgel.1* 2>/dev/null | head -1)
[ -n "$manual" ] && warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 >/dev/null) && [ -z "$warnings" ] &&
    ok "the manual page reads without warnings" || fail "the manual page ${manual:-is missing}: $warnings"

[ "$failures" -eq 0 ] && echo "all passed" || echo "$failures failed"
[ "$failures" -eq 0 ]
