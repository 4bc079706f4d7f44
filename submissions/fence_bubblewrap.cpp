#include "submissions/fence_bubblewrap.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <unistd.h>

namespace sandbox::bubblewrap {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// The private /tmp and /dev/shm live in memory, outside a watcher's sum: each gets a size.
constexpr qint64 privateTmpBytes = qint64(256) << 20;

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("bwrap"));
}

// Run as root, the namespaces are made without a user namespace of their own: in one, only root
// would be mapped, and the watcher could not hand the command to an unprivileged user.
QStringList unshareArguments()
{
    if (::geteuid() != 0)
        return {QStringLiteral("--unshare-all")};
    return {QStringLiteral("--unshare-ipc"), QStringLiteral("--unshare-pid"),
            QStringLiteral("--unshare-net"), QStringLiteral("--unshare-uts"),
            QStringLiteral("--unshare-cgroup-try")};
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

} // namespace

bool canFence()
{
    static const bool can = [] {
        const QString bwrap = program();
        if (bwrap.isEmpty())
            return false;
        QProcess trial;
        // With every kind of argument the fence takes: an older bubblewrap lacks --size.
        trial.start(bwrap,
                unshareArguments()
                        + QStringList {QStringLiteral("--ro-bind"), QStringLiteral("/"),
                                QStringLiteral("/"), QStringLiteral("--size"),
                                QStringLiteral("4096"), QStringLiteral("--tmpfs"),
                                QStringLiteral("/tmp"), QStringLiteral("true")});
        return trial.waitForFinished(10000) && trial.exitStatus() == QProcess::NormalExit
                && trial.exitCode() == 0;
    }();
    return can;
}

QString whyNot()
{
    return program().isEmpty()
            ? Text::tr("bubblewrap (bwrap) is missing: install it (Debian, Ubuntu: sudo apt "
                       "install bubblewrap; Fedora: sudo dnf install bubblewrap)")
            : Text::tr("bubblewrap cannot make namespaces here (are user namespaces switched "
                       "off?): run this as root, or allow users to make them");
}

QStringList commandLine(const Plan &plan, const QStringList &command)
{
    const QString size = QString::number(privateTmpBytes);
    QStringList arguments = QStringList {program()} + unshareArguments()
            + QStringList {QStringLiteral("--die-with-parent"), QStringLiteral("--new-session"),
                    QStringLiteral("--clearenv"), QStringLiteral("--setenv"),
                    QStringLiteral("PATH"), QStringLiteral("/usr/local/bin:/usr/bin:/bin"),
                    QStringLiteral("--setenv"), QStringLiteral("HOME"), QStringLiteral("/tmp"),
                    QStringLiteral("--setenv"), QStringLiteral("LANG"), QStringLiteral("C.UTF-8"),
                    QStringLiteral("--setenv"), QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen"), QStringLiteral("--setenv"),
                    QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/tmp/runtime"),
                    QStringLiteral("--proc"), QStringLiteral("/proc"), QStringLiteral("--dev"),
                    QStringLiteral("/dev"), QStringLiteral("--size"), size,
                    QStringLiteral("--tmpfs"), QStringLiteral("/dev/shm"), QStringLiteral("--size"),
                    size, QStringLiteral("--perms"), QStringLiteral("1777"),
                    QStringLiteral("--tmpfs"), QStringLiteral("/tmp"), QStringLiteral("--perms"),
                    QStringLiteral("0700"), QStringLiteral("--dir"),
                    QStringLiteral("/tmp/runtime")};
    arguments << systemArguments();
    for (const Mount &mount : plan.mounts) {
        // The folders bubblewrap makes on the way to a mount may be entered by the command's
        // user, who may not be the caller.
        const QStringList parts = mount.path.split(u'/', Qt::SkipEmptyParts);
        QString path;
        for (qsizetype part = 0; part + 1 < parts.size(); ++part) {
            path += u'/' + parts[part];
            arguments << QStringLiteral("--perms") << QStringLiteral("0755")
                      << QStringLiteral("--dir") << path;
        }
        arguments << (mount.kind == Mount::Writable ? QStringLiteral("--bind")
                                                    : QStringLiteral("--ro-bind"))
                  << mount.path << mount.path;
    }
    arguments << QStringLiteral("--chdir") << plan.workingDirectory << QStringLiteral("--");
    return arguments + command;
}

} // namespace sandbox::bubblewrap
