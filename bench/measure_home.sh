# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# A private home and session bus for a script that measures the program headless: source it after cd-ing to the
# project folder. It makes the home (XDG folders, offscreen Qt, no display), starts the bus, and on exit ends the
# program whose id is in APP, the bus, and the home.
. tests/e2e/session_bus.sh
home=$(mktemp -d /tmp/nudgel-measure.XXXXXX)
APP=
trap '{ [ -n "$APP" ] && kill $APP 2>/dev/null; } || true; session_bus_stop; rm -rf "$home"' EXIT
mkdir -p "$home/c" "$home/d/nudgel" "$home/r"; chmod 700 "$home/r"
export XDG_CONFIG_HOME=$home/c XDG_DATA_HOME=$home/d XDG_RUNTIME_DIR=$home/r HOME=$home QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
session_bus_start
