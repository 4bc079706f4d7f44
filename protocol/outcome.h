#pragma once

// What one Start of the window with a number of disks came to, as the trial program reports it and
// its judge completes it: the window's list and counter, the box it ended in, how the process
// ended, and when asked the calls and the lines' places in the code. Data only; the rules that
// judge it are the judge's (exercisecheck.h).

#include <QList>
#include <QString>
#include <QStringList>

namespace exercisecheck {

// The most disks the checker tries.
constexpr int mostDisks = 10;
// A trial program that takes longer than this to start its window stalls as a routine that never
// returns does: the higher numbers of disks would each wait as long again.
constexpr int stalledStartSeconds = 10;

// A call of the routine, as the trial recorded it when asked to.
struct Call
{
    int parent = -1; // the call that made this one; -1 for the handler's own
    QString arguments; // as written: "3, 'Q', 'Z', 'H'"
    qsizetype linesBefore = 0; // the list's lines when it was made
    bool returned = false; // false for one that never returned or that an exception left
};

// How the window's process ended.
enum class Ending {
    Returned, // Start returned and the window told what it showed
    NeverReturned, // Start did not return within startSeconds of the routine's own time
    Crashed, // code: the signal, or the exception code on Windows
    Exited, // ended without telling what the window showed; code: its exit status
    FailedToStart, // the trial program could not be started
    LimitPassed, // a limit the process was held to ended it; code: which (the holder's own)
    SanitizerStopped, // a sanitizer stopped the routine at what C++ leaves undefined:
                      // Outcome::caught
    ReportBroken, // the report pipe carried a message no trial sends: the routine wrote into it
    EndedBeforeWindow, // ended, not by a signal, before its window was up; code: its exit status
    ReportEnded, // exited with status 0 after Start was pressed, its report of the window missing
    // ended by a signal or an exception before its window was up, where the routine has not run:
    // on Windows a DLL it needs is missing; code: as for Crashed
    CrashedBeforeWindow,
};

// What a sanitizer the routine was built with caught, in the sanitizer's own words
// ("global-buffer-overflow read", "signed-integer-overflow"), and where in the routine's file.
struct CaughtFault
{
    QString kind;
    QString file; // the file's name, without its folder; empty where unknown
    int line = 0; // 0 where unknown
};

// The error box Start ended in.
enum class ErrorBox { None, StackOverflow, OutOfMemory, Other };

// What the window showed after Start with a number of disks.
struct Outcome
{
    int disks = 0;
    QStringList lines;
    QString movesShown; // the text of "Anzahl der Züge"
    ErrorBox box = ErrorBox::None;
    QString failure; // the message of the error box Start ended in; empty when none
    qsizetype moreLines = 0; // lines the list held beyond those in lines
    Ending ending = Ending::Returned;
    int code = 0; // with the ending, as it says
    int boxes = 0; // modal windows the routine opened
    int boxesAnswered = 0; // of them, those answered with their default button
    // Recorded only when asked: the calls in the order made (the first 65,536), and for each of
    // lines the call that added it, an index into calls (-1 for none).
    QList<Call> calls;
    QList<int> lineCalls;
    // Also when asked: the file the lines were added from, and for each of lines the line of code
    // that added it (0 where unknown).
    QString sourceFile;
    QList<int> lineSources;
    CaughtFault caught; // with Ending::SanitizerStopped
    // The first line the trial program printed, where it ended before its window was up.
    QString beforeWindow;
    // How long the trial program took to start its window, as its judge measured it; -1 where it
    // never did.
    qint64 startMilliseconds = -1;
    // The string literals of the routine's file, as its trial program carries them; a line that
    // starts in the middle of one shows a number added to it with +.
    QStringList literals;

    // The trial ended within its time, whether Start returned or the process ended otherwise.
    bool endedInTime() const { return ending != Ending::NeverReturned; }
    // Whether the higher numbers of disks are not worth trying: this one never returned, or its
    // trial program did not start its window or took too long to.
    bool stalled() const
    {
        return !endedInTime() || ending == Ending::EndedBeforeWindow
                || ending == Ending::CrashedBeforeWindow || startedSlowly();
    }
    // Whether its trial program took longer than it may to start its window.
    bool startedSlowly() const { return startMilliseconds > qint64(stalledStartSeconds) * 1000; }
    bool ran() const { return ending == Ending::Returned; }
};

} // namespace exercisecheck
