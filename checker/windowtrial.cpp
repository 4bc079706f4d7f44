#include "windowtrial.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "platform/native.h"
#include "platform/routine.h"
#include "uhanoi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace windowtrial {

namespace {

// The routine may print to stdout too; the child's own lines begin with this.
constexpr char marker[] = "\036check-exercise ";
constexpr char startLine[] = "start";
constexpr char outcomeLine[] = "outcome ";
constexpr char boxOpenLine[] = "box open";
// Tells the child which process is its checker.
constexpr char checkerVariable[] = "PHANOI_CHECKER_PID";
constexpr char boxesLine[] = "boxes ";
// A box that its default button does not close stops the count after this long.
constexpr int boxMilliseconds = 60 * 1000;

// Ten disks take 1023 short lines; a routine that adds lines without end is stopped long before
// it could slow the machine down.
constexpr qint64 listBudget = 64 * 1024 * 1024;
// Lines sent back beyond these are only counted: the rules have found the fault by then.
constexpr int linesSent = 1 << 16;
// Starting the window takes a fraction of a second, but far longer under a sanitizer or Wine.
constexpr int startupMilliseconds = 120 * 1000;
// What a routine prints is passed on up to this much a count; a routine that prints without end
// would otherwise fill the student's screen for good.
constexpr qint64 printedPassedOn = 1024 * 1024;

void writeLine(const QByteArray &line)
{
    std::fputs(marker, stdout);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Qt's notes about the trial itself (the offscreen platform's, the window's) are not the
// student's; what the routine says while it runs is.
bool routineRunning = false;
QtMessageHandler qtMessageHandler = nullptr;

void routineMessagesOnly(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // The offscreen platform says what it does not support whenever a window of the routine's,
    // such as a message box, is shown; a user's screen would support it.
    const bool aboutThePlatform = text.startsWith(u"This plugin does not support");
    if ((!routineRunning || aboutThePlatform) && type != QtFatalMsg)
        return;
    if (qtMessageHandler) {
        qtMessageHandler(type, context, text);
        return;
    }
    std::fputs(qUtf8Printable(qFormatLogMessage(type, context, text) + u'\n'), stderr);
}

// Answers every modal window the routine opens (a message box, any dialog) as a user would,
// with its default button, and tells the checker how long the boxes took: the time limit is for
// the routine, not for them.
class BoxAnswerer : public QObject
{
public:
    using QObject::QObject;

    int opened = 0;
    int answered = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QWidget *>(watched);
        if (!routineRunning || !box || !box->isWindow() || !box->isModal())
            return false;
        if (event->type() == QEvent::Show && !shown.contains(box)) {
            ++opened;
            shown[box].start();
            writeLine(boxOpenLine);
            QTimer::singleShot(0, box, [this, box] { answer(box); });
        } else if (event->type() == QEvent::Hide && shown.contains(box)) {
            boxMilliseconds += shown.take(box).elapsed();
            writeLine(boxesLine + QByteArray::number(boxMilliseconds));
        }
        return false;
    }

private:
    void answer(QWidget *box)
    {
        QAbstractButton *button = nullptr;
        if (auto *messageBox = qobject_cast<QMessageBox *>(box)) {
            button = messageBox->defaultButton();
            const auto buttons = messageBox->buttons();
            for (auto *candidate : buttons) {
                const auto role = messageBox->buttonRole(candidate);
                if (!button && (role == QMessageBox::AcceptRole || role == QMessageBox::YesRole))
                    button = candidate;
            }
            if (!button && !buttons.isEmpty())
                button = buttons.first();
        } else {
            const auto buttons = box->findChildren<QPushButton *>();
            for (auto *candidate : buttons) {
                if (!button && candidate->isDefault() && candidate->isVisible())
                    button = candidate;
            }
        }
        ++answered;
        if (button)
            button->click();
        else if (auto *dialog = qobject_cast<QDialog *>(box))
            dialog->accept();
        else
            box->close();
    }

    QHash<QWidget *, QElapsedTimer> shown;
    qint64 boxMilliseconds = 0;
};

// Records each call of the routine, and for each line of the list the call that added it: the
// innermost call open while the list grew.
class CallRecorder : public RoutineCalls
{
public:
    explicit CallRecorder(const TListBox &list)
        : list(list)
    { }

    void entered(const QString &arguments) override
    {
        assignLines();
        if (calls.size() >= linesSent) {
            open << -1;
            return;
        }
        calls.append(QJsonArray {open.isEmpty() ? -1 : open.last(), arguments});
        open << int(calls.size() - 1);
    }

    void left() override
    {
        assignLines();
        if (!open.isEmpty())
            open.removeLast();
    }

    void addTo(QJsonObject &outcome)
    {
        assignLines();
        outcome.insert(QStringLiteral("calls"), calls);
        outcome.insert(QStringLiteral("lineCalls"), lineCalls);
    }

private:
    void assignLines()
    {
        const qsizetype lines = std::min<qsizetype>(list.count(), linesSent);
        // A routine may clear the list on its way; its lines are then added anew.
        while (lineCalls.size() > lines)
            lineCalls.removeLast();
        while (lineCalls.size() < lines)
            lineCalls.append(open.isEmpty() ? -1 : open.last());
    }

    const TListBox &list;
    QJsonArray calls;
    QJsonArray lineCalls;
    QList<int> open;
};

QJsonObject startWindow(Tf_rek2 &window, int disks, bool recordCalls)
{
    auto *list = window.findChild<TListBox *>(QStringLiteral("lbtransportiere"));
    auto *moves = window.findChild<QLineEdit *>(QStringLiteral("ezuege"));
    window.findChild<QLineEdit *>(QStringLiteral("escheibe"))->setText(QString::number(disks));
    // The report's OK: the window goes on, as it does for a user.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    BoxAnswerer boxes;
    qApp->installEventFilter(&boxes);
    CallRecorder calls(*list);
    if (recordCalls)
        RoutineCalls::watcher = &calls;
    writeLine(startLine);
    routineRunning = true;
    window.findChild<QPushButton *>(QStringLiteral("bstart"))->click();
    QCoreApplication::processEvents();
    routineRunning = false;
    RoutineCalls::watcher = nullptr;
    qApp->removeEventFilter(&boxes);

    QJsonArray lines;
    const int sent = std::min(list->count(), linesSent);
    for (int row = 0; row < sent; ++row)
        lines.append(list->itemText(row));
    QJsonObject outcome {{QStringLiteral("lines"), lines},
            {QStringLiteral("more"), list->count() - sent},
            {QStringLiteral("moves"), moves->text()},
            {QStringLiteral("failure"), MessageBox::answeredText().section(u'\r', 0, 0)},
            {QStringLiteral("boxes"), boxes.opened}, {QStringLiteral("answered"), boxes.answered}};
    if (recordCalls)
        calls.addTo(outcome);
    return outcome;
}

} // namespace

// The child's output as it comes: its own lines kept, the routine's passed on to the student in
// the order it printed them.
class ChildOutput
{
public:
    void take(const QByteArray &bytes)
    {
        pending += bytes;
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            line(pending.left(end));
            pending.remove(0, end + 1);
        }
    }

    void finish()
    {
        if (!pending.isEmpty())
            line(pending);
        pending.clear();
        if (dropped > 0)
            std::fprintf(stderr, "(%lld more bytes the routine printed are not shown)\n",
                    static_cast<long long>(dropped));
    }

    // Whether a box the routine opened is open, and how long those closed were open in all.
    bool boxOpen() const { return boxIsOpen; }
    qint64 boxTime() const { return boxesMilliseconds; }

    // The rest of the child's last line that begins with what, when there is one.
    std::optional<QByteArray> last(const QByteArray &what) const
    {
        for (auto it = own.crbegin(); it != own.crend(); ++it) {
            if (it->startsWith(what))
                return it->mid(what.size());
        }
        return std::nullopt;
    }

private:
    void line(QByteArray text)
    {
        if (text.endsWith('\r'))
            text.chop(1);
        if (text.startsWith(marker)) {
            own << text.mid(qsizetype(std::strlen(marker)));
            if (own.last() == boxOpenLine)
                boxIsOpen = true;
            if (own.last().startsWith(boxesLine)) {
                boxIsOpen = false;
                boxesMilliseconds = own.last().mid(qsizetype(std::strlen(boxesLine))).toLongLong();
            }
            return;
        }
        if (passed + text.size() > printedPassedOn) {
            dropped += text.size() + 1;
            return;
        }
        passed += text.size() + 1;
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
        std::fputc('\n', stderr);
    }

    QByteArray pending;
    QList<QByteArray> own;
    bool boxIsOpen = false;
    qint64 boxesMilliseconds = 0;
    qint64 passed = 0;
    qint64 dropped = 0;
};

bool isChild(int argc, char **argv)
{
    return argc >= 3 && std::strcmp(argv[1], childArgument) == 0;
}

int runInThisProcess(int &argc, char **argv)
{
    const int disks = std::atoi(argv[2]);
    const bool recordCalls = argc >= 4 && std::strcmp(argv[3], callsArgument) == 0;
    native::quietCrashes();
    native::endWithParent(qEnvironmentVariableIntValue(checkerVariable));
    // Unbuffered, so that the routine's output and the child's own lines arrive in order.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qtMessageHandler = qInstallMessageHandler(&routineMessagesOnly);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    ListBoxItems::overrideMemoryBudget(listBudget);
    Tf_rek2 window;
    window.show();
    const QJsonObject outcome = startWindow(window, disks, recordCalls);
    writeLine(outcomeLine + QJsonDocument(outcome).toJson(QJsonDocument::Compact));
    return 0;
}

Trial::Trial(QObject *parent)
    : QObject(parent)
    , output(std::make_unique<ChildOutput>())
{
    child.setProcessChannelMode(QProcess::MergedChannels);
    connect(&child, &QProcess::readyRead, this, &Trial::read);
    connect(&child, &QProcess::finished, this, &Trial::childEnded);
    connect(&child, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            outcome.crash = child.errorString();
            end();
        }
    });
    // The routine's time is watched between the child's lines as well.
    clock.setInterval(50);
    connect(&clock, &QTimer::timeout, this, &Trial::watchTheClock);
}

Trial::~Trial()
{
    child.disconnect(this);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
}

void Trial::start(int disks, bool recordCalls, const QString &program)
{
    outcome.disks = disks;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(checkerVariable),
            QString::number(QCoreApplication::applicationPid()));
    child.setProcessEnvironment(environment);
    QStringList arguments {QString::fromLatin1(childArgument), QString::number(disks)};
    if (recordCalls)
        arguments << QString::fromLatin1(callsArgument);
    startup.start();
    clock.start();
    child.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
}

void Trial::read()
{
    output->take(child.readAll());
    watchTheClock();
}

void Trial::watchTheClock()
{
    if (ended || child.state() == QProcess::NotRunning)
        return;
    // From the click on: the routine's own time, the boxes it opened not counted.
    if (!routine.isValid()) {
        if (!output->last(startLine) && !startup.hasExpired(startupMilliseconds))
            return;
        routine.start();
    }
    if (output->boxOpen() && !box.isValid())
        box.start();
    else if (!output->boxOpen())
        box.invalidate();
    const qint64 left = output->boxOpen()
            ? boxMilliseconds - box.elapsed()
            : exercisecheck::startSeconds * 1000 + output->boxTime() - routine.elapsed();
    if (left > 0)
        return;
    outcome.returned = false;
    child.kill();
    child.waitForFinished();
    output->take(child.readAll());
    end();
}

void Trial::childEnded()
{
    // A child killed for never returning did not crash.
    if (ended || !outcome.returned)
        return;
    output->take(child.readAll());
    if (child.exitStatus() == QProcess::CrashExit) {
        outcome.crash = native::crashName(child.exitCode());
        end();
        return;
    }
    const QJsonObject shown =
            QJsonDocument::fromJson(output->last(outcomeLine).value_or(QByteArray())).object();
    if (child.exitCode() != 0 || shown.isEmpty()) {
        outcome.crash = QStringLiteral("exit status %1").arg(child.exitCode());
        end();
        return;
    }
    for (const auto &line : shown.value(QStringLiteral("lines")).toArray())
        outcome.lines << line.toString();
    outcome.moreLines = shown.value(QStringLiteral("more")).toInteger();
    outcome.movesShown = shown.value(QStringLiteral("moves")).toString();
    outcome.failure = shown.value(QStringLiteral("failure")).toString();
    outcome.boxes = shown.value(QStringLiteral("boxes")).toInt();
    outcome.boxesAnswered = shown.value(QStringLiteral("answered")).toInt();
    for (const auto &call : shown.value(QStringLiteral("calls")).toArray()) {
        const QJsonArray fields = call.toArray();
        outcome.calls << exercisecheck::Call {fields.at(0).toInt(-1), fields.at(1).toString()};
    }
    for (const auto &call : shown.value(QStringLiteral("lineCalls")).toArray())
        outcome.lineCalls << call.toInt(-1);
    end();
}

void Trial::end()
{
    if (ended)
        return;
    ended = true;
    clock.stop();
    output->finish();
    emit finished(outcome);
}

exercisecheck::Outcome runInChild(int disks)
{
    Trial trial;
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
