# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
'''A python-dbusmock template of systemd's service manager with what wake timers use: transient timer units with
their service, stopping and listing units, and the Version property. It remembers the timers it holds and every
start and stop in order; the test reads and steers it through the Mock interface (Timers, Log, SetRefusal,
SetVersion, AddTimer, Reset).'''

import fnmatch

import dbus

from dbusmock import MOCK_IFACE

BUS_NAME = 'org.freedesktop.systemd1'
MAIN_OBJ = '/org/freedesktop/systemd1'
MAIN_IFACE = 'org.freedesktop.systemd1.Manager'
SYSTEM_BUS = False  # the command line says which bus


def load(mock, parameters):
    mock.timers = {}
    mock.log_lines = []
    mock.refusal = ''
    mock.next_job = 1
    mock.AddProperties(MAIN_IFACE, {'Version': parameters.get('version', '257.1')})


def _job(mock):
    path = f'{MAIN_OBJ}/job/{mock.next_job}'
    mock.next_job += 1
    return dbus.ObjectPath(path)


@dbus.service.method(MAIN_IFACE, in_signature='ssa(sv)a(sa(sv))', out_signature='o')
def StartTransientUnit(self, name, _mode, properties, aux):
    name = str(name)
    if self.refusal:
        raise dbus.exceptions.DBusException(self.refusal, name='org.freedesktop.DBus.Error.AccessDenied')
    if name in self.timers:
        raise dbus.exceptions.DBusException(f'Unit {name} was already loaded or has a fragment file.',
                                            name='org.freedesktop.systemd1.UnitExists')
    props = {str(k): v for k, v in properties}
    calendar = ' '.join(str(moment) for base, moment in props.get('TimersCalendar', []) if str(base) == 'OnCalendar')
    command = ''
    for unit, unit_props in aux:
        for key, value in unit_props:
            if str(key) == 'ExecStart' and str(unit) == name[:-len('.timer')] + '.service':
                command = ' '.join(' '.join(str(a) for a in argv) for _path, argv, _ignore in value)
    self.timers[name] = (calendar, bool(props.get('WakeSystem', False)),
                         bool(props.get('RemainAfterElapse', True)), command)
    self.log_lines.append(f'start {name}')
    return _job(self)


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='o')
def StopUnit(self, name, _mode):
    name = str(name)
    self.log_lines.append(f'stop {name}')
    if name not in self.timers:
        raise dbus.exceptions.DBusException(f'Unit {name} not loaded.', name='org.freedesktop.systemd1.NoSuchUnit')
    del self.timers[name]
    return _job(self)


@dbus.service.method(MAIN_IFACE, in_signature='asas', out_signature='a(ssssssouso)')
def ListUnitsByPatterns(self, _states, patterns):
    return [(n, '', 'loaded', 'active', 'waiting', '', dbus.ObjectPath('/org/freedesktop/systemd1/unit/x'),
             dbus.UInt32(0), '', dbus.ObjectPath('/'))
            for n in sorted(self.timers) if any(fnmatch.fnmatchcase(n, str(p)) for p in patterns)]


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='a(ssbbs)')
def Timers(self):
    return [(n, *self.timers[n]) for n in sorted(self.timers)]


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def Log(self):
    return self.log_lines


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def SetRefusal(self, message):
    self.refusal = str(message)


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def SetVersion(self, version):
    self.UpdateProperties(MAIN_IFACE, {'Version': dbus.String(version)})


@dbus.service.method(MOCK_IFACE, in_signature='s', out_signature='')
def AddTimer(self, name):
    self.timers[str(name)] = ('2026-05-09 12:00:00 UTC', True, False, '/bin/true')


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def Reset(self):
    self.timers = {}
    self.log_lines = []
    self.refusal = ''
