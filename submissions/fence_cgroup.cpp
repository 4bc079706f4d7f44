#include "submissions/fence_cgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace sandbox {

namespace {

constexpr char root[] = "/sys/fs/cgroup";
// Room in the process count for the fence's init and the watcher.
constexpr int fenceProcesses = 3;

// This process's group in a hierarchy: the path after the colon of its line in /proc/self/cgroup
// that names the controller, or the version 2 line ("0::") for an empty name.
QString ownGroup(const QString &controller)
{
    QFile file(QStringLiteral("/proc/self/cgroup"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3)
            continue;
        const bool match = controller.isEmpty()
                ? fields[0] == "0" && fields[1].isEmpty()
                : fields[1].split(',').contains(controller.toLatin1());
        if (match)
            return QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2));
    }
    return {};
}

bool write(const QString &path, const QByteArray &value)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(value) == value.size() && file.flush();
}

qint64 counted(const std::string &path, const QByteArray &word)
{
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(word + ' '))
            return line.mid(word.size() + 1).toLongLong();
    }
    return 0;
}

// A judge in another process namespace may have our process id: a random part per run keeps its
// groups apart from ours.
QString runName()
{
    static const QString name =
            QStringLiteral("phanoi-%1-%2")
                    .arg(::getpid())
                    .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return name;
}

QString uniqueName()
{
    static std::atomic<int> next {0};
    return QStringLiteral("%1-%2").arg(runName()).arg(next++);
}

// Whether a version 2 group's file lists both controllers.
bool listsBoth(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> listed = file.readAll().simplified().split(' ');
    return listed.contains("memory") && listed.contains("pids");
}

bool handsDown(const QString &group)
{
    const QString subtree = group + QStringLiteral("/cgroup.subtree_control");
    // The processor's controller besides, where it may be had: the limits hold without it.
    write(subtree, "+cpu");
    return listsBoth(subtree) || write(subtree, "+memory +pids");
}

// The version 2 group the fences' groups are made in, found once: this process's own. A group
// that holds processes may not hand its controllers down, as a delegated scope of a user's
// session (systemd's Delegate=yes) does; this process then moves into a group of its own below
// it, and the scope hands down. Empty where the controllers cannot be had.
QString unifiedParent()
{
    static const QString parent = [] {
        const QString unified =
                QFileInfo::exists(QLatin1String(root) + QStringLiteral("/cgroup.controllers"))
                ? QLatin1String(root)
                : QLatin1String(root) + QStringLiteral("/unified");
        const QString own = unified + ownGroup(QString());
        if (!listsBoth(own + QStringLiteral("/cgroup.controllers")))
            return QString();
        if (handsDown(own))
            return own;
        const QString judge = own + QStringLiteral("/%1-judge").arg(runName());
        if (!QDir().mkdir(judge))
            return QString();
        if (write(judge + QStringLiteral("/cgroup.procs"), "0") && handsDown(own))
            return own;
        ::rmdir(judge.toLocal8Bit().constData());
        return QString();
    }();
    return parent;
}

} // namespace

std::unique_ptr<ControlGroup> ControlGroup::make(const Limits &limits)
{
    // For the tests: the watcher alone, as where no group may be made.
    if (qEnvironmentVariableIsSet("PHANOI_NO_CONTROL_GROUPS"))
        return nullptr;
    std::unique_ptr<ControlGroup> group(new ControlGroup);
    const QString name = uniqueName();
    const QByteArray memory = QByteArray::number(limits.memoryBytes);
    const QByteArray processes = QByteArray::number(limits.processes + fenceProcesses);
    const auto add = [&](const QString &folder) {
        if (!QDir().mkdir(folder))
            return false;
        group->folders.push_back(folder.toStdString());
        group->procsFiles.push_back((folder + QStringLiteral("/cgroup.procs")).toStdString());
        return true;
    };

    const QString memoryRoot = QLatin1String(root) + QStringLiteral("/memory");
    const QString pidsRoot = QLatin1String(root) + QStringLiteral("/pids");
    if (QFileInfo::exists(memoryRoot + QStringLiteral("/memory.oom_control"))
            && QFileInfo::exists(pidsRoot + QStringLiteral("/cgroup.procs"))) {
        const QString memoryGroup = memoryRoot + ownGroup(QStringLiteral("memory")) + u'/' + name;
        const QString pidsGroup = pidsRoot + ownGroup(QStringLiteral("pids")) + u'/' + name;
        if (!add(memoryGroup) || !add(pidsGroup)
                || !write(memoryGroup + QStringLiteral("/memory.limit_in_bytes"), memory)
                || !write(pidsGroup + QStringLiteral("/pids.max"), processes))
            return nullptr;
        // Not into swap either, where the kernel counts it.
        write(memoryGroup + QStringLiteral("/memory.memsw.limit_in_bytes"), memory);
        // A share of the processor as large as every other group's, however many processes or
        // sessions it starts; where the controller is there.
        const QString cpuGroup = QLatin1String(root) + QStringLiteral("/cpu")
                + ownGroup(QStringLiteral("cpu")) + u'/' + name;
        if (QFileInfo::exists(QLatin1String(root) + QStringLiteral("/cpu/cpu.shares"))
                && add(cpuGroup))
            write(cpuGroup + QStringLiteral("/cpu.shares"), "1024");
        group->memoryEvents = (memoryGroup + QStringLiteral("/memory.oom_control")).toStdString();
        group->pidsEvents = (pidsGroup + QStringLiteral("/pids.events")).toStdString();
        return group;
    }

    // Version 2, alone or beside version 1.
    const QString parent = unifiedParent();
    if (parent.isEmpty())
        return nullptr;
    const QString folder = parent + u'/' + name;
    if (!add(folder) || !write(folder + QStringLiteral("/memory.max"), memory)
            || !write(folder + QStringLiteral("/pids.max"), processes))
        return nullptr;
    write(folder + QStringLiteral("/memory.swap.max"), "0");
    // As in version 1: the same weight as every other group, where the controller is handed down.
    write(folder + QStringLiteral("/cpu.weight"), "100");
    group->memoryEvents = (folder + QStringLiteral("/memory.events")).toStdString();
    group->pidsEvents = (folder + QStringLiteral("/pids.events")).toStdString();
    return group;
}

ControlGroup::~ControlGroup()
{
    // A group goes once it is empty; the processes just killed may take a moment to leave it.
    for (int round = 0; round < 200; ++round) {
        endAll();
        bool left = false;
        for (const std::string &folder : folders)
            left = (::rmdir(folder.c_str()) != 0 && errno == EBUSY) || left;
        if (!left)
            return;
        const timespec pause {0, 5 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

void ControlGroup::join() const
{
    for (const std::string &file : procsFiles) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        // 0: the process that writes.
        [[maybe_unused]] const ssize_t written = ::write(descriptor, "0", 1);
        ::close(descriptor);
    }
}

void ControlGroup::endAll() const
{
    for (const std::string &file : procsFiles) {
        QFile procs(QString::fromStdString(file));
        if (!procs.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &pid : procs.readAll().split('\n')) {
            if (pid.toInt() > 0)
                ::kill(pid_t(pid.toInt()), SIGKILL);
        }
    }
}

std::optional<Limit> ControlGroup::limitReached() const
{
    if (counted(memoryEvents, "oom_kill") > 0)
        return Limit::Memory;
    if (counted(pidsEvents, "max") > 0)
        return Limit::Processes;
    return std::nullopt;
}

bool controlGroupsHold()
{
    static const bool hold = ControlGroup::make(Limits()) != nullptr;
    return hold;
}

} // namespace sandbox
