#include "trial/trialchild.h"
#include "trial/routineliterals.h"

#include "protocol/trialprotocol.h"
#include "protocol/trialrequest.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "platform/native.h"
#include "platform/routine.h"
#include "uhanoi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace trialchild {

namespace {

// Ten disks take 1023 short lines; a routine that adds lines without end is stopped long before
// it could slow the machine down.
constexpr qint64 listBudget = 64 * 1024 * 1024;
// Lines and calls sent back beyond these are only counted: the rules have found the fault by then.
constexpr int linesSent = int(trialprotocol::mostRecorded);

// Where what a sanitizer catches is told; none before the window is up.
const trialprotocol::Writer *judge = nullptr;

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
    explicit BoxAnswerer(const trialprotocol::Writer &report)
        : report(report)
    { }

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
            report.boxOpened();
            QTimer::singleShot(0, box, [this, box] { answer(box); });
        } else if (event->type() == QEvent::Hide && shown.contains(box)) {
            boxMilliseconds += shown.take(box).elapsed();
            report.boxesClosed(boxMilliseconds);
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

    const trialprotocol::Writer &report;
    QHash<QWidget *, QElapsedTimer> shown;
    qint64 boxMilliseconds = 0;
};

// Tells the judge each call of the routine as it is made and as it returns, and each line of the
// list as it is added, with the call that added it (the innermost call open) and the line of code
// that did: a routine that never returns or crashes sends no report at the end.
class CallRecorder : public RoutineCalls, public ListBoxLines
{
public:
    CallRecorder(const TListBox &list, const trialprotocol::Writer &report)
        : list(list)
        , report(report)
    { }

    void entered(const QString &arguments, std::uintptr_t frame) override
    {
        // Calls an exception left: those at this call's frame or deeper.
        while (!openFrames.isEmpty() && openFrames.last() <= frame) {
            openFrames.removeLast();
            open.removeLast();
        }
        openFrames << frame;
        if (made >= linesSent) {
            open << -1;
            return;
        }
        report.entered({open.isEmpty() ? -1 : open.last(), arguments, list.count(), false});
        open << made++;
    }

    void left() override
    {
        if (open.isEmpty())
            return;
        if (const int call = open.takeLast(); call >= 0)
            report.left(call);
        openFrames.removeLast();
    }

    void routineIn(const char *file) override
    {
        sourceFile = QString::fromUtf8(file);
        report.routineIn(sourceFile);
    }

    void added(const SourcePlace &where) override
    {
        // The list's last line is the one just added.
        const qsizetype line = list.count() - 1;
        if (line >= linesSent)
            return;
        // A line added from another file than the routine's is no line of the routine.
        const bool inRoutine = QString::fromUtf8(where.file_name()) == sourceFile;
        const QString text = list.itemText(int(line));
        report.added(
                line, text, open.isEmpty() ? -1 : open.last(), inRoutine ? int(where.line()) : 0);
        // The record as its judge keeps it: a cleared list starts anew.
        sent.resize(std::min(line, sent.size()));
        sent << asReceived(text.left(trialprotocol::longestLine));
        sentText += sent.last().size();
    }

    // Whether the judge holds lines, the list's first ones, just as they were sent: then the
    // report need not send them again.
    bool holdsAsSent(const QStringList &lines) const
    {
        if (sentText >= trialprotocol::recordedLineText || lines.size() > sent.size())
            return false;
        for (qsizetype index = 0; index < lines.size(); ++index) {
            if (asReceived(lines[index]) != sent[index])
                return false;
        }
        return true;
    }

private:
    const TListBox &list;
    const trialprotocol::Writer &report;
    int made = 0; // calls told
    QList<int> open; // the open calls, innermost last; -1 for one beyond those told
    QList<std::uintptr_t> openFrames; // where each open call stands on the stack
    QString sourceFile;
    QStringList sent; // the lines sent, at their places
    qsizetype sentText = 0; // all the lines' text sent

    // A text as the judge reads it back from UTF-8, which has no half of a surrogate pair.
    static QString asReceived(const QString &text) { return QString::fromUtf8(text.toUtf8()); }
};

// What the error box Start ended in says, in its first sentence.
exercisecheck::ErrorBox errorBox(const QString &text)
{
    if (text.isEmpty())
        return exercisecheck::ErrorBox::None;
    const QString message = text.section(u'.', 0, 0);
    if (message == EStackOverflow().Message())
        return exercisecheck::ErrorBox::StackOverflow;
    if (message == EOutOfMemory().Message())
        return exercisecheck::ErrorBox::OutOfMemory;
    return exercisecheck::ErrorBox::Other;
}

// Presses Start and reports what the window showed.
void startWindow(Tf_rek2 &window, int disks, bool recordCalls, const trialprotocol::Writer &report)
{
    auto *list = window.findChild<TListBox *>(QStringLiteral("lbtransportiere"));
    auto *moves = window.findChild<QLineEdit *>(QStringLiteral("ezuege"));
    window.findChild<QLineEdit *>(QStringLiteral("escheibe"))->setText(QString::number(disks));
    // The report's OK: the window goes on, as it does for a user.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    BoxAnswerer boxes(report);
    qApp->installEventFilter(&boxes);
    CallRecorder calls(*list, report);
    if (recordCalls) {
        RoutineCalls::watcher = &calls;
        ListBoxLines::watcher = &calls;
    }
    report.started();
    routineRunning = true;
    window.findChild<QPushButton *>(QStringLiteral("bstart"))->click();
    QCoreApplication::processEvents();
    routineRunning = false;
    RoutineCalls::watcher = nullptr;
    ListBoxLines::watcher = nullptr;
    qApp->removeEventFilter(&boxes);

    exercisecheck::Outcome outcome;
    outcome.disks = disks;
    int sent = 0;
    qsizetype bytes = 0;
    for (; sent < std::min(list->count(), linesSent); ++sent) {
        const QString line = list->itemText(sent);
        bytes += line.size();
        if (bytes > trialprotocol::shownBytes)
            break;
        outcome.lines << line;
    }
    outcome.moreLines = list->count() - sent;
    outcome.movesShown = moves->text();
    outcome.failure = MessageBox::answeredText().section(u'\r', 0, 0);
    outcome.box = errorBox(outcome.failure);
    outcome.boxes = boxes.opened;
    outcome.boxesAnswered = boxes.answered;
    outcome.literals = routineliterals::ofRoutine();
    report.shown(
            outcome, recordCalls && calls.holdsAsSent(outcome.lines) ? outcome.lines.size() : -1);
}

} // namespace

int run(int &argc, char **argv)
{
    const auto asked = trialrequest::readTrialArguments(argc, argv);
    if (!asked) {
        std::fputs("usage: exercise-trial --disks N --report PIPE [--record-calls]\n"
                   "  (started by check-exercise and show-exercise, count by count)\n",
                stderr);
        return 2;
    }
    native::quietCrashes();
    native::endWithParent(asked->judge);
    // Unbuffered, so that what the routine prints arrives in the order it printed it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qtMessageHandler = qInstallMessageHandler(&routineMessagesOnly);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    ListBoxItems::overrideMemoryBudget(listBudget);
    Tf_rek2 window;
    window.show();
    const trialprotocol::Writer report(asked->pipe);
    judge = &report;
    startWindow(window, asked->disks, asked->recordCalls, report);
    judge = nullptr;
    return 0;
}

void reportCaught(const char *kind, const char *file, unsigned line)
{
    if (!judge)
        return;
    const QString path = QString::fromUtf8(file ? file : "");
    judge->caught({QString::fromUtf8(kind), path.section(u'/', -1).section(u'\\', -1),
            path.isEmpty() ? 0 : int(line)});
}

} // namespace trialchild
