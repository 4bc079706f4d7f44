// Lines through the transport list: a million short lines added one at a time, as a student's
// routine adds them, until the list has drawn them; then the memory they hold.
//
//   list_bench tlistbox|qlistwidget [lines]
//
// Prints "seconds rss_kb_added"; one fresh process per list, so the memory is the list's own.
#include "platform/listbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>

#include <cstdio>
#include <unistd.h>

namespace {

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLong() * sysconf(_SC_PAGESIZE) / 1024;
}

// Counts the list's paints, so the run ends when the added lines are on the screen.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

template<class List>
double fill(List &list, int lines)
{
    PaintCounter counter;
    list.viewport()->installEventFilter(&counter);
    static const char rods[] = "QZH";
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < lines; ++i)
        list.addItem(
                QString(QChar(rods[i % 3])) + QStringLiteral(" -> ") + QChar(rods[(i + 1) % 3]));
    const int before = counter.paints;
    while (counter.paints == before || list.model()->rowCount() < lines)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString kind = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("tlistbox");
    const int lines = argc > 2 ? std::atoi(argv[2]) : 1'000'000;

    auto run = [&](auto &list) {
        list.resize(305, 357);
        list.show();
        while (!list.isVisible() || list.viewport()->visibleRegion().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        const long before = residentKb();
        const double seconds = fill(list, lines);
        std::printf("%.3f %ld\n", seconds, residentKb() - before);
    };
    if (kind == u"qlistwidget") {
        QListWidget list;
        list.setUniformItemSizes(true);
        run(list);
    } else {
        TListBox list;
        run(list);
    }
    return 0;
}
