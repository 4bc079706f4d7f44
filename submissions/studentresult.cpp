#include "studentresult.h"

#include <algorithm>

int StudentResult::right() const
{
    return int(std::count_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return row.verdict.right(); }));
}

QJsonObject StudentResult::firstFaultFacts() const
{
    for (const checkreport::Row &row : rows) {
        if (!row.verdict.right())
            return row.verdict.facts;
    }
    return {};
}

StudentResult unjudged(const QString &name, exercisecheck::Status status, const QString &summary,
        const QString &why)
{
    StudentResult result {name, {}, why, {}};
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        checkreport::Row row;
        row.disks = disks;
        row.verdict = {summary, why, {}, -1, {}, status,
                {{QStringLiteral("kind"), exercisecheck::statusCode(status)}}};
        result.rows << row;
    }
    return result;
}

StudentResult judged(const QString &name, const QList<checkreport::Row> &rows)
{
    StudentResult result {name, rows, {}, {}};
    const auto wrong = std::find_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return !row.verdict.right(); });
    if (wrong != rows.cend()) {
        result.firstFault = wrong->verdict.fault;
        result.picture = wrong->verdict.picture;
    }
    return result;
}
