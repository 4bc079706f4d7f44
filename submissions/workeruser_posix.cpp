#include "submissions/sandbox.h"

#include <QDir>
#include <QLockFile>

#include <QRandomGenerator>

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace sandbox {

namespace {

// As the contest sandbox isolate does: ids far above people's and below the system's own dynamic
// users, a worker each; its runner's this many above.
constexpr int firstUser = 60000;
constexpr int userCount = 1000;
constexpr int nobody = 65534;

// An id the system gave a user or a group of its own is theirs.
bool isFree(int id)
{
    return !::getpwuid(uid_t(id)) && !::getgrgid(gid_t(id));
}

// Where the workers of every run on this machine say which ids they hold: a folder only root may
// write into, so that no submission run unfenced can hold or free one.
QString locksFolder()
{
    for (const char *path : {"/run/phanoi-workers", "/var/lock/phanoi-workers"}) {
        ::mkdir(path, 0700);
        struct stat info;
        if (::lstat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == 0
                && (info.st_mode & 022) == 0)
            return QString::fromLatin1(path);
    }
    return {};
}

// Starts a process that runs as the id for as long as it lives, or returns -1 where a process of
// that id runs already. A judge in another container sees neither our lock files nor our
// processes, but the kernel counts each user's processes across them all: a process allowed two
// cannot fork beside one that runs elsewhere, and once it runs, every later one finds it.
pid_t hold(uid_t id)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    const pid_t parent = ::getpid();
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
#if defined(__linux__)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
        const rlimit two {2, 2};
        if (::getppid() != parent || ::setgroups(0, nullptr) != 0 || ::setgid(gid_t(id)) != 0
                || ::setuid(id) != 0 || ::setrlimit(RLIMIT_NPROC, &two) != 0)
            ::_exit(1);
        const pid_t probe = ::fork();
        if (probe < 0)
            ::_exit(1);
        if (probe == 0)
            ::_exit(0);
        ::waitpid(probe, nullptr, 0);
        if (::write(ready[1], "y", 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char answer = 0;
    const bool held = holder > 0 && ::read(ready[0], &answer, 1) == 1;
    ::close(ready[0]);
    if (!held && holder > 0)
        ::waitpid(holder, nullptr, 0);
    return held ? holder : -1;
}

void release(pid_t holder)
{
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
}

} // namespace

// The processes that hold a worker's ids on this kernel.
class WorkerUser::Holders
{
public:
    ~Holders()
    {
        for (const pid_t holder : pids)
            release(holder);
    }
    // Both ids or neither.
    bool holdBoth(uid_t builder, uid_t runner)
    {
        for (const uid_t id : {builder, runner}) {
            const pid_t holder = hold(id);
            if (holder < 0)
                return false;
            pids.push_back(holder);
        }
        return true;
    }

private:
    std::vector<pid_t> pids;
};

WorkerUser::WorkerUser()
{
    if (::geteuid() != 0)
        return;
    const QString folder = locksFolder();
    // Judges that start together in containers of their own try the ids in orders of their own,
    // so that they rarely probe the same one at the same moment (which both would give up).
    const int offset = int(QRandomGenerator::system()->bounded(userCount));
    for (int step = 0; !folder.isEmpty() && step < userCount; ++step) {
        const int candidate = firstUser + (offset + step) % userCount;
        if (!isFree(candidate) || !isFree(candidate + userCount))
            continue;
        auto held = std::make_unique<QLockFile>(folder + QStringLiteral("/%1.lock").arg(candidate));
        held->setStaleLockTime(0);
        if (!held->tryLock())
            continue;
        auto onKernel = std::make_unique<Holders>();
        if (onKernel->holdBoth(uid_t(candidate), uid_t(candidate + userCount))) {
            user = candidate;
            lock = std::move(held);
            holders = std::move(onKernel);
            return;
        }
    }
    // None free: the system's user that owns nothing, shared, rather than root.
    user = nobody;
}

int WorkerUser::runner() const
{
    return user < 0 || user == nobody ? user : user + userCount;
}

WorkerUser::~WorkerUser() = default;
WorkerUser::WorkerUser(WorkerUser &&) noexcept = default;
WorkerUser &WorkerUser::operator=(WorkerUser &&) noexcept = default;

} // namespace sandbox
