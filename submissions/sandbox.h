#pragma once

// Where a submission is built and run: untrusted code, fenced off from the teacher's files and the
// network where the system allows it, and held to limits everywhere.
//
// On Linux the fence is bubblewrap: the system read-only, no home folder, a private /tmp, one
// writable folder, a network and a process namespace of its own. Inside it, or alone where there is
// no fence, this program runs again in its contain mode: it starts the command under the limits,
// watches the processes it starts and the memory they take, and ends them all when the command
// ends or a limit is passed. On Windows a job object holds the limits.

#include <QList>
#include <QString>
#include <QStringList>

class QProcess;

namespace sandbox {

struct Limits
{
    int cpuSeconds = 60; // for each process
    qint64 memoryBytes = qint64(1) << 30; // all processes together
    int processes = 64; // at once, besides the watcher
    qint64 fileBytes = qint64(64) << 20; // each file written
};

// Output kept of each stage; the rest is read and dropped.
constexpr qint64 outputKept = qint64(1) << 20;

// A folder or file of the host's as the command sees it, in the order given: a later one may show
// what an earlier one hid.
struct Mount
{
    enum Kind { Readable, Hidden, Writable };
    Kind kind;
    QString path;
};

struct Plan
{
    QStringList command; // program first
    QString workingDirectory;
    // Besides the system, read-only, and a private /tmp: none but these. Where nothing is fenced
    // off, the command sees everything.
    QList<Mount> mounts;
    Limits limits;
};

// The argument that starts this program's contain mode.
constexpr char containArgument[] = "--contain";

// Empty when files and network are fenced off here; else one line that says they are not, and why.
QString unfencedNote();

// Starts the plan's command fenced and limited; self is this program, for its contain mode.
void start(QProcess &process, const Plan &plan, const QString &self);

// Ends a started plan and everything it started.
void stop(QProcess &process);

// The contain mode: runs the command after "--" under the limits; returns its exit status.
int contain(int argc, char **argv);

// The limit a stage ran into, in words ("used more than 1 GB"), from the output of its contain
// mode; empty when none.
QString limitPassed(const QByteArray &output, const Limits &limits);

// The limit named by what ended a window's process ("CPU time limit exceeded"); empty when none.
QString limitOfCrash(const QString &crash, const Limits &limits);

} // namespace sandbox
