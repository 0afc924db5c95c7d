# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Sourced by the benchmark scripts: a reading of every thread of a process, to tell what it did between two.
# threads PID prints one line per thread: id, CPU time in ns, context switches, name.
threads() {
    local t
    for t in /proc/"$1"/task/*; do
        printf '%s %s %s %s\n' "${t##*/}" "$(cut -d' ' -f1 "$t/schedstat")" \
            "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")" "$(tr ' ' _ <"$t/comm")"
    done
}
