#include "checker/exercisecheck.h"

#include <QProcess>
#include <QTest>

using exercisecheck::Outcome;

// The checker's rules on recorded lists, and the checker itself on routines that are wrong.
class TestExerciseCheck : public QObject
{
    Q_OBJECT
private slots:
    void readMove_data();
    void readMove();
    void judge_data();
    void judge();
    void checkerOnRoutines_data();
    void checkerOnRoutines();
};

void TestExerciseCheck::readMove_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("move"); // from and to; empty for none
    QTest::newRow("arrow") << "Q -> Z"
                           << "QZ";
    QTest::newRow("no spaces") << "H->Q"
                               << "HQ";
    QTest::newRow("words") << "von Q nach Z"
                           << "QZ";
    QTest::newRow("numbered") << "Zug 1: Scheibe 1 von Z nach H"
                              << "ZH";
    QTest::newRow("letters inside words") << "Quelle Ziel"
                                          << "";
    QTest::newRow("lower case") << "q -> z"
                                << "";
    QTest::newRow("one rod") << "Scheibe 3 nach Z"
                             << "";
    QTest::newRow("three rods") << "3: Q Z H"
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestExerciseCheck::readMove()
{
    QFETCH(QString, line);
    QFETCH(QString, move);
    const auto read = exercisecheck::readMove(line);
    QCOMPARE(read ? QString(read->from) + read->to : QString(), move);
}

namespace {

// Recorded transport lists: data, not a routine that makes them.
const QStringList twoDisks = {"Q -> H", "Q -> Z", "H -> Z"};
const QStringList threeDisks = {
        "Q -> Z", "Q -> H", "Z -> H", "Q -> Z", "H -> Q", "H -> Z", "Q -> Z"};
const QStringList threeDisksOntoH = {
        "Q -> H", "Q -> Z", "H -> Z", "Q -> H", "Z -> Q", "Z -> H", "Q -> H"};

QStringList numbered(const QStringList &moves)
{
    QStringList lines;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const QString move = moves[i];
        lines << QStringLiteral("Zug %1: von %2 nach %3").arg(i + 1).arg(move[0]).arg(move[5]);
    }
    return lines;
}

} // namespace

void TestExerciseCheck::judge_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("fault"); // empty when right

    QTest::newRow("no disks") << Outcome {0, {}, "0", {}} << "";
    QTest::newRow("one disk") << Outcome {1, {"Q -> Z"}, "1", {}} << "";
    QTest::newRow("two disks") << Outcome {2, twoDisks, "3", {}} << "";
    QTest::newRow("three disks") << Outcome {3, threeDisks, "7", {}} << "";
    QTest::newRow("three disks, in words") << Outcome {3, numbered(threeDisks), "7", {}} << "";

    QTest::newRow("one line short") << Outcome {3, threeDisks.mid(0, 6), "6",
            {}} << "3 disks: the list holds 6 lines, but the tower needs 7 moves";
    QTest::newRow("onto a smaller disk") << Outcome {2, {"Q -> Z", "Q -> Z", "H -> Z"}, "3",
            {}} << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1";
    QTest::newRow("names no move")
            << Outcome {2, {"Q -> H", "Scheibe 2", "H -> Z"}, "3", {}}
            << "2 disks, line 2 'Scheibe 2': names no move (two of the rods Q, Z, H, from and to)";
    QTest::newRow("from an empty rod") << Outcome {1, {"H -> Z"}, "1", {}}
                                       << "1 disk, line 1 'H -> Z': there is no disk on H to move";
    QTest::newRow("onto the same rod") << Outcome {
            1, {"Q -> Q"}, "1", {}} << "1 disk, line 1 'Q -> Q': a disk cannot move from Q onto Q";
    QTest::newRow("left on H") << Outcome {3, threeDisksOntoH, "7",
            {}} << "3 disks: after the last line disks 3, 2, 1 are still on H, not on Z";
    QTest::newRow("moves not shown") << Outcome {2, twoDisks, "0",
            {}} << "2 disks: \"Anzahl der Züge\" shows \"0\", but the list holds 3 moves";
    QTest::newRow("stack overflow") << Outcome {0, {}, "0",
            "Stack overflow."} << "0 disks: the routine called itself without end (Stack overflow)";
    QTest::newRow("out of memory") << Outcome {4, {"Q -> Z"}, "0",
            "Out of memory."} << "4 disks: the routine added lines without end (Out of memory)";
}

void TestExerciseCheck::judge()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, fault);
    const auto verdict = exercisecheck::judge(outcome);
    QCOMPARE(verdict.fault, fault);
    QCOMPARE(verdict.right, fault.isEmpty());
}

void TestExerciseCheck::checkerOnRoutines_data()
{
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QString>("firstFault");
    QTest::newRow("empty routine")
            << CHECK_EMPTY << "1 disk: the list holds 0 lines, but the tower needs 1 move";
    QTest::newRow("one line a level")
            << CHECK_RECURSIVE
            << "1 disk, line 1 '1: Q Z H': names no move (two of the rods Q, Z, H, from and to)";
    QTest::newRow("joined with +")
            << CHECK_JOINED << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1";
    QTest::newRow("without end")
            << CHECK_ENDLESS << "0 disks: the routine called itself without end (Stack overflow)";
}

void TestExerciseCheck::checkerOnRoutines()
{
    QFETCH(QString, checker);
    QFETCH(QString, firstFault);
    QProcess process;
    process.start(checker, QStringList());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // A header, a row for each count from 0 to 10 disks, and the first fault.
    QCOMPARE(lines.size(), 1 + exercisecheck::mostDisks + 1 + 1);
    QVERIFY2(lines[1].simplified().startsWith(u"0 0 0"), qPrintable(lines[1]));
    QCOMPARE(lines.last(), QStringLiteral("First fault: ") + firstFault);
}

QTEST_GUILESS_MAIN(TestExerciseCheck)
#include "tst_exercisecheck.moc"
