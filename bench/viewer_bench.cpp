// The viewer with 10 disks (1,023 lines, 3,092 steps with the calls' entries and returns), measured
// in its own process beside baselines from the same run:
// - start: from the window's creation to the rods at line 0, the trial included, against
//   check-exercise --disks 10 (the same trial, no window);
// - jump: a slider jump to a random step, repainted, against repainting the same step again;
// - play: one step at a time, repainted, the whole run through;
// - memory: the process's resident memory with the run shown (its trial's process ended), against
//   the same process with a bare window before the viewer was made.
//
//   viewer_bench TRIAL CHECK_EXERCISE
//
// The trial program named first is tried by the viewer and by the checker; each figure is printed
// with its baseline and their ratio.

#include "viewer/exerciseviewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr int rounds = 5;
constexpr int jumps = 200;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void print(const char *what, double value, double baseline, const char *unit)
{
    std::printf("%-34s %9.2f %-3s baseline %9.2f %-3s ratio %6.2f\n", what, value, unit, baseline,
            unit, baseline > 0 ? value / baseline : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: viewer_bench TRIAL CHECK_EXERCISE\n", stderr);
        return 2;
    }
    const QString viewerProgram = QString::fromLocal8Bit(argv[1]);
    const QString checker = QString::fromLocal8Bit(argv[2]);

    QWidget bare;
    bare.resize(960, 600);
    bare.show();
    QApplication::processEvents();
    const double bareMegabytes = residentMegabytes();

    std::vector<double> checks;
    std::vector<double> starts;
    double viewerMegabytes = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        QProcess check;
        check.setStandardOutputFile(QProcess::nullDevice());
        check.start(checker,
                {QStringLiteral("--trial"), viewerProgram, QStringLiteral("--disks"),
                        QStringLiteral("10")});
        check.waitForFinished(60000);
        checks.push_back(double(clock.elapsed()));

        clock.start();
        ExerciseViewer viewer(10, viewerProgram);
        QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
        viewer.show();
        if (!shown.wait(30000)) {
            std::fputs("viewer_bench: the run was not shown\n", stderr);
            return 1;
        }
        viewer.repaint();
        starts.push_back(double(clock.elapsed()));
        viewerMegabytes = std::max(viewerMegabytes, residentMegabytes());
        if (round + 1 < rounds)
            continue;

        // Every call's entry and return is a step too.
        viewer.setStep(std::numeric_limits<int>::max());
        const int lastStep = viewer.step();
        std::vector<double> jumped;
        std::vector<double> repainted;
        for (int jump = 0; jump < jumps; ++jump) {
            const int to = QRandomGenerator::global()->bounded(lastStep + 1);
            QElapsedTimer step;
            step.start();
            viewer.setStep(to);
            viewer.repaint();
            jumped.push_back(double(step.nsecsElapsed()) / 1e6);
            step.start();
            viewer.repaint();
            repainted.push_back(double(step.nsecsElapsed()) / 1e6);
        }
        std::vector<double> played;
        viewer.setStep(0);
        for (int next = 1; next <= lastStep; ++next) {
            QElapsedTimer step;
            step.start();
            viewer.setStep(next);
            viewer.repaint();
            played.push_back(double(step.nsecsElapsed()) / 1e6);
        }
        print("start to line 0, median", median(starts), median(checks), "ms");
        print("jump, median", median(jumped), median(repainted), "ms");
        print("jump, slowest", *std::max_element(jumped.begin(), jumped.end()),
                *std::max_element(repainted.begin(), repainted.end()), "ms");
        print("play step, median", median(played), median(repainted), "ms");
        print("play step, slowest", *std::max_element(played.begin(), played.end()),
                *std::max_element(repainted.begin(), repainted.end()), "ms");
        print("resident memory, run shown", viewerMegabytes, bareMegabytes, "MB");
    }
    return 0;
}
