/*
 * Divides a class between runs and carries results from one run to another. partOf hashes a
 * submission's name to a part, so runs agree on the split without exchanging anything. toJson
 * turns results into one JSON document, row by row through rowToJson; fromJson reads it back
 * through rowFromJson and gives up at the first check that fails. Because fromJson appends,
 * several documents can be read into one list, which sortAsOneClass then puts in name order.
 * Nothing is kept between calls.
 */
#include "classparts.h"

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

// fromJson refuses a document with any other string here, so a layout that older readers would
// misread needs a new one.
constexpr char format[] = "phanoi/class-results/v1";

// Keys and types must match rowFromJson: a key renamed on one side alone makes it refuse every
// row. The status travels as its code, not as the enum's number, and the line numbers as doubles,
// exact up to 2^53.
QJsonObject rowToJson(const checkreport::Row &row)
{
    const exercisecheck::Verdict &verdict = row.verdict;
    return {{QStringLiteral("disks"), row.disks}, {QStringLiteral("tried"), row.tried},
            {QStringLiteral("ran"), row.ran}, {QStringLiteral("lines"), double(row.lines)},
            {QStringLiteral("movesShown"), row.movesShown},
            {QStringLiteral("endedBy"), row.endedBy}, {QStringLiteral("boxes"), row.boxes},
            {QStringLiteral("boxesAnswered"), row.boxesAnswered},
            {QStringLiteral("right"), verdict.right},
            {QStringLiteral("status"), exercisecheck::statusCode(verdict.status)},
            {QStringLiteral("summary"), verdict.summary}, {QStringLiteral("fault"), verdict.fault},
            {QStringLiteral("picture"), verdict.picture},
            {QStringLiteral("line"), double(verdict.line)}, {QStringLiteral("hint"), verdict.hint},
            {QStringLiteral("facts"), verdict.facts}};
}

// Every field present and of its type; a count from 0 to the most disks.
bool rowFromJson(const QJsonObject &object, checkreport::Row &row)
{
    // A missing key yields the type Undefined, so this one comparison catches both an absent field
    // and one of the wrong type.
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
    // toInt gives its default for a number that is not whole, so 2.5 becomes -1 and is refused
    // just as a negative count is.
    row.disks = object.value(u"disks").toInt(-1);
    if (!status || row.disks < 0 || row.disks > exercisecheck::mostDisks)
        return false;
    row.tried = object.value(u"tried").toBool();
    row.ran = object.value(u"ran").toBool();
    row.lines = qsizetype(object.value(u"lines").toDouble());
    row.movesShown = object.value(u"movesShown").toString();
    row.endedBy = object.value(u"endedBy").toString();
    row.boxes = object.value(u"boxes").toInt();
    row.boxesAnswered = object.value(u"boxesAnswered").toInt();
    row.verdict.right = object.value(u"right").toBool();
    row.verdict.status = *status;
    row.verdict.summary = object.value(u"summary").toString();
    row.verdict.fault = object.value(u"fault").toString();
    row.verdict.picture = object.value(u"picture").toString();
    row.verdict.line = qsizetype(object.value(u"line").toDouble());
    row.verdict.hint = object.value(u"hint").toString();
    row.verdict.facts = object.value(u"facts").toObject();
    return true;
}

} // namespace

// Takes the first eight bytes of the name's SHA-256 as an unsigned number, modulo parts: if they
// read as 11, four parts give part 3. The fixed byte order keeps the answer alike on every
// machine, which qHash with its per-process seed would not. Parts must be at least 1.
int partOf(const QString &name, int parts)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256);
    return int(qFromBigEndian<quint64>(hash.constData()) % quint64(parts));
}

// Part is left counting from 1, as typed, while partOf counts from 0. "2/5" gives 2 and 5; "0/4",
// "3/2" and "1/2/3" are refused. Since part is at least 1 and at most parts, parts cannot be 0 on
// success. Both outputs may be written even when the answer is false.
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
            rows.append(rowToJson(row));
        students.append(QJsonObject {{QStringLiteral("name"), result.name},
                {QStringLiteral("firstFault"), result.firstFault},
                {QStringLiteral("picture"), result.picture}, {QStringLiteral("rows"), rows}});
    }
    return QJsonDocument(
            QJsonObject {{QStringLiteral("format"), QLatin1String(format)},
                    {QStringLiteral("note"), note}, {QStringLiteral("students"), students}})
            .toJson(QJsonDocument::Indented);
}

bool fromJson(const QByteArray &json, QList<StudentResult> &results, QString &note, QString &error)
{
    // Set before the checks, so each early return carries it; it is cleared only at the end.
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
        result.firstFault = object.value(u"firstFault").toString();
        result.picture = object.value(u"picture").toString();
        const QJsonArray rows = object.value(u"rows").toArray();
        if (result.name.isEmpty() || rows.size() != exercisecheck::mostDisks + 1)
            return false;
        for (const QJsonValue &value : rows) {
            checkreport::Row row;
            // Row n must be for n disks: with three rows taken, the next must say 3. A repeated,
            // skipped or reordered count thus refuses the document.
            if (!rowFromJson(value.toObject(), row) || row.disks != result.rows.size())
                return false;
            result.rows << row;
        }
        // Appended once all its rows are read. After a refusal the list may still hold the
        // students that came before it.
        results << result;
    }
    error.clear();
    return true;
}

void sortAsOneClass(QList<StudentResult> &results)
{
    const QCollator collator = nameOrder();
    // Stable, so names the collator finds equal keep the order in which they were gathered.
    std::stable_sort(results.begin(), results.end(),
            [&collator](const StudentResult &a, const StudentResult &b) {
                return collator.compare(a.name, b.name) < 0;
            });
}

} // namespace classparts
