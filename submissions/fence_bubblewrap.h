#pragma once

// The fence on Linux: bubblewrap's namespaces around a command, with only the folders its plan
// names.

#include "submissions/sandbox.h"

namespace sandbox::bubblewrap {

// Whether bubblewrap is there and may make its namespaces here; tried once.
bool canFence();
// Why not, in one line, where it cannot.
QString whyNot();

// The command line that runs command in the fence of plan: bubblewrap and its arguments first.
QStringList commandLine(const Plan &plan, const QStringList &command);

} // namespace sandbox::bubblewrap
