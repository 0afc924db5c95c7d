#pragma once

#include <QString>

// Moves a file the program cannot read as its own out of the way before anything may replace it: to the first
// free name of "x.damaged", "x.1.damaged", "x.2.damaged", ... beside it, so an earlier one is never overwritten.
// The new path, or an empty text when the file could not be moved.
QString setAsideDamaged(const QString& path);
