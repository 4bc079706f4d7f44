#pragma once

// What check-exercise prints for people, in the language of the system where a translation is
// compiled in (German besides English).

#include "judge/checkreport.h"

#include <QStringList>

class QCoreApplication;

namespace checktable {

// Loads each catalogue's translation for the system's language, or its English one, and Qt's own
// catalogue for the system's language where it is installed.
void speakTheSystemsLanguage(QCoreApplication &application, const QStringList &catalogues);

// A text translated with a count (tr("%n disk(s)", nullptr, n)) in English where no catalogue gave
// its plural: "1 disk", "3 disks".
QString plural(QString text, int count);

QString usage();
QString header();
QString row(const checkreport::Row &row);
// The counts from to most that were not tried after one that never returned.
QString notTried(int from, int most);
// The lines after the table: the boxes the routine opened, then the first fault with its picture
// of the rods and the command that shows that count step by step, or that every count is right.
QStringList summary(const QList<checkreport::Row> &rows);

} // namespace checktable
