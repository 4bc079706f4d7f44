#pragma once

// Where a submission is built and run: untrusted code, fenced off from the teacher's files and the
// network where the system allows it, and held to limits everywhere.
//
// On Linux the fence is bubblewrap (fence_bubblewrap.cpp): the system read-only, no home folder,
// a private /tmp, only the folders a step needs, a network and a process namespace of its own.
// Inside it, or alone where the teacher chose no fence, this program runs again in its contain
// mode, the watcher (fence_watcher_posix.cpp): it starts the command under the limits, as the
// worker's own user when run as root, watches the processes it starts and the memory they take,
// ends them all when the command ends or a limit is passed, and tells how the command ended on a
// pipe of its own. Where this program may make control groups (fence_cgroup.cpp) the kernel counts
// the memory and the processes as well. On Windows a job object holds the limits
// (fence_windows.cpp).

#include "judge/exercisecheck.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;
class QProcess;
class ReportPipe;

namespace sandbox {

struct Limits
{
    int cpuSeconds = 60; // for each process
    qint64 memoryBytes = qint64(1) << 30; // all processes together
    int processes = 64; // at once, threads counted, besides the watcher
    qint64 fileBytes = qint64(64) << 20; // each file written
    int openFiles = 1024; // open at once, by each process
};

// Output kept of each stage; the rest is read and dropped.
constexpr qint64 outputKept = qint64(1) << 20;

// A folder or file of the host's as the command sees it.
struct Mount
{
    enum Kind { Readable, Writable };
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
    // Run as root, the user the command runs as; -1 where it runs as the caller.
    int user = -1;
    // Without, nothing is fenced off: only the limits hold.
    bool fence = true;
    // Without the fence, as root: folders the command must not see, such as the class's; they
    // appear empty where the system lets this process make a mount namespace.
    QStringList hidden;
};

// The argument that starts this program's contain mode.
constexpr char containArgument[] = "--contain";

enum class Limit { Processes, Memory, CpuTime, FileSize };
// The most a limit allows, in its own unit: processes, bytes or seconds.
qint64 mostOf(Limit limit, const Limits &limits);
// The limit as a fixed English code, for machines: "processes", "memory", "cpu-time", "file-size".
QString codeOf(Limit limit);

// How a contained command ended, as the watcher and the kernel saw it.
struct Watched
{
    std::optional<Limit> limit; // a limit passed, which ended it
    std::optional<int> signal; // a signal ended it
};

// The limit that ended a trial the way it ended (by a signal, or with a status on Windows); none
// when it is no limit's.
std::optional<Limit> limitOfEnding(exercisecheck::Ending ending, int code);

class ControlGroup;

// One command held in the fence and to the limits, from its start until this is let go, which
// ends whatever it left running.
class Contained
{
public:
    Contained();
    ~Contained();
    Contained(const Contained &) = delete;
    Contained &operator=(const Contained &) = delete;

    // Starts the plan's command in process; the pipes in passed reach the command.
    void start(QProcess &process, const Plan &plan, const QList<const ReportPipe *> &passed = {});
    // Ends the command and everything it started.
    void stop(QProcess &process);
    // How the command ended; once its process has ended.
    Watched watched();

private:
    std::unique_ptr<ReportPipe> status;
    std::unique_ptr<ControlGroup> group;
};

// Empty where the fence can be made here; else why not, and what would make it.
QString whyNoFence();

// Empty when files and network are fenced off and every limit is held here; else one line that
// says what is not held, and why.
QString unheldNote(bool fence);

// Run as root, two user ids of a worker's own, which no other worker holds while this lives, in
// this run or another: one its builds run as, which owns its slot, and one its trials run as, which
// may only read it. Neither has capabilities. Elsewhere none: a submission runs as the caller.
class WorkerUser
{
public:
    WorkerUser();
    ~WorkerUser();
    WorkerUser(WorkerUser &&) noexcept;
    WorkerUser &operator=(WorkerUser &&) noexcept;

    // -1 for none.
    int builder() const { return user; }
    int runner() const;

private:
    class Holders;

    int user = -1;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<Holders> holders;
};

// Run as root, a submission runs as its worker's users: the folder its build writes into is handed
// to the builder, readable by the runner and closed to everyone else. Elsewhere nothing changes.
void handOver(const QString &folder, int builder, int runner);
// Run as root, between two submissions: the slot's folder goes back to root only, so that no later
// worker, whose ids may be those of the worker before, reaches what is left in it.
void takeBack(const QString &folder);

// Run as root without the fence: removes what the worker's users left in the folders anyone may
// write into (/tmp, /var/tmp, /dev/shm) and their System V shared memory. Elsewhere nothing.
void removeLeftBy(int builder, int runner);

// Whether, without the fence, each step gets a network and shared memory of its own: as root, where
// the system lets this process make them.
bool unfencedNamespacesHold();

// The contain mode: runs the command after "--" under the limits; returns its exit status.
int contain(int argc, char **argv);

} // namespace sandbox
