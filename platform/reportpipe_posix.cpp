/*
 * Carries a child's report to this process over a POSIX pipe. The constructor opens both ends
 * closed to children, passTo opens the write end to one child, and closeChildEnd then drops this
 * process's copy, without which the end of the report would not show. A notifier on the read end
 * emits readyRead, and readAvailable drains what has come. The child uses writeToReportPipe with
 * the number from childEnd.
 */
#include "reportpipe.h"

#include <QProcess>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

struct ReportPipe::Ends
{
    // -1 marks an end that is not open; if the pipe could not be made, both stay so and notifier
    // stays null.
    int read = -1;
    int write = -1;
    std::unique_ptr<QSocketNotifier> notifier;
};

ReportPipe::ReportPipe(QObject *parent)
    : QObject(parent)
    , ends(std::make_unique<Ends>())
{
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    // Neither end reaches a child unless passed to it.
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    ends->read = fds[0];
    ends->write = fds[1];
    ends->notifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    connect(ends->notifier.get(), &QSocketNotifier::activated, this, &ReportPipe::readyRead);
}

ReportPipe::~ReportPipe()
{
    // The notifier goes first, so that it never watches a closed descriptor.
    ends->notifier.reset();
    closeChildEnd();
    if (ends->read >= 0)
        ::close(ends->read);
}

bool ReportPipe::isOpen() const
{
    return ends->read >= 0;
}

QString ReportPipe::childEnd() const
{
    return QString::number(ends->write);
}

void ReportPipe::passTo(QProcess &process, const QList<const ReportPipe *> &pipes,
        const std::function<void()> &alsoInChild)
{
    // Gathered before the fork, so the child only walks a finished list.
    std::vector<int> descriptors;
    for (const ReportPipe *pipe : pipes)
        descriptors.push_back(pipe->ends->write);
    // Runs in the child between fork and exec, where only async-signal-safe calls may be made.
    process.setChildProcessModifier([descriptors, alsoInChild] {
        // Clears close-on-exec in the forked child's copy alone; this process's descriptors keep
        // the flag.
        for (const int descriptor : descriptors)
            ::fcntl(descriptor, F_SETFD, 0);
        if (alsoInChild)
            alsoInChild();
    });
}

void ReportPipe::closeChildEnd()
{
    if (ends->write >= 0)
        ::close(ends->write);
    ends->write = -1;
}

QByteArray ReportPipe::readAvailable()
{
    QByteArray bytes;
    if (ends->read < 0)
        return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(ends->read, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, qsizetype(got));
            // A writer as fast as this reads would keep it here without end; the notifier calls
            // again for the rest.
            if (bytes.size() >= qsizetype(sizeof buffer) * 16)
                return bytes;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // At the end, stop watching: a closed pipe is always readable.
        if (got == 0)
            ends->notifier->setEnabled(false);
        // Reached at the end, on an error, or when the pipe is empty for now, so an empty result
        // does not mean the child has finished.
        return bytes;
    }
}

bool writeToReportPipe(const QString &childEnd, const QByteArray &bytes)
{
    bool number = false;
    const int descriptor = childEnd.toInt(&number);
    // Refuses the standard streams, 0 to 2, and the "-1" that childEnd gives without an open write
    // end.
    if (!number || descriptor < 3)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(
                descriptor, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        // A write may take only part of the bytes; the next one starts after them.
        written += wrote;
    }
    return true;
}

void keepInheritedDescriptorsFromChildren()
{
    const long most = std::min(::sysconf(_SC_OPEN_MAX), 65536L);
    // Starts at 3 so that children still get the standard streams; numbers not in use fail F_GETFD
    // and are passed over.
    for (int descriptor = 3; descriptor < most; ++descriptor) {
        const int flags = ::fcntl(descriptor, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(descriptor, F_SETFD, flags | FD_CLOEXEC);
    }
}
