#pragma once

// What a class's check found for one student: a row per number of disks, as data.

#include "judge/checkreport.h"
#include "reports/verdictwords.h"

#include <QList>
#include <QString>

struct StudentResult
{
    QString name;
    // One row per number of disks; a submission that was not judged has one on each that says why.
    QList<checkreport::Row> rows;

    int right() const;
    // The first wrong number of disks; nullptr where every one is right.
    const checkreport::Row *firstWrong() const;
    // The first wrong number of disks' facts; empty where every one is right.
    QJsonObject firstFaultFacts() const;
};

// A result for a submission that could not be judged: every count carries status and the facts of
// why ("kind": "no-file", "build-time", "build-limit", "not-built").
StudentResult unjudged(const QString &name, exercisecheck::Status status, const QJsonObject &why);

// The first fault's words, in the reader's language; all empty where every number of disks is
// right.
verdictwords::Words firstFaultInWords(const StudentResult &result);
