#pragma once

// One Start of the exercise window with a number of disks, in a process of its own: the checker
// starts itself again with childArgument and the count, and reads back what the window showed. A
// routine that never returns or crashes takes only that process down.

#include "checker/exercisecheck.h"

namespace windowtrial {

constexpr char childArgument[] = "--start-window-with-disks";

// In the checker: starts the child and waits for its outcome, at most exercisecheck::startSeconds
// from the click on.
exercisecheck::Outcome runInChild(int disks);

// In the child: shows the window, presses Start and writes what it showed to stdout.
int runInThisProcess(int &argc, char **argv, int disks);

} // namespace windowtrial
