#pragma once

// A class's submissions as course platforms unpack them: one folder NAME/ a student, with the
// window unit's source uhanoi.cpp somewhere below it, or one file NAME.cpp. Every entry of the
// class's folder is a submission, hidden ones too, and gets a row: one that cannot be judged says
// why (a link, which is not followed; a folder that cannot be read; a file too large).

#include <QCollator>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// Longer than any window unit a student writes by far; a larger file is not read.
constexpr qint64 largestSource = qint64(1) << 20;

struct Submission
{
    QString name;
    QString source; // the window unit's source
    // Why the submission cannot be judged, as facts: "problem", a fixed code ("link",
    // "not-regular", "unreadable", "too-large", "folder-unreadable", "path-too-long", "no-unit"),
    // and the file it names ("name") or the most a file may hold ("megabytes"); empty when it can.
    QJsonObject problem;
    std::shared_ptr<void> keep; // what keeps source valid
};

// By name, in nameOrder.
QList<Submission> findSubmissions(const QString &folder);
// The order of names a class is listed in: the system's collation, numbers by their value where
// it can (not in the C locale, where "anna10" comes before "anna2").
QCollator nameOrder();

// Why a file is not taken, as Submission::problem says it.
QJsonObject problemWith(const char *code, const QString &name = {});
