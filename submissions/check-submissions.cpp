// Checks a class's submissions at once: each student's uhanoi.cpp is built against the rest of
// the tree and judged by the checker, fenced off from the teacher's files and the network and held
// to limits. Prints a row for each student as each is judged and writes report.csv, report.html
// and, with --junit, a JUnit XML file for each into the output folder.
//
//   check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence] [--shard K/N]
//   check-submissions --merge DIR... [--out DIR] [--junit]
//
// --shard judges the K-th of N parts of the class, so that N machines judge it at once; --merge
// joins the parts' output folders into the reports one run over the whole class writes.

#include "judge/commandline.h"
#include "judge/language.h"
#include "platform/native.h"
#include "platform/reportpipe.h"
#include "submissions/classcheck.h"
#include "submissions/classparts.h"
#include "submissions/sandbox.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

struct Command
{
    ClassCheck::Options options;
    QStringList merged; // the parts' folders, with --merge
};

Command parse()
{
    const QString usage = QCoreApplication::translate("main",
            "usage: check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence] "
            "[--shard K/N], or --merge DIR... [--out DIR] [--junit]");
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
            "Checks a class's submissions, each in a sandbox and within resource limits, and "
            "writes the reports into DIR."));
    parser.addPositionalArgument(QCoreApplication::translate("main", "FOLDER"),
            QCoreApplication::translate(
                    "main", "The class folder: one subfolder or .cpp file per student."));
    const QCommandLineOption out(QStringLiteral("out"),
            QCoreApplication::translate("main", "Where the reports go (default: check-report)."),
            QCoreApplication::translate("main", "DIR"), QStringLiteral("check-report"));
    const QCommandLineOption junit(QStringLiteral("junit"),
            QCoreApplication::translate("main", "Also writes one JUnit XML file per student."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
            QCoreApplication::translate(
                    "main", "Checks N submissions in parallel (default: one per core)."),
            QStringLiteral("N"));
    const QCommandLineOption noFence(QStringLiteral("no-fence"),
            QCoreApplication::translate("main",
                    "Runs the submissions without a sandbox for files and network, where none can "
                    "be made; only the resource limits hold."));
    const QCommandLineOption shard(QStringLiteral("shard"),
            QCoreApplication::translate("main",
                    "Judges the K-th of N parts of the class, split by the students' names."),
            QStringLiteral("K/N"));
    const QCommandLineOption merge(QStringLiteral("merge"),
            QCoreApplication::translate("main",
                    "Joins the output folders of the parts, given in place of the class, into "
                    "the reports of the whole class."));
    parser.addOptions({out, junit, jobs, noFence, shard, merge});
    commandline::parseOrExit(parser, usage, true);
    Command command;
    ClassCheck::Options &options = command.options;
    if (parser.isSet(merge)) {
        if (parser.positionalArguments().isEmpty() || parser.isSet(shard))
            commandline::exitWithError(QCoreApplication::translate("main",
                                               "--merge takes the parts' folders, and no --shard"),
                    usage);
        command.merged = parser.positionalArguments();
    } else if (parser.positionalArguments().size() != 1) {
        commandline::exitWithError(
                QCoreApplication::translate("main", "give exactly one class folder"), usage);
    } else {
        options.folder = parser.positionalArguments().constFirst();
    }
    if (parser.isSet(shard)) {
        int part = 0;
        if (!classparts::readPart(parser.value(shard), part, options.parts))
            commandline::exitWithError(
                    QCoreApplication::translate("main", "--shard takes K/N, K from 1 to N"), usage);
        options.part = part - 1;
    }
    options.out = parser.value(out);
    options.junit = parser.isSet(junit);
    options.rowsAtEnd = native::writesToTerminal(stdout);
    options.fence = !parser.isSet(noFence);
    options.jobs = std::max(1, QThread::idealThreadCount());
    if (parser.isSet(jobs)) {
        bool number = false;
        options.jobs = parser.value(jobs).toInt(&number);
        if (!number || options.jobs < 1)
            commandline::exitWithError(
                    QCoreApplication::translate("main", "-j takes a number of at least 1"), usage);
    }
    return command;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], sandbox::containArgument) == 0)
        return sandbox::contain(argc, argv);
    // A descriptor open in the teacher's shell reaches no submission.
    keepInheritedDescriptorsFromChildren();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PHANOI_VERSION));
    // The checker's sentences fill the reports too.
    language::speakTheSystemsLanguage(
            application, {QStringLiteral("judge"), QStringLiteral("submissions")});
    const Command command = parse();
    ClassCheck check(command.options);
    // A report that could not be written is a failure, whatever the class scored.
    QObject::connect(&check, &ClassCheck::finished, &application, [&check] {
        check.printEnd();
        QCoreApplication::exit(check.wroteEverything() ? 0 : 1);
    });
    QString error;
    if (!(command.merged.isEmpty() ? check.start(error) : check.merge(command.merged, error))) {
        std::fprintf(stderr, "check-submissions: %s\n", qUtf8Printable(error));
        return 1;
    }
    return application.exec();
}
