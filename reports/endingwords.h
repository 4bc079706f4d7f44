#pragma once

// The names of what ends a routine's run, for the sentences of verdictwords.

#include <QString>

namespace verdictwords {

// A crash by its code (native::crashCode) and the number it came with.
QString crashInWords(const QString &code, int number);
// A limit by its code ("processes", "memory", "cpu-time", "file-size") and its most: processes,
// bytes or seconds.
QString limitInWords(const QString &code, qint64 most);

} // namespace verdictwords
