// Tries the transport routine through the exercise window, on Qt's offscreen platform, for 0 to 10
// disks, and says whether each list is right; for the first that is not, which line and why.
// Exit status 0 when every count is right, 1 otherwise.

#include "checker/exercisecheck.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "uhanoi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

namespace {

// Ten disks take 1023 short lines; a routine that adds lines without end is stopped long before
// it could slow the machine down.
constexpr qint64 listBudget = 64 * 1024 * 1024;

exercisecheck::Outcome start(Tf_rek2 *window, int disks)
{
    auto *list = window->findChild<TListBox *>(QStringLiteral("lbtransportiere"));
    auto *moves = window->findChild<QLineEdit *>(QStringLiteral("ezuege"));
    window->findChild<QLineEdit *>(QStringLiteral("escheibe"))->setText(QString::number(disks));
    // The report's OK: the window goes on, as it does for a user.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    window->findChild<QPushButton *>(QStringLiteral("bstart"))->click();
    QCoreApplication::processEvents();

    exercisecheck::Outcome outcome;
    outcome.disks = disks;
    for (int row = 0; row < list->count(); ++row)
        outcome.lines << list->itemText(row);
    outcome.movesShown = moves->text();
    outcome.failure = MessageBox::answeredText().section(u'\r', 0, 0);
    return outcome;
}

void print(const QString &text)
{
    std::fputs(qUtf8Printable(text + u'\n'), stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    Application->Initialize();
    ListBoxItems::overrideMemoryBudget(listBudget);
    Tf_rek2 window;
    window.show();

    print(QStringLiteral("disks  lines  moves shown  verdict"));
    QString firstFault;
    for (int disks = 0; disks <= exercisecheck::mostDisks; ++disks) {
        const auto outcome = start(&window, disks);
        const auto verdict = exercisecheck::judge(outcome);
        print(QStringLiteral("%1  %2  %3  %4")
                        .arg(disks, 5)
                        .arg(outcome.lines.size(), 5)
                        .arg(outcome.movesShown.left(11), -11)
                        .arg(verdict.summary));
        if (firstFault.isEmpty())
            firstFault = verdict.fault;
    }
    if (firstFault.isEmpty()) {
        print(QStringLiteral("Every count is right."));
        return 0;
    }
    print(QStringLiteral("First fault: ") + firstFault);
    return 1;
}
