#pragma once

// A class's submissions as course platforms unpack them: one folder NAME/ a student, with the
// window unit's source uhanoi.cpp somewhere below it, or one file NAME.cpp.

#include <QList>
#include <QString>

struct Submission
{
    QString name;
    QString source; // empty when the folder holds no uhanoi.cpp
};

// By name; anything else in the folder is passed over.
QList<Submission> findSubmissions(const QString &folder);
