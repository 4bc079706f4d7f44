#pragma once

// What a trial's child tells its judge, on the report pipe the judge opened for it: that Start is
// pressed, the boxes the routine opens, and what the window showed; when asked, also each call and
// each line as the routine makes it, the run's only record of them, so that a run that never ends
// or crashes keeps what it did.
// Written and read here alone; what the child prints elsewhere is the routine's text and never read
// as a report.

#include "protocol/outcome.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace trialprotocol {

// The most text of the list's lines the report of the window holds; lines beyond are only counted.
// Ten disks' 1023 lines take some 40 KB: this leaves room for long lines, and keeps what the judge
// holds of a trial that floods its report small at any number of trials at once.
constexpr qsizetype shownBytes = 256 * 1024;
// The most lines the report of the window holds, and calls and lines a record keeps.
constexpr qsizetype mostRecorded = 65536;
// The most text of the lines a record keeps, counted as they are sent, lines a cleared list lost
// among them; a report of the window that names its lines as recorded stays within it.
constexpr qsizetype recordedLineText = 2 * shownBytes;
// What a line of the list is sent with at most as a step of the record.
constexpr qsizetype longestLine = 64 * 1024;
// The most string literals of the routine's file it holds, and the longest.
constexpr qsizetype mostLiterals = 256;
constexpr qsizetype longestLiteral = 256;

// The child's side: each message is written as it happens.
class Writer
{
public:
    explicit Writer(const QString &pipe)
        : pipe(pipe)
    { }

    void started() const;
    void boxOpened() const;
    // How long the boxes closed so far were open, in all.
    void boxesClosed(qint64 milliseconds) const;
    // What the window showed; the ending and the count are the judge's to tell. Where the calls
    // were recorded and the list holds its first recorded lines just as they were sent, only how
    // many: each line crosses the pipe once.
    void shown(const exercisecheck::Outcome &outcome, qsizetype asRecorded = -1) const;

    // As the run goes, when calls are recorded: the routine's file, a call made (its index is the
    // count of calls before it), a call returned, and a line added at index of the list.
    void routineIn(const QString &file) const;
    void entered(const exercisecheck::Call &call) const;
    void left(int call) const;
    void added(qsizetype index, const QString &text, int call, int sourceLine) const;

    // A sanitizer the routine was built with caught it; the program ends next.
    void caught(const exercisecheck::CaughtFault &fault) const;

private:
    void send(const QByteArray &message) const;
    QString pipe;
};

// The judge's side: takes the pipe's bytes as they come.
class Reader
{
public:
    void take(const QByteArray &bytes);

    bool started() const { return wasStarted; }
    bool boxOpen() const { return boxIsOpen; }
    // How many boxes it said were opened.
    int boxesOpened() const { return opened; }
    qint64 boxTime() const { return boxesMilliseconds; }
    // What the window showed, as the last report of it says; none when no report came whole.
    std::optional<exercisecheck::Outcome> shown() const { return window; }
    // The calls and lines sent as the run went, and the lines themselves where asked: a run that
    // ended without a report has no others.
    void addRecordTo(exercisecheck::Outcome &outcome, bool withLines) const;
    // What a sanitizer caught, if one did.
    std::optional<exercisecheck::CaughtFault> caught() const { return fault; }
    // Whether a message came that no trial sends: one too long, of no kind or of the wrong fields.
    // Nothing after it is read.
    bool broken() const { return isBroken; }
    // Whether it sent more than any trial's report holds, the rest of which was not read.
    bool overflowed() const;

private:
    void message(const QByteArray &line);
    // False for a message that is no step.
    bool recordStep(const QByteArray &line);

    QByteArray pending;
    qint64 taken = 0;
    qsizetype recordedBytes = 0; // of the calls' text
    qsizetype recordedLineBytes = 0;
    bool isBroken = false;
    bool wasStarted = false;
    bool boxIsOpen = false;
    int opened = 0;
    qint64 boxesMilliseconds = 0;
    std::optional<exercisecheck::Outcome> window;
    exercisecheck::Outcome record;
    std::optional<exercisecheck::CaughtFault> fault;
};

// A report of what the window showed, and back; decode gives none for a text that is no report.
// With asRecorded, the report holds no lines but how many of the record's the list shows; decode
// gives that number back in asRecorded, or -1 where the report holds its own.
QByteArray encode(const exercisecheck::Outcome &outcome, qsizetype asRecorded = -1);
std::optional<exercisecheck::Outcome> decode(
        const QByteArray &report, qsizetype *asRecorded = nullptr);

} // namespace trialprotocol
