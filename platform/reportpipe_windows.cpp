#include "reportpipe.h"

#include <QProcess>
#include <QTimer>

#include <windows.h>

namespace {

// Anonymous pipes cannot be waited on with the event loop; a short poll reads them as they fill.
constexpr int pollMilliseconds = 5;
// The system's buffer for the report: ten disks' record fits between two polls.
constexpr DWORD bufferBytes = 4 * 1024 * 1024;

} // namespace

struct ReportPipe::Ends
{
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    QTimer poll;
    bool atEnd = false;
};

ReportPipe::ReportPipe(QObject *parent)
    : QObject(parent)
    , ends(std::make_unique<Ends>())
{
    SECURITY_ATTRIBUTES inherited {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&ends->read, &ends->write, &inherited, bufferBytes))
        return;
    SetHandleInformation(ends->read, HANDLE_FLAG_INHERIT, 0);
    ends->poll.setInterval(pollMilliseconds);
    connect(&ends->poll, &QTimer::timeout, this, [this] {
        DWORD waiting = 0;
        if (!PeekNamedPipe(ends->read, nullptr, 0, nullptr, &waiting, nullptr))
            ends->poll.stop();
        if (waiting > 0 || !ends->poll.isActive())
            emit readyRead();
    });
    ends->poll.start();
}

ReportPipe::~ReportPipe()
{
    closeChildEnd();
    if (ends->read)
        CloseHandle(ends->read);
}

bool ReportPipe::isOpen() const
{
    return ends->read != nullptr;
}

QString ReportPipe::childEnd() const
{
    return QString::number(quintptr(ends->write));
}

void ReportPipe::passTo(
        QProcess &, const QList<const ReportPipe *> &, const std::function<void()> &)
{
    // The child end is inheritable, and QProcess lets a child inherit.
}

void ReportPipe::closeChildEnd()
{
    if (ends->write)
        CloseHandle(ends->write);
    ends->write = nullptr;
}

QByteArray ReportPipe::readAvailable()
{
    QByteArray bytes;
    for (;;) {
        DWORD waiting = 0;
        if (!ends->read || !PeekNamedPipe(ends->read, nullptr, 0, nullptr, &waiting, nullptr)
                || waiting == 0)
            return bytes;
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(waiting));
        DWORD got = 0;
        if (!ReadFile(ends->read, bytes.data() + at, waiting, &got, nullptr))
            got = 0;
        bytes.resize(at + qsizetype(got));
        // A writer as fast as this reads would keep it here without end; the rest comes at the
        // next call.
        if (got == 0 || bytes.size() >= (qsizetype(1) << 20))
            return bytes;
    }
}

bool writeToReportPipe(const QString &childEnd, const QByteArray &bytes)
{
    bool number = false;
    const auto handle = reinterpret_cast<HANDLE>(quintptr(childEnd.toULongLong(&number)));
    if (!number || !handle)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        DWORD wrote = 0;
        if (!WriteFile(handle, bytes.constData() + written, DWORD(bytes.size() - written), &wrote,
                    nullptr)
                || wrote == 0)
            return false;
        written += qsizetype(wrote);
    }
    return true;
}

void keepInheritedDescriptorsFromChildren()
{
    // A Windows program inherits only the handles its parent marked and passed; none are passed on
    // unless marked again.
}
