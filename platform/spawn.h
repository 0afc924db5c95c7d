#pragma once

#include <QString>
#include <QStringList>

// Starts a program detached from this one (its own session; this program does not wait for it), with the
// arguments as they are and this program's environment, in `folder` (this program's folder when empty). False
// when it could not be started.
//
// It is spawned (vfork and exec), not forked twice: copying the page tables of a running desktop program twice
// cost more than starting the program itself. The child is reaped when it ends, so none is left a zombie.
bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder = {});
