/*
 * Runs a plan's command under limits and tells afterwards which limit or signal ended it. start
 * makes a control group where it can, then runs this program again as a watcher, inside bubblewrap
 * or unfenced. stop kills what was started; watched merges the watcher's report with the kernel's
 * counts. They share one pipe and group, so start comes first.
 */
#include "submissions/containmode.h"
#include "submissions/fence_bubblewrap.h"
#include "submissions/fence_cgroup.h"
#include "submissions/fence_seccomp.h"

#include "platform/reportpipe.h"

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace sandbox {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

} // namespace

Contained::Contained()
    : status(std::make_unique<ReportPipe>())
{ }

Contained::~Contained() = default;

void Contained::start(QProcess &process, const Plan &plan, const QList<const ReportPipe *> &passed)
{
    const QString self = QCoreApplication::applicationFilePath();
    group = ControlGroup::make(plan.limits);
    const ControlGroup *joined = group.get();
    // Runs in the forked child before its command, so that what the command starts is counted too.
    // It calls only join, which is async-signal-safe.
    const auto inChild = [joined] {
        if (joined)
            joined->join();
    };
    if (!plan.fence) {
        containmode::startUnfenced(process, plan, self, *status, passed, inChild);
    } else {
        // Where bubblewrap cannot fence, it fails to start or ends at once: nothing runs unfenced
        // that was meant to be fenced.
        ReportPipe::passTo(process, QList<const ReportPipe *> {status.get()} + passed, inChild);
        // Two command lines, one inside the other: bubblewrap runs this program in contain mode,
        // which runs plan.command. Each "--" ends one program's own arguments.
        const QStringList command = bubblewrap::commandLine(plan,
                containmode::arguments(self, plan.limits, containmode::Mode::Fenced, plan.user,
                        status->childEnd(), plan.command));
        process.start(command.first(), command.mid(1));
    }
    status->closeChildEnd();
}

// The check on the process id matters: without a running process it is 0, and a kill to group 0
// would hit the judge's own process group.
void Contained::stop(QProcess &process)
{
    // Without the fence the watcher leads a session of its own; its processes are in it.
    if (process.processId() > 0)
        ::kill(-pid_t(process.processId()), SIGKILL);
    // Reaches processes that moved to another session, which the signal to the process group
    // misses.
    if (group)
        group->endAll();
    process.kill();
    process.waitForFinished();
}

Watched Contained::watched()
{
    Watched seen = readWatched(status->readAvailable());
    // The kernel's count before the watcher's: it saw what the watcher cannot.
    if (group) {
        // A report of signal 9 with an oom_kill count of 1 gives both: the signal stays, and the
        // limit becomes Memory.
        if (const auto limit = group->limitReached())
            seen.limit = limit;
    }
    return seen;
}

QString whyNoFence()
{
    return bubblewrap::canFence() ? QString() : bubblewrap::whyNot();
}

QString unheldNote(bool fence)
{
    const bool watched = ::access("/proc/self/stat", R_OK) == 0;
    if (fence && controlGroupsHold() && seccomp::isBuiltIn())
        return {};
    // The last chain below adds exactly one sentence, so the note is never empty once this point
    // is reached.
    QStringList said;
    if (!fence && unfencedNamespacesHold())
        said << Text::tr("--no-fence: files are not sandboxed; each step has a network and shared "
                         "memory of its own");
    else if (!fence)
        said << Text::tr("--no-fence: files and network are not sandboxed");
    if (!seccomp::isBuiltIn())
        said << Text::tr("built without libseccomp: the kernel's keyrings and tracing stay open to "
                         "submissions");
    if (!watched)
        said << Text::tr(
                "no process can be watched here: only the CPU time and file size limits hold");
    else if (!controlGroupsHold())
        said << Text::tr("control groups are not available: a watcher counts the memory, and sees "
                         "only in-memory files that are still open");
    else
        said << Text::tr("the resource limits hold");
    return QStringLiteral("check-submissions: ") + said.join(QStringLiteral("; "));
}

} // namespace sandbox
