# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Helpers for the tests that run the real program on a desktop. Source it; the test defines `fail` and keeps the
# processes it starts in `pids` (ended by its cleanup).

# wait_for SECONDS COMMAND...: retries the command until it succeeds.
wait_for() {
    local limit=$(( $1 * 10 )) i; shift
    for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# An X server (Xvfb, 1024x600) with openbox as the window manager; exports DISPLAY.
start_x_desktop() {
    Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$HOME/display" >/dev/null 2>&1 & pids+=($!)
    wait_for 10 test -s "$HOME/display" || fail "Xvfb did not start"
    export DISPLAY=:$(head -1 "$HOME/display")
    wait_for 10 xwininfo -root || fail "Xvfb does not answer"
    openbox >/dev/null 2>&1 & pids+=($!)
}

# trayer as the notification area (X11 system tray); its panel is the window named "panel", and the icons it hosts
# are embedded in it. On a busy machine trayer now and then goes before its panel shows: it is started again, up to
# three times.
start_x_tray() {
    local try tray_pid
    for try in 1 2 3; do
        trayer --edge top --align right --widthtype request --height 24 >>"$HOME/trayer.log" 2>&1 &
        tray_pid=$!
        pids+=($tray_pid)
        wait_for 10 xdotool search --name '^panel$' && return 0
        kill "$tray_pid" 2>/dev/null; wait "$tray_pid" 2>/dev/null
    done
    fail "no tray host: $(cat "$HOME/trayer.log"; xwininfo -root -tree | grep -i tray)"
}

# shown NAME: the ids of the visible windows whose caption matches.
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null; }

# close NAME: the window manager's close key (Alt+F4, as Cancel) in the window of that caption, then wait for it to go.
close() {
    local id
    id=$(shown "$1" | head -1)
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" >/dev/null 2>&1
    xdotool key alt+F4
    wait_for 10 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '$1' 2>/dev/null)\" ]" || fail "$1 did not close"
}
