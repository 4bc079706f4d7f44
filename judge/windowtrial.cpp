#include "windowtrial.h"

#include "judge/language.h"
#include "platform/native.h"
#include "platform/reportpipe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace windowtrial {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(windowtrial)
};

// A box that its default button does not close stops the count after this long.
constexpr int boxMilliseconds = 60 * 1000;
// The boxes whose time is not the routine's, per number of disks, and that time in all: whatever a
// routine opens, or a trial says it opened, a count ends within its start, the routine's
// exercisecheck::startSeconds and this.
constexpr int mostBoxes = 20;
constexpr qint64 boxesMillisecondsAtMost = 60 * 1000;
// Starting the window takes a fraction of a second, but far longer under a sanitizer or Wine.
constexpr int startupMillisecondsAtMost = 120 * 1000;
// What a routine prints is passed on up to this much a count; a routine that prints without end
// would otherwise fill the student's screen for good.
constexpr qint64 printedPassedOn = 1024 * 1024;

} // namespace

QString besideThisProgram()
{
    // Found as the system finds programs, with the suffix it gives them; named as it is when it
    // is missing, for the error that follows.
    const QString folder = QCoreApplication::applicationDirPath();
    const QString found =
            QStandardPaths::findExecutable(QStringLiteral("exercise-trial"), {folder});
    return found.isEmpty() ? folder + QStringLiteral("/exercise-trial") : found;
}

Trial::Trial(QObject *parent)
    : QObject(parent)
    , pipe(std::make_unique<ReportPipe>())
    , trialProgram(besideThisProgram())
    , startupMilliseconds(startupMillisecondsAtMost)
{
    child.setProcessChannelMode(QProcess::MergedChannels);
    connect(&child, &QProcess::readyRead, this, &Trial::read);
    connect(pipe.get(), &ReportPipe::readyRead, this, &Trial::read);
    connect(&child, &QProcess::finished, this, &Trial::childEnded);
    connect(&child, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            outcome.ending = exercisecheck::Ending::FailedToStart;
            end();
        }
    });
    // The routine's time is watched between the child's messages as well.
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &Trial::watchTheClock);
}

Trial::~Trial()
{
    child.disconnect(this);
    stop();
}

void Trial::setLauncher(Launcher newLauncher, Stopper newStopper)
{
    launcher = std::move(newLauncher);
    stopper = std::move(newStopper);
}

void Trial::stop()
{
    if (child.state() == QProcess::NotRunning)
        return;
    if (stopper) {
        stopper(child);
        return;
    }
    child.kill();
    child.waitForFinished();
}

void Trial::start(int disks, bool recordCalls)
{
    outcome.disks = disks;
    // A launcher may put a fence between this process and the trial.
    const trialrequest::TrialRequest request {disks, pipe->childEnd(), recordCalls,
            launcher ? 0 : QCoreApplication::applicationPid()};
    const QStringList command = QStringList {trialProgram} + trialrequest::trialArguments(request);
    startup.start();
    clock.start();
    if (launcher) {
        launcher(child, command, *pipe);
    } else {
        // Set before exec as well: the trial's own call comes only once its libraries are
        // loaded, which on a busy machine takes seconds, and a checker killed meanwhile would
        // leave it running.
        const qint64 judge = request.judge;
        ReportPipe::passTo(child, {pipe.get()}, [judge] { native::endWithParent(judge); });
        child.start(command.first(), command.mid(1));
    }
    pipe->closeChildEnd();
}

void Trial::read()
{
    report.take(pipe->readAvailable());
    // What the routine printed: passed on as text, in its order, up to a limit.
    const QByteArray printed = child.readAll();
    // Kept for what a trial says that ends before its window is up: why it could not start.
    if (!report.started() && printedBeforeStart.size() < 4096)
        printedBeforeStart += printed.left(4096);
    if (!passOutputOn)
        return watchTheClock();
    const qint64 room = std::max<qint64>(0, printedPassedOn - passedOn);
    const qint64 shown = std::min<qint64>(room, printed.size());
    if (shown > 0) {
        // Read against its count: a heading before what a count printed first.
        if (passedOn == 0)
            std::fprintf(stderr, "%s\n",
                    qUtf8Printable(language::plural(
                            Text::tr("— %n disk(s) —", nullptr, outcome.disks), outcome.disks)));
        std::fwrite(printed.constData(), 1, std::size_t(shown), stderr);
        std::fflush(stderr);
        endsLine = printed.at(shown - 1) == '\n';
    }
    passedOn += shown;
    dropped += printed.size() - shown;
    watchTheClock();
}

void Trial::watchTheClock()
{
    if (ended || child.state() == QProcess::NotRunning)
        return;
    if (startedAfter < 0 && report.started())
        startedAfter = startup.elapsed();
    // From the click on: the routine's own time, the boxes it opened not counted.
    if (!routine.isValid()) {
        if (!report.started() && !startup.hasExpired(startupMilliseconds))
            return;
        routine.start();
    }
    const qint64 boxes = boxesNotCounted();
    if (routine.elapsed() - boxes < exercisecheck::startSeconds * 1000
            && !(box.isValid() && box.hasExpired(boxMilliseconds)))
        return;
    outcome.ending = exercisecheck::Ending::NeverReturned;
    stop();
    read();
    end();
}

qint64 Trial::boxesNotCounted()
{
    // Timed on this side, from the report's messages that a box opened and closed: the time the
    // trial says its boxes took is the routine's to forge. The time between two looks was the
    // boxes' where one was open at the first, and only the first boxes' time is left out.
    const qint64 now = routine.elapsed();
    if (boxWasOpen && report.boxesOpened() <= mostBoxes)
        boxesOpenFor += now - lastLook;
    lastLook = now;
    boxWasOpen = report.boxOpen();
    if (boxWasOpen && !box.isValid())
        box.start();
    else if (!boxWasOpen)
        box.invalidate();
    return std::min(boxesOpenFor, boxesMillisecondsAtMost);
}

void Trial::childEnded()
{
    // A child ended for never returning or for a limit did not crash.
    if (ended || outcome.ending != exercisecheck::Ending::Returned)
        return;
    read();
    if (child.exitStatus() == QProcess::CrashExit) {
        // Before its window was up the routine had not run: the program itself could not start.
        outcome.ending = report.started() ? exercisecheck::Ending::Crashed
                                          : exercisecheck::Ending::CrashedBeforeWindow;
        outcome.code = child.exitCode();
        end();
        return;
    }
    const auto shown = report.shown();
    if (const auto caught = report.caught(); caught && !shown) {
        outcome.ending = exercisecheck::Ending::SanitizerStopped;
        outcome.code = child.exitCode();
        outcome.caught = *caught;
        end();
        return;
    }
    if (!report.started()) {
        outcome.ending = exercisecheck::Ending::EndedBeforeWindow;
        outcome.code = child.exitCode();
        outcome.beforeWindow =
                QString::fromUtf8(printedBeforeStart).trimmed().section(u'\n', 0, 0).left(300);
        end();
        return;
    }
    // A report that outgrew what any trial sends was the routine's writing, whatever came after.
    if (!shown && report.overflowed()) {
        outcome.ending = exercisecheck::Ending::ReportBroken;
        end();
        return;
    }
    if (child.exitCode() != 0 || !shown) {
        outcome.ending = child.exitCode() == 0 ? exercisecheck::Ending::ReportEnded
                                               : exercisecheck::Ending::Exited;
        outcome.code = child.exitCode();
        end();
        return;
    }
    const int disks = outcome.disks;
    outcome = *shown;
    outcome.disks = disks;
    outcome.ending = exercisecheck::Ending::Returned;
    end();
}

void Trial::end()
{
    if (ended)
        return;
    ended = true;
    clock.stop();
    if (startedAfter < 0 && report.started())
        startedAfter = startup.elapsed();
    outcome.startMilliseconds = startedAfter;
    // Whatever else the trial told, and however it ended.
    if (report.broken())
        outcome.ending = exercisecheck::Ending::ReportBroken;
    // The calls as they were sent; the lines too where the run sent no report of the window.
    report.addRecordTo(outcome, outcome.ending != exercisecheck::Ending::Returned);
    if (passedOn > 0 && !endsLine)
        std::fputc('\n', stderr);
    if (dropped > 0)
        std::fprintf(stderr, "\n(%lld more bytes the routine printed are not shown)\n",
                static_cast<long long>(dropped));
    emit finished(outcome);
}

exercisecheck::Outcome runInChild(int disks, const QString &program)
{
    Trial trial;
    trial.setProgram(program);
    exercisecheck::Outcome outcome;
    bool done = false;
    QEventLoop loop;
    QObject::connect(&trial, &Trial::finished, &loop, [&](const exercisecheck::Outcome &result) {
        outcome = result;
        done = true;
        loop.quit();
    });
    trial.start(disks);
    if (!done)
        loop.exec();
    return outcome;
}

} // namespace windowtrial
