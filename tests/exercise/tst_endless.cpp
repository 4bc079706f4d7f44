// The window with a routine that calls itself without end: Start reports a stack overflow in the
// error box, as any failed command, and the window goes on.

#include "../boxdriver.h"
#include "../shownform.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "uhanoi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestEndless : public QObject, private ShownForm
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(showForm()); }
    void cleanup() { closeForm(); }

    void startReportsStackOverflow();
};

void TestEndless::startReportsStackOverflow()
{
    auto *moves = control<QLineEdit>("ezuege");
    moves->setText(QStringLiteral("42"));
    for (int round = 0; round < 2; ++round) {
        SeenBox seen;
        answerNextBox(BoxAction::ClickOk, [&](const SeenBox &box) { seen = box; });
        QTest::mouseClick(control("bstart"), Qt::LeftButton);
        QCOMPARE(seen.title, Application->Title());
        QCOMPARE(seen.text,
                QStringLiteral("Stack overflow.\n\n"
                               "Press OK to ignore and risk data corruption.\n"
                               "Press Cancel to kill the program."));
        // The window as the handler left it, and in working order.
        QCOMPARE(moves->text(), QStringLiteral("42"));
        QCOMPARE(control<TListBox>("lbtransportiere")->count(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), control("bstart"));
    }
}

int main(int argc, char *argv[])
{
    return runWindowTest<TestEndless>(argc, argv);
}

#include "tst_endless.moc"
