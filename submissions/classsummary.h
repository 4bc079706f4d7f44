#pragma once

// What the class as a whole got wrong: how many students have every number of disks right, and
// how many made each kind of first fault, most first. Read at the top of report.html and after
// the rows in the terminal.

#include "submissions/studentresult.h"

#include <QJsonObject>

#include <QList>
#include <QString>

namespace classsummary {

struct FaultGroup
{
    QString label; // the kind of fault in the reader's words
    QList<int> students; // indices into the results, in their order
};

struct Summary
{
    int students = 0;
    int allRight = 0;
    QList<FaultGroup> faults; // the largest group first; of two as large, the one named first
};

Summary of(const QList<StudentResult> &results);

// The kind of a first fault, by its facts ("onto-smaller", with a "pattern" across the numbers of
// disks where one was seen), in the reader's words.
QString labelOf(const QJsonObject &facts);

// For the terminal: "First faults:", then a line per kind ("  a disk onto a smaller one: 7");
// empty where every student is right.
QString inLines(const Summary &summary);

} // namespace classsummary
