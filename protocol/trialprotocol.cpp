#include "trialprotocol.h"

#include "platform/reportpipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace trialprotocol {

namespace {

constexpr char startedMessage[] = "start";
constexpr char boxOpenMessage[] = "box open";
constexpr char boxesMessage[] = "boxes ";
constexpr char shownMessage[] = "shown ";
constexpr char sourceMessage[] = "source ";
constexpr char callMessage[] = "call ";
constexpr char leftMessage[] = "left ";
constexpr char lineMessage[] = "line ";
constexpr char caughtMessage[] = "caught ";
// Far above ten disks' record; a child that writes more is not read on. A routine that adds lines
// without end sends about this much in its 5 s.
constexpr qint64 mostRead = qint64(256) << 20;
// The text a record's calls hold in all, and its lines (recordedLineText); ten disks make 2,047
// calls and 1,023 lines. The rest is read and dropped, so the judge stays small whatever a trial
// sends.
constexpr qsizetype recordedText = 2 * shownBytes;
// What a message may hold: the report of the
// window sends at most shownBytes of its lines' text and the routine's strings, each character
// escaped at worst to six. A longer message is no trial's: nothing more is read, and nothing of it
// is parsed.
constexpr qsizetype longestMessage = 6 * (shownBytes + mostLiterals * longestLiteral) + 64 * 1024;

const char *boxName(exercisecheck::ErrorBox box)
{
    switch (box) {
    case exercisecheck::ErrorBox::StackOverflow:
        return "stack overflow";
    case exercisecheck::ErrorBox::OutOfMemory:
        return "out of memory";
    case exercisecheck::ErrorBox::Other:
        return "other";
    case exercisecheck::ErrorBox::None:
        break;
    }
    return "";
}

exercisecheck::ErrorBox boxNamed(const QString &name)
{
    for (const auto box : {exercisecheck::ErrorBox::StackOverflow,
                 exercisecheck::ErrorBox::OutOfMemory, exercisecheck::ErrorBox::Other}) {
        if (name == QLatin1String(boxName(box)))
            return box;
    }
    return exercisecheck::ErrorBox::None;
}

} // namespace

void Writer::started() const
{
    send(startedMessage);
}

void Writer::boxOpened() const
{
    send(boxOpenMessage);
}

void Writer::boxesClosed(qint64 milliseconds) const
{
    send(boxesMessage + QByteArray::number(milliseconds));
}

void Writer::shown(const exercisecheck::Outcome &outcome, qsizetype asRecorded) const
{
    send(shownMessage + encode(outcome, asRecorded));
}

// Texts are sent percent-encoded: a routine's line may hold the message's own separators.
void Writer::routineIn(const QString &file) const
{
    send(sourceMessage + file.toUtf8().toPercentEncoding());
}

void Writer::entered(const exercisecheck::Call &call) const
{
    send(callMessage + QByteArray::number(call.parent) + ' ' + QByteArray::number(call.linesBefore)
            + ' ' + call.arguments.toUtf8().toPercentEncoding());
}

void Writer::left(int call) const
{
    send(leftMessage + QByteArray::number(call));
}

void Writer::added(qsizetype index, const QString &text, int call, int sourceLine) const
{
    send(lineMessage + QByteArray::number(index) + ' ' + QByteArray::number(call) + ' '
            + QByteArray::number(sourceLine) + ' '
            + text.left(longestLine).toUtf8().toPercentEncoding());
}

void Writer::caught(const exercisecheck::CaughtFault &fault) const
{
    send(caughtMessage + QByteArray::number(fault.line) + ' '
            + fault.kind.toUtf8().toPercentEncoding() + ' '
            + fault.file.toUtf8().toPercentEncoding());
}

void Writer::send(const QByteArray &message) const
{
    writeToReportPipe(pipe, message + '\n');
}

bool Reader::overflowed() const
{
    return taken > mostRead;
}

void Reader::take(const QByteArray &bytes)
{
    if (taken > mostRead || isBroken)
        return;
    taken += bytes.size();
    pending += bytes;
    qsizetype start = 0;
    qsizetype end = 0;
    while (!isBroken && (end = pending.indexOf('\n', start)) >= 0
            && end - start <= longestMessage) {
        // Read in place: a message may be megabytes long.
        message(QByteArray::fromRawData(pending.constData() + start, end - start));
        start = end + 1;
    }
    pending.remove(0, start);
    // A message longer than any a trial sends is not one of its.
    if (pending.size() > longestMessage || (end >= 0 && end - start > longestMessage))
        isBroken = true;
    if (isBroken)
        pending.clear();
}

void Reader::message(const QByteArray &line)
{
    if (line == startedMessage) {
        wasStarted = true;
    } else if (line == boxOpenMessage) {
        boxIsOpen = true;
        ++opened;
    } else if (line.startsWith(boxesMessage)) {
        boxIsOpen = false;
        boxesMilliseconds = line.sliced(qsizetype(sizeof boxesMessage - 1)).toLongLong();
    } else if (line.startsWith(shownMessage)) {
        const QByteArray report =
                QByteArray::fromRawData(line.constData() + sizeof shownMessage - 1,
                        line.size() - qsizetype(sizeof shownMessage - 1));
        qsizetype recorded = -1;
        auto outcome = decode(report, &recorded);
        // A trial names no more recorded lines than it sent.
        if (!outcome || recorded > record.lines.size()) {
            isBroken = true;
            return;
        }
        if (recorded >= 0)
            outcome->lines = record.lines.mid(0, recorded);
        window = std::move(outcome);
    } else if (!recordStep(line)) {
        isBroken = true;
    }
}

bool Reader::recordStep(const QByteArray &line)
{
    const auto textOf = [](const QByteArray &field, qsizetype longest) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(field)).left(longest);
    };
    const auto callText = [this, &textOf](const QByteArray &field) {
        const QString text = textOf(field, longestLine);
        recordedBytes += text.size();
        return text;
    };
    // Split only where the kind and the count of fields fit: a message of many fields is no step.
    const QByteArray kind = line.left(line.indexOf(' ') + 1);
    const qsizetype count = line.count(' ') + 1;
    const bool fits = (count == 2 && (kind == sourceMessage || kind == leftMessage))
            || (count == 4 && (kind == callMessage || kind == caughtMessage))
            || (count == 5 && kind == lineMessage);
    if (!fits)
        return false;
    const QList<QByteArray> fields = line.split(' ');
    if (kind == sourceMessage) {
        record.sourceFile = textOf(fields[1], longestLine);
    } else if (kind == callMessage) {
        if (record.calls.size() < mostRecorded && recordedBytes < recordedText)
            record.calls << exercisecheck::Call {fields[1].toInt(), callText(fields[3]),
                    std::max<qsizetype>(0, fields[2].toLongLong()), false};
    } else if (kind == leftMessage) {
        const int call = fields[1].toInt();
        if (call >= 0 && call < record.calls.size())
            record.calls[call].returned = true;
    } else if (kind == caughtMessage) {
        fault = exercisecheck::CaughtFault {textOf(fields[2], longestLine),
                textOf(fields[3], longestLine), std::max(0, fields[1].toInt())};
    } else if (kind == lineMessage) {
        // A list cleared on the way starts anew.
        const qsizetype index =
                std::clamp<qsizetype>(fields[1].toLongLong(), 0, record.lines.size());
        if (index >= mostRecorded || recordedLineBytes >= recordedLineText)
            return true;
        record.lines.resize(index);
        record.lineCalls.resize(index);
        record.lineSources.resize(index);
        record.lines << textOf(fields[4], longestLine);
        recordedLineBytes += record.lines.last().size();
        record.lineCalls << fields[2].toInt();
        record.lineSources << fields[3].toInt();
    }
    return true;
}

void Reader::addRecordTo(exercisecheck::Outcome &outcome, bool withLines) const
{
    if (withLines)
        outcome.lines = record.lines;
    outcome.calls = record.calls;
    outcome.lineCalls = record.lineCalls;
    outcome.lineSources = record.lineSources;
    outcome.sourceFile = record.sourceFile;
}

QByteArray encode(const exercisecheck::Outcome &outcome, qsizetype asRecorded)
{
    QJsonArray lines;
    if (asRecorded < 0) {
        for (const QString &line : outcome.lines)
            lines.append(line);
    }
    QJsonObject report {{QStringLiteral("lines"), lines},
            {QStringLiteral("literals"), QJsonArray::fromStringList(outcome.literals)},
            {QStringLiteral("more"), outcome.moreLines},
            {QStringLiteral("moves"), outcome.movesShown},
            {QStringLiteral("box"), QLatin1String(boxName(outcome.box))},
            {QStringLiteral("failure"), outcome.failure}, {QStringLiteral("boxes"), outcome.boxes},
            {QStringLiteral("answered"), outcome.boxesAnswered}};
    if (asRecorded >= 0)
        report.insert(QStringLiteral("recorded"), double(asRecorded));
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

std::optional<exercisecheck::Outcome> decode(const QByteArray &report, qsizetype *asRecorded)
{
    // Counted before it is parsed: the report's values but the lines are a few, and the window
    // sends no more lines than a record keeps; a parse of millions of values would take the judge
    // hundreds of megabytes.
    qsizetype values = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : report) {
        if (escaped)
            escaped = false;
        else if (inText && c == '\\')
            escaped = true;
        else if (c == '"')
            inText = !inText;
        else if (!inText && c == ',')
            ++values;
    }
    if (values > mostRecorded + mostLiterals + 16)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(report, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject shown = document.object();
    if (!shown.value(QStringLiteral("lines")).isArray())
        return std::nullopt;
    exercisecheck::Outcome outcome;
    for (const auto &line : shown.value(QStringLiteral("lines")).toArray())
        outcome.lines << line.toString();
    for (const auto &literal : shown.value(QStringLiteral("literals")).toArray()) {
        if (outcome.literals.size() < mostLiterals)
            outcome.literals << literal.toString().left(longestLiteral);
    }
    outcome.moreLines = std::max<qint64>(0, shown.value(QStringLiteral("more")).toInteger());
    outcome.movesShown = shown.value(QStringLiteral("moves")).toString();
    outcome.box = boxNamed(shown.value(QStringLiteral("box")).toString());
    outcome.failure = shown.value(QStringLiteral("failure")).toString();
    outcome.boxes = shown.value(QStringLiteral("boxes")).toInt();
    outcome.boxesAnswered = shown.value(QStringLiteral("answered")).toInt();
    if (asRecorded) {
        const QJsonValue recorded = shown.value(QStringLiteral("recorded"));
        *asRecorded = recorded.isDouble() ? std::max(qint64(-1), recorded.toInteger()) : -1;
    }
    return outcome;
}

} // namespace trialprotocol
