/*
 * Runs snippets of C++ source through routineliterals::stringLiterals and compares the returned
 * list, order included, with the expected one. Qt Test pairs the check with the _data slot of the
 * same name and runs it once per row. A new case is therefore just one more row, with both columns
 * filled in order.
 */
#include "trial/routineliterals.h"

#include <QTest>

// The strings of a routine's file, as the trial program hands them to the judge: what C++ reads as
// a string literal, and nothing else.
class TestRoutineLiterals : public QObject
{
    Q_OBJECT
private slots:
    void stringLiterals_data();
    void stringLiterals();
};

void TestRoutineLiterals::stringLiterals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("literals");
    QTest::newRow("joined with a number")
            << R"(lbtransportiere->addItem("Scheibe " + n + QString(" von ") + quellstab);)"
            << QStringList {"Scheibe ", " von "};
    // The raw string passes the backslashes on unread, while the expected list holds the
    // characters they stand for.
    QTest::newRow("escapes read") << R"(f("a\"b", "tab\there", "back\\slash");)"
                                  << QStringList {"a\"b", "tab\there", "back\\slash"};
    QTest::newRow("each once, in order")
            << R"(f("x -> ", "y", "x -> ");)" << QStringList {"x -> ", "y"};
    QTest::newRow("not in comments")
            << "// \"said\"\n/* \"also\n \"said\" */ g(\"kept\");" << QStringList {"kept"};
    QTest::newRow("not in #include lines")
            << "#include \"uhanoi.h\"\n  #include \"other.h\"\nh(\"kept\");"
            << QStringList {"kept"};
    QTest::newRow("a double quote as a character")
            << R"(c = '"'; d = '\''; f("kept");)" << QStringList {"kept"};
    // Were the mark in 1'000 taken to open a character, it would pair with the one in 2'0 and
    // swallow "kept".
    QTest::newRow("a digit separator is no character")
            << R"(n = 1'000; f("kept"); m = 2'0;)" << QStringList {"kept"};
    QTest::newRow("encoding prefixes")
            << R"(f(u8"eins", L"zwei", u'x', U"drei");)" << QStringList {"eins", "zwei", "drei"};
    // The second literal has the delimiter x, so the )" after a is content and only )x" ends it.
    QTest::newRow("raw strings") << "f(R\"(Zug \"1\")\", R\"x(a)\"b)x\", LR\"(c)\");"
                                 << QStringList {"Zug \"1\"", "a)\"b", "c"};
    QTest::newRow("a name ending in R is no raw string")
            << R"(BAR"x"; f("kept");)" << QStringList {"x", "kept"};
    QTest::newRow("an empty string is left out") << R"(f(""); g("kept");)" << QStringList {"kept"};
    // The line break closes "open", so the scan starts afresh and still finds "kept".
    QTest::newRow("a string left open ends at its line")
            << "f(\"open\ng(\"kept\");" << QStringList {"open", "kept"};
    QTest::newRow("a comment left open") << "f(\"kept\"); /* \"not\"" << QStringList {"kept"};
}

void TestRoutineLiterals::stringLiterals()
{
    QFETCH(QString, code);
    QFETCH(QStringList, literals);
    QCOMPARE(routineliterals::stringLiterals(code), literals);
}

QTEST_GUILESS_MAIN(TestRoutineLiterals)
#include "tst_routineliterals.moc"
