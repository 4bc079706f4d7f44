#pragma once

// One Start of the exercise window with a number of disks, in a process of its own: the program
// starts itself again with childArgument and the count, and reads back what the window showed. A
// routine that never returns or crashes takes only that process down.

#include "checker/exercisecheck.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <memory>

namespace windowtrial {

constexpr char childArgument[] = "--start-window-with-disks";
// After the count: record the routine's calls too.
constexpr char callsArgument[] = "--record-calls";

class ChildOutput;

// A trial as it runs, for a program that goes on meanwhile (the viewer); finished is emitted once,
// also for a routine that never returns (after exercisecheck::startSeconds of its own time) or
// crashes. Deleting the trial ends its process.
class Trial : public QObject
{
    Q_OBJECT
public:
    explicit Trial(QObject *parent = nullptr);
    ~Trial() override;

    // The program whose window is tried: this one unless named.
    void start(int disks, bool recordCalls = false, const QString &program = QString());

signals:
    void finished(const exercisecheck::Outcome &outcome);

private:
    void read();
    void watchTheClock();
    void childEnded();
    void end();

    QProcess child;
    QTimer clock;
    std::unique_ptr<ChildOutput> output;
    exercisecheck::Outcome outcome;
    QElapsedTimer startup;
    QElapsedTimer routine;
    QElapsedTimer box;
    bool ended = false;
};

// In the checker: starts the child and waits for its outcome.
exercisecheck::Outcome runInChild(int disks);

// Whether this process is a trial's child, started with childArgument.
bool isChild(int argc, char **argv);
// In the child: shows the window, presses Start and writes what it showed to stdout.
int runInThisProcess(int &argc, char **argv);

} // namespace windowtrial
