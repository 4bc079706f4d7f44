#include "native.h"

#include <QFile>

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstdlib>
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

std::uintptr_t stackTop()
{
    // The pages from here up to where the stack starts are committed: one region.
    MEMORY_BASIC_INFORMATION region = {};
    if (VirtualQuery(&region, &region, sizeof(region)) == 0)
        return 0;
    return reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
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

namespace {

// Ends the process with the exception's code as its status, before the system's error reporting
// (or Wine's debugger, which ignores the error mode) can hold it open.
LONG WINAPI endWithExceptionCode(EXCEPTION_POINTERS *exception)
{
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

void quietCrashes()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(&endWithExceptionCode);
#if defined(_MSC_VER)
    // abort() would otherwise ask about debugging first.
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
#endif
}

void endWithParent(qint64) { }

bool writesToTerminal(std::FILE *stream)
{
    return ::_isatty(::_fileno(stream)) != 0;
}

QString crashCode(int status)
{
    switch (DWORD(status)) {
    case DWORD(EXCEPTION_ACCESS_VIOLATION):
        return QStringLiteral("access-violation");
    case DWORD(EXCEPTION_STACK_OVERFLOW):
        return QStringLiteral("stack-overflow");
    case DWORD(EXCEPTION_INT_DIVIDE_BY_ZERO):
        return QStringLiteral("integer-division-by-zero");
    case DWORD(EXCEPTION_ILLEGAL_INSTRUCTION):
        return QStringLiteral("illegal-instruction");
    case DWORD(EXCEPTION_ARRAY_BOUNDS_EXCEEDED):
        return QStringLiteral("array-bounds");
    case DWORD(EXCEPTION_PRIV_INSTRUCTION):
        return QStringLiteral("privileged-instruction");
    case DWORD(EXCEPTION_IN_PAGE_ERROR):
        return QStringLiteral("in-page-error");
    case DWORD(EXCEPTION_BREAKPOINT):
        return QStringLiteral("breakpoint");
    // The loader's own: the program never ran.
    case 0xC0000135UL:
        return QStringLiteral("dll-not-found");
    case 0xC0000139UL:
        return QStringLiteral("dll-other-version");
    case 0xC000007BUL:
        return QStringLiteral("dll-not-64-bit");
    case 0xC0000374UL:
        return QStringLiteral("heap-corruption");
    case 0xC0000409UL:
        return QStringLiteral("stack-buffer-overrun");
    default:
        return QStringLiteral("exception");
    }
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

} // namespace native
