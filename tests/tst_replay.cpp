#include "viewer/replay.h"

#include <QTest>

using exercisecheck::Call;
using exercisecheck::Outcome;

Q_DECLARE_METATYPE(Outcome)

namespace {

Outcome recorded(int disks, const QStringList &lines, const QList<Call> &calls = {},
        const QList<int> &lineCalls = {})
{
    Outcome outcome;
    outcome.disks = disks;
    outcome.lines = lines;
    outcome.movesShown = QString::number(lines.size());
    outcome.calls = calls;
    outcome.lineCalls = lineCalls;
    return outcome;
}

// A routine that never calls itself: one call adds every line.
Outcome oneCall(int disks, const QStringList &lines)
{
    return recorded(disks, lines, {{-1, QStringLiteral("%1, 'Q', 'Z', 'H'").arg(disks)}},
            QList<int>(lines.size(), 0));
}

// Not the exercise's answer: a call for each level, each adding its one line before going deeper.
Outcome levels(int disks, const QStringList &lines)
{
    QList<Call> calls;
    for (int n = disks; n >= 0; --n)
        calls << Call {int(calls.size()) - 1, QStringLiteral("%1, 'Q', 'Z', 'H'").arg(n)};
    QList<int> lineCalls;
    for (int line = 0; line < lines.size(); ++line)
        lineCalls << line;
    return recorded(disks, lines, calls, lineCalls);
}

} // namespace

class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void brokenRecordings();
};

void TestReplay::steps_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("rods");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("openCalls");
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("faultStep");

    const QStringList twoDisks {"Q -> H", "Q -> Z", "H -> Z"};
    QTest::newRow("right, before the first line")
            << oneCall(2, twoDisks) << 0 << "Q: 2 1 · Z: – · H: –"
            << ""
            << "" << 3 << -1;
    QTest::newRow("right, a line in") << oneCall(2, twoDisks) << 1 << "Q: 2 · Z: – · H: 1"
                                      << "QH"
                                      << "transportiere(2, 'Q', 'Z', 'H')" << 3 << -1;
    QTest::newRow("right, at the end") << oneCall(2, twoDisks) << 3 << "Q: – · Z: 2 1 · H: –"
                                       << "HZ"
                                       << "transportiere(2, 'Q', 'Z', 'H')" << 3 << -1;
    QTest::newRow("past the end, the end") << oneCall(2, twoDisks) << 9 << "Q: – · Z: 2 1 · H: –"
                                           << "HZ"
                                           << "transportiere(2, 'Q', 'Z', 'H')" << 3 << -1;

    const QStringList ontoSmaller {"Q -> Z", "Q -> Z"};
    QTest::newRow("nested, one level down")
            << levels(2, ontoSmaller) << 2 << "Q: 2 · Z: 1 · H: –"
            << "QZ"
            << "transportiere(2, 'Q', 'Z', 'H') › transportiere(1, 'Q', 'Z', 'H')" << 2 << 2;
    QTest::newRow("nested, the outer line") << levels(2, ontoSmaller) << 1 << "Q: 2 · Z: 1 · H: –"
                                            << "QZ"
                                            << "transportiere(2, 'Q', 'Z', 'H')" << 2 << 2;
    QTest::newRow("lines after the fault are not replayed")
            << levels(3, {"Q nach Z", "Q nach Z", "Z nach H"}) << 3 << "Q: 3 2 · Z: 1 · H: –"
            << "QZ"
            << "transportiere(3, 'Q', 'Z', 'H') › transportiere(2, 'Q', 'Z', 'H')" << 2 << 2;
    QTest::newRow("a line that names no move") << oneCall(1, {"hallo"}) << 1 << "Q: 1 · Z: – · H: –"
                                               << ""
                                               << "transportiere(1, "
                                                  "'Q', 'Z', 'H')"
                                               << 1 << 1;
    QTest::newRow("from an empty rod") << oneCall(1, {"H -> Z"}) << 1 << "Q: 1 · Z: – · H: –"
                                       << "HZ"
                                       << "transportiere(1, 'Q', 'Z', 'H')" << 1 << 1;
    QTest::newRow("tower left on H: wrong at the end, not at a line")
            << oneCall(1, {"Q -> H"}) << 1 << "Q: – · Z: – · H: 1"
            << "QH"
            << "transportiere(1, 'Q', 'Z', 'H')" << 1 << -1;

    Outcome stackOverflow = recorded(3, {});
    stackOverflow.failure = QStringLiteral("Stack overflow.");
    stackOverflow.box = exercisecheck::ErrorBox::StackOverflow;
    QTest::newRow("ended in an error box") << stackOverflow << 0 << "Q: 3 2 1 · Z: – · H: –"
                                           << ""
                                           << "" << 0 << -1;
    Outcome brokeThenFailed = oneCall(2, {"Q -> Z", "Q -> Z", "hallo"});
    brokeThenFailed.failure = QStringLiteral("Stack overflow.");
    brokeThenFailed.box = exercisecheck::ErrorBox::StackOverflow;
    QTest::newRow("an error box after a line that breaks a rule")
            << brokeThenFailed << 3 << "Q: 2 · Z: 1 · H: –"
            << "QZ"
            << "transportiere(2, 'Q', 'Z', 'H')" << 1 << -1;
    Outcome crashed = recorded(2, {});
    crashed.ending = exercisecheck::Ending::Crashed;
    crashed.code = 11;
    QTest::newRow("crashed") << crashed << 0 << "Q: 2 1 · Z: – · H: –"
                             << ""
                             << "" << 0 << -1;
    Outcome hung = recorded(4, {});
    hung.ending = exercisecheck::Ending::NeverReturned;
    QTest::newRow("never returned") << hung << 0 << "Q: 4 3 2 1 · Z: – · H: –"
                                    << ""
                                    << "" << 0 << -1;
    QTest::newRow("no disks") << recorded(0, {}) << 0 << "Q: – · Z: – · H: –"
                              << ""
                              << "" << 0 << -1;
}

void TestReplay::steps()
{
    QFETCH(Outcome, outcome);
    QFETCH(int, step);
    QFETCH(QString, rods);
    QFETCH(QString, move);
    QFETCH(QString, openCalls);
    QFETCH(int, lastStep);
    QFETCH(int, faultStep);
    const replay::Run run(outcome);

    QCOMPARE(replay::Run::describe(run.rodsAt(step)), rods);
    const auto moved = run.moveAt(step);
    QCOMPARE(moved ? QString(moved->from) + moved->to : QString(), move);
    QStringList open;
    for (const int call : run.openCallsAt(step))
        open << run.callText(call);
    QCOMPARE(open.join(QStringLiteral(" › ")), openCalls);
    QCOMPARE(run.lastStep(), lastStep);
    QCOMPARE(run.faultStep(), faultStep);
}

// What the routine's process sent back is not trusted to be whole or sound.
void TestReplay::brokenRecordings()
{
    Outcome looped = recorded(1, {"Q -> Z"}, {{1, "1"}, {0, "0"}}, {1});
    const replay::Run loop(looped);
    QCOMPARE(loop.openCallsAt(1), QList<int>({0, 1}));
    QCOMPARE(loop.depthOf(1), 1);

    Outcome missing = recorded(1, {"Q -> Z"}, {}, {7});
    const replay::Run nothing(missing);
    QVERIFY(nothing.openCallsAt(1).isEmpty());
    QCOMPARE(replay::Run::describe(nothing.rodsAt(1)), "Q: – · Z: 1 · H: –");
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
