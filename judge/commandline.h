#pragma once

// The command line the judge's programs share: --help, --version, the count of disks and the trial
// program, read with QCommandLineParser. A bad command line ends the program with its error and
// usage on stderr and status 2.

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace commandline {

// --disks N, N from 0 to exercisecheck::mostDisks.
QCommandLineOption disksOption();
// --trial PROGRAM: the trial program to judge; exercise-trial beside this program unless given.
QCommandLineOption trialOption();

// Adds --help and --version, reads the command line, and ends the program for help, version and a
// command line it cannot take, arguments besides the options included unless takesArguments;
// usage is the line that says how the program is called.
void parseOrExit(QCommandLineParser &parser, const QString &usage, bool takesArguments = false);
// Ends the program as parseOrExit does, for an error found after it.
[[noreturn]] void exitWithError(const QString &error, const QString &usage);

// The count given; none when none, and the end of the program for one out of range.
std::optional<int> disksGiven(const QCommandLineParser &parser, const QString &usage);
// The trial program given, or the one beside this program.
QString trialGiven(const QCommandLineParser &parser);

} // namespace commandline
