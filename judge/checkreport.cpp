#include "checkreport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <algorithm>

namespace checkreport {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(checkreport)
};

} // namespace

Row rowFor(const exercisecheck::Outcome &outcome)
{
    Row row;
    row.disks = outcome.disks;
    row.ran = outcome.ran();
    row.lines = outcome.lines.size() + outcome.moreLines;
    row.movesShown = outcome.movesShown;
    if (outcome.endedInTime())
        row.endedBy = exercisecheck::endingInWords(outcome);
    row.boxes = outcome.boxes;
    row.boxesAnswered = outcome.boxesAnswered;
    row.verdict = exercisecheck::judge(outcome);
    return row;
}

Row notTriedAfter(const exercisecheck::Outcome &stalled, int disks)
{
    Row row = notTried(disks);
    // One that never returned, or whose window never started, is the fault itself.
    if (stalled.endedInTime() && stalled.startedSlowly()) {
        const qint64 seconds = (stalled.startMilliseconds + 500) / 1000;
        row.verdict.fault = Text::tr("%1: not tried: the trial program took %2 s to start its "
                                     "window (more than %3 s) with %4")
                                    .arg(exercisecheck::disksCounted(disks))
                                    .arg(seconds)
                                    .arg(exercisecheck::stalledStartSeconds)
                                    .arg(exercisecheck::disksCounted(stalled.disks));
        row.verdict.facts = {{QStringLiteral("kind"), QStringLiteral("slow-start")},
                {QStringLiteral("seconds"), double(seconds)}};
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
    if (first == rows.end() || !first->verdict.hint.isEmpty())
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
        oneFewer = oneFewer && row.lines == (qsizetype(1) << (row.disks - 1)) - 1;
    }
    if (counted < 2)
        return;
    // Also as data, for what a class got wrong as a whole.
    if (empty || oneFewer)
        first->verdict.facts.insert(QStringLiteral("pattern"),
                empty ? QStringLiteral("empty") : QStringLiteral("one-fewer"));
    if (empty)
        first->verdict.hint = Text::tr("Hint: the list stays empty for every number of disks. The "
                                       "exercise is the body of transportiere in uhanoi.cpp: "
                                       "write it, build again and check again.");
    else if (oneFewer)
        first->verdict.hint = Text::tr("Hint: for every number of disks the list holds the moves "
                                       "for one disk fewer: the recursion stops one level too "
                                       "early, so a call with 1 disk moves nothing.");
}

Row notTried(int disks)
{
    Row row;
    row.disks = disks;
    row.tried = false;
    row.verdict.summary = Text::tr("not tried");
    row.verdict.status = exercisecheck::Status::NotTried;
    return row;
}

QString boxesNote(const QList<Row> &rows)
{
    int opened = 0;
    int answered = 0;
    for (const Row &row : rows) {
        opened += row.boxes;
        answered += row.boxesAnswered;
    }
    return boxesNote(opened, answered);
}

QString boxesNote(int opened, int answered)
{
    if (opened == 0)
        return {};
    const QString openedText = Text::tr(
            "The routine opened %n box(es) (message boxes or other dialogs)", nullptr, opened);
    if (answered == opened)
        return Text::tr("%1; each was answered with the default button.", nullptr, opened)
                .arg(openedText);
    return Text::tr("%1; %n of them was answered with the default button.", nullptr, answered)
            .arg(openedText);
}

QJsonObject rowToJson(const Row &row)
{
    const exercisecheck::Verdict &verdict = row.verdict;
    return {{QStringLiteral("disks"), row.disks}, {QStringLiteral("tried"), row.tried},
            {QStringLiteral("ran"), row.ran}, {QStringLiteral("lines"), double(row.lines)},
            {QStringLiteral("movesShown"), row.movesShown},
            {QStringLiteral("endedBy"), row.endedBy}, {QStringLiteral("boxes"), row.boxes},
            {QStringLiteral("boxesAnswered"), row.boxesAnswered},
            {QStringLiteral("right"), verdict.right()},
            {QStringLiteral("status"), exercisecheck::statusCode(verdict.status)},
            {QStringLiteral("summary"), verdict.summary}, {QStringLiteral("fault"), verdict.fault},
            {QStringLiteral("picture"), verdict.picture},
            {QStringLiteral("line"), double(verdict.line)}, {QStringLiteral("hint"), verdict.hint},
            {QStringLiteral("facts"), verdict.facts}};
}

bool rowFromJson(const QJsonObject &object, Row &row)
{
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
    row.verdict.status = *status;
    row.verdict.summary = object.value(u"summary").toString();
    row.verdict.fault = object.value(u"fault").toString();
    row.verdict.picture = object.value(u"picture").toString();
    row.verdict.line = qsizetype(object.value(u"line").toDouble());
    row.verdict.hint = object.value(u"hint").toString();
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
    const QJsonObject table {{QStringLiteral("right"), right},
            {QStringLiteral("judged"), int(rows.size())}, {QStringLiteral("counts"), counts}};
    return QJsonDocument(table).toJson(QJsonDocument::Indented);
}

QByteArray toJUnit(const QString &suite, const QList<Row> &rows)
{
    int failures = 0;
    int skipped = 0;
    for (const Row &row : rows) {
        failures += row.tried && !row.verdict.right() ? 1 : 0;
        skipped += row.tried ? 0 : 1;
    }
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("testsuites"));
    writer.writeStartElement(QStringLiteral("testsuite"));
    writer.writeAttribute(QStringLiteral("name"), suite);
    writer.writeAttribute(QStringLiteral("tests"), QString::number(rows.size()));
    writer.writeAttribute(QStringLiteral("failures"), QString::number(failures));
    writer.writeAttribute(QStringLiteral("errors"), QStringLiteral("0"));
    writer.writeAttribute(QStringLiteral("skipped"), QString::number(skipped));
    for (const Row &row : rows) {
        writer.writeStartElement(QStringLiteral("testcase"));
        writer.writeAttribute(QStringLiteral("classname"), suite);
        writer.writeAttribute(QStringLiteral("name"), exercisecheck::disksCounted(row.disks));
        if (!row.tried) {
            writer.writeEmptyElement(QStringLiteral("skipped"));
            writer.writeAttribute(QStringLiteral("message"), row.verdict.summary);
        } else if (!row.verdict.right()) {
            writer.writeStartElement(QStringLiteral("failure"));
            writer.writeAttribute(QStringLiteral("message"), row.verdict.fault);
            writer.writeAttribute(QStringLiteral("type"), row.verdict.summary);
            writer.writeCharacters(row.verdict.picture);
            writer.writeEndElement();
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
    return xml;
}

} // namespace checkreport
