#pragma once

// A class judged in parts, on as many machines as it needs: each part takes the submissions whose
// names fall to it, and writes its results where a later run joins them into the class's reports,
// the same as one run over the whole class would write.

#include "submissions/classreport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace classparts {

// The file a part's results are kept in, beside its reports.
inline constexpr char resultsFile[] = "results.json";

// Which of parts (0 to parts - 1) a submission falls to: the same for a name wherever it is
// judged, whatever else the class holds.
int partOf(const QString &name, int parts);

// Reads "K/N" (K from 1 to N); false for anything else.
bool readPart(const QString &text, int &part, int &parts);

QByteArray toJson(const QList<StudentResult> &results, const QString &note);
// False, with why, for anything but what toJson writes.
bool fromJson(const QByteArray &json, QList<StudentResult> &results, QString &note, QString &error);

// The parts' results in the order one run over the whole class gives them.
void sortAsOneClass(QList<StudentResult> &results);

} // namespace classparts
