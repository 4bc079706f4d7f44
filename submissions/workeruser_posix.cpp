#include "submissions/sandbox.h"

#include <QDir>
#include <QLockFile>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

WorkerUser::WorkerUser()
{
    if (::geteuid() != 0)
        return;
    const QString folder = locksFolder();
    for (int candidate = firstUser; !folder.isEmpty() && candidate < firstUser + userCount;
            ++candidate) {
        if (!isFree(candidate) || !isFree(candidate + userCount))
            continue;
        auto held = std::make_unique<QLockFile>(folder + QStringLiteral("/%1.lock").arg(candidate));
        held->setStaleLockTime(0);
        if (held->tryLock()) {
            user = candidate;
            lock = std::move(held);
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
