/*
 * Carries a command and its limits to another process as plain arguments, and a passed limit back
 * as a marked line on stderr. What arguments writes, parse reads when this program starts again in
 * its contain mode; what report writes, limitPassed looks for in the output and turns into words.
 */
#include "submissions/containmode.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sandbox {

namespace {

constexpr char marker[] = "\036contain limit ";
constexpr char processesWord[] = "processes";
constexpr char memoryWord[] = "memory";

QString megabytes(qint64 bytes)
{
    // Whole gigabytes read as GB, anything else as MB rounded down: 1 << 30 gives "1 GB", half as
    // much again "1536 MB".
    return bytes >= (qint64(1) << 30) && bytes % (qint64(1) << 30) == 0
            ? QStringLiteral("%1 GB").arg(bytes >> 30)
            : QStringLiteral("%1 MB").arg(bytes >> 20);
}

} // namespace

namespace containmode {

QStringList arguments(
        const QString &self, const Limits &limits, bool fenced, const QStringList &command)
{
    // parse reads these by position: the limits are argv[2] to argv[5], the fence word 6, "--" 7
    // and the command starts at 8. A change of order here needs the same change there.
    return QStringList {self, QString::fromLatin1(containArgument),
                   QString::number(limits.cpuSeconds), QString::number(limits.memoryBytes),
                   QString::number(limits.processes), QString::number(limits.fileBytes),
                   fenced ? QStringLiteral("fenced") : QStringLiteral("unfenced"),
                   QStringLiteral("--")}
    + command;
}

std::optional<Request> parse(int argc, char **argv)
{
    // Nine arguments are the least that hold one word of command; testing the count first keeps
    // the reads of argv[1] and argv[7] in range.
    if (argc < 9 || std::strcmp(argv[1], containArgument) != 0 || std::strcmp(argv[7], "--") != 0) {
        std::fputs("usage: check-submissions --contain CPU MEMORY PROCESSES FILE "
                   "fenced|unfenced -- COMMAND...\n",
                stderr);
        return std::nullopt;
    }
    Request request;
    request.limits.cpuSeconds = std::atoi(argv[2]);
    request.limits.memoryBytes = std::atoll(argv[3]);
    request.limits.processes = std::atoi(argv[4]);
    request.limits.fileBytes = std::atoll(argv[5]);
    request.fenced = std::strcmp(argv[6], "fenced") == 0;
    // Points into argv, whose closing null also ends the command's list.
    request.command = argv + 8;
    return request;
}

void startUnfenced(QProcess &process, const Plan &plan, const QString &self)
{
    process.setWorkingDirectory(plan.workingDirectory);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    const QStringList command = arguments(self, plan.limits, false, plan.command);
    process.start(command.first(), command.mid(1));
}

void report(Limit limit)
{
    std::fprintf(stderr, "%s%s\n", marker, limit == Limit::Processes ? processesWord : memoryWord);
    std::fflush(stderr);
}

} // namespace containmode

QString limitPassed(const QByteArray &output, const Limits &limits)
{
    if (output.contains(QByteArray(marker) + processesWord))
        return QStringLiteral("started more than %1 processes").arg(limits.processes);
    if (output.contains(QByteArray(marker) + memoryWord))
        return QStringLiteral("used more than %1").arg(megabytes(limits.memoryBytes));
    return {};
}

} // namespace sandbox
