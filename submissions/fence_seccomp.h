#pragma once

// The kernel's state that a fence of files, network and processes leaves shared: the keyrings,
// tracing, the kernel's own programs and modules, new namespaces. A seccomp filter refuses the
// calls that reach it, as Docker's and Flatpak's default filters do, to every process a submission
// starts.

namespace sandbox::seccomp {

// Whether this build holds the filter (it needs libseccomp).
bool isBuiltIn();

// Loads the filter into the calling process, for it and every process it starts; false where it
// could not be loaded. For the command's process before it runs the command.
bool refuseSharedState();

} // namespace sandbox::seccomp
