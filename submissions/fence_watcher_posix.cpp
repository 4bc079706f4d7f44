#include "submissions/containmode.h"
#include "submissions/fence_seccomp.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <string>
#include <sys/msg.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>
#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#endif

namespace sandbox {

namespace {

// What the watcher reads of a process in /proc/PID/stat.
struct ProcessState
{
    pid_t pid = 0;
    pid_t parent = 0;
    char state = 0;
    long threads = 0;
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
    int parent = 0;
    long threads = 0;
    long resident = 0;
    // state ppid ... num_threads is the 18th field after the name, rss the 22nd.
    if (std::sscanf(rest + 2,
                "%c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d "
                "%ld %*d %*u %*u %ld",
                &letter, &parent, &threads, &resident)
            != 4)
        return false;
    state.pid = pid;
    state.parent = parent;
    state.state = letter;
    state.threads = threads;
    state.residentPages = resident;
    return true;
}

std::vector<ProcessState> everyProcess()
{
    std::vector<ProcessState> processes;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return processes;
    while (const dirent *entry = ::readdir(proc)) {
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        ProcessState state;
        // A zombie holds nothing but its number until its parent takes it.
        if (pid > 0 && readState(pid, state) && state.state != 'Z')
            processes.push_back(state);
    }
    ::closedir(proc);
    return processes;
}

// The processes the command started: in a namespace of its own every one but its init and the
// watcher; without one, the watcher's descendants, which it adopts when their parents end, so that
// none leaves its view by starting a session of its own.
std::vector<ProcessState> started(bool fenced)
{
    const pid_t self = ::getpid();
    std::vector<ProcessState> all = everyProcess();
    std::vector<ProcessState> found;
    if (fenced) {
        for (const ProcessState &process : all) {
            if (process.pid > 1 && process.pid != self)
                found.push_back(process);
        }
        return found;
    }
    std::unordered_set<pid_t> below {self};
    for (bool grew = true; grew;) {
        grew = false;
        for (const ProcessState &process : all) {
            if (below.count(process.parent) && below.insert(process.pid).second) {
                found.push_back(process);
                grew = true;
            }
        }
    }
    return found;
}

void endAll(bool fenced)
{
    // A process may fork while it is being ended: go on until none is left.
    for (int round = 0; round < 1000; ++round) {
        const auto processes = started(fenced);
        if (processes.empty())
            return;
        if (fenced)
            ::kill(-1, SIGKILL);
        for (const ProcessState &process : processes)
            ::kill(process.pid, SIGKILL);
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

// How many processes and threads a user has now: the process limit counts them all where no user
// namespace of the fence's own starts the count again.
long tasksOfUser(uid_t user)
{
    long count = 0;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (const dirent *entry = ::readdir(proc)) {
        char path[300];
        std::snprintf(path, sizeof path, "/proc/%s", entry->d_name);
        struct stat info;
        ProcessState state;
        const pid_t pid = pid_t(std::atoi(entry->d_name));
        if (pid > 0 && ::stat(path, &info) == 0 && info.st_uid == user && readState(pid, state))
            count += state.threads;
    }
    ::closedir(proc);
    return count;
}

// Memory the processes keep in files that live in memory, memory files and /dev/shm among them,
// which their resident pages leave out when nothing maps them; each file counted once.
qint64 memoryInFiles(const std::vector<ProcessState> &processes)
{
    qint64 bytes = 0;
    std::unordered_set<std::string> seen;
    for (const ProcessState &process : processes) {
        char folder[64];
        std::snprintf(folder, sizeof folder, "/proc/%d/fd", int(process.pid));
        DIR *fds = ::opendir(folder);
        if (!fds)
            continue;
        while (const dirent *entry = ::readdir(fds)) {
            if (entry->d_name[0] == '.')
                continue;
            char path[330];
            char target[256];
            std::snprintf(path, sizeof path, "%s/%s", folder, entry->d_name);
            const ssize_t length = ::readlink(path, target, sizeof target - 1);
            if (length <= 0)
                continue;
            target[length] = 0;
            if (std::strncmp(target, "/memfd:", 7) != 0
                    && std::strncmp(target, "/dev/shm/", 9) != 0)
                continue;
            struct stat info;
            if (::stat(path, &info) == 0
                    && seen.insert(std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino))
                               .second)
                bytes += qint64(info.st_blocks) * 512;
        }
        ::closedir(fds);
    }
    return bytes;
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

// In the command's process, before it runs the command: as the worker's user, with no capability
// left to take back.
// Without the fence, as root: a network and shared memory of the step's own, where the system lets
// this process make them. The network has only its own loopback, so that no port, abstract
// socket or display of the machine's is reached; System V objects and message queues go with the
// step.
bool closeSharedState()
{
#if defined(__linux__)
    return ::unshare(CLONE_NEWNET | CLONE_NEWIPC) == 0;
#else
    return false;
#endif
}

// In a mount namespace of the step's own, the folders the judge named come out empty and
// read-only: the class's folder, which the teacher's own permissions may leave open to everyone.
void hideFolders()
{
    const char *named = std::getenv(containmode::hiddenVariable);
    if (!named)
        return;
    const std::string folders = named;
    ::unsetenv(containmode::hiddenVariable);
#if defined(__linux__)
    if (::unshare(CLONE_NEWNS) != 0
            || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    std::size_t start = 0;
    while (start < folders.size()) {
        std::size_t end = folders.find('\n', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        if (!folder.empty())
            ::mount("tmpfs", folder.c_str(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV,
                    "size=4k,mode=0555");
        start = end + 1;
    }
#endif
}

// Removes the entry name of the folder open as parent and what it holds. Done through the open
// folders, never through a path, and never following a link: a folder a worker owns may be swapped
// for a link to one of root's at any moment.
void removeAt(int parent, const char *name)
{
    struct stat info;
    if (::fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlinkat(parent, name, 0);
        return;
    }
    const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    if (DIR *dir = ::fdopendir(folder)) {
        std::vector<std::string> names;
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.emplace_back(entry->d_name);
        }
        for (const std::string &inner : names)
            removeAt(::dirfd(dir), inner.c_str());
        ::closedir(dir);
    } else {
        ::close(folder);
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The entries of the open folder that one of users owns, and those in the folders below it that
// anyone may write into, such as /tmp/.X11-unix.
void removeEntriesOf(int folder, const std::unordered_set<uid_t> &users, int depth)
{
    DIR *dir = ::fdopendir(folder);
    if (!dir) {
        ::close(folder);
        return;
    }
    std::vector<std::string> owned;
    std::vector<std::string> shared;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat info;
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (users.count(info.st_uid))
            owned.emplace_back(entry->d_name);
        else if (S_ISDIR(info.st_mode) && (info.st_mode & S_IWOTH))
            shared.emplace_back(entry->d_name);
    }
    for (const std::string &name : owned)
        removeAt(::dirfd(dir), name.c_str());
    for (const std::string &name : depth > 0 ? shared : std::vector<std::string>()) {
        const int inner = ::openat(
                ::dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner >= 0)
            removeEntriesOf(inner, users, depth - 1);
    }
    ::closedir(dir);
}

// The System V objects that one of users made: shared memory, semaphores and message queues, each
// table's rows leading with the key and the id, its owner's uid in the column given.
void removeSystemVObjectsOf(const std::unordered_set<uid_t> &users)
{
    struct Table
    {
        const char *path;
        int uidColumn;
        void (*remove)(int id);
    };
    const Table tables[] = {
            {"/proc/sysvipc/shm", 7, [](int id) { ::shmctl(id, IPC_RMID, nullptr); }},
            {"/proc/sysvipc/sem", 4, [](int id) { ::semctl(id, 0, IPC_RMID); }},
            {"/proc/sysvipc/msg", 7, [](int id) { ::msgctl(id, IPC_RMID, nullptr); }},
    };
    for (const Table &table : tables) {
        std::FILE *file = std::fopen(table.path, "r");
        if (!file)
            continue;
        char line[512];
        // The heading first.
        bool heading = true;
        while (std::fgets(line, sizeof line, file)) {
            if (heading) {
                heading = false;
                continue;
            }
            std::vector<unsigned long> columns;
            for (char *field = std::strtok(line, " \t\n"); field;
                    field = std::strtok(nullptr, " \t\n"))
                columns.push_back(std::strtoul(field, nullptr, 10));
            if (int(columns.size()) > table.uidColumn
                    && users.count(uid_t(columns[std::size_t(table.uidColumn)])))
                table.remove(int(columns[1]));
        }
        std::fclose(file);
    }
}

void becomeUser(uid_t user)
{
#if defined(__linux__)
    for (int capability = 0; capability < 64; ++capability)
        ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
#endif
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(user)) != 0 || ::setuid(user) != 0) {
        std::perror("check-submissions: cannot leave root");
        ::_exit(126);
    }
}

} // namespace

void handOver(const QString &folder, int builder, int runner)
{
    if (::geteuid() != 0 || builder < 0)
        return;
    const QByteArray top = folder.toLocal8Bit();
    // The builder's, open to its runner through the group and closed to every other worker: no
    // submission runs a classmate's trial program or reads their file. A folder passes its group
    // on to what the build makes in it.
    const auto own = [builder, runner](const char *path) {
        struct stat info;
        if (::lstat(path, &info) != 0 || ::lchown(path, uid_t(builder), gid_t(runner)) != 0)
            return false;
        if (S_ISLNK(info.st_mode))
            return true;
        const mode_t owner = info.st_mode & 0700;
        const mode_t mode = owner | ((owner & 0500) >> 3) | (S_ISDIR(info.st_mode) ? S_ISGID : 0);
        return ::chmod(path, mode) == 0;
    };
    own(top.constData());
    // Every file below, the build's and the source's.
    std::vector<std::string> folders {top.toStdString()};
    while (!folders.empty()) {
        const std::string current = folders.back();
        folders.pop_back();
        DIR *dir = ::opendir(current.c_str());
        if (!dir)
            continue;
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            const std::string path = current + '/' + entry->d_name;
            own(path.c_str());
            struct stat info;
            if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                folders.push_back(path);
        }
        ::closedir(dir);
    }
}

void takeBack(const QString &folder)
{
    if (::geteuid() != 0)
        return;
    const QByteArray path = folder.toLocal8Bit();
    if (::lchown(path.constData(), 0, 0) == 0)
        ::chmod(path.constData(), 0700);
}

void removeLeftBy(int builder, int runner)
{
    if (::geteuid() != 0 || builder < 0)
        return;
    const std::unordered_set<uid_t> users {uid_t(builder), uid_t(runner)};
    for (const char *path : {"/tmp", "/var/tmp", "/dev/shm"}) {
        const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0)
            removeEntriesOf(folder, users, 1);
    }
    removeSystemVObjectsOf(users);
}

bool unfencedNamespacesHold()
{
    static const bool hold = [] {
        if (::geteuid() != 0)
            return false;
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(closeSharedState() ? 0 : 1);
        int status = 0;
        return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
                && WEXITSTATUS(status) == 0;
    }();
    return hold;
}

namespace {

// The limits each process of the command is held to, before it starts.
void holdToLimits(const Limits &limits, uid_t user, bool asWorker, bool fenced)
{
    setLimit(RLIMIT_CORE, 0);
    setLimit(RLIMIT_CPU, rlim_t(limits.cpuSeconds));
    setLimit(RLIMIT_FSIZE, rlim_t(limits.fileBytes));
    setLimit(RLIMIT_NOFILE, rlim_t(limits.openFiles));
    // Each process may map four times what all may hold, so Qt's reservations fit; the watcher
    // holds the sum.
    setLimit(RLIMIT_AS, rlim_t(limits.memoryBytes) * 4);
    // Room for the fence's init and the watcher, or the user's other tasks, and for one past the
    // limit, so that the watcher sees it passed. A worker's user has no other tasks but those of
    // its last command still being ended and the judge's process that holds the id, which a
    // fence's process namespace hides.
    const long holder = fenced ? 1 : 0;
    const long others = asWorker ? tasksOfUser(user) + 3 + holder : fenced ? 3 : tasksOfUser(user);
    setLimit(RLIMIT_NPROC, rlim_t(limits.processes + others + 1));
}

// Starts the command as the worker's user where there is one, under the seccomp filter; -1 where
// no process could be made.
pid_t startCommand(const containmode::Request &request, uid_t user, bool asWorker, bool fenced)
{
    const pid_t command = ::fork();
    if (command != 0)
        return command;
    if (asWorker) {
        if (!fenced) {
            closeSharedState();
            hideFolders();
        }
        // What a worker makes stays its own and its runner's.
        ::umask(027);
        becomeUser(user);
    }
    if (!seccomp::refuseSharedState()) {
        std::fputs("check-submissions: cannot load the seccomp filter\n", stderr);
        ::_exit(126);
    }
    ::execvp(request.command[0], request.command);
    std::fprintf(stderr, "check-submissions: cannot start %s: %s\n", request.command[0],
            std::strerror(errno));
    ::_exit(127);
}

// The limit the command's processes passed together, as the watcher counts them now.
std::optional<Limit> passedLimit(const Limits &limits, bool fenced)
{
    static const long pageSize = ::sysconf(_SC_PAGESIZE);
    long tasks = 0;
    long residentPages = 0;
    const std::vector<ProcessState> processes = started(fenced);
    for (const ProcessState &process : processes) {
        tasks += process.threads;
        residentPages += process.residentPages;
    }
    if (tasks > limits.processes)
        return Limit::Processes;
    if (qint64(residentPages) * pageSize + memoryInFiles(processes) > limits.memoryBytes)
        return Limit::Memory;
    return std::nullopt;
}

} // namespace

int contain(int argc, char **argv)
{
    const auto request = containmode::parse(argc, argv);
    if (!request)
        return 2;
    const Limits &limits = request->limits;
    const bool fenced = request->mode != containmode::Mode::Unfenced;
    const bool asWorker = request->user >= 0 && ::geteuid() == 0;
    const uid_t user = asWorker ? uid_t(request->user) : ::getuid();
    const pid_t parent = ::getppid();
    // The status pipe is the watcher's alone: the command cannot write on it.
    const int statusPipe = request->status.toInt();
    if (statusPipe > 2)
        ::fcntl(statusPipe, F_SETFD, FD_CLOEXEC);
    if (!fenced) {
        ::setsid();
#if defined(__linux__)
        ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
#endif
    }
    if (fenced && asWorker && ::chown("/tmp/runtime", user, gid_t(user)) != 0)
        std::perror("check-submissions: /tmp/runtime");
    holdToLimits(limits, user, asWorker, fenced);
    const pid_t command = startCommand(*request, user, asWorker, fenced);
    if (command < 0) {
        std::perror("check-submissions: fork");
        return 2;
    }
    int status = 0;
    for (;;) {
        if (::waitpid(command, &status, WNOHANG) == command)
            break;
        // Adopted processes are reaped as they end.
        while (::waitpid(-1, nullptr, WNOHANG) > 0) { }
        if (::getppid() != parent || judgeGone(statusPipe)) {
            endAll(fenced);
            return 2;
        }
        if (const auto limit = passedLimit(limits, fenced)) {
            endAll(fenced);
            ::waitpid(command, &status, 0);
            containmode::reportLimit(*request, *limit);
            return 3;
        }
        const timespec pause {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
    endAll(fenced);
    if (WIFSIGNALED(status)) {
        containmode::reportSignal(*request, WTERMSIG(status));
        return 128 + WTERMSIG(status);
    }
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
