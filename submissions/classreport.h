#pragma once

// What a class's check found, as the files a teacher opens: a CSV for a spreadsheet and one HTML
// page that reads offline.

#include "submissions/studentresult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Text for a terminal: control characters, the escape character among them, written as \xNN, and
// the marks that turn text right to left as \uNNNN.
QString printable(const QString &text);

// A JUnit file name for each submission's name, each of its own, whatever the file system: unsafe
// characters become underscores, and a name too long for one is cut and told apart by a hash.
QStringList junitFileNames(const QStringList &names);

// A field that a spreadsheet would take for a formula starts with a quote. After the sentences come
// the counts' status codes, one column a count ("status 0" to "status 10"), the same in every
// language.
QByteArray toCsv(const QList<StudentResult> &results);
QByteArray toHtml(const QList<StudentResult> &results, const QString &note);
