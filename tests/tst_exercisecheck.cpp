/*
 * Tests how lists of disk moves between the rods Q, Z and H are judged, put into words and
 * reported. The first half works in-process: hand-made Outcome values go through verdictOf, and
 * the resulting sentence, hint, picture and JSON facts are compared with literal text. The second
 * half starts the checker executable on trial programs, some built around a faulty routine and
 * some written on the spot as shell scripts, and reads its exit code, output streams, JSON and
 * JUnit file. Those parts rely on /proc, POSIX signals and shell scripts, and on paths that the
 * build passes in as macros. Expected sentences are compared verbatim, so a change of wording in
 * the checker has to be repeated here.
 */
#include "judge/checkreport.h"
#include "protocol/trialprotocol.h"
#include "reports/rowjson.h"
#include "reports/verdictwords.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include <signal.h>

using exercisecheck::Outcome;

// The checker's rules on recorded lists, and the checker itself on routines that are wrong.
namespace {

// The verdict on outcome as a person reads it.
verdictwords::Words inWords(const exercisecheck::Outcome &outcome)
{
    return verdictwords::inWords(exercisecheck::verdictOf(outcome), outcome.disks);
}

} // namespace

// Qt Test runs each private slot as a test, in the order of declaration. A slot ending in _data
// only fills the table for the slot of the same name, which then runs once for each row and reads
// the columns with QFETCH; the column names and types in both must agree.
class TestExerciseCheck : public QObject
{
    Q_OBJECT
private slots:
    void readMove_data();
    void readMove();
    void judge_data();
    void judge();
    void status_data();
    void status();
    void hint_data();
    void hint();
    void notTriedAfter_data();
    void notTriedAfter();
    void hintAcrossCounts_data();
    void hintAcrossCounts();
    void picture_data();
    void picture();
    void tenDisksFitTheWidth();
    void checkerOnRoutines_data();
    void checkerOnRoutines();
    void sanitizerNamesTheLine();
    void rowsAsTheyCome();
    void trialGoesBeforeItStarts();
    void recordedLinesCrossOnce();
    void judgeKeepsItsOwnClock_data();
    void judgeKeepsItsOwnClock();
    void options_data();
    void options();
    void forMachines();
    void boxesAnsweredAndPrintsPassedOn();
    void jsonInEveryLanguage_data();
    void jsonInEveryLanguage();
    void systemsLanguage_data();
    void systemsLanguage();
};

void TestExerciseCheck::readMove_data()
{
    QTest::addColumn<QString>("line");
    // One string covers both results: "Q -> Z" is expected as "QZ", and a line that names no move
    // as the empty string, so no separate column for success is needed.
    QTest::addColumn<QString>("move"); // from and to; empty for none
    QTest::newRow("arrow") << "Q -> Z"
                           << "QZ";
    QTest::newRow("no spaces") << "H->Q"
                               << "HQ";
    QTest::newRow("words") << "von Q nach Z"
                           << "QZ";
    // The Z that begins "Zug" is not a rod, since it is part of a longer word. Only the single
    // letters Z and H count, so the move is Z to H, and the numbers 1 and 1 do not disturb it.
    QTest::newRow("numbered") << "Zug 1: Scheibe 1 von Z nach H"
                              << "ZH";
    QTest::newRow("letters inside words") << "Quelle Ziel"
                                          << "";
    QTest::newRow("lower case") << "q -> z"
                                << "";
    QTest::newRow("one rod") << "Scheibe 3 nach Z"
                             << "";
    // Three rods are refused here rather than cut down to the first two, which would turn a line
    // listing a call's arguments into a move.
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
    // readMove gives a value that may be absent, so it is tested before from and to are read.
    QCOMPARE(read ? QString(read->from) + read->to : QString(), move);
}

namespace {

// Recorded transport lists: data, not a routine that makes them.
const QStringList twoDisks = {"Q -> H", "Q -> Z", "H -> Z"};
// Seven lines, because n disks need 2^n - 1 moves: 2 * 2 * 2 - 1 = 7. Several rows below cut this
// list short or hand it to the wrong count.
const QStringList threeDisks = {
        "Q -> Z", "Q -> H", "Z -> H", "Q -> Z", "H -> Q", "H -> Z", "Q -> Z"};
// The same solution with Z and H exchanged. Each single move keeps the rules, so only the check of
// where the tower stands at the end can find the fault.
const QStringList threeDisksOntoH = {
        "Q -> H", "Q -> Z", "H -> Z", "Q -> H", "Z -> Q", "Z -> H", "Q -> H"};

// Builds the outcome of a run that returned: the ending is left at its default, and only the
// fields a list is judged by are filled in. The kind of error box is derived from the start of
// failure, so "Stack overflow." gives StackOverflow and an empty text leaves the box as it was.
Outcome recorded(
        int disks, const QStringList &lines, const QString &movesShown, const QString &failure)
{
    Outcome outcome;
    outcome.disks = disks;
    outcome.lines = lines;
    outcome.movesShown = movesShown;
    outcome.failure = failure;
    // The two known texts have to be tested before the last branch, which takes whatever else is
    // not empty.
    if (failure.startsWith(u"Stack overflow"))
        outcome.box = exercisecheck::ErrorBox::StackOverflow;
    else if (failure.startsWith(u"Out of memory"))
        outcome.box = exercisecheck::ErrorBox::OutOfMemory;
    else if (!failure.isEmpty())
        outcome.box = exercisecheck::ErrorBox::Other;
    return outcome;
}

// A list from a routine whose file holds these strings.
Outcome withStrings(Outcome outcome, const QStringList &strings)
{
    // The outcome came in by value, so the row's own recorded list can be wrapped in place without
    // changing another one.
    outcome.literals = strings;
    return outcome;
}

// The spaces inside the quotes matter. "Scheibe " moved on by 1 is "cheibe ", and followed by "
// von " it gives the two spaces seen in "cheibe  von Q nach Z".
const QStringList scheibeVonNach = {"Scheibe ", " von ", " nach "};

// A run a sanitizer stopped: what it caught, and where.
Outcome caught(int disks, const QString &kind, const QString &file = {}, int line = 0)
{
    Outcome outcome;
    outcome.disks = disks;
    outcome.ending = exercisecheck::Ending::SanitizerStopped;
    outcome.caught = {kind, file, line};
    return outcome;
}

// A recursion without end with its calls recorded: each call's arguments, each made by the one
// before.
Outcome deepening(const QStringList &calls)
{
    // Three disks, no lines and the stack overflow box: what differs between the rows built with
    // this is only the chain of calls.
    Outcome outcome = recorded(3, {}, "0", QStringLiteral("Stack overflow."));
    // The first field is the index of the calling call. It is computed before the new call is
    // appended, so the first call gets 0 - 1 = -1, meaning no caller, the second gets 0 and the
    // third gets 1.
    for (const QString &arguments : calls)
        outcome.calls << exercisecheck::Call {int(outcome.calls.size()) - 1, arguments, 0, false};
    return outcome;
}

// Rewrites each move in words, so "Q -> Z" at index 0 becomes "Zug 1: von Q nach Z". This lets the
// same solution be judged in a second notation.
QStringList numbered(const QStringList &moves)
{
    QStringList lines;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const QString move = moves[i];
        // Takes the rods by position: in "Q -> Z" the letters stand at 0 and 5. A move written
        // without its spaces, such as "Q->Z", is too short for this.
        lines << QStringLiteral("Zug %1: von %2 nach %3").arg(i + 1).arg(move[0]).arg(move[5]);
    }
    return lines;
}

} // namespace

// Each row changes one thing about an otherwise plausible run. The shown counter mostly equals the
// number of lines, so that a row meant to test the list does not depend on whether the counter or
// the list is judged first.
void TestExerciseCheck::judge_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("fault"); // empty when right

    // Zero disks need 2^0 - 1 = 0 moves, so an empty list with the counter at 0 is right and not a
    // missing answer.
    QTest::newRow("no disks") << recorded(0, {}, "0", {}) << "";
    QTest::newRow("one disk") << recorded(1, {"Q -> Z"}, "1", {}) << "";
    QTest::newRow("two disks") << recorded(2, twoDisks, "3", {}) << "";
    QTest::newRow("three disks") << recorded(3, threeDisks, "7", {}) << "";
    QTest::newRow("three disks, in words") << recorded(3, numbered(threeDisks), "7", {}) << "";

    // The first six moves are legal and the counter agrees with them, which leaves the number of
    // lines as the only thing wrong.
    QTest::newRow("one line short") << recorded(3, threeDisks.mid(0, 6), "6",
            {}) << "3 disks: the list holds 6 lines, but the tower needs 7 moves";
    QTest::newRow("onto a smaller disk") << recorded(2, {"Q -> Z", "Q -> Z", "H -> Z"}, "3",
            {}) << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1";
    QTest::newRow("names no move")
            << recorded(2, {"Q -> H", "Scheibe 2", "H -> Z"}, "3", {})
            << "2 disks, line 2 'Scheibe 2': names no move (two of the rods Q, Z, H, from and to)";
    QTest::newRow("names three rods") << recorded(1, {"3: Q Z H"}, "1",
            {}) << "1 disk, line 1 '3: Q Z H': names 3 rods, but a move names two (from and to)";
    QTest::newRow("names another disk than moves")
            << recorded(2, {"Scheibe 1 von Q nach H", "Scheibe 1 von Q nach Z", "H -> Z"}, "3", {})
            << "2 disks, line 2 'Scheibe 1 von Q nach Z': names disk 1, but disk 2 moves";
    // The number is recognised after "disk" as well as after "Scheibe", with a capital letter or
    // without, and with no space before the number. The moves are disk 1 to H, disk 2 to Z, disk 1
    // to Z.
    QTest::newRow("names the disk that moves, in English")
            << recorded(2, {"disk 1: Q -> H", "Disk 2: Q -> Z", "disk1: H -> Z"}, "3", {}) << "";
    // All disks start on Q, so H is empty when the first line is judged.
    QTest::newRow("from an empty rod") << recorded(1, {"H -> Z"}, "1", {})
                                       << "1 disk, line 1 'H -> Z': there is no disk on H to move";
    QTest::newRow("onto the same rod") << recorded(
            1, {"Q -> Q"}, "1", {}) << "1 disk, line 1 'Q -> Q': a disk cannot move from Q onto Q";
    // The disks left over are listed from the bottom up: 3, 2, 1.
    QTest::newRow("left on H") << recorded(3, threeDisksOntoH, "7",
            {}) << "3 disks: after the last line disks 3, 2, 1 are still on H, not on Z";
    // The list alone would be right. The counter is judged as well, and a correct list does not
    // make up for a wrong number shown.
    QTest::newRow("moves not shown") << recorded(2, twoDisks, "0",
            {}) << "2 disks: \"Anzahl der Züge\" shows \"0\", but the list holds 3 moves";
    // An empty list would be right for 0 disks, so this row proves that the error box decides
    // before the list is looked at.
    QTest::newRow("stack overflow")
            << recorded(0, {}, "0", "Stack overflow.")
            << "0 disks: the routine kept calling itself and never stopped (stack overflow)";
    // What "Scheibe " + n makes: the string's start moved by n.
    QTest::newRow("a number joined to a string")
            << withStrings(recorded(1, {"cheibe  von Q nach Z"}, "1", {}), scheibeVonNach)
            << "1 disk, line 1 'cheibe  von Q nach Z': starts in the middle of the string "
               "\"Scheibe \"";
    QTest::newRow("joined, two characters cut")
            << withStrings(
                       recorded(2, {"Q -> H", "heibe Q nach Z", "H -> Z"}, "3", {}), scheibeVonNach)
            << "2 disks, line 2 'heibe Q nach Z': starts in the middle of the string \"Scheibe \"";
    // "von" is also what remains of "Davon" after two characters, but the line's beginning is
    // explained by the whole string "von ", and that explanation wins.
    QTest::newRow("a whole word of the strings is no cut")
            << withStrings(recorded(1, {"von Q nach Z"}, "1", {}), {"Davon", "von "}) << "";
    // "QQ -> Z" without its first character is exactly this line. A line that begins with a rod
    // letter is still taken as an ordinary move, or correct answers would be called cut strings.
    QTest::newRow("a rod letter is no cut")
            << withStrings(recorded(1, {"Q -> Z"}, "1", {}), {"QQ -> Z", " -> "}) << "";
    // A pointer moved into a string yields everything up to the string's end. From "Scheibe 1"
    // that would be "cheibe 1", and the line goes on with a colon after "cheibe", so it cannot
    // have come from there.
    QTest::newRow("the piece must run to the string's end")
            << withStrings(recorded(1, {"cheibe: Q -> Z"}, "1", {}), {"Scheibe 1"}) << "";
    // The same line that is a fault above is right here, because without the file's strings
    // nothing shows that it was cut, and it still names the legal move Q to Z.
    QTest::newRow("no strings known") << recorded(1, {"cheibe  von Q nach Z"}, "1", {}) << "";
    // The text is quoted up to its first full stop, without the stop; "Bitte neu eingeben" is left
    // out.
    QTest::newRow("another error box, its first sentence")
            << recorded(2, {"Q -> H"}, "1", "Ungültiger Wert. Bitte neu eingeben.")
            << "2 disks: Start ended in the error \"Ungültiger Wert\"";
    // One line for 4 disks would also be too few, but the memory error is reported in its place,
    // since it is the reason the list is short.
    QTest::newRow("out of memory")
            << recorded(4, {"Q -> Z"}, "0", "Out of memory.")
            << "4 disks: the routine kept adding lines until memory ran out (out of memory)";
    // In the sanitizers' words, as the trial passes them on.
    QTest::newRow("read past a text") << caught(9, "global-buffer-overflow read", "uhanoi.cpp",
            42) << "9 disks: the routine read past the end of a string or an array (uhanoi.cpp:42)";
    // The last word of the kind chooses the verb: "write" gives "wrote past", "read" gives "read
    // past". Heap and global overflows share the rest of the sentence.
    QTest::newRow("wrote past an array, the place unknown")
            << caught(3, "heap-buffer-overflow write")
            << "3 disks: the routine wrote past the end of a string or an array";
    QTest::newRow("used after free") << caught(2, "heap-use-after-free read", "uhanoi.cpp", 7)
                                     << "2 disks: the routine used memory after it was freed "
                                        "(uhanoi.cpp:7)";
    QTest::newRow("a local after its block")
            << caught(1, "stack-use-after-scope write", "uhanoi.cpp", 9)
            << "1 disk: the routine used a local variable after its block had ended (uhanoi.cpp:9)";
    // This kind has no read or write at its end, so it needs a sentence of its own.
    QTest::newRow("signed overflow") << caught(4, "signed-integer-overflow", "uhanoi.cpp",
            30) << "4 disks: the routine let a signed number overflow (uhanoi.cpp:30)";
    // A kind without a sentence of its own falls back to a general one that quotes the kind in
    // brackets, so that an unfamiliar report still says something.
    QTest::newRow("another kind, named as the sanitizer does")
            << caught(2, "shift-out-of-bounds", "uhanoi.cpp", 12)
            << "2 disks: the routine did what C++ leaves undefined (shift-out-of-bounds) "
               "(uhanoi.cpp:12)";
}

void TestExerciseCheck::judge()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, fault);
    // The sentence and right() are compared with the same expected text, which ties them together:
    // a verdict is right exactly when it has no fault to tell.
    const auto verdict = exercisecheck::verdictOf(outcome);
    QCOMPARE(inWords(outcome).fault, fault);
    QCOMPARE(verdict.right(), fault.isEmpty());
}

// Each way a count can end, as the status a script counts on.
void TestExerciseCheck::status_data()
{
    using exercisecheck::Ending;
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("facts"); // as compact JSON, its keys in order
    // An outcome that holds only how the process ended. The meaning of code depends on the ending:
    // for Crashed it is a signal, for Exited an exit status. The endings that need neither leave
    // it 0.
    const auto ended = [](Ending ending, int code = 0) {
        Outcome outcome;
        outcome.disks = 2;
        outcome.ending = ending;
        outcome.code = code;
        return outcome;
    };
    QTest::newRow("right") << recorded(1, {"Q -> Z"}, "1", {}) << "right"
                           << ""
                           << "{}";
    // The tower is three arrays in the order Q, Z, H, each from the bottom up. The one move puts
    // disk 1 on H, hence [[],[],[1]].
    QTest::newRow("a wrong list")
            << recorded(1, {"Q -> H"}, "1", {}) << "wrong"
            << "1 disk: after the last line disk 1 is still on H, not on Z"
            << R"({"kind":"not-on-z","left":[1],"rod":"H","tower":[[],[],[1]]})";
    QTest::newRow("onto a smaller disk")
            << recorded(2, {"Q -> Z", "Q -> Z"}, "2", {}) << "wrong"
            << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1"
            << R"({"disk":2,"from":"Q","hint":{"kind":"same-line","line":2},"kind":"onto-smaller","line":2,"onto":1,"text":"Q -> Z","to":"Z","tower":[[2],[1],[]]})";
    // "disk" is the one that really moves and "named" the one in the text. The tower is still the
    // starting one, because a faulty line is not carried out.
    QTest::newRow("the wrong disk named")
            << recorded(1, {"Scheibe 2 von Q nach Z"}, "1", {}) << "wrong"
            << "1 disk, line 1 'Scheibe 2 von Q nach Z': names disk 2, but disk 1 moves"
            << R"({"disk":1,"from":"Q","kind":"disk-named","line":1,"named":2,"text":"Scheibe 2 von Q nach Z","to":"Z","tower":[[1],[],[]]})";
    QTest::newRow("three rods named")
            << recorded(1, {"Q Z H"}, "1", {}) << "wrong"
            << "1 disk, line 1 'Q Z H': names 3 rods, but a move names two (from and to)"
            << R"({"kind":"rods-named","line":1,"rods":3,"text":"Q Z H","tower":[[1],[],[]]})";
    // "skipped" is how far into the string the line begins, 1 for "cheibe " out of "Scheibe ". The
    // rods are still read, since the line does name a move; the cut is reported before the move is
    // judged.
    QTest::newRow("a number joined to a string")
            << withStrings(recorded(1, {"cheibe  von Q nach Z"}, "1", {}), scheibeVonNach)
            << "wrong"
            << "1 disk, line 1 'cheibe  von Q nach Z': starts in the middle of the string "
               "\"Scheibe \""
            << R"({"from":"Q","hint":{"kind":"cut-string","string":"Scheibe "},"kind":"cut-string","line":1,"skipped":1,"string":"Scheibe ","text":"cheibe  von Q nach Z","to":"Z","tower":[[1],[],[]]})";
    // Both lines are legal and move disk 1 from Q over H to Z, so the tower ends as [[2],[1],[]]
    // and the missing third move is the fault.
    QTest::newRow("too few lines")
            << recorded(2, {"Q -> H", "H -> Z"}, "2", {}) << "wrong"
            << "2 disks: the list holds 2 lines, but the tower needs 3 moves"
            << R"({"kind":"line-count","lines":2,"moves":3,"tower":[[2],[1],[]]})";
    // No tower is given, because the disks ended where they should. There is no hint either: the
    // counter is wrong, but it is not 0.
    QTest::newRow("the counter")
            << recorded(1, {"Q -> Z"}, "7", {}) << "wrong"
            << "1 disk: \"Anzahl der Züge\" shows \"7\", but the list holds 1 move"
            << R"({"kind":"counter","moves":1,"shown":"7"})";
    QTest::newRow("the error box of a recursion without end")
            << recorded(0, {}, "0", "Stack overflow.") << "wrong"
            << "0 disks: the routine kept calling itself and never stopped (stack overflow)"
            << R"({"hint":{"kind":"stack-overflow"},"kind":"stack-overflow"})";
    QTest::newRow("never returned") << ended(Ending::NeverReturned) << "no-return"
                                    << "2 disks: Start did not return within 5 s (a loop that "
                                       "never ends?)"
                                    << R"({"kind":"no-return","seconds":5})";
    // Signal 11 is the segmentation fault on Linux. The sentence carries a readable name, while
    // the facts carry a fixed key and the number.
    QTest::newRow("ended by a signal")
            << ended(Ending::Crashed, 11) << "crash"
            << QStringLiteral("2 disks: the routine crashed the program (%1)")
                       .arg(QStringLiteral("segmentation fault"))
            << R"({"crash":"segmentation-fault","kind":"crash","signal":11})";
    QTest::newRow("ended with an exit status") << ended(Ending::Exited, 3) << "crash"
                                               << "2 disks: the routine crashed the program "
                                                  "(exit status 3)"
                                               << R"({"kind":"exit","status":3})";
    // The place in the source is called "fileLine" to keep it apart from "line", which in the
    // other facts is a line of the list.
    QTest::newRow("stopped by a sanitizer")
            << caught(2, "signed-integer-overflow", "uhanoi.cpp", 30) << "crash"
            << "2 disks: the routine let a signed number overflow (uhanoi.cpp:30)"
            << R"({"caught":"signed-integer-overflow","file":"uhanoi.cpp","fileLine":30,"kind":"undefined"})";
    QTest::newRow("a limit") << ended(Ending::LimitPassed) << "limit"
                             << "2 disks: the routine exceeded a resource limit"
                             << R"({"kind":"limit"})";
    // The status is "wrong" and not "crash", because the process was not brought down; its report
    // could no longer be believed.
    QTest::newRow("a forged report") << ended(Ending::ReportBroken) << "wrong"
                                     << "2 disks: the routine wrote into the trial program's "
                                        "report, so the report was discarded"
                                     << R"({"kind":"report-written"})";
    // Built by hand and not with ended(), because it also needs the text the program printed
    // before its window. The status is "not-tried", since the routine had no chance to run.
    QTest::newRow("ended before its window, saying why")
            <<
            [] {
                Outcome outcome;
                outcome.disks = 2;
                outcome.ending = Ending::EndedBeforeWindow;
                outcome.code = 1;
                outcome.beforeWindow = "exercise-trial: Qt could not load its platform plugin";
                return outcome;
            }()
            << "not-tried"
            << "2 disks: the trial program ended before its window started (exit status 1) and "
               "said: exercise-trial: Qt could not load its platform plugin"
            << R"({"kind":"no-window","said":"exercise-trial: Qt could not load its platform plugin","status":1})";
    // The exit status 0 in the sentence is the default code of ended(). A normal exit is not
    // enough for a result: the report of the window has to be complete too.
    QTest::newRow("the report cut off") << ended(Ending::ReportEnded) << "wrong"
                                        << "2 disks: the trial program ended with status 0 before "
                                           "its report of the window was complete: the routine "
                                           "ended the program or closed the report"
                                        << R"({"kind":"report-ended"})";
    // Nothing of the student's ran: not said to be a crash of theirs.
    QTest::newRow("the trial could not start") << ended(Ending::FailedToStart) << "not-tried"
                                               << "2 disks: the trial program could not be "
                                                  "started"
                                               << R"({"kind":"not-started"})";
}

// The status and the fault's facts are what machines read: the same in every language.
void TestExerciseCheck::status()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, status);
    QFETCH(QString, fault);
    QFETCH(QString, facts);
    const auto verdict = exercisecheck::verdictOf(outcome);
    QCOMPARE(exercisecheck::statusCode(verdict.status), status);
    QCOMPARE(inWords(outcome).fault, fault);
    // QJsonObject keeps its keys sorted, so the compact text is the same on each run and can be
    // compared as a string.
    QCOMPARE(QString::fromUtf8(QJsonDocument(verdict.facts).toJson(QJsonDocument::Compact)), facts);
    // A row of the table is made from the outcome separately, and it must carry the same status as
    // the verdict taken directly.
    QCOMPARE(checkreport::rowFor(outcome).verdict.status, verdict.status);
    // How the process ended is said wherever it neither returned nor ran out of time, and it is
    // the name in the sentence.
    const QString endedBy = inWords(outcome).endedBy;
    QCOMPARE(endedBy.isEmpty(), outcome.ran() || !outcome.endedInTime());
    // For these two endings the name in endedBy has to close the fault's sentence in brackets, for
    // example "(exit status 3)", so the two texts cannot drift apart.
    if (outcome.ending == exercisecheck::Ending::Crashed
            || outcome.ending == exercisecheck::Ending::Exited)
        QVERIFY2(fault.endsWith(u'(' + endedBy + u')'), qPrintable(endedBy));
}

void TestExerciseCheck::hint_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("hint"); // empty for none
    QTest::newRow("right") << recorded(2, twoDisks, "3", {}) << "";
    // Three lines are 2^2 - 1, the full solution for 2 disks, but 3 disks were asked for.
    QTest::newRow("the moves of one disk fewer") << recorded(3, twoDisks, "3",
            {}) << "Hint: the list holds the moves for 2 disks, one fewer than asked for.";
    // Six lines are no count of the form 2^n - 1, so they do not match the solution for any
    // smaller tower and nothing is guessed.
    QTest::newRow("one line short, not a count")
            << recorded(3, threeDisks.mid(0, 6), "6", {}) << "";
    QTest::newRow("the same line twice") << recorded(2, {"Q -> H", "Q -> H", "H -> Z"}, "3", {})
                                         << "Hint: line 2 is the same as the line before it.";
    QTest::newRow("a rule broken, lines differ")
            << recorded(2, {"Q -> Z", "Q -> H", "Q -> Z"}, "3", {}) << "";
    // "eibe " is "Scheibe " without its first 3 characters, which fits n = 3. The first string,
    // "Zug ", does not end that way, so the search has to go on to the second.
    QTest::newRow("a number joined to a string")
            << withStrings(recorded(3, {"eibe Q nach Z"}, "1", {}), {"Zug ", "Scheibe "})
            << "Hint: in C++, \"Scheibe \" + n does not join the number n to the string: it skips "
               "the string's first n characters. Write \"Scheibe \" + QString::number(n).";
    // The hint depends on the counter showing 0 for a correct list. The next such row shows 2 for
    // 3 moves: that routine does count, so advice to start counting would miss the mistake.
    QTest::newRow("the counter never counted")
            << recorded(2, twoDisks, "0", {})
            << "Hint: \"Anzahl der Züge\" shows the counter i when the routine returns: count "
               "each move with ++i.";
    QTest::newRow("the counter counted wrong") << recorded(2, twoDisks, "2", {}) << "";
    // Without recorded calls only the general rule can be given; the two rows after it name the
    // call itself.
    QTest::newRow("without end")
            << recorded(0, {}, "0", "Stack overflow.")
            << "Hint: each call must pass on fewer disks than it got, and a call with 0 disks must "
               "not call again.";
    // With the calls recorded, as the viewer has them: the first call that shows it.
    QTest::newRow("n goes below 0")
            << deepening({"3, 'Q', 'Z', 'H'", "2, 'Q', 'H', 'Z'", "1, 'Q', 'Z', 'H'",
                       "0, 'Q', 'H', 'Z'", "-1, 'Q', 'Z', 'H'"})
            << "Hint: transportiere(-1, 'Q', 'Z', 'H') is called with n below 0: a call with 0 "
               "disks must not call again.";
    // The third call passes on 2 from a call that got 2, and the fourth even goes up to 3. The
    // hint names the third, as the first that fails to shrink, together with its caller.
    QTest::newRow("n does not get smaller")
            << deepening({"3, 'Q', 'Z', 'H'", "2, 'Q', 'H', 'Z'", "2, 'Q', 'Z', 'H'",
                       "3, 'Q', 'H', 'Z'"})
            << "Hint: transportiere(2, 'Q', 'Z', 'H') is called from transportiere(2, 'Q', 'H', "
               "'Z'): each call must pass on fewer disks than it got.";
}

void TestExerciseCheck::hint()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, hint);
    QCOMPARE(inWords(outcome).hint, hint);
}

// The counts above one that stalled: only a slow start is the fault of theirs; one that never
// returned or never started its window is the fault of the count itself.
void TestExerciseCheck::notTriedAfter_data()
{
    using exercisecheck::Ending;
    // The ending travels through the table as a plain int and is turned back into the enum in the
    // test.
    QTest::addColumn<int>("ending");
    QTest::addColumn<qint64>("startMilliseconds");
    QTest::addColumn<QString>("fault");
    // 11400 ms is over the limit of 10 s and appears in the sentence as 11 s. The routine
    // returned, so only the start is to blame, and counts above would probably wait as long again.
    QTest::newRow("a slow start")
            << int(Ending::Returned) << qint64(11400)
            << "2 disks: not tried: the trial program took 11 s to start its window (more than "
               "10 s) with 1 disk";
    QTest::newRow("never returned") << int(Ending::NeverReturned) << qint64(200) << "";
    // -1 stands for a start that never came. It is the ending that matters here, and the sentence
    // stays empty because the count itself already tells the fault.
    QTest::newRow("its window never started") << int(Ending::EndedBeforeWindow) << qint64(-1) << "";
    QTest::newRow("a start in time") << int(Ending::Returned) << qint64(9000) << "";
}

void TestExerciseCheck::notTriedAfter()
{
    QFETCH(int, ending);
    QFETCH(qint64, startMilliseconds);
    QFETCH(QString, fault);
    // Apart from its ending and its start time this is a correct run for 1 disk, so the row for 2
    // disks can take its reason from those two values only.
    Outcome stalled = recorded(1, {"Q -> Z"}, "1", {});
    stalled.ending = exercisecheck::Ending(ending);
    stalled.startMilliseconds = startMilliseconds;
    const checkreport::Row row = checkreport::notTriedAfter(stalled, 2);
    // The status is NotTried in every case, even where no reason is given.
    QCOMPARE(row.verdict.status, exercisecheck::Status::NotTried);
    QCOMPARE(verdictwords::inWords(row.verdict, row.disks).fault, fault);
}

// The counts judged together: a row for each count from 0 disks, with so many lines each.
void TestExerciseCheck::hintAcrossCounts_data()
{
    // The index is the number of disks and the value the number of lines: {0, 0, 1} means none for
    // 0 and 1 disks and one for 2 disks.
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<int>("notTriedFrom"); // the first count not tried; -1 for none
    QTest::addColumn<QString>("hint"); // the first wrong count's
    const QString empty = "Hint: the list stays empty for every number of disks. The exercise is "
                          "the body of transportiere in uhanoi.cpp: write it, build again and "
                          "check again.";
    const QString oneFewer = "Hint: for every number of disks the list holds the moves for one "
                             "disk fewer: the recursion stops one level too early, so a call "
                             "with 1 disk moves nothing.";
    // The list for 0 disks is right when empty, so the hint belongs to the row for 1 disk, the
    // first wrong one.
    QTest::newRow("empty at every count") << QList<int> {0, 0, 0, 0, 0} << -1 << empty;
    // Each count n above 0 has 2^(n-1) - 1 lines, so 5 disks get the 15 lines that 4 disks need.
    // Several counts in a row with this pattern point at where the recursion stops.
    QTest::newRow("one disk fewer at every count")
            << QList<int> {0, 0, 1, 3, 7, 15} << -1 << oneFewer;
    // 1 disk alone cannot tell the two apart.
    QTest::newRow("1 disk alone") << QList<int> {0, 0} << -1 << "";
    // For 4 disks the pattern would want 7 lines and finds 6. One exception is enough to drop the
    // hint.
    QTest::newRow("one fewer but at one count") << QList<int> {0, 0, 1, 3, 6} << -1 << "";
    // The count of 2 disks becomes a row that was not tried, and its 0 in the list is never used.
    // What remains are 0 and 1 disks, which cannot tell an empty routine from one that stops a
    // level early.
    QTest::newRow("empty up to a count that never returned") << QList<int> {0, 0, 0} << 2 << "";
}

void TestExerciseCheck::hintAcrossCounts()
{
    QFETCH(QList<int>, lines);
    QFETCH(int, notTriedFrom);
    QFETCH(QString, hint);
    QList<checkreport::Row> rows;
    for (int disks = 0; disks < lines.size(); ++disks) {
        if (disks == notTriedFrom) {
            rows << checkreport::notTried(disks);
            continue;
        }
        // The counter is set to the number of lines, so that a wrong counter cannot become the
        // fault of a row.
        Outcome outcome = recorded(disks, {}, QString::number(lines[disks]), {});
        // The lines need not solve anything, since these hints go by how many lines there are. In
        // each data row the count of 1 disk has none and is the first wrong one, so its hint is
        // the one compared.
        for (int line = 0; line < lines[disks]; ++line)
            outcome.lines << QStringLiteral("Q -> H");
        rows << checkreport::rowFor(outcome);
    }
    // Runs after the loop, because it compares the rows with one another and writes its hint into
    // them.
    checkreport::addHintsAcrossCounts(rows);
    const auto wrong = std::find_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return !row.verdict.right(); });
    // The iterator must be known to point at a row before the next line reads through it.
    QVERIFY(wrong != rows.cend());
    QCOMPARE(verdictwords::inWords(wrong->verdict, wrong->disks).hint, hint);
}

void TestExerciseCheck::picture_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("picture");
    QTest::newRow("a rule broken on line 2: the rods before it")
            << recorded(3, {"Q -> Z", "Q -> Z", "Z -> H"}, "3", {})
            << "     |         |         |\n"
               "   [=2=]       |         |\n"
               "  [==3==]     [1]        |\n"
               "  ---Q---   ---Z---   ---H---\n"
               "   from       to";
    // No single line is at fault, so the rods are shown as they ended and there is no "from" and
    // "to" below them.
    QTest::newRow("the tower left on H: the rods at the end")
            << recorded(3, threeDisksOntoH, "7", {})
            << "     |         |         |\n"
               "     |         |        [1]\n"
               "     |         |       [=2=]\n"
               "     |         |      [==3==]\n"
               "  ---Q---   ---Z---   ---H---";
}

void TestExerciseCheck::picture()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, picture);
    QCOMPARE(inWords(outcome).picture, picture);
}

void TestExerciseCheck::tenDisksFitTheWidth()
{
    // A new tower has all its disks on Q. That is the widest case, and the move from Q to H also
    // puts its two labels as far apart as they can be.
    const exercisecheck::Tower tower(exercisecheck::mostDisks);
    const QString picture = verdictwords::drawRods(
            tower.rods(), exercisecheck::mostDisks, exercisecheck::Move {u'Q', u'H'});
    for (const QString &line : picture.split(u'\n'))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    // A disk n is 2n - 1 characters wide inside its brackets: 1, 3, 5 and for disk 10 nineteen.
    // The two digits of 10 cannot stand in the middle of 19, so 8 signs go before them and 9
    // after.
    QVERIFY2(picture.contains(u"[========10=========]"), qPrintable(picture));
}

namespace {

// The printed table taken apart. exitCode stays -1 if the checker crashed or did not finish in
// time, so a test comparing it with 1 fails and does not mistake an empty run for a result.
struct CheckerRun
{
    QStringList rows; // the table's rows, each with its spaces run together
    QStringList after; // the lines after the table
    int exitCode = -1;
};

// The table rows begin with the count, right-aligned.
const QRegularExpression tableRow(QStringLiteral("^ +\\d+  "));

// The checker on a trial program, with the shipped one's routine or a test's.
void startChecker(QProcess &process, const QString &trial, const QStringList &arguments = {})
{
    // start() returns without waiting, which lets a test watch the checker while it runs. Each
    // caller waits for the end itself or kills the process.
    process.start(
            QStringLiteral(CHECKER), QStringList {QStringLiteral("--trial"), trial} + arguments);
}

CheckerRun runChecker(const QString &checker)
{
    QProcess process;
    // A crash must reach the checker as the signal, not as AddressSanitizer's report.
    auto environment = QProcessEnvironment::systemEnvironment();
    // Appended after a colon, so that options already set in the environment stay in force. With
    // handle_segv=0 the sanitizer leaves the segmentation fault to the system, and the process
    // ends by the signal.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
            environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":handle_segv=0"));
    process.setProcessEnvironment(environment);
    // Started where it stands, as a student does from the build's folder.
    process.setWorkingDirectory(QFileInfo(QStringLiteral(CHECKER)).path());
    startChecker(process, checker);
    CheckerRun run;
    // On a timeout or a crash the result is returned with nothing filled in. The time is generous,
    // since one run starts a trial program for up to 11 counts.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The heading is skipped. Once a line does not look like a row, the table is over and the rest
    // goes to after, even if a later line begins with spaces and a number.
    for (const QString &line : lines.mid(1)) {
        if (run.after.isEmpty() && tableRow.match(line).hasMatch())
            run.rows << line.simplified();
        else
            run.after << line;
    }
    return run;
}

} // namespace

void TestExerciseCheck::checkerOnRoutines_data()
{
    // The column is called checker, but it holds the path of the trial program; the checker is the
    // same executable for every row.
    QTest::addColumn<QString>("checker");
    QTest::addColumn<QStringList>("firstRows");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("firstFault");
    QTest::addColumn<QString>("hint"); // empty for none
    // The counts begin at 0, so there is one row more than the highest number of disks.
    const int everyCount = exercisecheck::mostDisks + 1;
    const QString joinNumber = "Hint: in C++, \"Scheibe \" + n does not join the number n to the "
                               "string: it skips the string's first n characters. Write "
                               "\"Scheibe \" + QString::number(n).";
    QTest::newRow("empty routine")
            << TRIAL_EMPTY << QStringList {"0 0 0 right", "1 0 0 wrong"} << everyCount
            << "1 disk: the list holds 0 lines, but the tower needs 1 move"
            << "Hint: the list stays empty for every number of disks. The exercise is the body of "
               "transportiere in uhanoi.cpp: write it, build again and check again.";
    // The routine writes its arguments as one line for each call. The number of lines is right for
    // 1 disk, and only reading the line shows that it names three rods.
    QTest::newRow("one line a level")
            << TRIAL_RECURSIVE << QStringList {"0 0 0 right", "1 1 1 wrong"} << everyCount
            << "1 disk, line 1 '1: Q Z H': names 3 rods, but a move names two (from and to)"
            << "";
    // This routine passes for 0 and 1 disks and fails from 2 on, so the first fault is not always
    // in the first row that has any moves.
    QTest::newRow("joined with +")
            << TRIAL_JOINED << QStringList {"0 0 0 right", "1 1 1 right", "2 2 2 wrong"}
            << everyCount << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1"
            << "Hint: line 2 is the same as the line before it.";
    QTest::newRow("without end")
            << TRIAL_ENDLESS << QStringList {"0 0 0 Stack overflow"} << everyCount
            << "0 disks: the routine kept calling itself and never stopped (stack overflow)"
            << "Hint: each call must pass on fewer disks than it got, and a call with 0 disks "
               "must not call again.";
    // Only two rows are printed: once a count does not return, the counts above it are not run and
    // get no row in the table.
    QTest::newRow("a loop that never ends")
            << TRIAL_HANGS << QStringList {"0 0 0 right", "1 - - no return"} << 2
            << "1 disk: Start did not return within 5 s (a loop that never ends?)"
            << "";
    // Unlike a routine that hangs, a crash is over quickly, so the remaining counts are still
    // tried and all rows appear. The dashes stand for lines and moves that were never reported.
    QTest::newRow("a write through a null pointer")
            << TRIAL_CRASHES << QStringList {"0 0 0 right", "1 1 1 right", "2 - - crashed"}
            << everyCount << "2 disks: the routine crashed the program (segmentation fault)"
            << "";
    // The mistakes students make, named at the first count where they show, in every build.
    QTest::newRow("a number joined to a string, a QString after it")
            << TRIAL_CUTSTRING << QStringList {"0 0 0 right", "1 1 1 wrong"} << everyCount
            << "1 disk, line 1 'cheibe  von Q nach Z': starts in the middle of the string "
               "\"Scheibe \""
            << joinNumber;
    QTest::newRow("a number joined to a string, a rod letter after it")
            << TRIAL_CUTSTRINGLETTER << QStringList {"0 0 0 right", "1 1 1 wrong"} << everyCount
            << "1 disk, line 1 'cheibe Q nach Z': starts in the middle of the string \"Scheibe \""
            << joinNumber;
    QTest::newRow("never counted")
            << TRIAL_NOCOUNT << QStringList {"0 0 0 right", "1 1 0 wrong"} << everyCount
            << "1 disk: \"Anzahl der Züge\" shows \"0\", but the list holds 1 move"
            << "Hint: \"Anzahl der Züge\" shows the counter i when the routine returns: count "
               "each move with ++i.";
    // For 1 disk an empty list looks like an unwritten routine. The one line for 2 disks rules
    // that out, which is why the hint is worked out over all the counts.
    QTest::newRow("the moves of one disk fewer")
            << TRIAL_ONEFEWER << QStringList {"0 0 0 right", "1 0 0 wrong", "2 1 1 wrong"}
            << everyCount << "1 disk: the list holds 0 lines, but the tower needs 1 move"
            << "Hint: for every number of disks the list holds the moves for one disk fewer: the "
               "recursion stops one level too early, so a call with 1 disk moves nothing.";
}

void TestExerciseCheck::checkerOnRoutines()
{
    QFETCH(QString, checker);
    QFETCH(QStringList, firstRows);
    QFETCH(int, rowCount);
    QFETCH(QString, firstFault);
    QFETCH(QString, hint);
    // Every routine in the table is wrong for some count, so exit code 1 is expected throughout.
    const CheckerRun run = runChecker(checker);
    QCOMPARE(run.exitCode, 1);
    // Only the first rows are compared in full, down to where the fault first shows; for the rest
    // the number of rows is enough.
    QCOMPARE(run.rows.mid(0, firstRows.size()), firstRows);
    QCOMPARE(run.rows.size(), rowCount);
    const auto fault = std::find_if(run.after.cbegin(), run.after.cend(),
            [](const QString &line) { return line.startsWith(u"First fault: "); });
    QVERIFY2(fault != run.after.cend(), qPrintable(run.after.join(u'\n')));
    QCOMPARE(*fault, QStringLiteral("First fault: ") + firstFault);
    const auto hinted = std::find_if(run.after.cbegin(), run.after.cend(),
            [](const QString &line) { return line.startsWith(u"Hint: "); });
    // A missing hint line is turned into an empty string, which is how the table writes "no hint".
    // A hint that appears where none belongs therefore fails too.
    QCOMPARE(hinted == run.after.cend() ? QString() : *hinted, hint);
    // The viewer is named with the count that is wrong, as a command that runs from here.
    const QString count = firstFault.section(u' ', 0, 0);
    QVERIFY2(run.after.contains(
                     QStringLiteral("See it step by step: ./show-exercise --disks ") + count),
            qPrintable(run.after.join(u'\n')));
}

void TestExerciseCheck::sanitizerNamesTheLine()
{
    if (!ROUTINE_SANITIZERS)
        QSKIP("no AddressSanitizer runs with this compiler here: the routine is built plainly");
    QFile unit(QStringLiteral(READSPAST_UNIT));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    const QStringList source = QString::fromUtf8(unit.readAll()).split(u'\n');
    // The expected line is looked up in the source by its text, so that editing the routine's file
    // does not break the test with an outdated number.
    const auto joined = std::find_if(source.cbegin(), source.cend(),
            [](const QString &line) { return line.contains(u"\"Scheibe \" + n"); });
    QVERIFY(joined != source.cend());
    // The distance from the beginning counts from 0 and a compiler counts lines from 1.
    const auto line = joined - source.cbegin() + 1;

    // Below 9 disks the pointer stays in the string; at 9 it leaves it.
    for (const int disks : {8, 9}) {
        // "Scheibe " has 8 characters and a closing zero at index 8. Moved on by 8 the pointer
        // stands on that zero and reads an empty text, which is allowed; moved on by 9 it reads
        // beyond the array.
        QProcess process;
        startChecker(process, TRIAL_READSPAST, {"--disks", QString::number(disks)});
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.exitCode(), 1);
        const QString printed = QString::fromUtf8(process.readAllStandardOutput());
        // For 8 disks only the start of the sentence is compared. For 9 the closing bracket and
        // the line break are included, so that the line number has to match completely and not
        // just in its first digits.
        const QString fault = disks == 8
                ? QStringLiteral("First fault: 8 disks: the list holds 0 lines")
                : QStringLiteral("First fault: 9 disks: the routine read past the end of a string "
                                 "or an array (uhanoi.cpp:%1)\n")
                          .arg(line);
        QVERIFY2(printed.contains(fault), qPrintable(printed));
    }
}

namespace {

// The checker's children still running: the processes of the trial program.
int trialsOf(const QString &trial)
{
    int trials = 0;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // In /proc the arguments are separated by zero bytes. Asking for the trial's path followed
        // by "--disks" counts only the children: the checker's own command line begins with its
        // own path and holds the trial's later on. Folders that are no process, and processes that
        // have just ended, cannot be opened or do not match.
        if (cmdline.open(QIODevice::ReadOnly)
                && cmdline.readAll().startsWith(trial.toUtf8() + '\0' + "--disks"))
            ++trials;
    }
    return trials;
}

} // namespace

void TestExerciseCheck::rowsAsTheyCome()
{
    // The routine hangs from 1 disk on; the row for 0 disks is out long before the checker ends.
    QProcess process;
    startChecker(process, TRIAL_HANGS, QStringList());
    QByteArray output;
    // Reading empties the process's buffer, and the macro evaluates its expression again and
    // again, so the pieces are gathered in output. Without that, "right" could be split over two
    // reads and never be found.
    QTRY_VERIFY_WITH_TIMEOUT((output += process.readAllStandardOutput()).contains("right"),
            exercisecheck::startSeconds * 1000);
    // The checker is now waiting for 1 disk to return, which proves that the first row was written
    // at once and not held back until the end.
    QCOMPARE(process.state(), QProcess::Running);
    process.kill();
    process.waitForFinished();
    // The child that runs the routine, in a loop that never ends, goes with the checker: built
    // with the sanitizers, at the pace its memory map is torn down on a busy machine.
    QTRY_COMPARE_WITH_TIMEOUT(trialsOf(TRIAL_HANGS), 0, 30 * 1000);
}

void TestExerciseCheck::trialGoesBeforeItStarts()
{
    // A trial still loading its libraries when the checker is killed, which a busy machine drags
    // out for seconds: here one that never gets past its start.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString trial = dir.filePath(QStringLiteral("slow-start"));
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    QFile script(trial);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes its process number under another name first and then renames the file. The
    // renaming happens in one step, so once "pid" exists its content is complete. After that it
    // loops without ever reporting a start.
    script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid.new\"\n"
                 "mv \"$(dirname \"$0\")/pid.new\" \"$(dirname \"$0\")/pid\"\n"
                 "while :; do sleep 0.1; done\n");
    // Closed before it is run: the text has to be on disk, and Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcess process;
    startChecker(process, trial);
    QTRY_VERIFY(QFile::exists(pidFile));
    QFile pidText(pidFile);
    QVERIFY(pidText.open(QIODevice::ReadOnly));
    const qint64 pid = pidText.readAll().trimmed().toLongLong();
    // toLongLong gives 0 for text that is no number, and a signal sent to process 0 would go to
    // the test's own process group. Stopping here keeps that from reaching the kill below.
    QVERIFY(pid > 0);
    // On Unix this sends SIGKILL, which the checker cannot catch, so it gets no chance to stop its
    // child itself. The child must go all the same.
    process.kill();
    process.waitForFinished();
    // Gone, or a zombie that only waits for whoever adopted it.
    const auto running = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray fields = stat.readAll();
        // The stat line reads like "123 (slow-start) S ...", and the name in brackets may itself
        // hold a bracket and a space, so the last ") " is searched for. If there is none, -1 + 2
        // gives 1, which the next test rejects.
        const qsizetype state = fields.lastIndexOf(") ") + 2;
        return state > 1 && state < fields.size() && fields.at(state) != 'Z'
                && fields.at(state) != 'X';
    };
    const bool ended = QTest::qWaitFor([&] { return !running(); }, 5000);
    // Has to come before the check below, which leaves the function when it fails; the script's
    // endless loop would otherwise go on after the test.
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
    QVERIFY2(ended, "the trial outlived its checker");
}

// With the calls recorded, each line reaches the judge once, as the routine adds it; the report of
// the window only says how many of them the list holds.
void TestExerciseCheck::recordedLinesCrossOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString report = dir.filePath(QStringLiteral("report"));
    // The report pipe as a file on the descriptor the trial is told of.
    QProcess trial;
    // The shell opens the report file on descriptor 5 and then replaces itself with the trial,
    // which inherits the descriptor. "sh" only fills $0, so that the report is $1 and the program
    // $2. Thanks to the second exec, the exit code read below is the trial's own.
    trial.start(QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"),
                    QStringLiteral("exec 5>\"$1\"; exec \"$2\" --disks 3 --report 5 "
                                   "--record-calls"),
                    QStringLiteral("sh"), report, QStringLiteral(TRIAL_ONEFEWER)});
    QVERIFY(trial.waitForFinished(60000));
    QCOMPARE(trial.exitCode(), 0);
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sent = file.readAll();
    // "Q -> H" three times, percent-encoded in the steps and nowhere else.
    QCOMPARE(sent.count("Q%20-%3E%20H"), 3);
    // The plain text would turn up if the window's report repeated the lines. Together with the
    // three encoded ones this shows that each line was sent a single time.
    QCOMPARE(sent.count("Q -> H"), 0);
    QVERIFY2(sent.contains("\"recorded\":3"), sent.constData());
    trialprotocol::Reader reader;
    reader.take(sent);
    // broken() and shown() are checked first, because the comparisons after them read through
    // shown(). The reader has to put the full list together again from the steps and the number in
    // the report.
    QVERIFY(!reader.broken());
    QVERIFY(reader.shown());
    QCOMPARE(reader.shown()->lines, QStringList(3, QStringLiteral("Q -> H")));
    QCOMPARE(reader.shown()->movesShown, QStringLiteral("3"));
}

namespace {

// A trial program as a script: it tells the checker, on the report pipe it was given, what the
// lines of steps say; "sleep N", "exit N" and "echo TEXT" are run as the shell runs them.
QString scriptedTrial(const QTemporaryDir &dir, const QStringList &steps)
{
    // Returns the script's path, or an empty string if the file could not be opened, which the
    // caller checks. The script lives in the caller's temporary folder and goes when that does.
    const QString path = dir.filePath(QStringLiteral("trial"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The opening loop walks through the arguments and keeps the one after "--report", the number
    // of the descriptor to write to. Other arguments, such as the number of disks, are passed
    // over.
    QByteArray text = "#!/bin/bash\nwhile [ $# -gt 0 ]; do\n"
                      "    [ \"$1\" = --report ] && report=$2\n    shift\ndone\n";
    // A step that begins with one of the four shell words is copied as it is. Anything else is
    // echoed to the report descriptor as one line. It is wrapped in single quotes, so such a step
    // must not contain one itself; the double quotes of the JSON are no trouble.
    for (const QString &step : steps)
        text += step.startsWith(u"sleep ") || step.startsWith(u"exit ") || step.startsWith(u"echo ")
                        || step.startsWith(u"kill ")
                ? step.toUtf8() + '\n'
                : "echo '" + step.toUtf8() + "' >&\"$report\"\n";
    script.write(text);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

const QString rightForNoDisks = QStringLiteral(
        R"(shown {"lines":[],"more":0,"moves":"0","box":"","failure":"","boxes":0,"answered":0})");

} // namespace

// Whatever the trial says of its boxes, the checker times them itself, and a trial that is slow
// to start is not waited for again at the higher numbers of disks.
void TestExerciseCheck::judgeKeepsItsOwnClock_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("arguments");
    // As a pattern it needs its brackets and question marks escaped when they are meant literally.
    // Parts that differ from run to run, such as the seconds a start took, are left open.
    QTest::addColumn<QString>("firstFault"); // a pattern
    // Whether the viewer is offered: not for a count whose trial never ran the routine.
    QTest::addColumn<bool>("stepByStep");
    // 10^12 milliseconds are about 31.7 years. If the checker took that time off the routine's,
    // the limit of 5 s would never be reached and it would wait out the script's 60 s of sleep.
    QTest::newRow("boxes said to have taken 30 years")
            << QStringList {"start", "boxes 1000000000000", "sleep 60"}
            << QStringList {"--disks", "1"}
            << "1 disk: Start did not return within 5 s \\(a loop that never ends\\?\\)" << true;
    // Not blamed on the routine, and said at once: the higher numbers of disks are not tried.
    QTest::newRow("a trial that cannot start its window")
            << QStringList {"echo 'exercise-trial: Qt could not load its platform plugin'",
                       "exit 1"}
            << QStringList {}
            << "0 disks: the trial program ended before its window started \\(exit status 1\\) and "
               "said: exercise-trial: Qt could not load its platform plugin\n"
            << false;
    // As a program whose DLL is missing ends on Windows, or whose Qt aborts before its window.
    QTest::newRow("a trial that crashes before its window")
            << QStringList {"kill -ABRT $$"} << QStringList {}
            << "0 disks: the trial program could not start its window \\(.+\\)\n"
            << false;
    // The script sleeps 1 s longer than the 10 s a start may take and then reports a correct
    // result for 0 disks. That count is therefore right, and the first fault is the next one,
    // which is not tried.
    QTest::newRow("a start slower than its window may be")
            << QStringList {"sleep 11", "start", rightForNoDisks} << QStringList {}
            << "1 disk: not tried: the trial program took \\d+ s to start its window \\(more than "
               "10 s\\) with 0 disks"
            << false;
}

void TestExerciseCheck::judgeKeepsItsOwnClock()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstFault);
    QFETCH(bool, stepByStep);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString trial = scriptedTrial(dir, steps);
    QVERIFY(!trial.isEmpty());
    QProcess process;
    startChecker(process, trial, arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 1);
    const QString printed = QString::fromUtf8(process.readAllStandardOutput());
    // Some patterns end with a line break, which makes sure that nothing follows the sentence.
    QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("First fault: ") + firstFault)),
            qPrintable(printed));
    QCOMPARE(printed.contains(QStringLiteral("See it step by step")), stepByStep);
}

void TestExerciseCheck::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed"); // a line on stdout; the one on stderr for status 2
    // The upper bound in this text is the checker's highest number of disks, so raising that
    // number means changing the text here and the row for 11 disks.
    const QString usage =
            "usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)";
    // The trial program is the empty routine: right for 0 disks and wrong for 1. One program thus
    // serves both exit codes, 0 and 1.
    QTest::newRow("one count, right")
            << QStringList {"--disks", "0"} << 0 << "That number of disks is right.";
    QTest::newRow("one count, wrong") << QStringList {"--disks", "1"} << 1
                                      << "First fault: 1 disk: the list holds 0 lines, but the "
                                         "tower needs 1 move";
    QTest::newRow("a count too many") << QStringList {"--disks", "11"} << 2 << usage;
    QTest::newRow("a count below 0") << QStringList {"--disks", "-1"} << 2 << usage;
    QTest::newRow("no count") << QStringList {"--disks"} << 2 << usage;
    QTest::newRow("not a count") << QStringList {"--disks", "three"} << 2 << usage;
    QTest::newRow("an unknown option") << QStringList {"--verbose"} << 2 << usage;
    QTest::newRow("an argument") << QStringList {"3"} << 2 << usage;
}

void TestExerciseCheck::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, printed);
    QProcess process;
    startChecker(process, TRIAL_EMPTY, arguments);
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), status);
    // Mistakes in the command line are reported on the error stream, so that a script reading the
    // table or the JSON never finds a usage text in it.
    const QByteArray channel =
            status == 2 ? process.readAllStandardError() : process.readAllStandardOutput();
    // Trimmed, because the line break at the end would otherwise count as one more, empty line and
    // spoil the count of two.
    const QStringList lines = QString::fromUtf8(channel).trimmed().split(u'\n');
    QVERIFY2(lines.contains(printed), qPrintable(lines.join(u'\n')));
    if (status == 2)
        QCOMPARE(lines.size(), 2); // what is wrong, then the usage
    else
        QCOMPARE(lines.count(QStringLiteral("disks       lines  moves shown  verdict")), 1);
}

void TestExerciseCheck::forMachines()
{
    // A routine that never returns from 1 disk on: the counts above are not tried.
    QTemporaryDir folder;
    const QString junitFile = folder.filePath(QStringLiteral("check.xml"));
    QProcess process;
    startChecker(
            process, TRIAL_HANGS, {QStringLiteral("--json"), QStringLiteral("--junit"), junitFile});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 1);

    // The whole of standard output is parsed. If any other text were mixed into it, the parse
    // would give an empty object and the comparisons below would fail.
    const QJsonObject table = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // All 11 counts are entered here, although only two were run: in the JSON the counts not tried
    // have entries of their own, while the printed table leaves them out.
    QCOMPARE(table.value("judged").toInt(), exercisecheck::mostDisks + 1);
    QCOMPARE(table.value("right").toInt(), 1);
    const QJsonArray counts = table.value("counts").toArray();
    QCOMPARE(counts.size(), exercisecheck::mostDisks + 1);
    QCOMPARE(counts[0].toObject().value("summary").toString(), QStringLiteral("right"));
    QCOMPARE(counts[0].toObject().value("status").toString(), QStringLiteral("right"));
    QCOMPARE(counts[1].toObject().value("status").toString(), QStringLiteral("no-return"));
    QCOMPARE(counts[2].toObject().value("status").toString(), QStringLiteral("not-tried"));
    QCOMPARE(counts[0].toObject().value("lines").toInt(), 0);
    QCOMPARE(counts[1].toObject().value("fault").toString(),
            QStringLiteral("1 disk: Start did not return within 5 s (a loop that never ends?)"));
    // Stopped for never returning, not crashed, though the trial's process was killed.
    QCOMPARE(counts[1].toObject().value("endedBy").toString(), QString());
    QCOMPARE(counts[2].toObject().value("tried").toBool(), false);

    QFile junit(junitFile);
    QVERIFY(junit.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(junit.readAll());
    // The 11 tests are made up of 1 right, 1 failure and 9 skipped: 0 disks passes, 1 disk hangs,
    // and 2 to 10 are not tried. A count that was not tried is neither a failure nor an error.
    QVERIFY2(xml.contains(QStringLiteral(
                     "<testsuite name=\"check-exercise\" tests=\"11\" failures=\"1\" "
                     "errors=\"0\" skipped=\"9\">")),
            qPrintable(xml));
    QVERIFY2(xml.contains(QStringLiteral(
                     "<testcase classname=\"check-exercise\" name=\"1 disk\">\n"
                     "            <failure message=\"1 disk: Start did not return within 5 s (a "
                     "loop that never ends?)\" type=\"no return\"")),
            qPrintable(xml));
}

void TestExerciseCheck::boxesAnsweredAndPrintsPassedOn()
{
    // A box for the one move of 1 disk; for 2 disks a box that takes longer to show than Start
    // may take: the time limit is the routine's, not its boxes'.
    QProcess process;
    // One count alone, so that what arrives on the error stream comes from a single trial and can
    // be compared as a whole.
    startChecker(process, TRIAL_BOXES, {QStringLiteral("--disks"), QStringLiteral("1")});
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("The routine opened 1 box (message boxes or other "
                                         "dialogs); it was answered with the default button.")),
            qPrintable(out));
    // What the routine printed, under its count, in its order, and none of Qt's notes about the
    // trial.
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The comparison is exact, so any further message would fail it. The routine's printf also
    // arrives on the error stream, which keeps the checker's table on standard output undisturbed.
    QCOMPARE(err, QStringLiteral("— 1 disk —\nprintf 1\nqDebug 1\nstderr 1\n"));

    const CheckerRun run = runChecker(TRIAL_BOXES);
    // The row for 2 disks says "wrong" and not "no return", although its box stays up longer than
    // the 5 s that Start may take.
    QCOMPARE(run.rows.mid(0, 3), QStringList({"0 0 0 right", "1 1 1 right", "2 0 0 wrong"}));
    // The number is added up over the counts, one box at 1 disk and one at 2 disks, and the
    // sentence changes to its plural form.
    QVERIFY2(run.after.contains(QStringLiteral("The routine opened 2 boxes (message boxes or other "
                                               "dialogs); each was answered with the default "
                                               "button.")),
            qPrintable(run.after.join(u'\n')));
}

// The JSON is data: in German and in English it differs in its sentences only, and a count has the
// same fields whatever became of it.
void TestExerciseCheck::jsonInEveryLanguage_data()
{
    QTest::addColumn<QString>("trial");
    QTest::newRow("a cut string") << TRIAL_CUTSTRING;
    QTest::newRow("a crash") << TRIAL_CRASHES;
    QTest::newRow("never returns") << TRIAL_HANGS;
}

void TestExerciseCheck::jsonInEveryLanguage()
{
#ifndef CHECKER_TRANSLATED
    QSKIP("built without Qt's Linguist tools: the checker speaks English only");
#endif
    QFETCH(QString, trial);
    // Runs the checker with --json under the given locale and returns the parsed table. If the run
    // fails or times out, the result is an empty object.
    const auto tableIn = [&trial](const QString &locale) {
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANG"), locale);
        // LC_ALL overrides LANG and the single LC_ settings, so a value already in the environment
        // of the test cannot decide the language.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        startChecker(process, trial, {QStringLiteral("--json")});
        process.waitForFinished(120000);
        return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    };
    const QJsonObject german = tableIn(QStringLiteral("de_DE.UTF-8"));
    const QJsonObject english = tableIn(QStringLiteral("C.UTF-8"));
    const QStringList sentences {QStringLiteral("summary"), QStringLiteral("fault"),
            QStringLiteral("picture"), QStringLiteral("hint"), QStringLiteral("endedBy")};
    // The table comes by value, and toArray() and toObject() give copies too. The stripped counts
    // are therefore gathered in a new array and put back, while the caller's table stays whole for
    // the checks that follow.
    const auto withoutSentences = [&sentences](QJsonObject table) {
        QJsonArray counts;
        for (const QJsonValue &count : table.value(u"counts").toArray()) {
            QJsonObject data = count.toObject();
            for (const QString &key : sentences)
                data.remove(key);
            counts.append(data);
        }
        table.insert(QStringLiteral("counts"), counts);
        return table;
    };
    // Comes before the comparison, because two runs that both failed would give two empty objects,
    // and those are equal.
    QCOMPARE(german.value(u"counts").toArray().size(), exercisecheck::mostDisks + 1);
    QCOMPARE(withoutSentences(german), withoutSentences(english));
    // The sentences are the reader's: the first fault is said in each language.
    const auto firstFault = [](const QJsonObject &table) {
        for (const QJsonValue &count : table.value(u"counts").toArray()) {
            if (!count.toObject().value(u"right").toBool())
                return count.toObject().value(u"fault").toString();
        }
        return QString();
    };
    QVERIFY(!firstFault(english).isEmpty());
    // Without this the test would also pass if the German run had simply spoken English.
    QVERIFY2(firstFault(german) != firstFault(english), qPrintable(firstFault(german)));
    // Every count carries every field, and reads back as it was written.
    QStringList keys;
    for (const QJsonValue &count : english.value(u"counts").toArray()) {
        const QStringList these = count.toObject().keys();
        if (keys.isEmpty())
            keys = these;
        // The first count sets the list of fields and the others must match it, whether they were
        // right, wrong, crashed or not tried. A program reading the JSON can then rely on each
        // field being there.
        QCOMPARE(these, keys);
        checkreport::Row row;
        QVERIFY(rowjson::rowFromJson(count.toObject(), row));
        // The row is written out again after being read, so a field that rowFromJson drops or
        // changes shows up as a difference.
        QCOMPARE(rowjson::rowToJson(row), count.toObject());
    }
}

void TestExerciseCheck::systemsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("table"); // its heading, then its rows for 0 and 1 disks
    QTest::addColumn<QString>("firstFault");
    QTest::addColumn<QString>("options"); // Qt's own heading in --help, in the same language
    // The spaces are part of what is tested: the columns have to line up under German headings,
    // which are longer than the English ones.
    QTest::newRow("German") << "de_DE.UTF-8"
                            << QStringList {"Scheiben      Zeilen  Anzahl der Züge  Ergebnis",
                                       "       0           0  0                richtig",
                                       "       1           0  0                falsch"}
                            << "Erster Fehler: 1 Scheibe: In den Transportanweisungen stehen 0 "
                               "Zeilen, der Turm braucht aber 1 Zug"
                            << "Optionen:";
    QTest::newRow("English") << "en_GB.UTF-8"
                             << QStringList {"disks       lines  moves shown  verdict",
                                        "    0           0  0            right",
                                        "    1           0  0            wrong"}
                             << "First fault: 1 disk: the list holds 0 lines, but the tower needs "
                                "1 move"
                             << "Options:";
    // The fallback is English as a whole. Qt's own "Options:" is checked too, so that the help
    // text does not mix two languages.
    QTest::newRow("a language without a translation")
            << "fr_FR.UTF-8"
            << QStringList {"disks       lines  moves shown  verdict",
                       "    0           0  0            right",
                       "    1           0  0            wrong"}
            << "First fault: 1 disk: the list holds 0 lines, but the tower needs 1 move"
            << "Options:";
}

void TestExerciseCheck::systemsLanguage()
{
#ifndef CHECKER_TRANSLATED
    QSKIP("built without Qt's Linguist tools: the checker speaks English only");
#endif
    QFETCH(QString, locale);
    QFETCH(QStringList, table);
    QFETCH(QString, firstFault);
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    startChecker(process, TRIAL_EMPTY, QStringList());
    QVERIFY(process.waitForFinished(120000));
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // Compared without running the spaces together, unlike in runChecker, so the alignment of the
    // columns counts.
    QCOMPARE(lines.mid(0, 3), table);
    QVERIFY2(lines.contains(firstFault), qPrintable(lines.join(u'\n')));

    QFETCH(QString, options);
    QProcess help;
    help.setProcessEnvironment(environment);
    // Started directly and not through startChecker, since the help needs no trial program. It
    // uses the same environment, so both runs speak the language of the row.
    help.start(QStringLiteral(CHECKER), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(30000));
    const QStringList helpLines = QString::fromUtf8(help.readAllStandardOutput()).split(u'\n');
    QVERIFY2(helpLines.contains(options), qPrintable(helpLines.join(u'\n')));
}

// Runs the tests with a QCoreApplication and needs no display; the windows belong to the trial
// programs, which are processes of their own.
QTEST_GUILESS_MAIN(TestExerciseCheck)
#include "tst_exercisecheck.moc"
