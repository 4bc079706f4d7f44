#include "submissions/containmode.h"

#include "platform/native.h"
#include "platform/reportpipe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <poll.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sandbox {

namespace {

// A private /tmp lives in memory, outside the watcher's sum: it gets a size of its own.
constexpr qint64 privateTmpBytes = qint64(256) << 20;

QString bubblewrap()
{
    return QStandardPaths::findExecutable(QStringLiteral("bwrap"));
}

// bubblewrap is there and may make namespaces: tried once with a command that does nothing.
bool canFence()
{
    static const bool can = [] {
        const QString bwrap = bubblewrap();
        if (bwrap.isEmpty())
            return false;
        QProcess trial;
        // With every kind of argument the fence takes: an older bubblewrap lacks --size.
        trial.start(bwrap,
                {QStringLiteral("--unshare-all"), QStringLiteral("--ro-bind"), QStringLiteral("/"),
                        QStringLiteral("/"), QStringLiteral("--size"), QStringLiteral("4096"),
                        QStringLiteral("--tmpfs"), QStringLiteral("/tmp"), QStringLiteral("true")});
        return trial.waitForFinished(10000) && trial.exitStatus() == QProcess::NormalExit
                && trial.exitCode() == 0;
    }();
    return can;
}

// The system, read-only: every top-level folder a program may load from, none that holds users'
// files.
QStringList systemArguments()
{
    QStringList arguments;
    for (const char *name : {"usr", "etc", "opt", "bin", "sbin", "lib", "lib32", "lib64", "libx32",
                 "var/cache/fontconfig"}) {
        const QString path = QLatin1Char('/') + QLatin1String(name);
        const QFileInfo info(path);
        if (info.isSymLink())
            arguments << QStringLiteral("--symlink") << info.symLinkTarget() << path;
        else if (info.isDir())
            arguments << QStringLiteral("--ro-bind") << path << path;
    }
    return arguments;
}

QStringList fenceArguments(const Plan &plan)
{
    QStringList arguments {QStringLiteral("--unshare-all"), QStringLiteral("--die-with-parent"),
            QStringLiteral("--new-session"), QStringLiteral("--clearenv"),
            QStringLiteral("--setenv"), QStringLiteral("PATH"),
            QStringLiteral("/usr/local/bin:/usr/bin:/bin"), QStringLiteral("--setenv"),
            QStringLiteral("HOME"), QStringLiteral("/tmp"), QStringLiteral("--setenv"),
            QStringLiteral("LANG"), QStringLiteral("C.UTF-8"), QStringLiteral("--setenv"),
            QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"),
            QStringLiteral("--setenv"), QStringLiteral("XDG_RUNTIME_DIR"),
            QStringLiteral("/tmp/runtime"), QStringLiteral("--proc"), QStringLiteral("/proc"),
            QStringLiteral("--dev"), QStringLiteral("/dev"), QStringLiteral("--size"),
            QString::number(privateTmpBytes), QStringLiteral("--tmpfs"), QStringLiteral("/tmp"),
            QStringLiteral("--perms"), QStringLiteral("0700"), QStringLiteral("--dir"),
            QStringLiteral("/tmp/runtime")};
    arguments << systemArguments();
    for (const Mount &mount : plan.mounts) {
        if (mount.kind == Mount::Hidden)
            arguments << QStringLiteral("--tmpfs") << mount.path;
        else
            arguments << (mount.kind == Mount::Writable ? QStringLiteral("--bind")
                                                        : QStringLiteral("--ro-bind"))
                      << mount.path << mount.path;
    }
    // Read-only once what shows through it is in place.
    for (const Mount &mount : plan.mounts) {
        if (mount.kind == Mount::Hidden)
            arguments << QStringLiteral("--remount-ro") << mount.path;
    }
    arguments << QStringLiteral("--chdir") << plan.workingDirectory << QStringLiteral("--");
    return arguments;
}

// What the watcher reads of a process in /proc/PID/stat.
struct ProcessState
{
    char state = 0;
    pid_t session = 0;
    long residentPages = 0;
};

bool readState(pid_t pid, ProcessState &state)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    std::FILE *file = std::fopen(path, "r");
    if (!file)
        return false;
    char text[1024];
    const std::size_t size = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[size] = 0;
    // The name in parentheses may hold anything; the fields after it are numbers.
    const char *rest = std::strrchr(text, ')');
    if (!rest)
        return false;
    char letter = 0;
    int session = 0;
    long resident = 0;
    // state ppid pgrp session ... then rss is the 22nd field after the name.
    if (std::sscanf(rest + 2,
                "%c %*d %*d %d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d "
                "%*d %*d %*u %*u %ld",
                &letter, &session, &resident)
            != 3)
        return false;
    state.state = letter;
    state.session = session;
    state.residentPages = resident;
    return true;
}

// The processes the command started: in a namespace of its own every one but its init and the
// watcher; without one, those that stayed in the watcher's session.
std::vector<pid_t> started(bool fenced, long &residentPages)
{
    std::vector<pid_t> pids;
    residentPages = 0;
    const pid_t self = ::getpid();
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent *entry = ::readdir(proc)) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid <= 1 || pid == self)
            continue;
        ProcessState state;
        // A zombie holds nothing but its number until its parent takes it.
        if (!readState(pid, state) || state.state == 'Z' || (!fenced && state.session != self))
            continue;
        pids.push_back(pid);
        residentPages += state.residentPages;
    }
    ::closedir(proc);
    return pids;
}

void endAll(bool fenced)
{
    // A process may fork while it is being ended: go on until none is left.
    for (int round = 0; round < 1000; ++round) {
        long unused = 0;
        const auto pids = started(fenced, unused);
        if (pids.empty())
            return;
        if (fenced)
            ::kill(-1, SIGKILL);
        for (const pid_t pid : pids)
            ::kill(pid, SIGKILL);
        while (::waitpid(-1, nullptr, WNOHANG) > 0) { }
        const timespec pause {0, 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

void setLimit(int resource, rlim_t value)
{
    // A soft limit below the hard one: the CPU limit then ends a process with SIGXCPU, which says
    // why.
    const rlimit limit {value, value + 1};
    ::setrlimit(resource, &limit);
}

// How many processes the user has now: the process limit counts them all where no user namespace
// of the fence's own starts the count again.
long processesOfUser()
{
    long count = 0;
    const uid_t user = ::getuid();
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (const dirent *entry = ::readdir(proc)) {
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s", entry->d_name);
        struct stat info;
        if (std::atoi(entry->d_name) > 0 && ::stat(path, &info) == 0 && info.st_uid == user)
            ++count;
    }
    ::closedir(proc);
    return count;
}

// Whether the judge that reads the status pipe has ended: its end of the pipe is then closed, which
// also tells a watcher whose fence outlived the judge.
bool judgeGone(int statusPipe)
{
    if (statusPipe <= 2)
        return false;
    pollfd status {statusPipe, 0, 0};
    return ::poll(&status, 1, 0) > 0 && (status.revents & (POLLERR | POLLHUP)) != 0;
}

} // namespace

QString unfencedNote()
{
    if (canFence())
        return {};
    return bubblewrap().isEmpty()
            ? QStringLiteral("check-submissions: bubblewrap (bwrap) is missing: the limits hold, "
                             "but files and network are not fenced off")
            : QStringLiteral("check-submissions: bubblewrap cannot make namespaces here (user "
                             "namespaces are off?): the limits hold, but files and network are "
                             "not fenced off");
}

void start(QProcess &process, const Plan &plan, const QString &self, const ReportPipe &status,
        const QList<const ReportPipe *> &passed)
{
    if (!canFence())
        return containmode::startUnfenced(process, plan, self, status, passed);
    ReportPipe::passTo(process, QList<const ReportPipe *> {&status} + passed);
    const QStringList command = QStringList {bubblewrap()} + fenceArguments(plan)
            + containmode::arguments(self, plan.limits, true, status.childEnd(), plan.command);
    process.start(command.first(), command.mid(1));
}

void stop(QProcess &process)
{
    // Without the fence the watcher leads a session of its own; its processes are in it.
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
    process.kill();
    process.waitForFinished();
}

int contain(int argc, char **argv)
{
    const auto request = containmode::parse(argc, argv);
    if (!request)
        return 2;
    const Limits &limits = request->limits;
    const pid_t parent = ::getppid();
    // The status pipe is the watcher's alone: the command cannot write on it.
    const int statusPipe = request->status.toInt();
    if (statusPipe > 2)
        ::fcntl(statusPipe, F_SETFD, FD_CLOEXEC);
    if (!request->fenced)
        ::setsid();
    setLimit(RLIMIT_CORE, 0);
    setLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds));
    setLimit(RLIMIT_FSIZE, rlim_t(limits.fileBytes));
    // Each process may map four times what all may hold, so Qt's reservations fit; the watcher
    // holds the sum.
    setLimit(RLIMIT_AS, rlim_t(limits.memoryBytes) * 4);
    // Room for the fence's init and the watcher, or the user's processes, the watcher among them,
    // and for one process past the limit, so that the watcher sees it passed.
    setLimit(
            RLIMIT_NPROC, rlim_t(limits.processes + (request->fenced ? 3 : processesOfUser() + 1)));

    const pid_t command = ::fork();
    if (command < 0) {
        std::perror("check-submissions: fork");
        return 2;
    }
    if (command == 0) {
        ::execvp(request->command[0], request->command);
        std::fprintf(stderr, "check-submissions: cannot start %s: %s\n", request->command[0],
                std::strerror(errno));
        ::_exit(127);
    }

    const long pageSize = ::sysconf(_SC_PAGESIZE);
    int status = 0;
    for (;;) {
        if (::waitpid(command, &status, WNOHANG) == command)
            break;
        if (::getppid() != parent || judgeGone(statusPipe)) {
            endAll(request->fenced);
            return 2;
        }
        long residentPages = 0;
        const auto pids = started(request->fenced, residentPages);
        const bool tooMany = long(pids.size()) > limits.processes;
        const bool tooLarge = qint64(residentPages) * pageSize > limits.memoryBytes;
        if (tooMany || tooLarge) {
            endAll(request->fenced);
            ::waitpid(command, &status, 0);
            containmode::reportLimit(*request, tooMany ? Limit::Processes : Limit::Memory);
            return 3;
        }
        const timespec pause {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    endAll(request->fenced);
    if (WIFSIGNALED(status)) {
        containmode::reportSignal(*request, WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
    containmode::reportStatus(*request, WEXITSTATUS(status));
    return WEXITSTATUS(status);
}

std::optional<Limit> limitOfEnding(exercisecheck::Ending ending, int code)
{
    if (ending != exercisecheck::Ending::Crashed)
        return std::nullopt;
    if (code == SIGXCPU)
        return Limit::CpuTime;
    if (code == SIGXFSZ)
        return Limit::FileSize;
    return std::nullopt;
}

} // namespace sandbox
