#pragma once

// What differs between the operating systems sits behind these few calls, with only Qt Core
// (phanoi_native); what differs between the window systems is in nativedisplay.h.

#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <vector>

class QFile;

namespace native {

std::vector<void *> captureStackTrace();
QStringList describeStackTrace(const std::vector<void *> &frames);

// The lowest address the calling thread's stack may grow down to, and the highest it starts
// from; 0 when it cannot be told.
std::uintptr_t stackLimit();
std::uintptr_t stackTop();

// The bytes the process may still take before the machine's memory, or its own address-space
// limit, runs short; the largest number where the system does not tell.
qint64 memoryAvailable();

// The bytes a Linux control group (version 2) still lets the process take: the least that any
// group on its path, read from cgroupFile ("0::/path") under the hierarchy mounted at root, has
// left below its memory.max; the largest number where no group sets a limit. POSIX builds only:
// memoryAvailable() asks for it there.
qint64 cgroupMemoryLeft(const QString &cgroupFile, const QString &root);

// Whether stream (stdout, stderr) is written to a terminal, where a person reads it as it comes,
// rather than to a file or a pipe.
bool writesToTerminal(std::FILE *stream);

// A crash of this process ends it without a dialog of the system or a core file: a checker that
// runs it as a child reports the crash itself.
void quietCrashes();

// A checked process ends when the checker that started it does, so that a routine that never
// returns does not spin on once nobody waits for it. Linux only; elsewhere the checker's own end
// leaves such a process to the user. parent is the checker's process id, for a checker that
// ended before this call.
void endWithParent(qint64 parent);

// What ended a crashed child, from the status QProcess gives (the signal, or the exception code
// on Windows), as a fixed English code the same on every system where it means the same:
// "segmentation-fault", "access-violation", "dll-not-found"; "signal" or "exception" for one
// without a code of its own.
QString crashCode(int status);

// Opens a file to append to, creating it if needed, without ever waiting (a pipe with no reader
// fails at once).
bool openForAppending(QFile &file, const QString &path);

} // namespace native
