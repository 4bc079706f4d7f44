#pragma once

// A number of disks as JSON, the one form that check-exercise --json, a class's results.json and
// --merge share (docs/results.md): every field always there, the same in every language apart from
// the sentences (summary, fault, picture, hint, endedBy), which are said when it is written and
// never read back.

#include "judge/checkreport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

namespace rowjson {

QJsonObject rowToJson(const checkreport::Row &row);
// False for anything but what rowToJson writes: a field missing or of another type, a status
// that is none of the codes, a number of disks out of range.
bool rowFromJson(const QJsonObject &object, checkreport::Row &row);

// The table: {"right": N, "judged": N, "counts": [a count each]}.
QByteArray toJson(const QList<checkreport::Row> &rows);

} // namespace rowjson
