/*
 * Carries a step's limits to the watcher and its verdict back, both as plain text. The judge
 * builds a command line with arguments, directly or through startUnfenced; the watcher reads it
 * with parse and answers with reportLimit or reportSignal, whose line readWatched decodes in the
 * judge. Both directions depend on fixed positions and shared word tables, so each writer and its
 * reader must change together.
 */
#include "submissions/containmode.h"

#include "platform/reportpipe.h"

#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace sandbox {

namespace {

// The space at the end belongs to the word. Readers skip sizeof minus 1 characters, leaving out
// the terminating null: 6 for this one.
constexpr char limitWord[] = "limit ";
constexpr char signalWord[] = "signal ";
// Indexed by the value of Limit when writing and turned back into it when reading, so the order
// must follow the enum.
constexpr const char *limitNames[] = {"processes", "memory", "cpu", "file"};

void say(const containmode::Request &request, const QByteArray &words)
{
    writeToReportPipe(request.status, words + '\n');
}

} // namespace

namespace containmode {

namespace {

constexpr const char *modeNames[] = {"unfenced", "fenced"};

} // namespace

// The order is what parse expects by index: 0 the program, 1 the contain word, 2 to 6 the limits,
// 7 the mode, 8 the user, 9 the status pipe, 10 the "--", and the command from 11, which is
// commandArgument.
QStringList arguments(const QString &self, const Limits &limits, Mode mode, int user,
        const QString &status, const QStringList &command)
{
    return QStringList {self, QString::fromLatin1(containArgument),
                   QString::number(limits.cpuSeconds), QString::number(limits.memoryBytes),
                   QString::number(limits.processes), QString::number(limits.fileBytes),
                   QString::number(limits.openFiles), QLatin1String(modeNames[int(mode)]),
                   user < 0 ? QStringLiteral("-") : QString::number(user), status,
                   QStringLiteral("--")}
    + command;
}

std::optional<Request> parse(int argc, char **argv)
{
    // The count is checked first: past it argc is at least 12, so each index read here and below
    // exists and the command has at least one word.
    if (argc <= commandArgument || std::strcmp(argv[1], containArgument) != 0
            || std::strcmp(argv[commandArgument - 1], "--") != 0) {
        std::fputs("usage: check-submissions --contain CPU MEMORY PROCESSES FILE OPEN-FILES "
                   "unfenced|fenced USER|- STATUS-PIPE|- -- COMMAND...\n",
                stderr);
        return std::nullopt;
    }
    Request request;
    request.limits.cpuSeconds = std::atoi(argv[2]);
    request.limits.memoryBytes = std::atoll(argv[3]);
    request.limits.processes = std::atoi(argv[4]);
    request.limits.fileBytes = std::atoll(argv[5]);
    request.limits.openFiles = std::atoi(argv[6]);
    for (int mode = 0; mode < int(std::size(modeNames)); ++mode) {
        if (std::strcmp(argv[7], modeNames[mode]) == 0)
            request.mode = Mode(mode);
    }
    // The "-" that arguments writes for no user fails to parse as a number, which leaves user at
    // -1.
    bool number = false;
    const int user = QByteArray(argv[8]).toInt(&number);
    if (number && user >= 0)
        request.user = user;
    request.status = QString::fromLatin1(argv[9]);
    // Points into argv without a copy, so argv must outlive the request. The null that ends argv
    // ends the command too.
    request.command = argv + commandArgument;
    return request;
}

QProcessEnvironment unfencedEnvironment(bool asWorker)
{
    // What the build and the trial need of the judge's, and nothing else: a teacher's or a CI
    // job's environment holds tokens and the addresses of its desktop, which no submission may
    // read. On Windows the system's own variables, without which programs do not start.
    static const char *const kept[] = {"PATH", "LANG", "LC_ALL", "LC_CTYPE", "LC_MESSAGES",
            "LANGUAGE", "TZ", "SystemRoot", "SYSTEMROOT", "windir", "SystemDrive", "TEMP", "TMP",
            "PATHEXT", "COMSPEC", "NUMBER_OF_PROCESSORS", "PROCESSOR_ARCHITECTURE"};
    const QProcessEnvironment judges = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment environment;
    for (const char *name : kept) {
        // A variable the judge lacks stays unset for the step, rather than set to an empty value.
        if (judges.contains(QLatin1String(name)))
            environment.insert(QLatin1String(name), judges.value(QLatin1String(name)));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A worker has no home of the judge's; a user keeps theirs, which their files are in anyway.
    environment.insert(QStringLiteral("HOME"),
            asWorker ? QStringLiteral("/nonexistent") : judges.value(QStringLiteral("HOME")));
    return environment;
}

void startUnfenced(QProcess &process, const Plan &plan, const QString &self,
        const ReportPipe &status, const QList<const ReportPipe *> &passed,
        const std::function<void()> &inChild)
{
    ReportPipe::passTo(process, QList<const ReportPipe *> {&status} + passed, inChild);
    process.setWorkingDirectory(plan.workingDirectory);
    QProcessEnvironment environment = unfencedEnvironment(plan.user >= 0);
    // For the watcher only, which takes it out before the command starts.
    QStringList hidden;
    for (const QString &folder : plan.hidden) {
        // A folder that holds the working directory is not hidden, or the step could not reach its
        // own files. The added slashes compare whole names: /a/b/c lies in /a/b, but /a/bc does
        // not.
        if (!(plan.workingDirectory + u'/').startsWith(folder + u'/'))
            hidden << folder;
    }
    if (plan.user >= 0 && !hidden.isEmpty())
        environment.insert(QLatin1String(hiddenVariable), hidden.join(u'\n'));
    process.setProcessEnvironment(environment);
    const QStringList command = arguments(
            self, plan.limits, Mode::Unfenced, plan.user, status.childEnd(), plan.command);
    process.start(command.first(), command.mid(1));
}

void reportLimit(const Request &request, Limit limit)
{
    say(request, limitWord + QByteArray(limitNames[int(limit)]));
}

void reportSignal(const Request &request, int signal)
{
    say(request, signalWord + QByteArray::number(signal));
}

} // namespace containmode

// The unit depends on the limit: a count for processes, bytes for memory and file size, seconds
// for CPU time.
qint64 mostOf(Limit limit, const Limits &limits)
{
    switch (limit) {
    case Limit::Processes:
        return limits.processes;
    case Limit::Memory:
        return limits.memoryBytes;
    case Limit::CpuTime:
        return limits.cpuSeconds;
    case Limit::FileSize:
        return limits.fileBytes;
    }
    return 0;
}

// Not the words of the status pipe: CPU time is "cpu-time" here but "cpu" there, so the two sets
// cannot be swapped.
QString codeOf(Limit limit)
{
    switch (limit) {
    case Limit::Processes:
        return QStringLiteral("processes");
    case Limit::Memory:
        return QStringLiteral("memory");
    case Limit::CpuTime:
        return QStringLiteral("cpu-time");
    case Limit::FileSize:
        return QStringLiteral("file-size");
    }
    return {};
}

Watched readWatched(const QByteArray &status)
{
    // Without a newline, indexOf gives -1 and left returns an empty array, so a line cut short
    // sets neither a limit nor a signal.
    Watched watched;
    // The watcher says one line; a second would be no watcher's.
    const QByteArray line = status.left(status.indexOf('\n'));
    // For "limit memory" the name is "memory", found at index 1, which becomes Limit(1). An
    // unknown name leaves the limit unset.
    if (line.startsWith(limitWord)) {
        const QByteArray name = line.mid(qsizetype(sizeof limitWord - 1));
        for (int limit = 0; limit < int(std::size(limitNames)); ++limit) {
            if (name == limitNames[limit])
                watched.limit = Limit(limit);
        }
    }
    // Tells a parsed number from the 0 that toInt returns on failure: "signal 11" sets 11, while
    // "signal x" changes nothing.
    bool number = false;
    if (line.startsWith(signalWord)) {
        const int signal = line.mid(qsizetype(sizeof signalWord - 1)).toInt(&number);
        if (number)
            watched.signal = signal;
    }
    return watched;
}

} // namespace sandbox
