#pragma once

// Limits the kernel counts: a control group of a command's own, with a memory and a process limit
// and a share of the processor as large as any other group's, where this program may make one.
// The memory it counts takes in what a watcher cannot see (memory files, tmpfs), and its process
// count takes in threads.

#include "submissions/sandbox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

class ControlGroup
{
public:
    // A new group held to limits, under this process's own: in the version 1 memory and pids
    // hierarchies, or in version 2 where its memory and pids controllers may be had; none where
    // this process may make no group.
    static std::unique_ptr<ControlGroup> make(const Limits &limits);
    // Ends what is left in the group and takes the group away.
    ~ControlGroup();

    // Puts the calling process into the group; async-signal-safe, for a child before it runs its
    // command.
    void join() const;
    // Ends every process in the group.
    void endAll() const;
    // The limit the kernel held the group to, when one was reached.
    std::optional<Limit> limitReached() const;

private:
    ControlGroup() = default;

    std::vector<std::string> folders; // one a hierarchy
    std::vector<std::string> procsFiles; // each folder's cgroup.procs
    std::string memoryEvents; // the file that counts the kills for memory, and its word
    std::string memoryWord;
    std::string pidsEvents; // the file that counts the refused forks
};

// Whether control groups hold the limits here; tried once.
bool controlGroupsHold();

} // namespace sandbox
