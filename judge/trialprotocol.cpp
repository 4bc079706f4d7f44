/*
 * Carries what happens in a trial from the process that runs it to the one that reads its report,
 * as messages of one line each. Writer sends a keyword and its fields down the pipe; Reader::take
 * gathers the bytes, cuts them at line ends and gives them to message, which passes the routine's
 * steps on to recordStep. The steps build up a record that addRecordTo copies into an Outcome,
 * while the window's contents travel as JSON through encode and decode.
 */
#include "trialprotocol.h"

#include "platform/reportpipe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace trialprotocol {

namespace {

// A blank at the end of a keyword belongs to it: Reader matches it as part of the kind, and the
// first field starts right behind it.
constexpr char startedMessage[] = "start";
constexpr char boxOpenMessage[] = "box open";
constexpr char boxesMessage[] = "boxes ";
constexpr char shownMessage[] = "shown ";
constexpr char sourceMessage[] = "source ";
constexpr char callMessage[] = "call ";
constexpr char leftMessage[] = "left ";
constexpr char lineMessage[] = "line ";
constexpr char caughtMessage[] = "caught ";
// Far above ten disks' record; a child that writes more is not read on.
constexpr qint64 mostRead = qint64(512) << 20;
// What a line of the list is sent with at most, and what a message may hold: the report of the
// window sends at most shownBytes of its lines' text, each character escaped at worst to six. A
// longer message is no trial's: nothing more is read, and nothing of it is parsed.
constexpr qsizetype longestLine = 64 * 1024;
constexpr qsizetype longestMessage = 6 * shownBytes + 1024 * 1024;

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

// Takes the spellings from boxName, so writing and reading agree. An unknown name becomes None; a
// new kind of box must be added to this loop too.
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

void Writer::shown(const exercisecheck::Outcome &outcome) const
{
    send(shownMessage + encode(outcome));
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
    // 65,536 characters make at most 3 bytes each in UTF-8 and 3 characters per byte when
    // percent-encoded: 589,824, which fits into the 1 MiB that longestMessage allows beyond the
    // window's text.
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

// Bytes may come in pieces: after "sta" nothing is complete; "rt\nbox" then completes "start" and
// leaves "box" in pending for the next call. The limit is tested before the piece is counted, so
// the one that crosses it is still read.
void Reader::take(const QByteArray &bytes)
{
    if (taken > mostRead)
        return;
    taken += bytes.size();
    pending += bytes;
    qsizetype start = 0;
    qsizetype end = 0;
    while ((end = pending.indexOf('\n', start)) >= 0 && end - start <= longestMessage) {
        message(pending.sliced(start, end - start));
        start = end + 1;
    }
    pending.remove(0, start);
    // After the loop end is -1 when no line end is left, and otherwise marks a message that is too
    // long. Both positions date from before the removal, but their difference still holds. Setting
    // taken past mostRead makes later calls return at once; what was read so far is kept.
    if (pending.size() > longestMessage || (end >= 0 && end - start > longestMessage)) {
        pending.clear();
        taken = mostRead + 1;
    }
}

void Reader::message(const QByteArray &line)
{
    if (line == startedMessage) {
        wasStarted = true;
    } else if (line == boxOpenMessage) {
        boxIsOpen = true;
    } else if (line.startsWith(boxesMessage)) {
        boxIsOpen = false;
        // sizeof counts the terminating zero, hence the - 1: "boxes 250" gives 250.
        boxesMilliseconds = line.sliced(qsizetype(sizeof boxesMessage - 1)).toLongLong();
    } else if (line.startsWith(shownMessage)) {
        // A report that cannot be decoded leaves an earlier one in place.
        if (auto outcome = decode(line.sliced(qsizetype(sizeof shownMessage - 1))))
            window = std::move(outcome);
    } else {
        recordStep(line);
    }
}

void Reader::recordStep(const QByteArray &line)
{
    const auto textOf = [](const QByteArray &field) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(field));
    };
    // Split only where the kind and the count of fields fit: a message of many fields is no step.
    const QByteArray kind = line.left(line.indexOf(' ') + 1);
    // Blanks inside texts are percent-encoded, so counting blanks counts the fields.
    const qsizetype count = line.count(' ') + 1;
    const bool fits = (count == 2 && (kind == sourceMessage || kind == leftMessage))
            || (count == 4 && (kind == callMessage || kind == caughtMessage))
            || (count == 5 && kind == lineMessage);
    if (!fits)
        return;
    const QList<QByteArray> fields = line.split(' ');
    if (kind == sourceMessage && fields.size() == 2) {
        record.sourceFile = textOf(fields[1]);
    } else if (kind == callMessage && fields.size() == 4) {
        // parent is kept as sent, so whoever uses it as an index must check its range, as
        // hintFromCalls does.
        record.calls << exercisecheck::Call {fields[1].toInt(), textOf(fields[3]),
                std::max<qsizetype>(0, fields[2].toLongLong()), false};
    } else if (kind == leftMessage && fields.size() == 2) {
        const int call = fields[1].toInt();
        if (call >= 0 && call < record.calls.size())
            record.calls[call].returned = true;
    } else if (kind == caughtMessage && fields.size() == 4) {
        fault = exercisecheck::CaughtFault {
                textOf(fields[2]), textOf(fields[3]), std::max(0, fields[1].toInt())};
    } else if (kind == lineMessage && fields.size() == 5) {
        // A list cleared on the way starts anew.
        const qsizetype index =
                std::clamp<qsizetype>(fields[1].toLongLong(), 0, record.lines.size());
        // With 5 lines held, index 3 drops the last two, 0 drops them all, and 9 is taken as 5 and
        // appends. The three lists are cut and extended together, so that one index means the same
        // line in each.
        record.lines.resize(index);
        record.lineCalls.resize(index);
        record.lineSources.resize(index);
        record.lines << textOf(fields[4]);
        record.lineCalls << fields[2].toInt();
        record.lineSources << fields[3].toInt();
    }
}

// Without withLines the lines already in outcome stay, and their number can differ from that of
// lineCalls and lineSources.
void Reader::addRecordTo(exercisecheck::Outcome &outcome, bool withLines) const
{
    if (withLines)
        outcome.lines = record.lines;
    outcome.calls = record.calls;
    outcome.lineCalls = record.lineCalls;
    outcome.lineSources = record.lineSources;
    outcome.sourceFile = record.sourceFile;
}

QByteArray encode(const exercisecheck::Outcome &outcome)
{
    QJsonArray lines;
    for (const QString &line : outcome.lines)
        lines.append(line);
    QJsonObject report {{QStringLiteral("lines"), lines},
            {QStringLiteral("more"), outcome.moreLines},
            {QStringLiteral("moves"), outcome.movesShown},
            {QStringLiteral("box"), QLatin1String(boxName(outcome.box))},
            {QStringLiteral("failure"), outcome.failure}, {QStringLiteral("boxes"), outcome.boxes},
            {QStringLiteral("answered"), outcome.boxesAnswered}};
    // Compact JSON has no line breaks of its own and escapes those inside texts, so the report
    // stays one message.
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

// Broken JSON or a report without an array of lines gives none; another value that is missing or
// of the wrong type becomes an empty text or 0. What encode does not send, such as the calls,
// keeps its default.
std::optional<exercisecheck::Outcome> decode(const QByteArray &report)
{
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
    outcome.moreLines = std::max<qint64>(0, shown.value(QStringLiteral("more")).toInteger());
    outcome.movesShown = shown.value(QStringLiteral("moves")).toString();
    outcome.box = boxNamed(shown.value(QStringLiteral("box")).toString());
    outcome.failure = shown.value(QStringLiteral("failure")).toString();
    outcome.boxes = shown.value(QStringLiteral("boxes")).toInt();
    outcome.boxesAnswered = shown.value(QStringLiteral("answered")).toInt();
    return outcome;
}

} // namespace trialprotocol
