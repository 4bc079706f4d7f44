// Tries the transport routine through the exercise window, on Qt's offscreen platform, for 0 to 10
// disks, and says whether each list is right; for the first that is not, which line and why, with
// a picture of the rods. Exit status 0 when every count is right, 1 otherwise, 2 for a bad option.
//
//   check-exercise [--disks N] [--json] [--junit FILE] [--trial PROGRAM]
//
// --disks judges one count alone, so that an autograder can give points per count; --json prints
// the table as JSON instead; --junit writes it as JUnit XML besides; --trial names the trial
// program to judge, exercise-trial beside this one unless given.
//
// Each count runs in the trial program, the window with the routine, in a process of its own: a
// routine that never returns or that crashes ends that process, not the judge, and the table goes
// on. This program holds no routine of its own.

#include "judge/checkreport.h"
#include "judge/commandline.h"
#include "judge/exercisecheck.h"
#include "judge/language.h"
#include "judge/windowtrial.h"
#include "platform/reportpipe.h"
#include "reports/checktable.h"
#include "reports/junit.h"
#include "reports/rowjson.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

struct Options
{
    int fewestDisks = 0;
    int mostDisks = exercisecheck::mostDisks;
    bool json = false;
    QString junit;
    QString trial;
};

Options parse()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
            "Runs the transport routine through the exercise window for 0 to %1 disks and says "
            "whether each list is right.")
                                             .arg(exercisecheck::mostDisks));
    const QCommandLineOption json(QStringLiteral("json"),
            QCoreApplication::translate("main", "Prints the table as JSON."));
    const QCommandLineOption junit(QStringLiteral("junit"),
            QCoreApplication::translate("main", "Also writes the table as JUnit XML into FILE."),
            QCoreApplication::translate("main", "FILE"));
    parser.addOptions({commandline::disksOption(), json, junit, commandline::trialOption()});
    commandline::parseOrExit(parser, checktable::usage());
    Options options;
    if (const auto disks = commandline::disksGiven(parser, checktable::usage()))
        options.fewestDisks = options.mostDisks = *disks;
    options.json = parser.isSet(json);
    options.junit = parser.value(junit);
    options.trial = commandline::trialGiven(parser);
    return options;
}

// Written as each row is judged, so a pipe or an IDE's pane shows the rows as they come.
void print(const QString &text)
{
    std::fputs(qUtf8Printable(text + u'\n'), stdout);
    std::fflush(stdout);
}

QList<checkreport::Row> judgeCounts(const Options &options)
{
    if (!options.json)
        print(checktable::header());
    QList<checkreport::Row> rows;
    for (int disks = options.fewestDisks; disks <= options.mostDisks; ++disks) {
        const auto outcome = windowtrial::runInChild(disks, options.trial);
        rows << checkreport::rowFor(outcome);
        if (!options.json)
            print(checktable::row(rows.last()));
        if (!checkreport::triesNext(outcome, options.mostDisks)) {
            if (disks < options.mostDisks && !options.json)
                print(checktable::notTried(disks + 1, options.mostDisks));
            rows << checkreport::notTriedAbove(outcome, options.mostDisks);
            break;
        }
    }
    return rows;
}

bool writeJUnit(const QString &path, const QList<checkreport::Row> &rows)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)
            && file.write(junit::toJUnit(QStringLiteral("check-exercise"), rows)) >= 0
            && file.commit())
        return true;
    std::fprintf(stderr, "check-exercise: cannot write %s: %s\n", qUtf8Printable(path),
            qUtf8Printable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    keepInheritedDescriptorsFromChildren();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PHANOI_VERSION));
    language::speakTheSystemsLanguage(application, {QStringLiteral("judge")});
    const Options options = parse();
    QList<checkreport::Row> rows = judgeCounts(options);
    checkreport::addHintsAcrossCounts(rows);
    if (options.json)
        std::fputs(rowjson::toJson(rows).constData(), stdout);
    else
        print(checktable::summary(rows).join(u'\n'));
    if (!options.junit.isEmpty() && !writeJUnit(options.junit, rows))
        return 2;
    const bool allRight = std::all_of(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return row.verdict.right(); });
    return allRight ? 0 : 1;
}
