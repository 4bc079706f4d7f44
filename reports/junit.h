#pragma once

// The checker's rows as JUnit XML, for the test reports of CI servers and autograders.

#include "judge/checkreport.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace junit {

// One test case per number of disks, named "N disks"; a wrong one fails with the fault as its
// message and the picture of the rods as its text.
QByteArray toJUnit(const QString &suite, const QList<checkreport::Row> &rows);

} // namespace junit
