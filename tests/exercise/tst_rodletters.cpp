// The rod letters as a student uses them: each way, one line of the list, for Start with two
// disks (rods Q and Z, then H and Q one level deeper).

#include "../shownform.h"
#include "platform/application.h"
#include "platform/listbox.h"
#include "uhanoi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Checks how rod letters turn into text by reading single lines of the list that one Start fills.
// Qt Test runs init and cleanup around each data row, so every row gets a new window and its own
// Start, and no row depends on another.
class TestRodLetters : public QObject, private ShownForm
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(showForm()); }
    void cleanup() { closeForm(); }

    void linesAsTheyRead_data();
    void linesAsTheyRead();
};

void TestRodLetters::linesAsTheyRead_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("joined with a literal") << 0 << "Q -> Z";
    QTest::newRow("joined after a literal and with a QString") << 1 << "von Q nach Z";
    QTest::newRow("joined with another letter") << 2 << "QZ";
    QTest::newRow("QString, QChar, QLatin1Char") << 3 << "QZH";
    QTest::newRow("arg") << 4 << "Q Z";
    QTest::newRow("std::string") << 5 << "QZ";
    QTest::newRow("copied to a char and compared") << 6 << "Q, not Z";
    QTest::newRow("switch") << 7 << "case 'Z'";
    QTest::newRow("qDebug") << 8 << "Q";
    // Each call adds nine lines, so the deeper call's begin at row 9, in the form of row 0; row 16
    // is 9 + 7, the switch of row 7 with other rods.
    QTest::newRow("passed as a character") << 9 << "H -> Q";
    QTest::newRow("passed as a letter") << 16 << "default";
}

void TestRodLetters::linesAsTheyRead()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    control<QLineEdit>("escheibe")->setText(QStringLiteral("2"));
    QTest::mouseClick(control("bstart"), Qt::LeftButton);
    const auto *list = control<TListBox>("lbtransportiere");
    // Checked before the text, since itemText gives an empty string past the end: two calls of
    // nine lines make 18.
    QCOMPARE(list->count(), 18);
    QCOMPARE(list->itemText(row), text);
    QCOMPARE(control<QLineEdit>("ezuege")->text(), QStringLiteral("2"));
}

int main(int argc, char *argv[])
{
    return runWindowTest<TestRodLetters>(argc, argv);
}

#include "tst_rodletters.moc"
