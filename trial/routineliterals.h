#pragma once

// The string literals of the routine's file, which its trial program carries: a line that starts
// in the middle of one of them shows a number added to a string with +, which in C++ moves the
// string's start instead of joining the number to it.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace routineliterals {

// The string literals a C++ file holds, with their escapes read, each once, in their order; not
// those of comments, character literals or preprocessor lines such as #include.
QStringList stringLiterals(QStringView code);

// The literals of the file the trial program was built from; none where it carries no file.
QStringList ofRoutine();

} // namespace routineliterals
