// Tries the transport routine through the exercise window, on Qt's offscreen platform, for 0 to 10
// disks, and says whether each list is right; for the first that is not, which line and why, with
// a picture of the rods. Exit status 0 when every count is right, 1 otherwise.
//
// Each count runs in a process of its own, this program started again with the count: a routine
// that never returns or that crashes ends that process, not the judge, and the table goes on.

#include "checker/exercisecheck.h"
#include "checker/windowtrial.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

// Written as each row is judged, so a pipe or an IDE's pane shows the rows as they come.
void print(const QString &text)
{
    std::fputs(qUtf8Printable(text + u'\n'), stdout);
    std::fflush(stdout);
}

int judgeEveryCount()
{
    print(QStringLiteral("disks  lines  moves shown  verdict"));
    exercisecheck::Verdict firstFault;
    bool faulty = false;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        const auto outcome = windowtrial::runInChild(disks);
        const auto verdict = exercisecheck::judge(outcome);
        const bool ran = outcome.returned && outcome.crash.isEmpty();
        print(QStringLiteral("%1  %2  %3  %4")
                        .arg(disks, 5)
                        .arg(ran ? QString::number(outcome.lines.size() + outcome.moreLines)
                                 : QStringLiteral("-"),
                                5)
                        .arg(ran ? outcome.movesShown.left(11) : QStringLiteral("-"), -11)
                        .arg(verdict.summary));
        if (!faulty && !verdict.right) {
            faulty = true;
            firstFault = verdict;
        }
        // The counts above one that never returned would each wait as long again.
        if (!outcome.returned) {
            if (disks < exercisecheck::mostDisks)
                print(QStringLiteral("%1 to %2 disks: not tried")
                                .arg(disks + 1)
                                .arg(exercisecheck::mostDisks));
            break;
        }
    }
    if (!faulty) {
        print(QStringLiteral("Every count is right."));
        return 0;
    }
    print(QStringLiteral("First fault: ") + firstFault.fault);
    if (!firstFault.picture.isEmpty())
        print(QStringLiteral("\n") + firstFault.picture);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], windowtrial::childArgument) == 0)
        return windowtrial::runInThisProcess(argc, argv, std::atoi(argv[2]));
    QCoreApplication application(argc, argv);
    return judgeEveryCount();
}
