// Checks a class's submissions at once: each student's uhanoi.cpp is built against the rest of
// the tree and judged by the checker, fenced off from the teacher's files and the network and held
// to limits. Prints a row for each student as each is judged and writes report.csv, report.html
// and, with --junit, a JUnit XML file for each into the output folder.
//
//   check-submissions FOLDER [--out DIR] [--junit] [-j N]

#include "platform/reportpipe.h"
#include "submissions/classcheck.h"
#include "submissions/sandbox.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr char usage[] = "usage: check-submissions FOLDER [--out DIR] [--junit] [-j N]\n";

std::optional<ClassCheck::Options> parse(const QStringList &arguments)
{
    ClassCheck::Options options;
    options.out = QStringLiteral("check-report");
    options.jobs = std::max(1, QThread::idealThreadCount());
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const QString &argument = arguments[at];
        const bool hasValue = at + 1 < arguments.size();
        if (argument == u"--junit") {
            options.junit = true;
        } else if (argument == u"--out" && hasValue) {
            options.out = arguments[++at];
        } else if ((argument == u"-j" || argument == u"--jobs") && hasValue) {
            bool number = false;
            options.jobs = arguments[++at].toInt(&number);
            if (!number || options.jobs < 1)
                return std::nullopt;
        } else if (!argument.startsWith(u'-') && options.folder.isEmpty()) {
            options.folder = argument;
        } else {
            return std::nullopt;
        }
    }
    if (options.folder.isEmpty())
        return std::nullopt;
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
    const auto options = parse(QCoreApplication::arguments());
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    ClassCheck check(*options);
    QObject::connect(&check, &ClassCheck::finished, &application, &QCoreApplication::quit);
    QString error;
    if (!check.start(error)) {
        std::fprintf(stderr, "check-submissions: %s\n", qUtf8Printable(error));
        return 1;
    }
    return application.exec();
}
