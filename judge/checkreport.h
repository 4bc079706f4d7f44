#pragma once

// The checker's table: a row per number of disks, judged; the rule over the numbers of disks that
// every tool shares, and what the rows together show; the table as JSON for scripts and as JUnit
// XML for the test reports of CI servers and autograders. check-exercise prints the same rows for
// people (checktable).

#include "judge/verdict.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace checkreport {

struct Row
{
    int disks = 0;
    bool tried = true; // false for the counts above one that never returned
    bool ran = false; // Start returned and the program did not crash
    qsizetype lines = 0;
    QString movesShown;
    QString endedBy; // what ended the window's process before Start returned, in words; or empty
    int boxes = 0; // modal windows the routine opened, and of them those answered
    int boxesAnswered = 0;
    exercisecheck::Verdict verdict;
};

Row rowFor(const exercisecheck::Outcome &outcome);
Row notTried(int disks);
// A count not tried after stalled, the count below that stalled: where its trial program took too
// long to start, that is the fault.
Row notTriedAfter(const exercisecheck::Outcome &stalled, int disks);

// The rule that the checker, the class and the viewer share over the numbers of disks: the next one
// after this outcome's is tried only where this one did not stall (each above would wait as long
// again) and another is left up to most.
bool triesNext(const exercisecheck::Outcome &outcome, int most = exercisecheck::mostDisks);
// The rows for the numbers of disks above last's up to most, none tried, each saying why.
QList<Row> notTriedAbove(const exercisecheck::Outcome &last, int most = exercisecheck::mostDisks);

// Hints that only the counts together show, given to the first wrong count where it has none: a
// list that stays empty at every count, and one that holds the moves for one disk fewer at every
// count, which 1 disk on its own cannot tell from an empty one.
void addHintsAcrossCounts(QList<Row> &rows);

// Said once after the table where the routine opened boxes: how many, and how many were answered
// with their default button; empty where it opened none.
QString boxesNote(const QList<Row> &rows);
QString boxesNote(int opened, int answered);

// A count as JSON, the one form that check-exercise --json, a class's results.json and --merge
// share (docs/results.md): every field always there, the same in every language apart from the
// sentences (summary, fault, picture, hint, endedBy).
QJsonObject rowToJson(const Row &row);
// False for anything but what rowToJson writes: a field missing or of another type, a status
// that is none of the codes, a number of disks out of range.
bool rowFromJson(const QJsonObject &object, Row &row);

// The table: {"right": N, "judged": N, "counts": [a count each]}.
QByteArray toJson(const QList<Row> &rows);

// One test case a count, named "N disks"; a wrong count fails with the fault as its message and
// the picture of the rods as its text.
QByteArray toJUnit(const QString &suite, const QList<Row> &rows);

} // namespace checkreport
