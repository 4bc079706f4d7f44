// Shows the student's routine at work: runs it through the exercise window for a number of disks,
// as check-exercise does, and replays the run on the rods, line by line, with the calls that
// wrote each line.
//
//   show-exercise [--disks N]
//
// Without a count it shows the smallest count check-exercise finds wrong, or 3 disks when every
// count is right.

#include "checker/checktable.h"
#include "checker/windowtrial.h"
#include "viewer/exerciseviewer.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace {

std::optional<int> countAsked(const QStringList &arguments, bool &understood)
{
    understood = true;
    if (arguments.size() == 1)
        return std::nullopt;
    bool number = false;
    const int disks = arguments.size() == 3 ? arguments[2].toInt(&number) : -1;
    understood =
            arguments[1] == u"--disks" && number && disks >= 0 && disks <= exercisecheck::mostDisks;
    return disks;
}

} // namespace

int main(int argc, char *argv[])
{
    if (windowtrial::isChild(argc, argv))
        return windowtrial::runInThisProcess(argc, argv);
    QApplication application(argc, argv);
    checktable::speakTheSystemsLanguage(application);
    auto *translator = new QTranslator(&application);
    if (translator->load(
                QLocale(), QStringLiteral("viewer"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    bool understood = false;
    const auto disks = countAsked(QCoreApplication::arguments(), understood);
    if (!understood) {
        std::fputs(qUtf8Printable(QCoreApplication::translate("main",
                                          "usage: show-exercise [--disks N] "
                                          "(N from 0 to 10)")
                           + u'\n'),
                stderr);
        return 2;
    }
    ExerciseViewer viewer(disks);
    viewer.show();
    return QApplication::exec();
}
