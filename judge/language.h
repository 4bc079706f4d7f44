#pragma once

// The tools speak the system's language where a catalogue of theirs has it, and English elsewhere.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace language {

// Loads each catalogue's translation for the system's language, or its English one, and Qt's own
// catalogue for the system's language where it is installed.
void speakTheSystemsLanguage(QCoreApplication &application, const QStringList &catalogues);

// A text translated with a count (tr("%n disk(s)", nullptr, n)) in English where no catalogue gave
// its plural: "1 disk", "3 disks".
QString plural(QString text, int count);

} // namespace language
