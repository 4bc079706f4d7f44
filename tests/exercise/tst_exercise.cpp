// The window with a routine in place of the student's empty one: the routine can call itself,
// reach the counters and fill the list, and each Start shows only its own lines.

#include "../boxdriver.h"
#include "../shownform.h"
#include "platform/application.h"
#include "platform/errorreport.h"
#include "platform/listbox.h"
#include "platform/messagebox.h"
#include "uhanoi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <new>

class TestExercise : public QObject, private ShownForm
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startShowsTheRoutinesWork_data();
    void startShowsTheRoutinesWork();
    void startReplacesTheList();
    void manyLines();
    void deepRecursion();
    void linesBeyondTheMemoryBudget();

private:
    void start(const QString &count)
    {
        control<QLineEdit>("escheibe")->setText(count);
        QTest::mouseClick(control("bstart"), Qt::LeftButton);
    }
    QStringList shownLines() const
    {
        const auto *list = control<TListBox>("lbtransportiere");
        QStringList lines;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            lines << list->model()->index(row, 0).data().toString();
        return lines;
    }
};

void TestExercise::init()
{
    QVERIFY(showForm());
}

void TestExercise::cleanup()
{
    closeForm();
}

void TestExercise::startShowsTheRoutinesWork_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("3") << "3" << QStringList {"3: Q Z H", "2: Q Z H", "1: Q Z H"};
    QTest::newRow("0") << "0" << QStringList {};
    QTest::newRow("-2") << "-2" << QStringList {};
    QTest::newRow("$A") << "$A"
                        << QStringList {"10: Q Z H", "9: Q Z H", "8: Q Z H", "7: Q Z H", "6: Q Z H",
                                   "5: Q Z H", "4: Q Z H", "3: Q Z H", "2: Q Z H", "1: Q Z H"};
}

void TestExercise::startShowsTheRoutinesWork()
{
    QFETCH(QString, count);
    QFETCH(QStringList, lines);

    start(count);
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QString::number(lines.size()));
    QCOMPARE(control<TListBox>("lbtransportiere")->count(), lines.size());
    QTRY_COMPARE(shownLines(), lines);
}

void TestExercise::startReplacesTheList()
{
    auto *list = control<TListBox>("lbtransportiere");
    start(QStringLiteral("5"));
    QTRY_COMPARE(shownLines().size(), 5);
    list->setCurrentIndex(list->model()->index(4, 0));

    start(QStringLiteral("2"));
    QCOMPARE(list->count(), 2);
    QTRY_COMPARE(shownLines(), (QStringList {"2: Q Z H", "1: Q Z H"}));
    QVERIFY(!list->currentIndex().isValid());

    // Two Starts before the view catches up still show only the second one's lines.
    start(QStringLiteral("4"));
    start(QStringLiteral("1"));
    QTRY_COMPARE(shownLines(), QStringList {"1: Q Z H"});

    // An invalid count empties the list and stops.
    start(QStringLiteral("4"));
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    start(QStringLiteral("abc"));
    QCOMPARE(list->count(), 0);
    QTRY_COMPARE(shownLines(), QStringList {});
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("4"));
}

void TestExercise::manyLines()
{
    // Deep enough to show that lines, not items, are what the list stores; shallow enough for a
    // sanitizer's stack.
    start(QStringLiteral("1000"));
    auto *list = control<TListBox>("lbtransportiere");
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("1000"));
    QTRY_COMPARE(list->model()->rowCount(), 1000);
    QCOMPARE(list->itemText(0), QStringLiteral("1000: Q Z H"));
    QCOMPARE(list->itemText(999), QStringLiteral("1: Q Z H"));
    QCOMPARE(list->itemText(1000), QString());

    list->scrollToBottom();
    QTRY_VERIFY(list->indexAt(QPoint(5, list->viewport()->height() - 5)).row() > 900);
}

void TestExercise::deepRecursion()
{
#ifdef PHANOI_SANITIZE
    QSKIP("a sanitizer's frames are several times a plain build's");
#endif
    // As deep as a student's recursion may go in a debug build; only a stack overflow would open
    // a box here.
    start(QStringLiteral("10000"));
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("10000"));
    QCOMPARE(control<TListBox>("lbtransportiere")->count(), 10000);
}

void TestExercise::linesBeyondTheMemoryBudget()
{
    // Room for about a hundred of the routine's lines.
    ListBoxItems::overrideMemoryBudget(100 * 30);
    auto *list = control<TListBox>("lbtransportiere");
    control<QLineEdit>("ezuege")->setText(QStringLiteral("42"));
    SeenBox seen;
    answerNextBox(BoxAction::ClickOk, [&](const SeenBox &box) { seen = box; });
    start(QStringLiteral("1000"));
    ListBoxItems::overrideMemoryBudget(0);
    QCOMPARE(seen.text,
            QStringLiteral("Out of memory.\n\n"
                           "Press OK to ignore and risk data corruption.\n"
                           "Press Cancel to kill the program."));
    // The lines that fitted stay, as the failed command left them, and the counter is not shown.
    QVERIFY2(list->count() > 50 && list->count() < 150, qPrintable(QString::number(list->count())));
    QCOMPARE(list->itemText(0), QStringLiteral("1000: Q Z H"));
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("42"));

    start(QStringLiteral("3"));
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("3"));
    QTRY_COMPARE(shownLines(), (QStringList {"3: Q Z H", "2: Q Z H", "1: Q Z H"}));

    // Any allocation that fails in a handler is reported the same way.
    MessageBox::setNextAnswer(MessageBox::Answer::Ok);
    Application->Dispatch([] { throw std::bad_alloc(); });
    QCOMPARE(MessageBox::answeredText(), errorReportText(QStringLiteral("Out of memory")));
}

int main(int argc, char *argv[])
{
    return runWindowTest<TestExercise>(argc, argv);
}

#include "tst_exercise.moc"
