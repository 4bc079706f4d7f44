#pragma once

// One Start of the exercise window with a number of disks, judged from outside: the trial program
// (the window and the student's routine, trialchild.h) runs in a process of its own and tells what
// the window showed on a report pipe this side opened for it. A routine that never returns or
// crashes takes only that process down, and nothing it prints is read as a report.

#include "judge/exercisecheck.h"
#include "protocol/trialprotocol.h"
#include "protocol/trialrequest.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class ReportPipe;

namespace windowtrial {

// The trial program beside this one, as the build puts it.
QString besideThisProgram();

// Starts the trial program in a process: as it is, or held in a fence by whoever runs the trial.
// The report pipe must reach the program (ReportPipe::passTo).
using Launcher = std::function<void(
        QProcess &process, const QStringList &command, const ReportPipe &report)>;
// Ends what a launcher started, everything the trial program started with it.
using Stopper = std::function<void(QProcess &process)>;

// A trial as it runs, for a program that goes on meanwhile (the viewer); finished is emitted once,
// also for a routine that never returns (after exercisecheck::startSeconds of its own time) or
// crashes. Deleting the trial ends its process.
class Trial : public QObject
{
    Q_OBJECT
public:
    explicit Trial(QObject *parent = nullptr);
    ~Trial() override;

    // The trial program, and how it is started; by default the one beside this program, started
    // as it is.
    void setProgram(const QString &program) { trialProgram = program; }
    void setLauncher(Launcher launcher, Stopper stopper);
    // How long the program may take to start before the routine's time is counted anyway.
    void setStartupLimit(int milliseconds) { startupMilliseconds = milliseconds; }
    // Whether what the routine prints is passed on to this program's stderr; else it is dropped.
    void setPassOutputOn(bool passOn) { passOutputOn = passOn; }

    void start(int disks, bool recordCalls = false);

signals:
    void finished(const exercisecheck::Outcome &outcome);

private:
    void read();
    void watchTheClock();
    // How much of the routine's time its boxes held open so far.
    qint64 boxesNotCounted();
    void childEnded();
    void stop();
    void end();

    QProcess child;
    QTimer clock;
    std::unique_ptr<ReportPipe> pipe;
    trialprotocol::Reader report;
    QString trialProgram;
    Launcher launcher;
    Stopper stopper;
    int startupMilliseconds;
    exercisecheck::Outcome outcome;
    QElapsedTimer startup;
    QElapsedTimer routine;
    QElapsedTimer box; // since the report said a box is open, while it says so
    bool boxWasOpen = false; // as the report said at the last look
    qint64 lastLook = 0; // the routine's time then
    qint64 boxesOpenFor = 0; // the time that is the boxes', not the routine's
    qint64 startedAfter = -1; // the trial's start, until its report said Start is pressed
    QByteArray printedBeforeStart; // the start of it
    bool passOutputOn = true;
    qint64 passedOn = 0;
    bool endsLine = true; // what was passed on ends with a line's end
    qint64 dropped = 0;
    bool ended = false;
};

// In the checker: starts the trial program and waits for its outcome.
exercisecheck::Outcome runInChild(int disks, const QString &program);

} // namespace windowtrial
