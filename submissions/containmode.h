#pragma once

// What the contain mode of every system shares: its command line and how it names a limit.

#include "submissions/sandbox.h"

#include <optional>

namespace sandbox::containmode {

// This program's arguments that run command under limits; fenced tells the watcher whether it
// has a process namespace to itself, status is the pipe it tells how the command ended on.
QStringList arguments(const QString &self, const Limits &limits, bool fenced,
        const QString &status, const QStringList &command);

// Where the command starts in the contain mode's arguments.
constexpr int commandArgument = 9;

struct Request
{
    Limits limits;
    bool fenced = false;
    QString status; // the status pipe's number; "-" for none
    char **command = nullptr; // null-terminated, as argv
};
// The request, or none after a line of usage on stderr.
std::optional<Request> parse(int argc, char **argv);

// Starts the contain mode on plan without a fence: in the plan's folder, with this environment.
void startUnfenced(QProcess &process, const Plan &plan, const QString &self,
        const ReportPipe &status, const QList<const ReportPipe *> &passed);

// Said on the status pipe, once, when the command has ended: for a limit passed, or how it ended.
void reportLimit(const Request &request, Limit limit);
void reportSignal(const Request &request, int signal);
void reportStatus(const Request &request, int status);

} // namespace sandbox::containmode
