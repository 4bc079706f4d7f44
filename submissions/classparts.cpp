/*
 * Splits a class among several runs by a hash of the student's name and carries the results
 * between them as JSON. toJson tags the file with a format, and fromJson checks the tag and the
 * rows before it appends to the caller's list, so several files can be read into one list. The
 * joined list then goes through sortAsOneClass, since the hash scatters neighbouring names over
 * the parts.
 */
#include "classparts.h"

#include "reports/rowjson.h"
#include "submissions/submissionfolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>

namespace classparts {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// Change this whenever the shape of the JSON changes: fromJson compares it exactly and so refuses
// files of another shape.
constexpr char format[] = "phanoi/class-results/v2";

} // namespace

// Reads the hash's first eight bytes as big-endian, so machines of either byte order agree on the
// part. parts must be at least 1, as it divides.
int partOf(const QString &name, int parts)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return int(qFromBigEndian<quint64>(hash.constData()) % quint64(parts));
}

// Counts parts from 1, where partOf counts from 0: "3/4" gives part 3, which is partOf's 2. "0/4",
// "5/4" and "1/0" are refused.
bool readPart(const QString &text, int &part, int &parts)
{
    const QStringList numbers = text.split(u'/');
    if (numbers.size() != 2)
        return false;
    bool partRead = false;
    bool partsRead = false;
    part = numbers[0].toInt(&partRead);
    parts = numbers[1].toInt(&partsRead);
    return partRead && partsRead && part >= 1 && part <= parts;
}

QByteArray toJson(const QList<StudentResult> &results, const QString &note)
{
    QJsonArray students;
    for (const StudentResult &result : results) {
        QJsonArray rows;
        for (const checkreport::Row &row : result.rows)
            rows.append(rowjson::rowToJson(row));
        // fromJson does not read these two back, because firstFaultInWords derives them from the
        // rows.
        const verdictwords::Words first = firstFaultInWords(result);
        students.append(QJsonObject {{QStringLiteral("name"), result.name},
                {QStringLiteral("firstFault"), first.fault},
                {QStringLiteral("picture"), first.picture}, {QStringLiteral("rows"), rows}});
    }
    return QJsonDocument(
            QJsonObject {{QStringLiteral("format"), QLatin1String(format)},
                    {QStringLiteral("note"), note}, {QStringLiteral("students"), students}})
            .toJson(QJsonDocument::Indented);
}

// On false, results may already hold the students read before the bad one.
bool fromJson(const QByteArray &json, QList<StudentResult> &results, QString &note, QString &error)
{
    error = Text::tr("not the results of check-submissions");
    QJsonParseError parsed;
    const QJsonObject top = QJsonDocument::fromJson(json, &parsed).object();
    if (parsed.error != QJsonParseError::NoError || top.value(u"format") != QLatin1String(format)
            || !top.value(u"note").isString() || !top.value(u"students").isArray())
        return false;
    note = top.value(u"note").toString();
    for (const QJsonValue &student : top.value(u"students").toArray()) {
        const QJsonObject object = student.toObject();
        StudentResult result;
        result.name = object.value(u"name").toString();
        const QJsonArray rows = object.value(u"rows").toArray();
        if (result.name.isEmpty() || rows.size() != exercisecheck::mostDisks + 1)
            return false;
        // Each row must stand at the index equal to its number of disks, so a missing, repeated or
        // swapped count is refused.
        for (const QJsonValue &value : rows) {
            checkreport::Row row;
            if (!rowjson::rowFromJson(value.toObject(), row) || row.disks != result.rows.size())
                return false;
            result.rows << row;
        }
        results << result;
    }
    error.clear();
    return true;
}

void sortAsOneClass(QList<StudentResult> &results)
{
    const QCollator collator = nameOrder();
    // Names the collator finds equal keep the order they were read in.
    std::stable_sort(results.begin(), results.end(),
            [&collator](const StudentResult &a, const StudentResult &b) {
                return collator.compare(a.name, b.name) < 0;
            });
}

} // namespace classparts
