/*
 * Judges a class folder's submissions in parallel on one event loop, or joins the results of parts
 * judged elsewhere, and keeps the reports up to date as it goes. A worker owns one build slot and
 * takes a submission through a build and then trials at 0, 1, 2 and more disks, until a count ends
 * the series. It hands the rows back through a callback that records them, rewrites the reports
 * and gives the worker the next submission. Results are held by the submission's index, and an
 * entry whose name is still empty has not been judged. The output folder has to be made before any
 * work is given out, and the finished signal comes from the event loop, after start or merge has
 * returned.
 */
#include "classcheck.h"

#include "judge/windowtrial.h"
#include "platform/native.h"
#include "platform/reportpipe.h"
#include "reports/junit.h"
#include "submissions/classparts.h"
#include "submissions/classsummary.h"
#include "submissions/sandbox.h"
#include "submissions/submissionkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using exercisecheck::Status;

struct Text
{
    // Gives the free functions and the worker, which has no Q_OBJECT of its own, a tr() under the
    // one context "submissions".
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// Far above what building one file takes, on a loaded machine too.
constexpr int buildSeconds = 60;
// A trial program's start, before its routine's own time is counted; the routine has
// exercisecheck::startSeconds.
constexpr int trialStartMilliseconds = 30 * 1000;
// A submission's numbers of disks in all: once they took this long, the higher ones are not tried.
// With each count's own bound (its start, the routine's time and its boxes'), a submission is
// judged within a few minutes, whatever it does.
constexpr int judgingSeconds = 120;

// Which limit ended a stage, and its most as the limits hold it.
QJsonObject limitFacts(const char *kind, sandbox::Limit limit, const sandbox::Limits &limits)
{
    // The facts go into JSON, whose numbers Qt holds as doubles, hence the cast.
    return exercisecheck::factsOf(kind,
            {{"limit", sandbox::codeOf(limit)}, {"most", double(sandbox::mostOf(limit, limits))}});
}

// Reads a stage's output as it comes, keeping the first sandbox::outputKept bytes of each channel.
void keepOutput(QProcess &process, QByteArray &out, QByteArray &err)
{
    // Both channels are emptied whichever of them signalled. What goes beyond the allowance is
    // read and dropped, so a build that prints without end cannot fill the memory through out and
    // err.
    const QByteArray newOut = process.readAllStandardOutput();
    const QByteArray newErr = process.readAllStandardError();
    // The allowance shrinks as out grows: with 10 bytes left and 25 arriving, 10 are kept. Once
    // nothing is left, max() holds it at 0.
    out += newOut.left(std::max<qint64>(0, sandbox::outputKept - out.size()));
    err += newErr.left(std::max<qint64>(0, sandbox::outputKept - err.size()));
}

// The compiler's first error, with the slot's path given back as the student's file.
QString firstError(const QByteArray &output, const QString &slotSource, const QString &shownAs)
{
    // Matches "error:", "fatal error:" and "Error:", and also the form with a number, such as
    // "error C2065:". A line that merely mentions an error without the colon is passed over.
    static const QRegularExpression error(QStringLiteral("\\b(fatal )?[Ee]rror\\b( C\\d+)?:"));
    QString firstLine;
    for (const QByteArray &raw : output.split('\n')) {
        // The path is replaced before the line is matched and cut, so the 400 characters are
        // counted on the text the reader sees, and the slot's folder doesn't show up in the
        // report.
        QString line = QString::fromLocal8Bit(raw).trimmed().replace(slotSource, shownAs);
        if (firstLine.isEmpty())
            firstLine = line;
        // A line that starts with "FAILED:" names the build step that failed, not the reason, so
        // the search goes on past it. It can still be firstLine, the fallback.
        if (!line.startsWith(u"FAILED:") && error.match(line).hasMatch())
            return line.left(400);
    }
    // Not the compiler's: what the build said first.
    return firstLine.isEmpty() ? Text::tr("the build failed without an error message")
                               : firstLine.left(400);
}

} // namespace

// One slot: builds a submission's trial program in the sandbox, then judges it count by count, each
// count's trial fenced and held to the limits, the judging outside.
class SubmissionWorker : public QObject
{
public:
    // The class folder is made absolute here, since it is handed to the contained steps as a path
    // to hide and must not depend on a working folder.
    SubmissionWorker(SubmissionSlot &&slot, bool fence, const QString &classFolder, QObject *parent)
        : QObject(parent)
        , slot(std::move(slot))
        , fence(fence)
        , classFolder(QFileInfo(classFolder).absoluteFilePath())
    {
        timer.setSingleShot(true);
        // Stopping does not finish the submission. It marks the reason and lets the process end,
        // and buildEnded then reads the mark when the finished signal arrives.
        connect(&timer, &QTimer::timeout, this, [this] {
            timedOut = true;
            contained->stop(process);
        });
        connect(&process, &QProcess::readyReadStandardOutput, this,
                [this] { keepOutput(process, out, err); });
        connect(&process, &QProcess::readyReadStandardError, this,
                [this] { keepOutput(process, out, err); });
        connect(&process, &QProcess::finished, this, [this] { buildEnded(); });
        // A process that fails to start sends no finished signal, so buildEnded is called from
        // here. Other errors, such as a crash, are followed by finished, and acting on them too
        // would end the same build twice.
        connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                buildEnded();
        });
    }

    // Has to succeed before the first check; ClassCheck::start gives up the whole run when it
    // fails.
    bool prepare(QString &error) { return slot.prepare(error); }

    // Called with the index given to check and the result. It is a plain callback, as a class
    // without Q_OBJECT cannot declare a signal, and it must be set before check is called.
    std::function<void(int, const StudentResult &)> done;

    // Takes one submission at a time: the process, the buffers and the name belong to the current
    // one until done has been called. The index is not used here except to be handed back.
    void check(int index, const Submission &submission)
    {
        current = index;
        name = submission.name;
        shownAs = QFileInfo(submission.source).fileName();
        QJsonObject problem = submission.problem;
        // A problem found with the class folder's entry skips the copying. Otherwise receive may
        // fill in a problem of its own, so the test below covers both cases, and either way the
        // row says "no-file" and nothing is built.
        if (problem.isEmpty())
            slot.receive(submission.source, problem);
        if (!problem.isEmpty()) {
            problem.insert(QStringLiteral("kind"), QStringLiteral("no-file"));
            return finish(unjudged(name, Status::NotTried, problem));
        }
        out.clear();
        err.clear();
        timedOut = false;
        // A new one for the build and for each count, so that what the watcher saw in one stage
        // cannot be taken for another's.
        contained = std::make_unique<sandbox::Contained>();
        // Build and trials use different mounts and different users of the slot: buildMounts and
        // builder here, runMounts and runner in tryCount.
        contained->start(process,
                {{SubmissionSlot::cmake(), QStringLiteral("--build"), slot.buildFolder()},
                        slot.buildFolder(), slot.buildMounts(), limits, slot.builder(), fence,
                        {classFolder}});
        timer.start(buildSeconds * 1000);
    }

private:
    void buildEnded()
    {
        timer.stop();
        // Takes what arrived after the last ready signal, where the deciding error line may be.
        keepOutput(process, out, err);
        // Read before the reset below, which destroys the object that holds the answer.
        const auto watched = contained->watched();
        contained.reset();
        // The clock is asked first, then the limits, then the exit code. A build stopped by the
        // timer also looks like a failed one, and would be reported as "not-built" if the order
        // were turned round.
        if (timedOut)
            return finish(unjudged(name, Status::Limit,
                    exercisecheck::factsOf("build-time", {{"seconds", buildSeconds}})));
        if (watched.limit)
            return finish(unjudged(
                    name, Status::Limit, limitFacts("build-limit", *watched.limit, limits)));
        const bool ran = process.error() != QProcess::FailedToStart
                && process.exitStatus() == QProcess::NormalExit;
        // An exit code of 0 is not enough: without the trial program there is nothing to run, so
        // that counts as not built too. The output is searched with standard output first, then
        // standard error.
        if (!ran || process.exitCode() != 0 || !QFileInfo::exists(slot.trialProgram()))
            return finish(unjudged(name, Status::NotBuilt,
                    exercisecheck::factsOf("not-built",
                            {{"error", firstError(out + err, slot.sourceFile(), shownAs)}})));
        // The clock for judgingSeconds starts after the build, so a slow build takes nothing from
        // the time for the counts.
        rows.clear();
        judging.start();
        tryCount(0);
    }

    // Starts the trial of one count and returns. countEnded receives the outcome and decides
    // whether the next count is tried, so at most one trial runs per worker.
    void tryCount(int disks)
    {
        contained = std::make_unique<sandbox::Contained>();
        trial = std::make_unique<windowtrial::Trial>();
        trial->setProgram(slot.trialProgram());
        trial->setPassOutputOn(false);
        trial->setStartupLimit(trialStartMilliseconds);
        // The trial is started through the sandbox instead of directly. The report pipe is passed
        // along, as the outcome has to come back through it from inside.
        trial->setLauncher(
                [this](QProcess &child, const QStringList &command, const ReportPipe &report) {
                    contained->start(child,
                            {command, slot.buildFolder(), slot.runMounts(), limits, slot.runner(),
                                    fence, {classFolder}},
                            {&report});
                },
                [this](QProcess &child) { contained->stop(child); });
        connect(trial.get(), &windowtrial::Trial::finished, this,
                [this](const exercisecheck::Outcome &outcome) { countEnded(outcome); });
        trial->start(disks);
    }

    // Takes its own copy of the outcome, because it corrects the ending before the row is made and
    // the same corrected outcome then decides about the next count.
    void countEnded(exercisecheck::Outcome outcome)
    {
        // What ended the trial as the watcher saw it, not as the trial's own words may claim; a
        // report the routine wrote into says most.
        const auto watched = contained->watched();
        const bool forged = outcome.ending == exercisecheck::Ending::ReportBroken;
        // A limit outranks how the process seemed to end, unless the report was broken into, which
        // stays as it is.
        if (watched.limit && !forged) {
            outcome.ending = exercisecheck::Ending::LimitPassed;
            // The code changes its meaning with the ending: here it is the limit, for Crashed it
            // is the signal's number. A trial that seemed to exit while the watcher saw signal 11
            // becomes Crashed with code 11.
            outcome.code = int(*watched.limit);
        } else if ((outcome.ending == exercisecheck::Ending::Exited
                           || outcome.ending == exercisecheck::Ending::EndedBeforeWindow
                           || outcome.ending == exercisecheck::Ending::ReportEnded)
                && watched.signal) {
            outcome.ending = exercisecheck::Ending::Crashed;
            outcome.code = *watched.signal;
        }
        // Some endings amount to a limit although the watcher named none. They are turned into
        // LimitPassed here, before rowFor, so both routes give the same kind of row.
        if (const auto limit = sandbox::limitOfEnding(outcome.ending, outcome.code)) {
            outcome.ending = exercisecheck::Ending::LimitPassed;
            outcome.code = int(*limit);
        }
        checkreport::Row row = checkreport::rowFor(outcome);
        // Fills in the limit and its most, from the same limits the trial was started with.
        if (outcome.ending == exercisecheck::Ending::LimitPassed)
            row.verdict.facts = limitFacts("limit", sandbox::Limit(outcome.code), limits);
        rows << row;
        // Handed on from the event loop: the trial that called this is let go there.
        QTimer::singleShot(0, this, [this, outcome, forged] {
            // The trial goes first, since its launcher's functions reach into contained.
            trial.reset();
            // Late is decided between counts, not during one: if 3 disks end after 121 seconds,
            // their row stands and 4 is not tried.
            contained.reset();
            // A routine that writes into its report would do so at every count.
            const bool late = judging.hasExpired(judgingSeconds * 1000);
            if (checkreport::triesNext(outcome) && !forged && !late)
                return tryCount(outcome.disks + 1);
            for (checkreport::Row &above : checkreport::notTriedAbove(outcome)) {
                // Rows that already carry a reason keep it; the rest say that the judging time ran
                // out.
                if (late && above.verdict.facts.isEmpty())
                    above.verdict.facts =
                            exercisecheck::factsOf("judging-time", {{"seconds", judgingSeconds}});
                rows << above;
            }
            // Needs the complete list, so it runs once the rows above the last count tried are in.
            checkreport::addHintsAcrossCounts(rows);
            finish({name, rows});
        });
    }

    // Both the early exits of check and buildEnded and the end of the counts come through here, so
    // the slot is closed once per submission.
    void finish(const StudentResult &result)
    {
        // Nothing of one submission's is left for the next, where no fence took it away.
        if (!fence)
            sandbox::removeLeftBy(slot.builder(), slot.runner());
        slot.close();
        // Handed on from the event loop: the caller may give this worker its next submission.
        QTimer::singleShot(0, this, [this, result] { done(current, result); });
    }

    SubmissionSlot slot;
    bool fence;
    QString classFolder; // hidden from the steps where no fence keeps them from it
    QProcess process;
    QTimer timer;
    // Declared between process and trial: members are destroyed in reverse order, so the trial
    // goes before contained and contained before the process.
    std::unique_ptr<sandbox::Contained> contained;
    std::unique_ptr<windowtrial::Trial> trial;
    QList<checkreport::Row> rows;
    // One set for the build, the trials and the figures in the report, so a reader is told the
    // limits that were applied.
    sandbox::Limits limits;
    QByteArray out;
    QByteArray err;
    int current = -1;
    QString name;
    QString shownAs;
    bool timedOut = false;
    QElapsedTimer judging; // since the first count
};

ClassCheck::ClassCheck(const Options &options, QObject *parent)
    : QObject(parent)
    , options(options)
{ }

// Workers are children of this object and are deleted by QObject.
ClassCheck::~ClassCheck() = default;

// Returns once the first submissions are under way; the rest happens in the event loop. On false
// the error is filled in and finished is not sent.
bool ClassCheck::start(QString &error)
{
    if (!QFileInfo(options.folder).isDir()) {
        error = Text::tr("%1 is not a folder").arg(options.folder);
        return false;
    }
    submissions = findSubmissions(options.folder);
    if (submissions.isEmpty()) {
        error = Text::tr("%1 holds no submissions (one subfolder or .cpp file per student)")
                        .arg(options.folder);
        return false;
    }
    // What is wrong with the class first; then whether it can be judged here.
    if (options.fence) {
        if (const QString why = sandbox::whyNoFence(); !why.isEmpty()) {
            error = Text::tr(
                    "%1.\nNo submission is judged without a sandbox for files and network; "
                    "--no-fence judges the class without one.")
                            .arg(why);
            return false;
        }
    } else if (const QString closed = SubmissionSlot::closedToWorkers(); !closed.isEmpty()) {
        error = Text::tr("without the sandbox each submission runs as a user of its own, and %1 "
                         "is closed to other users, so none could reach this program's files "
                         "under it.\nJudge with the sandbox, or let every user pass through the "
                         "folder (chmod o+x %1), or put the program's folder elsewhere.")
                        .arg(closed);
        return false;
    }
    if (options.parts > 1) {
        // The part depends on the name and the number of parts alone, so machines agree on the
        // split without talking to each other. Parts count from 0 here: --shard 2/3 arrives as
        // part 1 of 3. A part may come out empty.
        submissions.removeIf([this](const Submission &submission) {
            return classparts::partOf(submission.name, options.parts) != options.part;
        });
    }
    // Makes one entry per submission with an empty name, the mark of one not judged yet. The size
    // is also what judgedCount has to reach.
    results.resize(submissions.size());
    QStringList names;
    for (const Submission &submission : submissions)
        names << submission.name;
    junitNames = junitFileNames(names);
    // Printed now and kept, as the HTML report and the results file carry it too.
    note = sandbox::unheldNote(options.fence);
    if (!note.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(note));
    if (!makeOutput(error))
        return false;
    // More workers than submissions would stand idle: -j 8 with 3 submissions makes 3.
    const int wanted = std::min(options.jobs, int(submissions.size()));
    for (int number = 0; int(workers.size()) < wanted; ++number) {
        SubmissionSlot slot(number);
        // The first slot that cannot be had ends the search, and the class is judged with the
        // workers made so far. Having none at all is an error, further down.
        if (!slot.isTaken())
            break;
        auto *worker = new SubmissionWorker(std::move(slot), options.fence, options.folder, this);
        if (!worker->prepare(error))
            return false;
        // Recording comes first, so the result is in the reports before the worker starts on
        // another submission.
        worker->done = [this, worker](int index, const StudentResult &result) {
            record(index, result);
            giveWork(worker);
        };
        workers.push_back(worker);
    }
    if (workers.empty() && !submissions.isEmpty()) {
        error = Text::tr("every slot of the submissions' build is taken");
        return false;
    }
    // An empty part of the class has no worker to reach the last record, so finished is sent from
    // here. Its reports, without rows, were written by makeOutput.
    if (submissions.isEmpty())
        QTimer::singleShot(0, this, &ClassCheck::finished);
    for (SubmissionWorker *worker : workers)
        giveWork(worker);
    return true;
}

// Builds and runs nothing: the rows come from the parts' results files, and the reports are
// written from them as after one run. One unreadable file stops the merge before any report is
// written.
bool ClassCheck::merge(const QStringList &folders, QString &error)
{
    QStringList notes;
    for (const QString &folder : folders) {
        QFile file(folder + u'/' + QLatin1String(classparts::resultsFile));
        if (!file.open(QIODevice::ReadOnly)) {
            error = Text::tr("cannot read %1").arg(file.fileName());
            return false;
        }
        QList<StudentResult> part;
        QString partNote;
        if (!classparts::fromJson(file.readAll(), part, partNote, error)) {
            error = QStringLiteral("%1: %2").arg(file.fileName(), error);
            return false;
        }
        // Parts judged under the same conditions carry the same note, which is then shown once.
        if (!partNote.isEmpty() && !notes.contains(partNote))
            notes << partNote;
        results << part;
    }
    // Has to come before the names are collected, since junitNames and results are matched by
    // index.
    classparts::sortAsOneClass(results);
    QStringList names;
    QSet<QString> seen;
    for (const StudentResult &result : std::as_const(results)) {
        // Two results under one name would count a student twice, for instance when the same
        // part's folder is given two times.
        if (seen.contains(result.name)) {
            error = Text::tr("%1 was judged in two parts").arg(result.name);
            return false;
        }
        seen.insert(result.name);
        names << result.name;
    }
    junitNames = junitFileNames(names);
    note = notes.join(u'\n');
    if (!makeOutput(error))
        return false;
    for (qsizetype index = 0; index < results.size(); ++index) {
        writeJUnit(int(index));
        if (!options.rowsAtEnd)
            printRow(results[index]);
    }
    // Handed on from the event loop, which is to end with it.
    QTimer::singleShot(0, this, &ClassCheck::finished);
    return true;
}

// Writes the reports as well as making the folders, so a folder that cannot be written into is
// found before the judging. For start they hold no rows yet; for merge this is the one time they
// are written, so results and note must be complete.
bool ClassCheck::makeOutput(QString &error)
{
    if (!QDir().mkpath(options.out)
            || (options.junit && !QDir().mkpath(options.out + QStringLiteral("/junit")))) {
        error = Text::tr("cannot make %1").arg(options.out);
        return false;
    }
    if (!writeReports()) {
        error = Text::tr("cannot write into %1").arg(options.out);
        return false;
    }
    return true;
}

// With no submission left the worker stays idle. The counter needs no lock, as the workers call
// back on the same event loop.
void ClassCheck::giveWork(SubmissionWorker *worker)
{
    if (nextSubmission < submissions.size()) {
        const int index = nextSubmission++;
        worker->check(index, submissions[index]);
    }
}

void ClassCheck::record(int index, const StudentResult &result)
{
    // Stored first, because writeJUnit and writeReports read from results.
    results[index] = result;
    // Written before the row is printed: a run stopped at any point has every row it printed in
    // its reports.
    writeJUnit(index);
    if (!writeReports()) {
        std::fprintf(
                stderr, "check-submissions: cannot write into %s\n", qUtf8Printable(options.out));
        // The class is judged to the end all the same. The flag stays down even if a later write
        // succeeds, and main turns it into exit code 1.
        everythingWritten = false;
    }
    ++judgedCount;
    if (options.rowsAtEnd)
        printProgress();
    else
        printRow(result);
    // Counts results, not submissions handed out, so the signal waits for the slowest worker.
    if (judgedCount == results.size())
        emit finished();
}

void ClassCheck::writeJUnit(int index)
{
    if (!options.junit)
        return;
    const StudentResult &result = results[index];
    // QSaveFile replaces the old file on commit, so a failed write leaves the earlier one in
    // place.
    QSaveFile junit(options.out + QStringLiteral("/junit/") + junitNames[index]);
    const QByteArray xml = junit::toJUnit(result.name, result.rows);
    if (!junit.open(QIODevice::WriteOnly) || junit.write(xml) != xml.size() || !junit.commit()) {
        std::fprintf(stderr, "check-submissions: %s\n",
                qUtf8Printable(Text::tr("cannot write %1").arg(junit.fileName())));
        everythingWritten = false;
    }
}

QString ClassCheck::closingLine() const
{
    int judged = 0;
    int allRight = 0;
    for (const StudentResult &result : results) {
        if (result.name.isEmpty())
            continue;
        ++judged;
        if (!result.firstWrong())
            ++allRight;
    }
    // The number judged picks the plural form through %n; the two arg calls then fill %1 and %2 in
    // that order. Results still without a name are in neither count.
    return Text::tr("%n student(s) judged, %1 with every number of disks right. The reports are "
                    "in %2.",
            nullptr, judged)
            .arg(allRight)
            .arg(QDir::toNativeSeparators(QDir(options.out).absolutePath()));
}

// With rowsAtEnd the order is closing line, faults, then the rows; otherwise the rows are already
// out and just the faults and the closing line follow.
void ClassCheck::printEnd() const
{
    // What the class got wrong as a whole: above the closing line after the rows, for a script;
    // before the rows, under the count, for a person.
    const QString faults = classsummary::inLines(classsummary::of(results));
    if (!options.rowsAtEnd) {
        std::fprintf(stderr, "%s\n",
                qUtf8Printable(faults.isEmpty() ? closingLine() : faults + u'\n' + closingLine()));
        return;
    }
    // The progress line, blanked.
    if (native::writesToTerminal(stderr))
        std::fprintf(stderr, "\r%*s\r", 60, "");
    std::fprintf(stderr, "%s\n", qUtf8Printable(closingLine()));
    if (!faults.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(faults));
    std::fputc('\n', stderr);
    // The summary goes to stderr and the rows to stdout, so it is flushed to come before them on a
    // shared terminal.
    std::fflush(stderr);
    for (const StudentResult &result : results) {
        if (!result.name.isEmpty())
            printRow(result);
    }
}

void ClassCheck::printProgress() const
{
    if (!native::writesToTerminal(stderr))
        return;
    // The carriage return without a newline lets each count overwrite the last. printEnd blanks
    // the line with 60 spaces.
    std::fprintf(stderr, "\r%s",
            qUtf8Printable(Text::tr("%1 of %n submission(s) judged …", nullptr, int(results.size()))
                                   .arg(judgedCount)));
    std::fflush(stderr);
}

void ClassCheck::printRow(const StudentResult &result) const
{
    // Shows the first fault alone; a student with 3 of 5 counts right gets "3/5" and the sentence
    // for the lowest row that is wrong in the list.
    const QString verdict = result.firstWrong() ? firstFaultInWords(result).fault
                                                : Text::tr("every number of disks right");
    std::printf("%-24s %2d/%d  %s\n", qUtf8Printable(printable(result.name)), result.right(),
            int(result.rows.size()), qUtf8Printable(printable(verdict)));
    std::fflush(stdout);
}

// Rewrites the files whole from all results judged so far, in the order of the class and not in
// that of finishing.
bool ClassCheck::writeReports()
{
    QList<StudentResult> judged;
    for (const StudentResult &result : results) {
        if (!result.name.isEmpty())
            judged << result;
    }
    const auto write = [this](const QString &file, const QByteArray &content) {
        QSaveFile save(options.out + u'/' + file);
        return save.open(QIODevice::WriteOnly) && save.write(content) == content.size()
                && save.commit();
    };
    // Stops at the first file that fails, so the later ones keep their earlier content. The
    // results file is what merge reads from a part's folder.
    return write(QStringLiteral("report.csv"), toCsv(judged))
            && write(QStringLiteral("report.html"), toHtml(judged, note))
            && write(QLatin1String(classparts::resultsFile), classparts::toJson(judged, note));
}
