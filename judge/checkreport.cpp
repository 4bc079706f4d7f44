/*
 * Turns the outcome of each count into a judged row, stands in rows for the counts a stalled one
 * kept from running, and then looks at the rows together. triesNext decides whether to go on, and
 * notTriedAbove fills the gap after a stop. addHintsAcrossCounts and boxesOf need the whole list,
 * so they come last. Nothing is kept between calls.
 */
#include "checkreport.h"

#include <algorithm>

namespace checkreport {

Row rowFor(const exercisecheck::Outcome &outcome)
{
    Row row;
    row.disks = outcome.disks;
    row.ran = outcome.ran();
    row.lines = outcome.lines.size() + outcome.moreLines;
    row.movesShown = outcome.movesShown;
    row.boxes = outcome.boxes;
    row.boxesAnswered = outcome.boxesAnswered;
    row.verdict = exercisecheck::verdictOf(outcome);
    return row;
}

Row notTriedAfter(const exercisecheck::Outcome &stalled, int disks)
{
    Row row = notTried(disks);
    // One that never returned, or whose window never started, is the fault itself.
    if (stalled.endedInTime() && stalled.startedSlowly()) {
        // Rounded to the nearest second: 1499 ms gives 1, 1500 ms gives 2.
        const qint64 seconds = (stalled.startMilliseconds + 500) / 1000;
        row.verdict.facts = exercisecheck::factsOf(
                "slow-start", {{"seconds", double(seconds)}, {"after", stalled.disks}});
    }
    return row;
}

bool triesNext(const exercisecheck::Outcome &outcome, int most)
{
    return !outcome.stalled() && outcome.disks < most;
}

QList<Row> notTriedAbove(const exercisecheck::Outcome &last, int most)
{
    QList<Row> rows;
    for (int above = last.disks + 1; above <= most; ++above)
        rows << notTriedAfter(last, above);
    return rows;
}

void addHintsAcrossCounts(QList<Row> &rows)
{
    const auto first = std::find_if(
            rows.begin(), rows.end(), [](const Row &row) { return !row.verdict.right(); });
    // A hint drawn from the count's own outcome is kept in place of one from the pattern.
    if (first == rows.end() || first->verdict.facts.contains(u"hint"))
        return;
    int counted = 0;
    bool empty = true;
    bool oneFewer = true;
    for (const Row &row : rows) {
        if (row.disks < 1)
            continue;
        // Only where every count with disks ran is the pattern plain.
        if (!row.ran)
            return;
        ++counted;
        empty = empty && row.lines == 0;
        // For 3 disks this asks for (1 << 2) - 1 = 3 lines; for 1 disk it asks for 0, just as
        // empty does.
        oneFewer = oneFewer && row.lines == (qsizetype(1) << (row.disks - 1)) - 1;
    }
    if (counted < 2)
        return;
    if (!empty && !oneFewer)
        return;
    // A reference into the caller's list, so the inserts below change that row itself.
    QJsonObject &facts = first->verdict.facts;
    facts.insert(QStringLiteral("pattern"),
            empty ? QStringLiteral("empty") : QStringLiteral("one-fewer"));
    facts.insert(QStringLiteral("hint"),
            exercisecheck::factsOf(empty ? "list-empty" : "one-fewer-every-count"));
}

Row notTried(int disks)
{
    Row row;
    row.disks = disks;
    row.tried = false;
    row.verdict.status = exercisecheck::Status::NotTried;
    return row;
}

Boxes boxesOf(const QList<Row> &rows)
{
    Boxes boxes;
    for (const Row &row : rows) {
        boxes.opened += row.boxes;
        boxes.answered += row.boxesAnswered;
    }
    return boxes;
}

} // namespace checkreport
