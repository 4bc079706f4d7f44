// Checks a class's submissions at once: each student's uhanoi.cpp is built against the rest of
// the tree and judged by the checker, fenced off from the teacher's files and the network and held
// to limits. Prints a row for each student as each is judged and writes report.csv, report.html
// and, with --junit, a JUnit XML file for each into the output folder.
//
//   check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence]

#include "judge/checktable.h"
#include "judge/commandline.h"
#include "platform/reportpipe.h"
#include "submissions/classcheck.h"
#include "submissions/sandbox.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

ClassCheck::Options parse()
{
    const QString usage = QCoreApplication::translate(
            "main", "usage: check-submissions FOLDER [--out DIR] [--junit] [-j N] [--no-fence]");
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
            "Checks a class's submissions at once, each fenced off and held to limits, and writes "
            "the reports into DIR."));
    parser.addPositionalArgument(QCoreApplication::translate("main", "FOLDER"),
            QCoreApplication::translate("main", "The class: a folder or a .cpp file a student."));
    const QCommandLineOption out(QStringLiteral("out"),
            QCoreApplication::translate("main", "Where the reports go; check-report unless given."),
            QCoreApplication::translate("main", "DIR"), QStringLiteral("check-report"));
    const QCommandLineOption junit(QStringLiteral("junit"),
            QCoreApplication::translate("main", "Writes a JUnit XML file a student besides."));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")},
            QCoreApplication::translate("main",
                    "Checks N submissions at once; one a core unless "
                    "given."),
            QStringLiteral("N"));
    const QCommandLineOption noFence(QStringLiteral("no-fence"),
            QCoreApplication::translate("main",
                    "Runs the submissions without a fence for files and network, where none can "
                    "be made; only the limits hold."));
    parser.addOptions({out, junit, jobs, noFence});
    commandline::parseOrExit(parser, usage, true);
    if (parser.positionalArguments().size() != 1)
        commandline::exitWithError(
                QCoreApplication::translate("main", "one class folder, no more and no less"),
                usage);
    ClassCheck::Options options;
    options.folder = parser.positionalArguments().constFirst();
    options.out = parser.value(out);
    options.junit = parser.isSet(junit);
    options.fence = !parser.isSet(noFence);
    options.jobs = std::max(1, QThread::idealThreadCount());
    if (parser.isSet(jobs)) {
        bool number = false;
        options.jobs = parser.value(jobs).toInt(&number);
        if (!number || options.jobs < 1)
            commandline::exitWithError(
                    QCoreApplication::translate("main", "at least one submission at once"), usage);
    }
    return options;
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
    checktable::speakTheSystemsLanguage(
            application, {QStringLiteral("judge"), QStringLiteral("submissions")});
    ClassCheck check(parse());
    // A report that could not be written is a failure, whatever the class scored.
    QObject::connect(&check, &ClassCheck::finished, &application,
            [&check] { QCoreApplication::exit(check.wroteEverything() ? 0 : 1); });
    QString error;
    if (!check.start(error)) {
        std::fprintf(stderr, "check-submissions: %s\n", qUtf8Printable(error));
        return 1;
    }
    return application.exec();
}
