/*
 * Defines the shared options, reads the command line and hands back checked values. A caller adds
 * disksOption and trialOption to its parser, calls parseOrExit, and only then asks disksGiven and
 * trialGiven, which look the options up by name. Errors from both stages leave through
 * exitWithError.
 */
#include "commandline.h"

#include "judge/exercisecheck.h"
#include "judge/windowtrial.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace commandline {

namespace {

struct Text
{
    // Gives the free functions here a tr() with a translation context of its own.
    Q_DECLARE_TR_FUNCTIONS(commandline)
};

} // namespace

QCommandLineOption disksOption()
{
    return {QStringLiteral("disks"),
            Text::tr("Runs the routine for N disks only (0 to %1).").arg(exercisecheck::mostDisks),
            QStringLiteral("N")};
}

QCommandLineOption trialOption()
{
    QCommandLineOption option(QStringLiteral("trial"),
            Text::tr("The trial program to run the routine in (default: exercise-trial beside this "
                     "program)."),
            QStringLiteral("PROGRAM"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

void exitWithError(const QString &error, const QString &usage)
{
    std::fprintf(stderr, "%s: %s\n%s\n", qUtf8Printable(QCoreApplication::applicationName()),
            qUtf8Printable(error), qUtf8Printable(usage));
    // std::exit does not unwind the stack, so destructors of the callers' local objects do not
    // run.
    std::exit(2);
}

void parseOrExit(QCommandLineParser &parser, const QString &usage, bool takesArguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // parse() only reports a failure, whereas process() would end the program with Qt's own
    // message and status.
    if (!parser.parse(QCoreApplication::arguments()))
        exitWithError(parser.errorText(), usage);
    // Comes before the check for stray arguments, so help is shown even with one present.
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (!takesArguments && !parser.positionalArguments().isEmpty())
        exitWithError(
                Text::tr("unexpected argument: %1").arg(parser.positionalArguments().constFirst()),
                usage);
}

std::optional<int> disksGiven(const QCommandLineParser &parser, const QString &usage)
{
    if (!parser.isSet(QStringLiteral("disks")))
        return std::nullopt;
    bool number = false;
    const int disks = parser.value(QStringLiteral("disks")).toInt(&number);
    // Text such as "x" converts to 0, a valid count, so the flag has to be checked as well.
    if (!number || disks < 0 || disks > exercisecheck::mostDisks)
        exitWithError(
                Text::tr("the number of disks goes from 0 to %1").arg(exercisecheck::mostDisks),
                usage);
    return disks;
}

QString trialGiven(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("trial")) ? parser.value(QStringLiteral("trial"))
                                                 : windowtrial::besideThisProgram();
}

} // namespace commandline
