#pragma once

// What the contain mode of every system shares: its command line and how it names a limit.

#include "submissions/sandbox.h"

#include <optional>

namespace sandbox::containmode {

enum class Limit { Processes, Memory };

// This program's arguments that run command under limits; fenced tells the watcher whether it
// has a process namespace to itself.
QStringList arguments(
        const QString &self, const Limits &limits, bool fenced, const QStringList &command);

struct Request
{
    Limits limits;
    bool fenced = false;
    char **command = nullptr; // null-terminated, as argv
};
// The request, or none after a line of usage on stderr.
std::optional<Request> parse(int argc, char **argv);

// Starts the contain mode on plan without a fence: in the plan's folder, with this environment.
void startUnfenced(QProcess &process, const Plan &plan, const QString &self);

// Said on stderr once the command is ended for it.
void report(Limit limit);

} // namespace sandbox::containmode
