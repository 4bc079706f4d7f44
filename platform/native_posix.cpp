#include "native.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <execinfo.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace native {

std::vector<void *> captureStackTrace()
{
    std::vector<void *> frames(64);
    frames.resize(std::size_t(::backtrace(frames.data(), int(frames.size()))));
    return frames;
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

// Qt's accessibility bridge asks for the session bus. Without an address, a socket in the runtime
// folder or dbus-launch, libdbus forks and searches the PATH for dbus-launch all the same, and
// fails; "disabled:" makes it fail at once.
void skipUnreachableSessionBus()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return;
    if (!QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace native
