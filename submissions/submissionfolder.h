#pragma once

// A class's submissions as course platforms unpack them: one folder NAME/ a student, with the
// window unit's source uhanoi.cpp somewhere below it, or one file NAME.cpp. Every entry of the
// class's folder is a submission, hidden ones too; links are not followed.

#include <QList>
#include <QString>

// Longer than any window unit a student writes by far; a larger file is not read.
constexpr qint64 largestSource = qint64(1) << 20;

struct Submission
{
    QString name;
    QString source; // the window unit's source
    QString problem; // why the submission cannot be judged; empty when it can
};

// By name.
QList<Submission> findSubmissions(const QString &folder);

// Why a file is not taken: larger than largestSource.
QString tooLarge();
