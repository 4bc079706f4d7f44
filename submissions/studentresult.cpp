/*
 * Counts and finds the wrong rows of a student's result, and makes results for submissions that
 * were not judged. The first fault's facts and its words both go through firstWrong, so they
 * describe the same row.
 */
#include "studentresult.h"

#include <algorithm>

int StudentResult::right() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return row.verdict.right(); }));
}

// The pointer leads into rows: it holds only while this result lives and rows is unchanged. A
// result without rows also gives nullptr.
const checkreport::Row *StudentResult::firstWrong() const
{
    const auto wrong = std::find_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return !row.verdict.right(); });
    return wrong == rows.cend() ? nullptr : &*wrong;
}

QJsonObject StudentResult::firstFaultFacts() const
{
    const checkreport::Row *wrong = firstWrong();
    return wrong ? wrong->verdict.facts : QJsonObject();
}

StudentResult unjudged(const QString &name, exercisecheck::Status status, const QJsonObject &why)
{
    StudentResult result {name, {}};
    // No disks at all counts too, which makes mostDisks + 1 rows.
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        checkreport::Row row;
        row.disks = disks;
        row.verdict = {status, why, -1};
        result.rows << row;
    }
    return result;
}

verdictwords::Words firstFaultInWords(const StudentResult &result)
{
    const checkreport::Row *wrong = result.firstWrong();
    return wrong ? verdictwords::inWords(wrong->verdict, wrong->disks) : verdictwords::Words();
}
