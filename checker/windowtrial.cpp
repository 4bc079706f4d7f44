#include "windowtrial.h"

#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "platform/native.h"
#include "uhanoi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace windowtrial {

namespace {

// The routine may print to stdout too; the child's own lines begin with this.
constexpr char marker[] = "\036check-exercise ";
constexpr char startLine[] = "start";
constexpr char outcomeLine[] = "outcome ";

// Ten disks take 1023 short lines; a routine that adds lines without end is stopped long before
// it could slow the machine down.
constexpr qint64 listBudget = 64 * 1024 * 1024;
// Lines sent back beyond these are only counted: the rules have found the fault by then.
constexpr int linesSent = 1 << 16;
// Starting the window takes a fraction of a second, but far longer under a sanitizer or Wine.
constexpr int startupMilliseconds = 120 * 1000;

void writeLine(const QByteArray &line)
{
    std::fputs(marker, stdout);
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QJsonObject startWindow(Tf_rek2 &window, int disks)
{
    auto *list = window.findChild<TListBox *>(QStringLiteral("lbtransportiere"));
    auto *moves = window.findChild<QLineEdit *>(QStringLiteral("ezuege"));
    window.findChild<QLineEdit *>(QStringLiteral("escheibe"))->setText(QString::number(disks));
    // The report's OK: the window goes on, as it does for a user.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    writeLine(startLine);
    window.findChild<QPushButton *>(QStringLiteral("bstart"))->click();
    QCoreApplication::processEvents();

    QJsonArray lines;
    const int sent = std::min(list->count(), linesSent);
    for (int row = 0; row < sent; ++row)
        lines.append(list->itemText(row));
    return {{QStringLiteral("lines"), lines}, {QStringLiteral("more"), list->count() - sent},
            {QStringLiteral("moves"), moves->text()},
            {QStringLiteral("failure"), MessageBox::answeredText().section(u'\r', 0, 0)}};
}

// The rest of the child's last line that begins with what, when there is one.
std::optional<QByteArray> childLine(const QByteArray &output, const QByteArray &what)
{
    const QByteArray begin = QByteArray(marker) + what;
    const qsizetype at = output.lastIndexOf(begin);
    if (at < 0 || (at > 0 && output[at - 1] != '\n'))
        return std::nullopt;
    const qsizetype from = at + begin.size();
    const qsizetype end = output.indexOf('\n', from);
    if (end < 0)
        return std::nullopt;
    return output.mid(from, end - from).trimmed();
}

// What the routine or Qt says in a child reaches the student, beside the table; Qt's notes, the
// same in every child, only once.
void passOnMessages(const QByteArray &messages)
{
    static QSet<QByteArray> passed;
    for (const QByteArray &line : messages.split('\n')) {
        if (line.trimmed().isEmpty() || passed.contains(line))
            continue;
        passed.insert(line);
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fputc('\n', stderr);
    }
}

} // namespace

int runInThisProcess(int &argc, char **argv, int disks)
{
    native::quietCrashes();
    native::endWithParent();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    ListBoxItems::overrideMemoryBudget(listBudget);
    Tf_rek2 window;
    window.show();
    const QJsonObject outcome = startWindow(window, disks);
    writeLine(outcomeLine + QJsonDocument(outcome).toJson(QJsonDocument::Compact));
    return 0;
}

exercisecheck::Outcome runInChild(int disks)
{
    exercisecheck::Outcome outcome;
    outcome.disks = disks;

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
            {QString::fromLatin1(childArgument), QString::number(disks)});
    QByteArray output;
    QElapsedTimer startup;
    startup.start();
    while (!childLine(output, startLine) && !startup.hasExpired(startupMilliseconds)
            && child.waitForReadyRead(int(startupMilliseconds - startup.elapsed())))
        output += child.readAllStandardOutput();
    if (!child.waitForFinished(exercisecheck::startSeconds * 1000)
            && child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
        passOnMessages(child.readAllStandardError());
        outcome.returned = false;
        return outcome;
    }
    output += child.readAllStandardOutput();
    passOnMessages(child.readAllStandardError());
    if (child.exitStatus() == QProcess::CrashExit) {
        outcome.crash = native::crashName(child.exitCode());
        return outcome;
    }
    const QJsonObject shown =
            QJsonDocument::fromJson(childLine(output, outcomeLine).value_or(QByteArray())).object();
    if (child.exitCode() != 0 || shown.isEmpty()) {
        outcome.crash = QStringLiteral("exit status %1").arg(child.exitCode());
        return outcome;
    }
    for (const auto &line : shown.value(QStringLiteral("lines")).toArray())
        outcome.lines << line.toString();
    outcome.moreLines = shown.value(QStringLiteral("more")).toInteger();
    outcome.movesShown = shown.value(QStringLiteral("moves")).toString();
    outcome.failure = shown.value(QStringLiteral("failure")).toString();
    return outcome;
}

} // namespace windowtrial
