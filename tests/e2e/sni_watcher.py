#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""A StatusNotifierWatcher with a host registered, as a desktop panel offers it, on the session bus.

usage: sni_watcher.py LOG

Every item that registers is written to LOG as a line "BUSNAME PATH" (flushed at once). The object is ready before
the name is taken, so a program that sees the name come asks a complete watcher. Ends on SIGTERM.
"""
import signal
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
PROPERTIES = "org.freedesktop.DBus.Properties"


class Watcher(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []
        self.log = log

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names its bus name or its object path; the bus name is then the sender's.
        name, path = (sender, service) if service.startswith("/") else (service, "/StatusNotifierItem")
        self.items.append(name + path)
        self.log.write(f"{name} {path}\n")
        self.log.flush()
        self.StatusNotifierItemRegistered(name + path)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def values(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Qt reads the properties through the introspected interface, which dbus-python does not fill in by itself.
    @dbus.service.method(
        dbus.INTROSPECTABLE_IFACE, in_signature="", out_signature="s", path_keyword="path", connection_keyword="bus"
    )
    def Introspect(self, path, bus):
        xml = super().Introspect(path, bus)
        declared = "".join(
            f'<property name="{name}" type="{kind}" access="read"/>'
            for name, kind in (("RegisteredStatusNotifierItems", "as"), ("IsStatusNotifierHostRegistered", "b"),
                               ("ProtocolVersion", "i"))
        )
        opening = f'<interface name="{WATCHER}">'
        return xml.replace(opening, opening + declared, 1)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.values()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.values()


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    with open(sys.argv[1], "a", encoding="utf-8") as log:
        watcher = Watcher(bus, log)
        name = dbus.service.BusName(WATCHER, bus)
        loop = GLib.MainLoop()
        GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
        loop.run()
        del name, watcher


if __name__ == "__main__":
    main()
