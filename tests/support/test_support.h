// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QJsonObject>
#include <QString>

// Small helpers shared by the tests.
namespace TestSupport {
QJsonObject readJson(const QString& path);
void writeJson(const QString& path, const QJsonObject& object);
void writeBytes(const QString& path, const QByteArray& bytes);
QByteArray readBytes(const QString& path);

// A settings file whose every number (switches aside) is `value`, with the clock, sticker and calendar shown and
// a long note: what a damaged or hostile file may hold.
QJsonObject everyNumberSetTo(double value);
// The rows of extreme values every number must survive: 0, negative, the 32-bit extremes, a fraction.
void addExtremeNumberRows();
// A row for each of the eight event types, in a column "type".
void addEventTypeRows();

// A record with every field set to a distinctive value (`seed` varies them).
EventRecord fullRecord(int seed);
// A record with only a name, date and time (the other fields empty).
EventRecord simpleRecord(const QString& name, QDate date, int msecs);
// The records, each with a lasting identity (EvUID) of its own, as every event of a saved file has.
QList<EventRecord> withLastingIdentities(QList<EventRecord> records);
} // namespace TestSupport
