#include "native.h"

#include <QFile>
#include <QWidget>

#include <windows.h>

#include <algorithm>
#include <limits>

namespace native {

std::vector<void *> captureStackTrace()
{
    std::vector<void *> frames(62);
    frames.resize(CaptureStackBackTrace(0, DWORD(frames.size()), frames.data(), nullptr));
    return frames;
}

std::uintptr_t stackLimit()
{
    // The stack is one reservation; its base is the lowest address the stack can reach.
    MEMORY_BASIC_INFORMATION region = {};
    if (VirtualQuery(&region, &region, sizeof(region)) == 0)
        return 0;
    return reinterpret_cast<std::uintptr_t>(region.AllocationBase);
}

qint64 memoryAvailable()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return std::numeric_limits<qint64>::max();
    // Half the machine's memory, within what can still be committed and addressed.
    const DWORDLONG available =
            (std::min)({status.ullTotalPhys / 2, status.ullAvailPageFile, status.ullAvailVirtual});
    return qint64((std::min)(available, DWORDLONG(std::numeric_limits<qint64>::max())));
}

// Module and offset for each frame: enough to find the place with the map file or a debugger.
QStringList describeStackTrace(const std::vector<void *> &frames)
{
    QStringList lines;
    for (void *frame : frames) {
        HMODULE module = nullptr;
        wchar_t path[MAX_PATH] = {};
        const bool known = GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS
                                           | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                   static_cast<LPCWSTR>(frame), &module)
                && GetModuleFileNameW(module, path, MAX_PATH) > 0;
        const QString address = QStringLiteral("0x%1").arg(quintptr(frame), 0, 16);
        if (!known) {
            lines << address;
            continue;
        }
        const QString name = QString::fromWCharArray(path).section(u'\\', -1);
        lines << QStringLiteral("%1+0x%2 [%3]")
                         .arg(name)
                         .arg(quintptr(frame) - quintptr(module), 0, 16)
                         .arg(address);
    }
    return lines;
}

bool openForAppending(QFile &file, const QString &path)
{
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

QString windowSystemFailure(const QString &platform)
{
    const QString name = platform.isEmpty() ? QStringLiteral("windows") : platform;
    return QStringLiteral("cannot start the window system \"%1\"").arg(name.section(u':', 0, 0));
}

// The session bus is a matter of Linux desktops.
void skipUnreachableSessionBus() { }

// Qt's teardown has not been seen to hang here.
bool windowSystemTeardownMayHang()
{
    return false;
}

} // namespace native
