/*
 * Runs a command on Windows inside a job object that enforces its limits. Contained::start hands
 * this program's own path and the plan to containmode::startUnfenced, and the watcher's side is
 * contain, which builds the job, starts the command in it, polls until it ends or passes a limit,
 * and returns a status. What the watcher reports comes back through the status pipe that watched
 * reads. The functions for worker users and namespaces do nothing here or answer that there are
 * none.
 */
#include "submissions/containmode.h"

#include "platform/reportpipe.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QProcess>

#include <windows.h>

#include <cstdio>
#include <string>

namespace sandbox {

namespace {

// Gives the free functions below a tr() that looks strings up in the translation context
// "submissions".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted(const wchar_t *argument)
{
    const std::wstring text(argument);
    // An empty argument needs its quotes too, or it would vanish from the command line.
    if (!text.empty() && text.find_first_of(L" \t\"") == std::wstring::npos)
        return text;
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : text) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote: there each is doubled and one more escapes
        // the quote, so \" becomes \\\". Before other characters they are copied as they stand.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

} // namespace

// Windows has no groups of its own beside the watcher's job object.
class ControlGroup
{ };

Contained::Contained()
    : status(std::make_unique<ReportPipe>())
{ }

Contained::~Contained() = default;

void Contained::start(QProcess &process, const Plan &plan, const QList<const ReportPipe *> &passed)
{
    containmode::startUnfenced(
            process, plan, QCoreApplication::applicationFilePath(), *status, passed);
    // Only after the start, since the watcher has to inherit that end first.
    status->closeChildEnd();
}

void Contained::stop(QProcess &process)
{
    // The watcher's job ends every process in it when the watcher's handle to it closes.
    process.kill();
    process.waitForFinished();
}

Watched Contained::watched()
{
    return readWatched(status->readAvailable());
}

QString whyNoFence()
{
    return Text::tr("Windows has no bubblewrap");
}

QString unheldNote(bool)
{
    return QStringLiteral("check-submissions: ")
            + Text::tr("--no-fence: files and network are not sandboxed; the resource limits hold");
}

// A Windows submission runs as the teacher does.
class WorkerUser::Holders
{ };

WorkerUser::WorkerUser() = default;
WorkerUser::~WorkerUser() = default;
WorkerUser::WorkerUser(WorkerUser &&) noexcept = default;
WorkerUser &WorkerUser::operator=(WorkerUser &&) noexcept = default;
int WorkerUser::runner() const
{
    // A negative id stands for no user.
    return -1;
}

void handOver(const QString &, int, int) { }

void takeBack(const QString &) { }

void removeLeftBy(int, int) { }

bool unfencedNamespacesHold()
{
    return false;
}

namespace {

// The command as the system gave it, wide, from the argument after "--" on.
std::wstring commandLineGiven()
{
    // Read from the system and not from argv, whose narrow strings may lose characters outside the
    // code page. Splitting strips the quotes, so each argument is quoted again.
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring commandLine;
    for (int at = containmode::commandArgument; arguments && at < count; ++at)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(arguments[at]);
    LocalFree(arguments);
    return commandLine;
}

// A job object that holds its processes to the limits, and the port that says when one passed;
// false where Windows would not make them.
bool makeJob(const Limits &limits, HANDLE &job, HANDLE &port)
{
    job = CreateJobObjectW(nullptr, nullptr);
    port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit = {};
    // Closing the last handle to the job kills what is in it, which Contained::stop relies on. A
    // crash ends the process without an error dialog that would wait for someone.
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_ACTIVE_PROCESS
            | JOB_OBJECT_LIMIT_JOB_MEMORY | JOB_OBJECT_LIMIT_PROCESS_TIME
            | JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION;
    limit.BasicLimitInformation.ActiveProcessLimit = DWORD(limits.processes);
    // In units of 100 nanoseconds, so 2 seconds become 20,000,000. It counts each process's user
    // time by itself, while the memory limit below is for the job's sum.
    limit.BasicLimitInformation.PerProcessUserTimeLimit.QuadPart =
            LONGLONG(limits.cpuSeconds) * 10 * 1000 * 1000;
    limit.JobMemoryLimit = SIZE_T(limits.memoryBytes);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association = {};
    association.CompletionKey = job;
    association.CompletionPort = port;
    return job && port
            && SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit, sizeof limit)
            && SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation,
                    &association, sizeof association);
}

} // namespace

// Returns 2 where the request or the job fails, 127 where the command cannot start, 3 where a
// limit on processes or memory was passed, and otherwise the command's own exit code.
int contain(int argc, char **argv)
{
    const auto request = containmode::parse(argc, argv);
    if (!request)
        return 2;
    std::wstring commandLine = commandLineGiven();
    HANDLE job = nullptr;
    HANDLE port = nullptr;
    if (!makeJob(request->limits, job, port)) {
        std::fprintf(stderr, "check-submissions: cannot make a job object (error %lu)\n",
                GetLastError());
        return 2;
    }

    // The status pipe is the watcher's alone: the command cannot write on it.
    bool number = false;
    // The handle arrives as a decimal number in text. This has to come before CreateProcessW,
    // which lets the command inherit every inheritable handle.
    if (const auto status =
                    reinterpret_cast<HANDLE>(quintptr(request->status.toULongLong(&number)));
            number && status)
        SetHandleInformation(status, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    // Started suspended, so that it can join the job before it runs an instruction or starts a
    // process outside it. CreateProcessW may write into the command line, hence the mutable
    // buffer.
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                nullptr, nullptr, &startup, &started)) {
        std::fprintf(stderr, "check-submissions: cannot start the command (error %lu)\n",
                GetLastError());
        return 127;
    }
    AssignProcessToJobObject(job, started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);

    int status = 0;
    for (;;) {
        if (WaitForSingleObject(started.hProcess, 0) == WAIT_OBJECT_0)
            break;
        DWORD message = 0;
        ULONG_PTR key = 0;
        OVERLAPPED *overlapped = nullptr;
        // Waiting on the port for up to 50 ms also paces the loop, so the command's end is noticed
        // within about that time.
        if (!GetQueuedCompletionStatus(port, &message, &key, &overlapped, 50))
            continue;
        // The port also brings messages such as a process starting or ending, which are passed
        // over.
        if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_LIMIT
                || message == JOB_OBJECT_MSG_JOB_MEMORY_LIMIT) {
            TerminateJobObject(job, 3);
            WaitForSingleObject(started.hProcess, INFINITE);
            containmode::reportLimit(*request,
                    message == JOB_OBJECT_MSG_ACTIVE_PROCESS_LIMIT ? Limit::Processes
                                                                   : Limit::Memory);
            status = 3;
            break;
        }
    }
    DWORD code = 0;
    // Still 0 only when the command ended by itself, so the 3 of a passed limit is kept.
    if (status == 0 && GetExitCodeProcess(started.hProcess, &code))
        status = int(code);
    // Ends whatever the command left running; the command itself has ended on either way out of
    // the loop.
    TerminateJobObject(job, 1);
    CloseHandle(started.hProcess);
    CloseHandle(job);
    CloseHandle(port);
    return status;
}

std::optional<Limit> limitOfEnding(exercisecheck::Ending ending, int code)
{
    // A process past its CPU time is ended by its job with this status.
    const bool exited = ending == exercisecheck::Ending::Exited
            || ending == exercisecheck::Ending::EndedBeforeWindow;
    // Such an ending counts as an ordinary exit with a code, not as a crash by signal as on POSIX.
    if (exited && code == int(ERROR_NOT_ENOUGH_QUOTA))
        return Limit::CpuTime;
    return std::nullopt;
}

} // namespace sandbox
