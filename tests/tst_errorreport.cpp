/*
 * Checks two functions that turn text into text: one builds the error box's words from a message,
 * the other picks the log file's name from the program's arguments and environment. Qt Test pairs
 * the slots by name: the _data slot fills a table, then its partner runs once for each row and
 * fetches the columns by name. The environment is handed over as a lookup function, so variables
 * set on the machine cannot change a result.
 */
#include "platform/debuglog.h"
#include "platform/errorreport.h"

#include <QHash>
#include <QTest>

class TestErrorReport : public QObject
{
    Q_OBJECT
private slots:
    void reportText_data();
    void reportText();
    void logFileName_data();
    void logFileName();
};

void TestErrorReport::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("full stop appended") << "\"abc\" is an invalid integer"
                                        << "\"abc\" is an invalid integer.";
    QTest::newRow("full stop kept") << "Form resource not found."
                                    << "Form resource not found.";
    QTest::newRow("empty message stays empty") << ""
                                               << "";
    // A question mark does not count as an end, so "Really?" becomes "Really?.".
    QTest::newRow("other punctuation") << "Really?"
                                       << "Really?.";
    // Passing this message through QString::arg() would fill in the markers; they must come out as
    // they went in.
    QTest::newRow("placeholders are not expanded") << "%1 %2"
                                                   << "%1 %2.";
}

void TestErrorReport::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    QCOMPARE(errorReportText(message),
            firstLine
                    + "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                      "Press Cancel to kill the program.");
}

void TestErrorReport::logFileName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("fileName");

    const QStringList none = {"/opt/phanoi"};
    QTest::newRow("nothing named") << none << ""
                                   << "";
    QTest::newRow("argument") << QStringList {"/opt/phanoi", "--debug-log=a.log"} << ""
                              << "a.log";
    QTest::newRow("last argument wins")
            << QStringList {"/opt/phanoi", "--debug-log=a.log", "x", "--debug-log=b.log"} << ""
            << "b.log";
    QTest::newRow("argument beats variable")
            << QStringList {"/opt/phanoi", "--debug-log=a.log"} << "v.log"
            << "a.log";
    QTest::newRow("variable") << none << "v.log"
                              << "v.log";
    QTest::newRow("value keeps its equals signs")
            << QStringList {"/opt/phanoi", "--debug-log=a=b.log"} << ""
            << "a=b.log";
    QTest::newRow("other options are not it")
            << QStringList {"/opt/phanoi", "--debug-logx=a.log", "-debug-log=b.log"} << ""
            << "";
}

void TestErrorReport::logFileName()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, variable);
    QFETCH(QString, fileName);

    QHash<QString, QString> environment;
    // An empty column stands for a variable that is not set.
    if (!variable.isEmpty())
        environment.insert(QStringLiteral("phanoi_debuglog"), variable);
    // Both decoys are present in each row, so "nothing named" fails if the lookup asks for a name
    // with other capitals or without the program's name.
    environment.insert(QStringLiteral("PHANOI_debuglog"), QStringLiteral("wrong case"));
    environment.insert(QStringLiteral("debuglog"), QStringLiteral("no program name"));

    const auto lookup = [&](const QString &name) { return environment.value(name); };
    QCOMPARE(DebugLog::fileName(arguments, QStringLiteral("phanoi"), lookup), fileName);
}

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
