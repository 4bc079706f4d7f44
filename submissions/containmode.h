#pragma once

// What the contain mode of every system shares: its command line and what it tells the judge.

#include "submissions/sandbox.h"

#include <QProcessEnvironment>

#include <functional>
#include <optional>

namespace sandbox {

// What the watcher said on its status pipe.
Watched readWatched(const QByteArray &status);

} // namespace sandbox

namespace sandbox::containmode {

// Where the command runs: in bubblewrap's namespaces or not.
enum class Mode { Unfenced, Fenced };

// This program's arguments that run command under limits, as user where that is no -1; status is
// the pipe the watcher tells how the command ended on.
QStringList arguments(const QString &self, const Limits &limits, Mode mode, int user,
        const QString &status, const QStringList &command);

// Where the command starts in the contain mode's arguments.
constexpr int commandArgument = 11;

struct Request
{
    Limits limits;
    Mode mode = Mode::Unfenced;
    int user = -1; // run as root, the user the command becomes
    QString status; // the status pipe's number; "-" for none
    char **command = nullptr; // null-terminated, as argv
};
// The request, or none after a line of usage on stderr.
std::optional<Request> parse(int argc, char **argv);

// The folders a step without the fence must not see, one per line, as the judge tells them to the
// watcher.
constexpr char hiddenVariable[] = "PHANOI_HIDDEN";

// The environment of a step without a fence: a short list of the judge's variables, never all of
// them; a worker gets no home.
QProcessEnvironment unfencedEnvironment(bool asWorker);

// Starts the contain mode on plan without a fence: in the plan's folder, with that environment;
// inChild runs in the child before it becomes the watcher, where the system has that step.
void startUnfenced(QProcess &process, const Plan &plan, const QString &self,
        const ReportPipe &status, const QList<const ReportPipe *> &passed,
        const std::function<void()> &inChild = {});

// Said on the status pipe, once, when the command has ended: for a limit passed, or a signal that
// ended it.
void reportLimit(const Request &request, Limit limit);
void reportSignal(const Request &request, int signal);

} // namespace sandbox::containmode
