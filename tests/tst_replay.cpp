/*
 * Checks how replay::Run turns a recorded Outcome into numbered steps and moves between them. Step
 * 0 is the start; entering a call, adding a line and returning take a step each, and a run that
 * failed by itself can have one more for its ending. The helpers build recordings by hand, the
 * data rows name a step and what must be seen there, and the last test feeds in recordings that
 * contradict themselves.
 */
#include "viewer/replay.h"

#include <QTest>

using exercisecheck::Call;
using exercisecheck::Outcome;

// Test data columns are stored by meta-type, so both types are made known to it for addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(replay::Run::Stride)

namespace {

// Builds an Outcome that ended normally unless the caller changes it afterwards. lineCalls runs
// parallel to lines: entry i is the index in calls of the call that added line i.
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
    // A Call holds the index of its parent (-1 for none), its arguments, how many lines existed
    // when it was made, and whether it returned. All lines belong to call 0.
    return recorded(disks, lines, {{-1, QStringLiteral("%1, 'Q', 'Z', 'H'").arg(disks), 0, true}},
            QList<int>(lines.size(), 0));
}

// Not the exercise's answer: a call for each level, each adding its one line before going deeper;
// the calls returned unless told otherwise.
Outcome levels(int disks, const QStringList &lines, bool returned = true)
{
    QList<Call> calls;
    // Counts down to 0, so disks + 1 calls are made. Call k has parent k - 1 and is made when k
    // lines exist, as each call before it added one; the first gets parent -1. With two disks the
    // calls are for 2, 1 and 0, made after 0, 1 and 2 lines.
    for (int n = disks; n >= 0; --n)
        calls << Call {int(calls.size()) - 1, QStringLiteral("%1, 'Q', 'Z', 'H'").arg(n),
                calls.size(), returned};
    QList<int> lineCalls;
    // Line k belongs to call k, so lines must not outnumber the disks + 1 calls.
    for (int line = 0; line < lines.size(); ++line)
        lineCalls << line;
    return recorded(disks, lines, calls, lineCalls);
}

// Not the exercise's answer: disk 1 back and forth; the outer call makes two calls, the first
// adding the first line, the outer one the second, the second call the third. Its steps:
// 0 start, 1 enters 0, 2 enters 1, 3 line 1, 4 1 returns, 5 line 2, 6 enters 2, 7 line 3,
// 8 2 returns, 9 0 returns.
Outcome twoCalls()
{
    return recorded(2, {"Q -> Z", "Z -> Q", "Q -> Z"},
            {{-1, "2", 0, true}, {0, "1", 0, true}, {0, "1", 2, true}}, {1, 0, 2});
}

} // namespace

class TestReplay : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void strides_data();
    void strides();
    void brokenRecordings();
};

// The last three columns are step numbers, with -1 for a run that has no fault or no ending step.
// An empty move means the step moves nothing.
void TestReplay::steps_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("rods");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("openCalls");
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("faultStep");
    QTest::addColumn<int>("endingStep");

    const QStringList twoDisks {"Q -> H", "Q -> Z", "H -> Z"};
    const QString outer = QStringLiteral("transportiere(2, 'Q', 'Z', 'H')");
    // Three lines in one call give six steps: 0 start, 1 entry, 2 to 4 the lines, 5 the return. So
    // lastStep is 5.
    QTest::newRow("right, before the first line")
            << oneCall(2, twoDisks) << 0 << "Q: 2 1 · Z: – · H: –"
            << ""
            << "" << 5 << -1 << -1;
    QTest::newRow("right, the call entered") << oneCall(2, twoDisks) << 1 << "Q: 2 1 · Z: – · H: –"
                                             << "" << outer << 5 << -1 << -1;
    QTest::newRow("right, a line in") << oneCall(2, twoDisks) << 2 << "Q: 2 · Z: – · H: 1"
                                      << "QH" << outer << 5 << -1 << -1;
    // The step of a return still counts its call as open.
    QTest::newRow("right, the call returns") << oneCall(2, twoDisks) << 5 << "Q: – · Z: 2 1 · H: –"
                                             << "" << outer << 5 << -1 << -1;
    // A step past the end is answered as the last one: 9 gives what 5 gives.
    QTest::newRow("past the end, the end") << oneCall(2, twoDisks) << 9 << "Q: – · Z: 2 1 · H: –"
                                           << "" << outer << 5 << -1 << -1;

    // 0 start, 1 enters 2 disks, 2 its line, 3 enters 1 disk, 4 its line, the fault; the call
    // made after it is not replayed.
    const QStringList ontoSmaller {"Q -> Z", "Q -> Z"};
    const QString inner = outer + " › transportiere(1, 'Q', 'Z', 'H')";
    // The second line would put disk 2 on disk 1. The fault step still reports its move, QZ, but
    // the rods stay as they were after the first line.
    QTest::newRow("nested, one level down") << levels(2, ontoSmaller) << 4 << "Q: 2 · Z: 1 · H: –"
                                            << "QZ" << inner << 4 << 4 << -1;
    QTest::newRow("nested, the inner call entered")
            << levels(2, ontoSmaller) << 3 << "Q: 2 · Z: 1 · H: –"
            << "" << inner << 4 << 4 << -1;
    QTest::newRow("nested, the outer line") << levels(2, ontoSmaller) << 2 << "Q: 2 · Z: 1 · H: –"
                                            << "QZ" << outer << 4 << 4 << -1;
    // The second line is already the fault, at step 4, so the third gets no step and 9 falls back
    // to 4. The lines also show that "nach" is read like an arrow.
    QTest::newRow("lines after the fault are not replayed")
            << levels(3, {"Q nach Z", "Q nach Z", "Z nach H"}) << 9 << "Q: 3 2 · Z: 1 · H: –"
            << "QZ"
            << "transportiere(3, 'Q', 'Z', 'H') › transportiere(2, 'Q', 'Z', 'H')" << 4 << 4 << -1;
    QTest::newRow("a line that names no move") << oneCall(1, {"hallo"}) << 2 << "Q: 1 · Z: – · H: –"
                                               << ""
                                               << "transportiere(1, 'Q', 'Z', 'H')" << 2 << 2 << -1;
    // The line names a move, so HZ is reported although there is no disk to take; "hallo" in the
    // row above gives no move at all.
    QTest::newRow("from an empty rod") << oneCall(1, {"H -> Z"}) << 2 << "Q: 1 · Z: – · H: –"
                                       << "HZ"
                                       << "transportiere(1, 'Q', 'Z', 'H')" << 2 << 2 << -1;
    // The line breaks no rule, so there is no fault step, and the call's return follows as step 3.
    QTest::newRow("tower left on H: wrong at the end, not at a line")
            << oneCall(1, {"Q -> H"}) << 2 << "Q: – · Z: – · H: 1"
            << "QH"
            << "transportiere(1, 'Q', 'Z', 'H')" << 3 << -1 << -1;

    // The run's own ending is its last step, with the calls open when it came.
    Outcome stackOverflow = recorded(3, {});
    // With neither calls nor lines, the ending comes straight after the start, as step 1.
    stackOverflow.failure = QStringLiteral("Stack overflow.");
    stackOverflow.box = exercisecheck::ErrorBox::StackOverflow;
    QTest::newRow("ended in an error box") << stackOverflow << 1 << "Q: 3 2 1 · Z: – · H: –"
                                           << ""
                                           << "" << 1 << -1 << 1;
    Outcome converted = levels(3, {"Q -> H", "H -> Z"}, false);
    // Drops the call for 0 disks. The three left are entered at steps 1, 3 and 5 with the lines at
    // 2 and 4 between them, so the error box is step 6. None of them returned, so all three are
    // still open there.
    converted.calls.resize(3);
    converted.failure = QStringLiteral("'vier' is not a valid integer value.");
    converted.box = exercisecheck::ErrorBox::Other;
    QTest::newRow("an error box after two lines, three calls deep")
            << converted << 6 << "Q: 3 2 · Z: 1 · H: –"
            << ""
            << "transportiere(3, 'Q', 'Z', 'H') › transportiere(2, 'Q', 'Z', 'H') › "
               "transportiere(1, 'Q', 'Z', 'H')"
            << 6 << -1 << 6;
    // The second line would put disk 2 on disk 1. The run is expected to stop before it, at step
    // 2, with neither a fault step nor an ending step; asking for step 3 gives step 2.
    Outcome brokeThenFailed = oneCall(2, {"Q -> Z", "Q -> Z", "hallo"});
    brokeThenFailed.failure = QStringLiteral("Stack overflow.");
    brokeThenFailed.box = exercisecheck::ErrorBox::StackOverflow;
    QTest::newRow("an error box after a line that breaks a rule: replayed to that line")
            << brokeThenFailed << 3 << "Q: 2 · Z: 1 · H: –"
            << "QZ" << outer << 2 << -1 << -1;
    Outcome crashed = recorded(2, {});
    crashed.ending = exercisecheck::Ending::Crashed;
    crashed.code = 11;
    QTest::newRow("crashed") << crashed << 0 << "Q: 2 1 · Z: – · H: –"
                             << ""
                             << "" << 1 << -1 << 1;
    // Stuck after two lines in the third call: the calls stay open.
    Outcome hung = levels(4, {"Q -> H", "H -> Z"}, false);
    // Leaves the calls for 4, 3 and 2 disks. As in the error box row with three calls, two lines
    // and three entries put the ending at step 6.
    hung.calls.resize(3);
    hung.ending = exercisecheck::Ending::NeverReturned;
    QTest::newRow("never returned") << hung << 9 << "Q: 4 3 2 · Z: 1 · H: –"
                                    << ""
                                    << "transportiere(4, 'Q', 'Z', 'H') › transportiere(3, 'Q', "
                                       "'Z', 'H') › transportiere(2, 'Q', 'Z', 'H')"
                                    << 6 << -1 << 6;
    QTest::newRow("no disks") << recorded(0, {}) << 0 << "Q: – · Z: – · H: –"
                              << ""
                              << "" << 0 << -1 << -1;
}

// Compares one step of the run with its row. Rods and moves are turned into text so that a failure
// prints something readable.
void TestReplay::steps()
{
    QFETCH(Outcome, outcome);
    QFETCH(int, step);
    QFETCH(QString, rods);
    QFETCH(QString, move);
    QFETCH(QString, openCalls);
    QFETCH(int, lastStep);
    QFETCH(int, faultStep);
    QFETCH(int, endingStep);
    const replay::Run run(outcome);

    QCOMPARE(replay::Run::describe(run.rodsAt(step)), rods);
    const auto moved = run.moveAt(step);
    QCOMPARE(moved ? QString(moved->from) + moved->to : QString(), move);
    QStringList open;
    // The calls come outermost first, which gives the order of the joined text.
    for (const int call : run.openCallsAt(step))
        open << run.callText(call);
    QCOMPARE(open.join(QStringLiteral(" › ")), openCalls);
    QCOMPARE(run.lastStep(), lastStep);
    QCOMPARE(run.faultStep(), faultStep);
    QCOMPARE(run.endingStep(), endingStep);
}

// The numbers are steps of twoCalls(). Into goes one step on or back and stops at either end. Over
// lands on the nearest step whose call is no deeper than the present one. Out goes to the return
// of the present call, or backwards to its entry; from that very step it goes to the caller's.
void TestReplay::strides_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<replay::Run::Stride>("stride");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("to");
    using Stride = replay::Run::Stride;

    QTest::newRow("into, the next step") << 3 << Stride::Into << 1 << 4;
    QTest::newRow("into, at the end") << 9 << Stride::Into << 1 << 9;
    QTest::newRow("back, at the start") << 0 << Stride::Into << -1 << 0;
    QTest::newRow("over the first call made") << 1 << Stride::Over << 1 << 5;
    QTest::newRow("over the second call made, to the return") << 5 << Stride::Over << 1 << 9;
    QTest::newRow("over, into the line of an inner call") << 2 << Stride::Over << 1 << 3;
    QTest::newRow("over from a return, back in the caller") << 4 << Stride::Over << 1 << 5;
    // No call is open at step 0, so everything after it is deeper and the stride runs to the end.
    QTest::newRow("over from the start: the whole run") << 0 << Stride::Over << 1 << 9;
    QTest::newRow("out of the inner call, to its return") << 3 << Stride::Out << 1 << 4;
    QTest::newRow("out from a return, to the caller's") << 4 << Stride::Out << 1 << 9;
    QTest::newRow("out from an entry") << 6 << Stride::Out << 1 << 8;
    QTest::newRow("back over the first call made") << 5 << Stride::Over << -1 << 1;
    QTest::newRow("back over the second call made") << 9 << Stride::Over << -1 << 5;
    QTest::newRow("back over within a call") << 8 << Stride::Over << -1 << 7;
    QTest::newRow("back out to the entry") << 7 << Stride::Out << -1 << 6;
    QTest::newRow("back out from an entry, to the caller's") << 6 << Stride::Out << -1 << 1;
    QTest::newRow("back out from the outer entry, to the start") << 1 << Stride::Out << -1 << 0;
}

void TestReplay::strides()
{
    QFETCH(int, from);
    QFETCH(replay::Run::Stride, stride);
    QFETCH(int, direction);
    QFETCH(int, to);
    const replay::Run run(twoCalls());
    // Pins the numbering the rows rely on; if it shifted, this fails before a stride is judged.
    QCOMPARE(run.lastStep(), 9);
    QCOMPARE(direction > 0 ? run.next(from, stride) : run.previous(from, stride), to);
}

// What the routine's process sent back is not trusted to be whole or sound.
void TestReplay::brokenRecordings()
{
    // A parent made after its call, a line's call that was never made, calls made after more
    // lines than there are.
    Outcome looped = recorded(1, {"Q -> Z"}, {{1, "1"}, {0, "0"}}, {1});
    // Calls 0 and 1 name each other as parent. Following both links would go round for ever; the
    // expected chain is 0, then 1, so call 0 counts as outermost.
    const replay::Run loop(looped);
    QCOMPARE(loop.openCallsAt(3), QList<int>({0, 1}));
    QCOMPARE(loop.depthOf(1), 1);

    Outcome missing = recorded(1, {"Q -> Z"}, {}, {7});
    // The line names call 7 where there are no calls. It must still be replayed, with no call
    // open.
    const replay::Run nothing(missing);
    QVERIFY(nothing.openCallsAt(1).isEmpty());
    QCOMPARE(replay::Run::describe(nothing.rodsAt(1)), "Q: – · Z: 1 · H: –");

    Outcome later = recorded(1, {"Q -> Z"}, {{-1, "1", 9, true}}, {0});
    // The call claims to follow nine lines where there is one. Its step is held to the last one,
    // 1.
    const replay::Run late(later);
    QCOMPARE(late.lastStep(), 1);
    QCOMPARE(late.stepOfCall(0), 1);
}

QTEST_GUILESS_MAIN(TestReplay)
#include "tst_replay.moc"
