#include "native.h"

#include <QFile>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <pthread.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

namespace native {

std::vector<void *> captureStackTrace()
{
    std::vector<void *> frames(64);
    frames.resize(std::size_t(::backtrace(frames.data(), int(frames.size()))));
    return frames;
}

namespace {

struct StackBounds
{
    std::uintptr_t lowest = 0;
    std::uintptr_t top = 0;
};

StackBounds stackBounds()
{
#if defined(__APPLE__)
    const pthread_t self = pthread_self();
    const auto top = std::uintptr_t(pthread_get_stackaddr_np(self));
    return {top - pthread_get_stacksize_np(self), top};
#else
    // For the main thread this reads the stack's size limit and where the stack is mapped.
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return {};
    void *lowest = nullptr;
    std::size_t size = 0;
    const bool known = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    if (!known)
        return {};
    return {std::uintptr_t(lowest), std::uintptr_t(lowest) + size};
#endif
}

} // namespace

std::uintptr_t stackLimit()
{
    return stackBounds().lowest;
}

std::uintptr_t stackTop()
{
    return stackBounds().top;
}

namespace {

// The address space the process has mapped; 0 where the system does not tell.
qint64 addressSpaceInUse()
{
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    unsigned long pages = 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return read ? qint64(pages) * ::sysconf(_SC_PAGESIZE) : 0;
}

} // namespace

qint64 cgroupMemoryLeft(const QString &cgroupFile, const QString &root)
{
    QFile membership(cgroupFile);
    if (!membership.open(QIODevice::ReadOnly))
        return std::numeric_limits<qint64>::max();
    // Version 2 has the one line "0::/path"; a version 1 hierarchy sets no memory.max.
    QString path;
    for (const QByteArray &line : membership.readAll().split('\n')) {
        if (line.startsWith("0::"))
            path = QString::fromUtf8(line.mid(3)).trimmed();
    }
    if (!path.startsWith(u'/'))
        return std::numeric_limits<qint64>::max();
    const auto read = [](const QString &file) {
        QFile value(file);
        return value.open(QIODevice::ReadOnly) ? value.readAll().trimmed() : QByteArray();
    };
    qint64 left = std::numeric_limits<qint64>::max();
    // A limit on any group above holds for all below it.
    for (QString group = path;; group = group.section(u'/', 0, -2)) {
        const QString folder = root + (group == u"/" ? QString() : group);
        bool limited = false;
        const qint64 most = read(folder + QStringLiteral("/memory.max")).toLongLong(&limited);
        if (limited)
            left = std::min(
                    left, most - read(folder + QStringLiteral("/memory.current")).toLongLong());
        if (group.isEmpty() || group == u"/")
            break;
    }
    return std::max<qint64>(left, 0);
}

qint64 memoryAvailable()
{
    // Half the machine's memory: the rest is the other programs' and the system's.
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    qint64 available = pages > 0 ? qint64(pages) * ::sysconf(_SC_PAGESIZE) / 2
                                 : std::numeric_limits<qint64>::max();
    rlimit limit {};
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        available = std::min(available, qint64(limit.rlim_cur) - addressSpaceInUse());
    // A container or a remote-desktop session may have less than the machine.
    available = std::min(available,
            cgroupMemoryLeft(
                    QStringLiteral("/proc/self/cgroup"), QStringLiteral("/sys/fs/cgroup")));
    return std::max<qint64>(available, 0);
}

void quietCrashes()
{
    const rlimit noCore {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
}

void endWithParent(qint64 parent)
{
#if defined(__linux__)
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (parent > 0 && ::getppid() != pid_t(parent))
        ::_exit(1);
#else
    Q_UNUSED(parent);
#endif
}

bool writesToTerminal(std::FILE *stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

QString crashCode(int status)
{
    switch (status) {
    case SIGSEGV:
        return QStringLiteral("segmentation-fault");
    case SIGBUS:
        return QStringLiteral("bus-error");
    case SIGILL:
        return QStringLiteral("illegal-instruction");
    case SIGFPE:
        return QStringLiteral("floating-point");
    case SIGABRT:
        return QStringLiteral("abort");
    case SIGKILL:
        return QStringLiteral("killed");
    case SIGXCPU:
        return QStringLiteral("cpu-time");
    case SIGXFSZ:
        return QStringLiteral("file-size");
    default:
        return QStringLiteral("signal");
    }
}

QStringList describeStackTrace(const std::vector<void *> &frames)
{
    QStringList lines;
    const std::unique_ptr<char *, decltype(&std::free)> symbols(
            ::backtrace_symbols(frames.data(), int(frames.size())), &std::free);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        lines << (symbols ? QString::fromLocal8Bit(symbols.get()[i])
                          : QStringLiteral("0x%1").arg(quintptr(frames[i]), 0, 16));
    }
    return lines;
}

// Opening a FIFO for writing waits for a reader; without O_NONBLOCK the program would hang
// before its window ever showed.
bool openForAppending(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd =
            ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    // A folder fails here too: it cannot be opened for writing.
    if (fd < 0)
        return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace native
