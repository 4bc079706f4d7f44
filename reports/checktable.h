#pragma once

// What check-exercise prints for people, in the language of the system where a translation is
// compiled in (German besides English).

#include "judge/checkreport.h"

#include <QStringList>

namespace checktable {

QString usage();
QString header();
QString row(const checkreport::Row &row);
// The counts from to most that were not tried after one that never returned.
QString notTried(int from, int most);
// The lines after the table: the boxes the routine opened, then the first fault with its picture
// of the rods and the command that shows that count step by step, or that every count is right.
QStringList summary(const QList<checkreport::Row> &rows);

} // namespace checktable
