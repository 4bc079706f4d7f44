#pragma once

// Where a submission is built and run: untrusted code, fenced off from the teacher's files and the
// network where the system allows it, and held to limits everywhere.
//
// On Linux the fence is bubblewrap: the system read-only, no home folder, a private /tmp, one
// writable folder, a network and a process namespace of its own. Inside it, or alone where there is
// no fence, this program runs again in its contain mode: it starts the command under the limits,
// watches the processes it starts and the memory they take, and ends them all when the command
// ends or a limit is passed. On Windows a job object holds the limits.

#include "checker/exercisecheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QProcess;
class ReportPipe;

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

// Starts the plan's command fenced and limited; self is this program, for its contain mode. The
// watcher tells how the command ended on status, a pipe the command cannot write; the pipes in
// passed reach the command too.
void start(QProcess &process, const Plan &plan, const QString &self, const ReportPipe &status,
        const QList<const ReportPipe *> &passed = {});

// Ends a started plan and everything it started.
void stop(QProcess &process);

// The contain mode: runs the command after "--" under the limits; returns its exit status.
int contain(int argc, char **argv);

enum class Limit { Processes, Memory, CpuTime, FileSize };
QString inWords(Limit limit, const Limits &limits);

// What the watcher said on its status pipe of how the command ended.
struct Watched
{
    std::optional<Limit> limit; // a limit passed, which ended it
    std::optional<int> signal; // a signal ended it
    std::optional<int> status; // it ended with this status
};
Watched readWatched(const QByteArray &status);

// The limit that ended a trial the way it ended (by a signal, or with a status on Windows); none
// when it is no limit's.
std::optional<Limit> limitOfEnding(exercisecheck::Ending ending, int code);

} // namespace sandbox
