// Shows the student's routine at work: runs it through the exercise window for a number of disks,
// as check-exercise does, and replays the run on the rods, line by line, with the calls that
// wrote each line.
//
//   show-exercise [--disks N] [--trial PROGRAM]
//
// Without a count it shows the smallest count check-exercise finds wrong, or 3 disks when every
// count is right.

#include "checker/checktable.h"
#include "checker/windowtrial.h"
#include "platform/reportpipe.h"
#include "viewer/exerciseviewer.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

struct Asked
{
    std::optional<int> disks;
    QString trial = windowtrial::besideThisProgram();
};

std::optional<Asked> readArguments(const QStringList &arguments)
{
    Asked asked;
    for (qsizetype at = 1; at < arguments.size(); ++at) {
        const bool hasValue = at + 1 < arguments.size();
        if (arguments[at] == u"--disks" && hasValue) {
            bool number = false;
            asked.disks = arguments[++at].toInt(&number);
            if (!number || *asked.disks < 0 || *asked.disks > exercisecheck::mostDisks)
                return std::nullopt;
        } else if (arguments[at] == u"--trial" && hasValue) {
            asked.trial = arguments[++at];
        } else {
            return std::nullopt;
        }
    }
    return asked;
}

} // namespace

int main(int argc, char *argv[])
{
    keepInheritedDescriptorsFromChildren();
    QApplication application(argc, argv);
    checktable::speakTheSystemsLanguage(application);
    auto *translator = new QTranslator(&application);
    if (translator->load(
                QLocale(), QStringLiteral("viewer"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    const auto asked = readArguments(QCoreApplication::arguments());
    if (!asked) {
        std::fputs(qUtf8Printable(QCoreApplication::translate("main",
                                          "usage: show-exercise [--disks N] "
                                          "(N from 0 to 10)")
                           + u'\n'),
                stderr);
        return 2;
    }
    ExerciseViewer viewer(asked->disks, asked->trial);
    viewer.show();
    return QApplication::exec();
}
