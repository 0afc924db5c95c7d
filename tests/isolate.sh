#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Runs one test program in a home of its own, so no test sees or touches the real user's files.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/nudgel-test.XXXXXX")
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -p "$home/config" "$home/data" "$home/runtime" "$home/cache"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_RUNTIME_DIR="$home/runtime" XDG_CACHE_HOME="$home/cache" TMPDIR="$home"
# No desktop session: nothing may reach the user's session bus, keyring or display.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$home/no-session-bus"
unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_SESSION_VERSION
"$@"
