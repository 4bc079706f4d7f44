// Shows the student's routine at work: runs it through the exercise window for a number of disks,
// as check-exercise does, and replays the run on the rods step by step, call by call, with the
// calls that wrote each line.
//
//   show-exercise [--disks N]
//
// Without a count it shows the smallest count check-exercise finds wrong, or 3 disks when every
// count is right.

#include "judge/commandline.h"
#include "judge/language.h"
#include "judge/windowtrial.h"
#include "platform/guistart.h"
#include "platform/reportpipe.h"
#include "viewer/exerciseviewer.h"

#include <QApplication>
#include <QByteArrayView>
#include <QFileInfo>

#include <memory>

namespace {

// --help and --version are answered without a window system, also where there is no display.
bool asksForTextOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (QByteArrayView(argv[i]) == option)
                return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    keepInheritedDescriptorsFromChildren();
    const auto application = asksForTextOnly(argc, argv)
            ? std::make_unique<QCoreApplication>(argc, argv)
            : startGui(argc, argv, QFileInfo(QString::fromLocal8Bit(argv[0])).completeBaseName());
    language::speakTheSystemsLanguage(
            *application, {QStringLiteral("judge"), QStringLiteral("viewer")});
    QCoreApplication::setApplicationVersion(QStringLiteral(PHANOI_VERSION));
    const QString usage = QCoreApplication::translate(
            "main", "usage: show-exercise [--disks N] (N from 0 to 10)");
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main",
            "Runs the transport routine through the exercise window and replays the run on the "
            "rods, step by step, call by call."));
    parser.addOptions({commandline::disksOption(), commandline::trialOption()});
    commandline::parseOrExit(parser, usage);
    ExerciseViewer viewer(commandline::disksGiven(parser, usage), commandline::trialGiven(parser));
    viewer.show();
    return QApplication::exec();
}
