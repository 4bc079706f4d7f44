#pragma once

// What a class's check found, as the files a teacher opens: a CSV for a spreadsheet and one HTML
// page that reads offline.

#include "judge/checkreport.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct StudentResult
{
    QString name;
    // One row a count; a submission that was not judged has a row a count that says why.
    QList<checkreport::Row> rows;
    QString firstFault; // empty when every count is right
    QString picture; // the rods at the first fault, when it has them

    int right() const;
};

// A result for a submission that could not be judged: every count carries status, summary and why.
StudentResult unjudged(const QString &name, exercisecheck::Status status, const QString &summary,
        const QString &why);
// A result from the rows the counts were judged in.
StudentResult judged(const QString &name, const QList<checkreport::Row> &rows);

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
