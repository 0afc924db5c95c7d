#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""What a screen reader finds in every window of the running program, read through AT-SPI.

Run by accessible_session.sh, which has started the program (with its accessibility bridge on) on a private session
bus and an X server. Every window of the table below is opened as a user would (command line, buttons pressed
through their accessible actions, keys), and its whole accessible tree is walked:
- every control that takes the focus has a name;
- a spin box's value is the number it shows, and a date or time field gives what it shows as text (no value);
- the rows of "Missed events" name their event on their buttons ("Run Tea now");
- no focus report all run long for an object that is not on the screen.
Prints one line per window and a closing count; exits 1 on the first window with a fault.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BIN = os.environ["NUDGEL_BINARY"]
EVENT = os.environ.get("EVENT_NAME", "Tea")

focus_faults = []


def pump(seconds=0.0):
    """Lets the event loop deliver what came in (focus reports) for the given time."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.05)


def wait_for(what, condition, seconds=20, final=True):
    """The condition's first true answer within the time; a failure of the test after it (or None, not final)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            result = condition()
        except Exception:  # an object that went away while it was read
            result = None
        if result:
            return result
        pump(0.1)
    if final:
        sys.exit(f"FAIL: {what}")
    return None


def state(obj):
    """The object's state as it is now: read from the program, never from what an earlier report left."""
    try:
        obj.clearCache()
        return obj.getState()
    except Exception:
        return None


def showing(obj):
    """The object and everything above it up to its window are on the screen."""
    while obj is not None and obj.getRole() != pyatspi.ROLE_APPLICATION:
        s = state(obj)
        if s is None or not s.contains(pyatspi.STATE_SHOWING):
            return False
        obj = obj.parent
    return True


def on_focus(event):
    if event.type.startswith("object:state-changed") and not event.detail1:
        return
    # A menu's items are reported while it is open, and it closes as soon as one is picked: it may be gone by the
    # time the report is read here.
    try:
        if event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
            return
        if not showing(event.source):
            focus_faults.append(f"{event.source.getRoleName()} '{event.source.name}'")
    except Exception:
        pass  # gone already: it cannot be read out either


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "nudgel":
            return app
    return None


def window(title):
    """The program's window on the screen whose caption matches."""
    for w in program() or []:
        if w is not None and re.fullmatch(title, w.name) and state(w) and state(w).contains(pyatspi.STATE_SHOWING):
            return w
    return None


def walk(obj, depth=0):
    yield obj
    if depth > 30:
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def on_screen(obj):
    """The objects of a window that are on the screen (a hidden page is not walked into)."""
    s = state(obj)
    if s is None or not s.contains(pyatspi.STATE_SHOWING):
        return
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from on_screen(child)


def find(win, role, name):
    return wait_for(f"no {role} '{name}' in '{win.name}'",
                    lambda: next((o for o in walk(win) if o.getRoleName() == role and o.name == name), None))


def press(win, name, role="push button"):
    """Presses a button through its accessible action, as a screen reader user does."""
    for _ in range(20):
        try:
            find(win, role, name).queryAction().doAction(0)
            return
        except Exception:  # the tree was being remade as the window changed: found again
            pump(0.2)
    sys.exit(f"FAIL: '{name}' in '{win.name}' cannot be pressed")


def number(text):
    """The one number a text shows (a spin box's, with its unit), or None for a date, a time or no number."""
    found = re.findall(r"-?\d+(?:[.,]\d+)?", text)
    return float(found[0].replace(",", ".")) if len(found) == 1 else None


def where(obj):
    """Where an object sits, for a fault's message: its accessible id and its nearest named container."""
    said = ""
    try:
        if obj.accessibleId:
            said += f" (id {obj.accessibleId})"
    except Exception:
        pass
    parent = obj.parent
    while parent is not None and not parent.name and parent.getRole() != pyatspi.ROLE_APPLICATION:
        parent = parent.parent
    return said + (f" under {parent.getRoleName()} '{parent.name}'" if parent is not None else "")


def in_combo_list(obj):
    """The drop-down list of a combo box is a part of it: the combo box's name is said for it."""
    parent = obj.parent
    return obj.getRole() == pyatspi.ROLE_LIST and parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX


def faults(win, objects=None):
    """What a screen reader user would miss in this window: controls on every page of it are named, and the fields
    on the screen read as they show."""
    found = []
    for obj in objects if objects is not None else walk(win):
        s = state(obj)
        if s is None:
            continue
        label = f"{obj.getRoleName()} in '{win.name}'{where(obj)}"
        if s.contains(pyatspi.STATE_FOCUSABLE) and not obj.name.strip() and not in_combo_list(obj):
            found.append(f"{label} has no name")
        if obj.getRole() == pyatspi.ROLE_SPIN_BUTTON and s.contains(pyatspi.STATE_SHOWING):
            shown = obj.queryText().getText(0, -1)
            if not shown.strip():
                found.append(f"{label} '{obj.name}' gives no text")
            try:
                value = obj.queryValue().currentValue
            except NotImplementedError:
                continue
            if number(shown) != value:
                found.append(f"{label} '{obj.name}' shows '{shown}' but reads as {value}")
    return found


results = {"passed": 0, "failed": 0}


def check(title, win, extra=(), objects=None):
    found = faults(win, objects) + list(extra)
    for fault in found:
        print(f"FAIL: {fault}")
    results["failed" if found else "passed"] += 1
    if not found:
        print(f"{title}: every control named and read")


def command(*args):
    subprocess.run([BIN, *args], check=True, timeout=30)


def from_tray(key, title):
    """The window that an item of the tray icon's menu opens: a right click on the icon in the panel, then the item's
    access key. A busy machine may open the menu after the key was pressed, so it is tried again."""
    for attempt in range(3):
        subprocess.run(["bash", "-c", os.environ["TRAY_MENU"] + f" {key}"], check=True, timeout=60)
        shown = wait_for(f"'{title}' did not show", lambda: window(title), 10, final=attempt == 2)
        if shown:
            return shown
        subprocess.run(["xdotool", "key", "Escape"], check=False, timeout=30)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "focus:", "object:state-changed:focused")
    wait_for("the program is not in the accessibility tree", program, 30)

    # At start: the notification window (a start-up message) and the missed events.
    missed = wait_for("'Missed events' did not show", lambda: window("Missed events"))
    row = [f"Run {EVENT} now", f"Dismiss {EVENT}"]
    names = {o.name for o in walk(missed)}
    check("Missed events", missed, [f"no '{n}' in 'Missed events'" for n in row if n not in names])
    notes = wait_for("the notification window did not show", lambda: window("Notifications"))
    check("Notifications", notes)

    command("--properties")
    props = wait_for("Properties did not show", lambda: window("Properties"))
    check("Properties with every page", props)
    # A new event, made recurring for its Schedule (a button is pressed a moment after its action is asked for).
    press(props, "Add")
    wait_for("Add made no event", lambda: find(props, "text", "Name").queryText().getText(0, -1) == "")
    press(props, "Recurring", "check box")
    wait_for("Recurring was not checked", lambda: state(find(props, "check box", "Recurring")).contains(
        pyatspi.STATE_CHECKED))
    press(props, "Schedule...")
    sched = wait_for("the Schedule dialog did not show", lambda: window("Schedule"))
    check("Schedule", sched)
    press(sched, "Cancel")
    wait_for("the Schedule dialog did not close", lambda: not window("Schedule"))
    press(props, "Help")
    help_window = wait_for("help did not show", lambda: window(".*Nudgel! Help"))
    check("Help", help_window)
    press(props, "Cancel")
    wait_for("Properties did not close", lambda: not window("Properties"))

    # The wizard, page by page as far as a new notification goes.
    command("--wizard")
    wizard = wait_for("the wizard did not show", lambda: window("Events Wizard"))
    for number in range(8):
        # Every page's controls are in the tree from the start: the first look takes them all, the later ones what
        # each page shows.
        page = list(on_screen(wizard))
        check(f"Events Wizard, page {number + 1}", wizard, objects=None if number == 0 else page)
        name = next((o for o in page if o.getRole() == pyatspi.ROLE_TEXT), None)
        if name is not None and not name.queryText().getText(0, -1):
            name.queryEditableText().setTextContents(EVENT)
        step = next((o for o in page if o.name == "Next >"), None)
        if step is None or not state(step).contains(pyatspi.STATE_ENABLED):
            break
        before = {o.name for o in page}
        step.queryAction().doAction(0)
        wait_for("Next did not turn the page", lambda: {o.name for o in on_screen(wizard)} != before)
    press(wizard, "Cancel")
    wait_for("the wizard did not close", lambda: not window("Events Wizard"))

    # The desk windows; the clock has the program's own name, as the hidden main window has.
    for option, title in (("--show-clock", "Nudgel!"), ("--show-sticker", "Sticker"),
                          ("--show-calendar", "Calendar")):
        command(option)
        desk = wait_for(f"{option} showed nothing", lambda: window(title))
        check(title, desk)

    check("History", from_tray("s", "History"))
    about = from_tray("a", "About")
    check("About", about)

    pump(1)
    if focus_faults:
        print("FAIL: focus reports for controls not on the screen: " + ", ".join(sorted(set(focus_faults))))
    else:
        print("no focus report for a control off the screen")
    results["failed" if focus_faults else "passed"] += 1
    print(f"{results['passed']} passed, {results['failed']} failed")
    return 1 if results["failed"] else 0


sys.exit(main())
