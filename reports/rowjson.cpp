/*
 * Turns a checker row into a JSON object and back. Reading first checks that each field is there
 * and of the right type, then takes the ones that hold data; the sentences are worded afresh when
 * the row is written again. toJson puts the rows in a table with a count of the right ones.
 */
#include "rowjson.h"

#include "reports/verdictwords.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace rowjson {

using checkreport::Row;

QJsonObject rowToJson(const Row &row)
{
    const exercisecheck::Verdict &verdict = row.verdict;
    const verdictwords::Words words = verdictwords::inWords(verdict, row.disks);
    // Line numbers and counts of lines are given as double, the number type that rowFromJson asks
    // for.
    return {{QStringLiteral("disks"), row.disks}, {QStringLiteral("tried"), row.tried},
            {QStringLiteral("ran"), row.ran}, {QStringLiteral("lines"), double(row.lines)},
            {QStringLiteral("movesShown"), row.movesShown},
            {QStringLiteral("endedBy"), words.endedBy}, {QStringLiteral("boxes"), row.boxes},
            {QStringLiteral("boxesAnswered"), row.boxesAnswered},
            {QStringLiteral("right"), verdict.right()},
            {QStringLiteral("status"), exercisecheck::statusCode(verdict.status)},
            {QStringLiteral("summary"), words.summary}, {QStringLiteral("fault"), words.fault},
            {QStringLiteral("picture"), words.picture},
            {QStringLiteral("line"), double(verdict.line)}, {QStringLiteral("hint"), words.hint},
            {QStringLiteral("facts"), verdict.facts}};
}

bool rowFromJson(const QJsonObject &object, Row &row)
{
    // A missing key gives a value of type Undefined, so one test refuses both an absent field and
    // one of the wrong type. Without it toInt or toString would quietly put in 0 or an empty text.
    const auto has = [&object](const char *key, QJsonValue::Type type) {
        return object.value(QLatin1String(key)).type() == type;
    };
    for (const char *key : {"disks", "lines", "boxes", "boxesAnswered", "line"}) {
        if (!has(key, QJsonValue::Double))
            return false;
    }
    for (const char *key : {"tried", "ran", "right"}) {
        if (!has(key, QJsonValue::Bool))
            return false;
    }
    for (const char *key :
            {"movesShown", "endedBy", "status", "summary", "fault", "picture", "hint"}) {
        if (!has(key, QJsonValue::String))
            return false;
    }
    if (!has("facts", QJsonValue::Object))
        return false;
    const auto status = exercisecheck::statusOfCode(object.value(u"status").toString());
    // -1 stands in for a number that is no whole int: 2.5 becomes -1 and is refused as out of
    // range. disks is already set in row at that point, so on false the caller must not use the
    // row.
    row.disks = object.value(u"disks").toInt(-1);
    if (!status || row.disks < 0 || row.disks > exercisecheck::mostDisks)
        return false;
    row.tried = object.value(u"tried").toBool();
    row.ran = object.value(u"ran").toBool();
    row.lines = qsizetype(object.value(u"lines").toDouble());
    row.movesShown = object.value(u"movesShown").toString();
    row.boxes = object.value(u"boxes").toInt();
    row.boxesAnswered = object.value(u"boxesAnswered").toInt();
    // The sentences are said again in the reader's language from the facts.
    row.verdict.status = *status;
    row.verdict.line = qsizetype(object.value(u"line").toDouble());
    row.verdict.facts = object.value(u"facts").toObject();
    return true;
}

QByteArray toJson(const QList<Row> &rows)
{
    QJsonArray counts;
    int right = 0;
    for (const Row &row : rows) {
        right += row.verdict.right() ? 1 : 0;
        counts.append(rowToJson(row));
    }
    // judged is the number of rows, those not tried among them.
    const QJsonObject table {{QStringLiteral("right"), right},
            {QStringLiteral("judged"), int(rows.size())}, {QStringLiteral("counts"), counts}};
    return QJsonDocument(table).toJson(QJsonDocument::Indented);
}

} // namespace rowjson
