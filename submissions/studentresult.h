#pragma once

// What a class's check found for one student: a row per number of disks, and the first fault.

#include "judge/checkreport.h"

#include <QList>
#include <QString>

struct StudentResult
{
    QString name;
    // One row per number of disks; a submission that was not judged has one on each that says why.
    QList<checkreport::Row> rows;
    QString firstFault; // empty when every count is right
    QString picture; // the rods at the first fault, when it has them

    int right() const;
    // The first wrong number of disks' facts; empty where every one is right.
    QJsonObject firstFaultFacts() const;
};

// A result for a submission that could not be judged: every count carries status, summary and why.
StudentResult unjudged(const QString &name, exercisecheck::Status status, const QString &summary,
        const QString &why);
// A result from the rows the counts were judged in.
StudentResult judged(const QString &name, const QList<checkreport::Row> &rows);
