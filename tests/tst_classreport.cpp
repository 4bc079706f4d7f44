#include "submissions/classreport.h"

#include <QTest>

// What a class's reports make of names and faults a hostile submission chose.
class TestClassReport : public QObject
{
    Q_OBJECT
private slots:
    void csvField_data();
    void csvField();
    void printable_data();
    void printable();
};

void TestClassReport::csvField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // as the CSV row starts
    QTest::newRow("plain") << "anna"
                           << "anna,";
    QTest::newRow("a formula") << "=HYPERLINK(\"x\")"
                               << "\"'=HYPERLINK(\"\"x\"\")\",";
    QTest::newRow("plus") << "+1"
                          << "'+1,";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3,";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1),";
    QTest::newRow("tab") << "\tx"
                         << "'\tx,";
    QTest::newRow("carriage return") << "\rx"
                                     << "\"'\rx\",";
    QTest::newRow("inside, not first") << "a=b"
                                       << "a=b,";
    QTest::newRow("comma") << "a,b"
                           << "\"a,b\",";
}

void TestClassReport::csvField()
{
    QFETCH(QString, name);
    QFETCH(QString, field);
    const QString csv = QString::fromUtf8(toCsv({unjudged(name, "no file", "=1+1")}));
    const QStringList rows = csv.split(QStringLiteral("\r\n"));
    QVERIFY2(rows.value(1).startsWith(field), qPrintable(rows.value(1)));
    // The fault, a field of its own, is quoted as the name is.
    QVERIFY(rows.value(1).endsWith(QStringLiteral(",'=1+1")));
}

void TestClassReport::printable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Müller 11/11"
                           << "Müller 11/11";
    QTest::newRow("a title set") << "\x1b]0;owned\x07"
                                 << "\\x1b]0;owned\\x07";
    QTest::newRow("the row above erased") << "\x1b[1A\x1b[2K"
                                          << "\\x1b[1A\\x1b[2K";
    QTest::newRow("a new line") << "a\nb\rc"
                                << "a\\x0ab\\x0dc";
    QTest::newRow("C1 escape") << QString(QChar(0x9b)) + "2J"
                               << "\\x9b2J";
    QTest::newRow("delete") << "a\x7f"
                            << "a\\x7f";
}

void TestClassReport::printable()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(::printable(text), shown);
}

QTEST_GUILESS_MAIN(TestClassReport)
#include "tst_classreport.moc"
