#pragma once

// The checker's rows: one per number of disks, judged, as data; the rule over the numbers of disks
// that every tool shares, and what the rows together show. Each reader's form of them is written
// in reports/.

#include "judge/exercisecheck.h"

#include <QList>

namespace checkreport {

struct Row
{
    int disks = 0;
    bool tried = true; // false for the counts above one that never returned
    bool ran = false; // Start returned and the program did not crash
    qsizetype lines = 0;
    QString movesShown;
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
// list that stays empty at every count ("list-empty"), and one that holds the moves for one disk
// fewer at every count ("one-fewer-every-count"), which 1 disk on its own cannot tell from an empty
// one. Also as the facts' "pattern", for what a class got wrong as a whole.
void addHintsAcrossCounts(QList<Row> &rows);

// The boxes the rows' routine opened, and of them those answered.
struct Boxes
{
    int opened = 0;
    int answered = 0;
};
Boxes boxesOf(const QList<Row> &rows);

} // namespace checkreport
