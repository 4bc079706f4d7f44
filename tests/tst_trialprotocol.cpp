/*
 * Exercises both directions of the trial protocol: an Outcome or single step is turned into bytes,
 * by encode or by a Writer on a ReportPipe, and a Reader must give the same values back. A message
 * counts once its line end has arrived, and one broken message ends the reading for good. Other
 * tests feed a Reader hand-written bytes that are cut off, malformed or too many. The last ones
 * send a TrialRequest through its command line and back, and refuse bad arguments.
 */
#include "judge/windowtrial.h"
#include "platform/reportpipe.h"
#include "protocol/trialprotocol.h"

#include <QTest>

using exercisecheck::Outcome;

Q_DECLARE_METATYPE(Outcome)

// What the trial program tells its judge, written by one side and read by the other.
class TestTrialProtocol : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void roundTrip_data();
    void roundTrip();
    void messagesInAnyPieces();
    void recordAsTheRunGoes();
    void reportOfRecordedLines();
    void notAReport_data();
    void notAReport();
    void tooLongAMessage();
    void recordBounded();
    void trialCommandLine();
    void badTrialCommandLine_data();
    void badTrialCommandLine();
};

namespace {

// The sample most tests send. Its quotes, umlauts, semicolon, trailing blank and empty last line
// are what careless quoting or splitting would lose. The box and failure fields keep their
// defaults; roundTrip_data sets those in rows of its own.
Outcome recorded()
{
    Outcome outcome;
    outcome.lines = {"Q -> Z", "Zug 2: \"H\" nach Z", "ä ö ü ß", QString()};
    outcome.moreLines = 17;
    outcome.movesShown = QStringLiteral("3");
    outcome.boxes = 2;
    outcome.boxesAnswered = 1;
    outcome.literals = {"Scheibe ", " nach \"", "ä;ö"};
    return outcome;
}

// Compares the fields a report carries. Calls, line calls, line sources and the source file are
// left out: they travel as separate steps and come back through addRecordTo. A failing QCOMPARE
// returns from this helper only, so the calling test runs on, though it is marked as failed.
void compareShown(const Outcome &actual, const Outcome &expected)
{
    QCOMPARE(actual.lines, expected.lines);
    QCOMPARE(actual.moreLines, expected.moreLines);
    QCOMPARE(actual.movesShown, expected.movesShown);
    QCOMPARE(actual.box, expected.box);
    QCOMPARE(actual.failure, expected.failure);
    QCOMPARE(actual.boxes, expected.boxes);
    QCOMPARE(actual.boxesAnswered, expected.boxesAnswered);
    QCOMPARE(actual.literals, expected.literals);
}

} // namespace

void TestTrialProtocol::roundTrip_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("lines and boxes") << recorded();
    for (const auto box : {exercisecheck::ErrorBox::StackOverflow,
                 exercisecheck::ErrorBox::OutOfMemory, exercisecheck::ErrorBox::Other}) {
        Outcome failed;
        failed.box = box;
        failed.failure = QStringLiteral("Stack overflow.");
        QTest::addRow("error box %d", int(box)) << failed;
    }
}

void TestTrialProtocol::roundTrip()
{
    QFETCH(Outcome, outcome);
    const auto decoded = trialprotocol::decode(trialprotocol::encode(outcome));
    // Must precede the dereference below: on failure QVERIFY leaves the test, so an empty result
    // is never read.
    QVERIFY(decoded);
    compareShown(*decoded, outcome);
}

void TestTrialProtocol::messagesInAnyPieces()
{
    // A pipe hands its bytes over in pieces of any size.
    const QByteArray stream =
            "start\nbox open\nboxes 1200\nshown " + trialprotocol::encode(recorded()) + '\n';
    // Different sizes cut the messages at different places. With 7, the first piece is "start\nb":
    // the end of one message and the beginning of the next. A fresh Reader for each size keeps the
    // rounds apart. The report may show only after the last piece, which brings its line end.
    for (qsizetype piece = 1; piece <= 7; ++piece) {
        trialprotocol::Reader reader;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            reader.take(stream.mid(at, piece));
            if (at + piece < stream.size())
                QVERIFY(!reader.shown());
        }
        QVERIFY(reader.started());
        // The stream did open a box; the messages after it must have ended that state.
        QVERIFY(!reader.boxOpen());
        QCOMPARE(reader.boxTime(), 1200);
        QVERIFY(reader.shown());
        compareShown(*reader.shown(), recorded());
    }
}

// What a run sent as it went: its calls, and for a run that never returns and so sends no report,
// its lines as well.
void TestTrialProtocol::recordAsTheRunGoes()
{
    ReportPipe pipe;
    QVERIFY(pipe.isOpen());
    const trialprotocol::Writer writer(pipe.childEnd());
    const QString file = QStringLiteral("/home/schüler/Rekursion II/uhanoi.cpp");
    writer.started();
    writer.routineIn(file);
    // The fields are the calling call's index, the arguments, the number of lines before the call,
    // and whether it has returned. -1 means that no recorded call made this one.
    writer.entered({-1, "2, 'Q', 'Z', 'H'", 0, false});
    // Row, text, index of the adding call, source line. Tab, line break and space would split a
    // message if sent bare, and the literal "%20" must come back as those three characters, not as
    // a space.
    writer.added(0, QStringLiteral("Zug 1:\tQ nach Z\nline 2 %20"), 0, 36);
    writer.entered({0, "1, 'Q', 'H', 'Z'", 1, false});
    writer.added(1, QStringLiteral("H nach Z"), 1, 38);
    writer.left(1);
    writer.added(2, QStringLiteral("Q nach H"), 0, 36);
    // The list cleared and a line added anew.
    writer.added(1, QStringLiteral("ä ö ü"), 0, 37);
    // No call 7 was entered. The Reader has to pass over it and still take the message that
    // follows.
    writer.left(7);
    writer.caught(
            {QStringLiteral("global-buffer-overflow read"), QStringLiteral("über 1.cpp"), 42});

    // Written before it is read: the pipe holds it all.
    trialprotocol::Reader reader;
    reader.take(pipe.readAvailable());
    QVERIFY(reader.started());
    Outcome sent;
    sent.lines = QStringList {QStringLiteral("from a report")};
    // With false the lines already in the outcome stay; with true the recorded ones replace them.
    // The counts checked below also show that a second call on the same outcome adds nothing
    // twice.
    reader.addRecordTo(sent, false);
    QCOMPARE(sent.lines, QStringList {QStringLiteral("from a report")});
    reader.addRecordTo(sent, true);
    QVERIFY(!reader.shown());
    QVERIFY(reader.caught());
    QCOMPARE(reader.caught()->kind, "global-buffer-overflow read");
    QCOMPARE(reader.caught()->file, "über 1.cpp");
    QCOMPARE(reader.caught()->line, 42);
    QCOMPARE(sent.sourceFile, file);
    QCOMPARE(sent.lines, QStringList({"Zug 1:\tQ nach Z\nline 2 %20", "ä ö ü"}));
    QCOMPARE(sent.lineCalls, QList<int>({0, 0}));
    QCOMPARE(sent.lineSources, QList<int>({36, 37}));
    QCOMPARE(sent.calls.size(), 2);
    QCOMPARE(sent.calls[1].parent, 0);
    QCOMPARE(sent.calls[1].arguments, "1, 'Q', 'H', 'Z'");
    QCOMPARE(sent.calls[1].linesBefore, 1);
    QVERIFY(sent.calls[1].returned);
    QVERIFY(!sent.calls[0].returned);
}

// With the calls recorded, a report names how many of the lines the record holds instead of
// sending them again; a report that names more than were sent is no trial's.
void TestTrialProtocol::reportOfRecordedLines()
{
    ReportPipe pipe;
    QVERIFY(pipe.isOpen());
    const trialprotocol::Writer writer(pipe.childEnd());
    writer.started();
    writer.added(0, QStringLiteral("Zug 1: Q nach Z"), -1, 36);
    writer.added(1, QStringLiteral("Zug 2: Q nach H"), -1, 36);
    writer.added(2, QStringLiteral("Zug 3: Z nach H"), -1, 36);
    Outcome shown = recorded();
    shown.lines =
            QStringList {QStringLiteral("Zug 1: Q nach Z"), QStringLiteral("Zug 2: Q nach H")};
    // The 2 says that the report's lines are the first two of the three recorded, so the Reader
    // has to take them from its record and leave out "Zug 3".
    writer.shown(shown, 2);
    const QByteArray sent = pipe.readAvailable();
    // The escaped form comes from the step. The plain form would appear if the report repeated the
    // line.
    QCOMPARE(sent.count("Zug%202"), 1);
    QCOMPARE(sent.count("Zug 2"), 0);
    trialprotocol::Reader reader;
    reader.take(sent);
    QVERIFY(!reader.broken());
    QVERIFY(reader.shown());
    compareShown(*reader.shown(), shown);

    trialprotocol::Reader claimsMore;
    // One line was sent, but the report counts on two.
    claimsMore.take(
            "line 0 -1 36 Q%20-%3E%20Z\nshown " + trialprotocol::encode(recorded(), 2) + '\n');
    QVERIFY(claimsMore.broken());
    QVERIFY(!claimsMore.shown());
}

void TestTrialProtocol::notAReport_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("broken"); // holds a message that no trial sends
    QTest::newRow("nothing") << QByteArray() << false;
    // Unfinished is not broken: the rest could still arrive, so these rows expect false.
    QTest::newRow("cut off") << "start\nshown " + trialprotocol::encode(recorded()).chopped(3)
                             << false;
    QTest::newRow("no line end") << "shown " + trialprotocol::encode(recorded()) << false;
    QTest::newRow("not JSON") << QByteArray("start\nshown right\n") << true;
    QTest::newRow("no lines") << QByteArray("shown {\"moves\":\"1023\"}\n") << true;
    QTest::newRow("an array") << QByteArray("shown []\n") << true;
    QTest::newRow("a message of no kind") << QByteArray("start\nwritten by the routine\n") << true;
    // Spaces separate the fields, so this text falls apart into about a thousand of them.
    QTest::newRow("a step of many fields") << "start\nline 0 0 36 a" + QByteArray(1024, ' ') + "b\n"
                                           << true;
    // Parsed, millions of empty lines would take the judge hundreds of megabytes.
    QTest::newRow("more lines than a window sends") << "shown {\"lines\":["
                    + QByteArray("\"\",").repeated(
                            trialprotocol::mostRecorded + trialprotocol::mostLiterals + 100)
                    + "\"\"]}\n" << true;
}

void TestTrialProtocol::notAReport()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, broken);
    trialprotocol::Reader reader;
    reader.take(stream);
    QVERIFY(!reader.shown());
    QCOMPARE(reader.broken(), broken);
    // Nothing after a broken message is believed.
    if (broken) {
        // Only for broken streams: after the row "nothing", for instance, this same report would
        // be accepted.
        reader.take("shown " + trialprotocol::encode(recorded()) + '\n');
        QVERIFY(!reader.shown());
    }
}

// A message longer than any a trial sends, as a hostile routine may write on the pipe: nothing of
// it is kept, nor anything after it; a run without a report is judged as such.
void TestTrialProtocol::tooLongAMessage()
{
    trialprotocol::Reader reader;
    QByteArray flood = "line 0 0 36 ";
    flood += QByteArray(30 * 1024 * 1024, 'x');
    // The long message is split over two calls, so its length has to be counted across them. The
    // call before it was complete and stays in the record.
    reader.take("start\ncall -1 0 1\n" + flood.left(1024 * 1024));
    reader.take(flood.mid(1024 * 1024) + "\nshown " + trialprotocol::encode(recorded()) + '\n');
    QVERIFY(reader.started());
    QVERIFY(reader.broken());
    QVERIFY(!reader.shown());
    Outcome kept;
    reader.addRecordTo(kept, true);
    QCOMPARE(kept.calls.size(), 1);
    QVERIFY(kept.lines.isEmpty());
}

// Steps as a trial sends them, but without end: the record keeps a bounded part and reads on.
void TestTrialProtocol::recordBounded()
{
    trialprotocol::Reader reader;
    QByteArray steps;
    for (qsizetype step = 0; step < trialprotocol::mostRecorded + 1000; ++step)
        steps += "call -1 0 1\nline " + QByteArray::number(step) + " 0 36 Q%20-%3E%20Z\n";
    reader.take(steps);
    // This report carries its lines itself, so it can be read although the record stopped growing.
    reader.take("shown " + trialprotocol::encode(recorded()) + '\n');
    QVERIFY(!reader.broken());
    QVERIFY(reader.shown());
    Outcome kept;
    reader.addRecordTo(kept, true);
    QCOMPARE(kept.calls.size(), trialprotocol::mostRecorded);
    QCOMPARE(kept.lines.size(), trialprotocol::mostRecorded);
    QCOMPARE(kept.lines.first(), QStringLiteral("Q -> Z"));

    // Lines as long as a trial sends them, more text than a record keeps.
    trialprotocol::Reader longLines;
    // 200 lines of 64 KiB are 12.5 MiB. Here the amount of text sets the limit, not the number of
    // lines.
    const QByteArray longLine = QByteArray(64 * 1024, 'x');
    for (int line = 0; line < 200; ++line)
        longLines.take("line " + QByteArray::number(line) + " 0 36 " + longLine + '\n');
    QVERIFY(!longLines.broken());
    Outcome someKept;
    longLines.addRecordTo(someKept, true);
    QVERIFY(!someKept.lines.isEmpty() && someKept.lines.size() < 200);
    qsizetype text = 0;
    for (const QString &line : someKept.lines)
        text += line.size();
    // One line of slack, since the line that crosses the limit may be kept whole.
    QVERIFY2(text <= 2 * trialprotocol::shownBytes + longLine.size(),
            qPrintable(QString::number(text)));
}

namespace {

// Builds the arguments as main receives them, the program's name first, so an empty list still
// gives a count of 1. The pointers in argv borrow the storage of bytes, which must live until the
// reading is done. No null pointer closes argv; the count alone tells its end.
std::optional<trialrequest::TrialRequest> readArguments(const QStringList &arguments)
{
    QList<QByteArray> bytes {"exercise-trial"};
    for (const QString &argument : arguments)
        bytes << argument.toLatin1();
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    return trialrequest::readTrialArguments(int(argv.size()), argv.data());
}

} // namespace

void TestTrialProtocol::trialCommandLine()
{
    trialrequest::TrialRequest request;
    // The highest count accepted: badTrialCommandLine_data has 11 refused.
    request.disks = 10;
    request.pipe = QStringLiteral("7");
    request.recordCalls = true;
    request.judge = 4242;
    const auto read = readArguments(trialrequest::trialArguments(request));
    QVERIFY(read);
    QCOMPARE(read->disks, 10);
    QCOMPARE(read->pipe, QStringLiteral("7"));
    QVERIFY(read->recordCalls);
    QCOMPARE(read->judge, 4242);
}

void TestTrialProtocol::badTrialCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no pipe") << QStringList {"--disks", "3"};
    QTest::newRow("no count") << QStringList {"--report", "7"};
    // The option comes last, so looking for its value must stop at the end of the arguments.
    QTest::newRow("count missing its value") << QStringList {"--report", "7", "--disks"};
    QTest::newRow("count not a number") << QStringList {"--disks", "drei", "--report", "7"};
    QTest::newRow("count below 0") << QStringList {"--disks", "-1", "--report", "7"};
    QTest::newRow("count above 10") << QStringList {"--disks", "11", "--report", "7"};
    QTest::newRow("unknown option") << QStringList {"--disks", "3", "--report", "7", "--fast"};
}

void TestTrialProtocol::badTrialCommandLine()
{
    QFETCH(QStringList, arguments);
    QVERIFY(!readArguments(arguments));
}

// Runs with a QCoreApplication, so these tests need no display. The moc file is included below
// because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTrialProtocol)
#include "tst_trialprotocol.moc"
