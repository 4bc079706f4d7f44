#include "judge/windowtrial.h"
#include "platform/sourceplace.h"
#include "viewer/codeview.h"
#include "viewer/exerciseviewer.h"
#include "viewer/rodsview.h"

#include <QFile>
#include <QGroupBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTranslator>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <optional>
#include <version>

namespace {

// The trial of a routine that never returns waits out its 5 s.
constexpr int trialMilliseconds = 30 * 1000;

QString rodsShown(ExerciseViewer &viewer)
{
    return viewer.findChild<RodsView *>()->accessibleDescription();
}

QString labelText(ExerciseViewer &viewer, const char *name)
{
    return viewer.findChild<QLabel *>(QLatin1String(name))->text();
}

// The open calls as the stack lists them, the innermost first.
QStringList stackShown(ExerciseViewer &viewer)
{
    const auto *stack = viewer.findChild<QListWidget *>(QStringLiteral("stackList"));
    QStringList rows;
    for (int row = 0; row < stack->count(); ++row)
        rows << stack->item(row)->text();
    return rows;
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsByKey();
    void playsToTheFault();
    void choosingMovesTheReplay();
    void runThatStops_data();
    void runThatStops();
    void fitsASmallWindow();
    void codeBesideTheRods();
    void caughtAtItsLine();
    void crashEndsTheRun();
    void watchedRunEndsAsTheCheckersDoes();
    void routineBody_data();
    void routineBody();
    void saidInWords_data();
    void saidInWords();
    void firstWrongCount();
    void callsNestAsMade_data();
    void callsNestAsMade();
    void mnemonicsUnique_data();
    void mnemonicsUnique();
    void withoutADisplay_data();
    void withoutADisplay();
};

void TestViewer::initTestCase()
{
    // A crash must reach the trial as the signal, not as AddressSanitizer's report; read by the
    // trials' processes, not by this one, which has started.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":handle_segv=0");
#ifdef VIEWER_CATALOGUES
    // In English, as the viewer speaks it: with the plurals its catalogue gives.
    for (const char *catalogue : {"judge", "viewer"}) {
        auto *english = new QTranslator(this);
        QVERIFY(english->load(
                QStringLiteral(VIEWER_CATALOGUES "/%1_en").arg(QLatin1String(catalogue))));
        QCoreApplication::installTranslator(english);
    }
#endif
}

// A wrong routine: "Q -> Z" a level, one level a call, wrong at its second line. Its steps: 0 the
// start, 1 the outer call entered, 2 its line, 3 the inner call entered, 4 its line, the fault.
// The keys on the rods step through it, and the list, the open calls and the tree follow.
void TestViewer::stepsByKey()
{
    ExerciseViewer viewer(2, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    auto *rods = viewer.findChild<RodsView *>();
    auto *lines = viewer.findChild<QListWidget *>(QStringLiteral("linesList"));
    auto *tree = viewer.findChild<QTreeWidget *>();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QCOMPARE(QApplication::focusWidget(), rods);
    QCOMPARE(rodsShown(viewer), "Q: 2 1 · Z: – · H: –");
    QCOMPARE(stackShown(viewer), QStringList {"none"});
    QCOMPARE(labelText(viewer, "stepLabel"), "Move 0 of 2 · Call 0 of 3");
    QCOMPARE(labelText(viewer, "movesNeededLabel"), "The tower needs 2² − 1 = 3 moves");

    // The call entered: no line yet.
    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 1);
    QCOMPARE(rodsShown(viewer), "Q: 2 1 · Z: – · H: –");
    QCOMPARE(lines->currentRow(), -1);
    QCOMPARE(stackShown(viewer), QStringList {"transportiere(2, 'Q', 'Z', 'H')"});
    QCOMPARE(tree->currentItem()->text(0), "transportiere(2, 'Q', 'Z', 'H')");
    QCOMPARE(labelText(viewer, "stepLabel"), "Move 0 of 2 · Call 1 of 3");

    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 2);
    QCOMPARE(rodsShown(viewer), "Q: 2 · Z: 1 · H: –");
    QCOMPARE(lines->currentRow(), 0);
    QCOMPARE(labelText(viewer, "stepLabel"), "Move 1 of 2 · Call 1 of 3");
    // The call with 0 disks adds no line, and stands in the tree all the same.
    QCOMPARE(tree->topLevelItem(0)->child(0)->child(0)->text(0), "transportiere(0, 'Q', 'Z', 'H')");

    // The fault: the rods before the line, the line and the sentence check-exercise says.
    QTest::keyClick(rods, Qt::Key_Right);
    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 4);
    QCOMPARE(rodsShown(viewer), "Q: 2 · Z: 1 · H: –");
    QCOMPARE(stackShown(viewer),
            QStringList({"transportiere(1, 'Q', 'Z', 'H')", "transportiere(2, 'Q', 'Z', 'H')"}));
    QCOMPARE(labelText(viewer, "verdictLabel"),
            "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1\n"
            "Hint: line 2 is the same as the line before it.");
    QCOMPARE(lines->currentItem()->foreground().color(), QColor(0xC0, 0x00, 0x00));

    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 4);
    QTest::keyClick(rods, Qt::Key_Home);
    QCOMPARE(viewer.step(), 0);
    QTest::keyClick(rods, Qt::Key_End);
    QCOMPARE(viewer.step(), 4);
    QTest::keyClick(rods, Qt::Key_Left);
    QCOMPARE(viewer.step(), 3);
    QCOMPARE(viewer.findChild<QSlider *>()->value(), 3);
    // Back out of the inner call to the outer one's entry; over it, to the start.
    QTest::keyClick(rods, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(viewer.step(), 1);
    QTest::keyClick(rods, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(viewer.step(), 0);
    // Over the outer call: the whole run. Out of the inner call, which never returned: the end.
    QTest::keyClick(rods, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(viewer.step(), 4);
    viewer.findChild<QSlider *>()->setValue(3);
    QCOMPARE(viewer.step(), 3);
    viewer.findChild<QToolButton *>(QStringLiteral("outButton"))->click();
    QCOMPARE(viewer.step(), 4);
    viewer.findChild<QToolButton *>(QStringLiteral("backOutButton"))->click();
    QCOMPARE(viewer.step(), 3);

    // A debugger's keys, window-wide, go where the rods' keys go: into, over and out.
    const struct
    {
        int debuggerKey;
        Qt::KeyboardModifiers debuggerModifiers;
        Qt::KeyboardModifiers rodsModifiers;
    } strides[] = {{Qt::Key_F11, Qt::NoModifier, Qt::NoModifier},
            {Qt::Key_F10, Qt::NoModifier, Qt::ControlModifier},
            {Qt::Key_F11, Qt::ShiftModifier, Qt::ControlModifier | Qt::ShiftModifier}};
    for (const auto &stride : strides) {
        for (int from = 0; from < 4; ++from) {
            viewer.setStep(from);
            QTest::keyClick(rods, Qt::Key_Right, stride.rodsModifiers);
            const int expected = viewer.step();
            QVERIFY(expected != from);
            viewer.setStep(from);
            QTest::keyClick(lines, Qt::Key(stride.debuggerKey), stride.debuggerModifiers);
            // A button's shortcut clicks it as it is seen pressed, a moment later.
            QTRY_COMPARE(viewer.step(), expected);
        }
    }
}

void TestViewer::playsToTheFault()
{
    ExerciseViewer viewer(3, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    auto *rods = viewer.findChild<RodsView *>();
    QSignalSpy stepped(&viewer, &ExerciseViewer::stepShown);
    QTest::keyClick(rods, Qt::Key_Space);
    QVERIFY(viewer.playing());
    QCOMPARE(viewer.findChild<QToolButton *>(QStringLiteral("playButton"))->accessibleName(),
            "Pause");
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.playing(), 10000);
    // A line at a time, as the speed says: the calls' entries are passed.
    QCOMPARE(stepped.size(), 2);
    QCOMPARE(stepped.at(0).at(0).toInt(), 2);
    QCOMPARE(viewer.step(), 4);
    QCOMPARE(viewer.findChild<QToolButton *>(QStringLiteral("playButton"))->accessibleName(),
            "Play");
    // Played again from the fault, the run starts over.
    QTest::keyClick(rods, Qt::Key_Space);
    QCOMPARE(viewer.step(), 0);
    QVERIFY(viewer.playing());
}

// A line, a call in the tree or a call on the stack, chosen, moves the replay there; every panel
// follows. The routine's steps as in stepsByKey.
void TestViewer::choosingMovesTheReplay()
{
    ExerciseViewer viewer(2, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    auto *lines = viewer.findChild<QListWidget *>(QStringLiteral("linesList"));
    auto *stack = viewer.findChild<QListWidget *>(QStringLiteral("stackList"));
    auto *tree = viewer.findChild<QTreeWidget *>();

    lines->setCurrentRow(1);
    QCOMPARE(viewer.step(), 4);
    QCOMPARE(rodsShown(viewer), "Q: 2 · Z: 1 · H: –");
    QCOMPARE(tree->currentItem()->text(0), "transportiere(1, 'Q', 'Z', 'H')");
    QCOMPARE(stackShown(viewer),
            QStringList({"transportiere(1, 'Q', 'Z', 'H')", "transportiere(2, 'Q', 'Z', 'H')"}));

    // The outer call on the stack: where it was entered.
    stack->setCurrentRow(1);
    QCOMPARE(viewer.step(), 1);
    QCOMPARE(lines->currentRow(), -1);
    QCOMPARE(tree->currentItem()->text(0), "transportiere(2, 'Q', 'Z', 'H')");
    QCOMPARE(stackShown(viewer), QStringList {"transportiere(2, 'Q', 'Z', 'H')"});

    // The inner call in the tree; then the call of 0 disks, made after the fault: the last step.
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    QCOMPARE(viewer.step(), 3);
    QCOMPARE(lines->currentRow(), 0);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    QCOMPARE(viewer.step(), 4);
    QCOMPARE(tree->currentItem()->text(0), "transportiere(1, 'Q', 'Z', 'H')");

    // A new count chosen: the keys step through its run.
    auto *count = viewer.findChild<QSpinBox *>();
    count->setFocus();
    QTest::keyClick(count, Qt::Key_Up);
    QVERIFY(shown.wait(trialMilliseconds));
    QCOMPARE(count->value(), 3);
    QCOMPARE(QApplication::focusWidget(), viewer.findChild<RodsView *>());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(viewer.step(), 1);
}

// A run that stops without returning keeps what it did: its lines, its calls, and the call it
// stopped in, marked, with how it stopped as the list's last row. Disk 1 moves a level, one level
// a call; the call of 0 disks loops for an even count and ends in an error box for an odd one.
void TestViewer::runThatStops_data()
{
    QTest::addColumn<int>("disks");
    QTest::addColumn<QString>("rods");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("said");
    QTest::newRow("never returns") << 4 << "Q: 4 3 2 · Z: – · H: 1"
                                   << "Stopped here: Start did not return within 5 s"
                                   << "4 disks: Start did not return within 5 s";
    QTest::newRow("ends in an error box") << 3 << "Q: 3 2 1 · Z: – · H: –"
                                          << "Error box: \"\"vier\" is an invalid integer.\""
                                          << "3 disks: Start ended in the error";
}

void TestViewer::runThatStops()
{
    QFETCH(int, disks);
    ExerciseViewer viewer(disks, QStringLiteral(TRIAL_STALLS));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    QFETCH(QString, said);
    QVERIFY2(labelText(viewer, "verdictLabel").contains(said),
            qPrintable(labelText(viewer, "verdictLabel")));

    // Every line, and how the run stopped after them.
    auto *lines = viewer.findChild<QListWidget *>(QStringLiteral("linesList"));
    QCOMPARE(lines->count(), disks + 1);
    QFETCH(QString, ending);
    QCOMPARE(lines->item(disks)->text(), ending + "   ✗");
    QCOMPARE(lines->item(disks)->foreground().color(), QColor(0xC0, 0x00, 0x00));

    // At the end, the rods after the last move and every call still open, the one it stopped in
    // on top.
    QTest::keyClick(viewer.findChild<RodsView *>(), Qt::Key_End);
    QFETCH(QString, rods);
    QCOMPARE(rodsShown(viewer), rods);
    QCOMPARE(lines->currentRow(), disks);
    const QStringList stack = stackShown(viewer);
    QCOMPARE(stack.size(), disks + 1);
    QCOMPARE(stack.constFirst(), "transportiere(0, 'Q', 'Z', 'H')   ✗");
    QCOMPARE(stack.constLast(), QStringLiteral("transportiere(%1, 'Q', 'Z', 'H')").arg(disks));
    QVERIFY(labelText(viewer, "stepLabel")
                    .startsWith(QStringLiteral("Move %1 of %1 · Call %2 of %2")
                                        .arg(disks)
                                        .arg(disks + 1)));

    // The last line chosen: the step that adds it, one call above the one it stopped in.
    lines->setCurrentRow(disks - 1);
    QCOMPARE(stackShown(viewer).size(), disks);
}

// Every control stays whole in a window of 524×400, with the longest texts a run of 10 disks
// shows.
void TestViewer::fitsASmallWindow()
{
    ExerciseViewer viewer(10, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    viewer.setStep(viewer.findChild<QSlider *>()->maximum());
    viewer.resize(524, 400);
    QTRY_COMPARE(viewer.size(), QSize(524, 400));
    const auto controls = viewer.findChildren<QAbstractButton *>();
    QVERIFY(controls.size() >= 9);
    for (const QWidget *control : controls)
        QVERIFY2(control->visibleRegion().boundingRect() == control->rect(),
                qPrintable(control->objectName()));
    for (const char *name : {"stepLabel", "movesNeededLabel", "verdictLabel"}) {
        const auto *label = viewer.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label->width() >= label->minimumSizeHint().width(), name);
        QVERIFY2(viewer.rect().contains(QRect(label->mapTo(&viewer, QPoint()), label->size())),
                name);
    }
}

// The routine's body beside the rods, the line of code that added the step's line marked.
// A number added to a text reads past the text at 9 disks: the run ends at the line that did it.
void TestViewer::caughtAtItsLine()
{
    if (!ROUTINE_SANITIZERS)
        QSKIP("no AddressSanitizer runs with this compiler here: the routine is built plainly");
    if (!sourcePlacesKnown)
        QSKIP("this compiler does not tell where code is written: the viewer says so instead");
    QFile unit(QStringLiteral(READSPAST_UNIT));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    const QStringList unitLines = QString::fromUtf8(unit.readAll()).split(u'\n');
    const auto joined = std::find_if(unitLines.cbegin(), unitLines.cend(),
            [](const QString &line) { return line.contains(u"\"Scheibe \" + n"); });
    QVERIFY(joined != unitLines.cend());
    const int joinedAt = int(joined - unitLines.cbegin()) + 1;

    ExerciseViewer viewer(9, QStringLiteral(TRIAL_READSPAST));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    const QString caught =
            QStringLiteral("the routine read past the end of a string or an array (uhanoi.cpp:%1)")
                    .arg(joinedAt);
    QCOMPARE(labelText(viewer, "verdictLabel"), "9 disks: " + caught);
    auto *lines = viewer.findChild<QListWidget *>(QStringLiteral("linesList"));
    QCOMPARE(lines->count(), 1);
    QCOMPARE(lines->item(0)->text(), "Stopped here: " + caught + "   ✗");
    viewer.setStep(viewer.findChild<QSlider *>()->maximum());
    auto *code = viewer.findChild<CodeView *>();
    QCOMPARE(code->extraSelections().size(), 1);
    QCOMPARE(code->extraSelections().constFirst().cursor.block().text(),
            QStringLiteral("%1  %2").arg(joinedAt).arg(*joined));
    QCOMPARE(stackShown(viewer).size(), 1);
}

// A write through a null pointer from 2 disks on: the run ends in a row that names the crash.
void TestViewer::crashEndsTheRun()
{
    ExerciseViewer viewer(2, QStringLiteral(TRIAL_CRASHES));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    QCOMPARE(labelText(viewer, "verdictLabel"),
            "2 disks: the routine crashed the program (segmentation fault)");
    auto *lines = viewer.findChild<QListWidget *>(QStringLiteral("linesList"));
    QCOMPARE(lines->count(), 1);
    QCOMPARE(lines->item(0)->text(), "The program ended here (segmentation fault)   ✗");
    QCOMPARE(lines->item(0)->foreground().color(), QColor(0xC0, 0x00, 0x00));
    viewer.setStep(viewer.findChild<QSlider *>()->maximum());
    QCOMPARE(lines->currentRow(), 0);
    QCOMPARE(stackShown(viewer).size(), 1);
}

void TestViewer::codeBesideTheRods()
{
    if (!sourcePlacesKnown)
        QSKIP("this compiler does not tell where code is written: the viewer says so instead");
    QFile unit(QStringLiteral(JOINED_UNIT));
    QVERIFY(unit.open(QIODevice::ReadOnly));
    const QStringList unitLines = QString::fromUtf8(unit.readAll()).split(u'\n');
    const auto adds = std::find_if(unitLines.cbegin(), unitLines.cend(),
            [](const QString &line) { return line.contains(u"lbtransportiere->addItem("); });
    QVERIFY(adds != unitLines.cend());
    const int addsAt = int(adds - unitLines.cbegin()) + 1;

    ExerciseViewer viewer(2, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    auto *code = viewer.findChild<CodeView *>();
    QVERIFY2(code->toPlainText().contains(u"transportiere(n - 1, quellstab, zielstab, hilfsstab);"),
            qPrintable(code->toPlainText()));
    QVERIFY(code->extraSelections().isEmpty());
    // A line's step marks the line of code that added it.
    for (const int step : {2, 4}) {
        viewer.setStep(step);
        QCOMPARE(code->extraSelections().size(), 1);
        QCOMPARE(code->extraSelections().constFirst().cursor.block().text(),
                QStringLiteral("%1  %2").arg(addsAt).arg(*adds));
        QCOMPARE(code->textCursor().blockNumber(),
                code->extraSelections().constFirst().cursor.blockNumber());
    }
    // A call's entry marks where the routine begins.
    viewer.setStep(3);
    QVERIFY2(code->extraSelections().constFirst().cursor.block().text().contains(
                     u"transportiere = [&]"),
            qPrintable(code->extraSelections().constFirst().cursor.block().text()));
    viewer.setStep(0);
    QVERIFY(code->extraSelections().isEmpty());

    // A routine that adds no line is shown all the same: the beginner's first run.
    ExerciseViewer empty(1, QStringLiteral(TRIAL_EMPTY));
    QSignalSpy emptyShown(&empty, &ExerciseViewer::runShown);
    QVERIFY(emptyShown.wait(trialMilliseconds));
    const QString shipped = empty.findChild<CodeView *>()->toPlainText();
    QVERIFY2(shipped.contains(u"transportiere = [&]") && shipped.contains(u"The student's part."),
            qPrintable(shipped));
}

// Watching a run does not move where a recursion without end overflows: the viewer's run has as
// many lines as the checker's.
void TestViewer::watchedRunEndsAsTheCheckersDoes()
{
    const auto unwatched = windowtrial::runInChild(1, QStringLiteral(TRIAL_DEEPENS));
    QCOMPARE(unwatched.box, exercisecheck::ErrorBox::StackOverflow);
    windowtrial::Trial trial;
    trial.setProgram(QStringLiteral(TRIAL_DEEPENS));
    std::optional<exercisecheck::Outcome> ended;
    connect(&trial, &windowtrial::Trial::finished, this,
            [&ended](const exercisecheck::Outcome &outcome) { ended = outcome; });
    trial.start(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(ended.has_value(), trialMilliseconds);
    const exercisecheck::Outcome &watched = *ended;
    QCOMPARE(watched.box, exercisecheck::ErrorBox::StackOverflow);
    QVERIFY(!watched.calls.isEmpty());
    const qsizetype lines = unwatched.lines.size() + unwatched.moreLines;
    QVERIFY2(lines > 1000, qPrintable(QString::number(lines)));
    QCOMPARE(watched.lines.size() + watched.moreLines, lines);
}

void TestViewer::routineBody_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const QString head =
            QStringLiteral("void f()\n{\n    NestedRoutine<void(int)> transportiere;\n");
    QTest::newRow("empty body") << head + "    transportiere = [&](int n) {\n    };\n}\n" << 4 << 5;
    QTest::newRow("braces in texts and comments") << head
                    + "    transportiere = [&](int n) {\n"
                      "        // }\n"
                      "        /* } */ add(\"}\" + QString('}'));\n"
                      "        if (n > 0) { transportiere(n - 1); }\n"
                      "    };\n}\n" << 4 << 8;
    QTest::newRow("no body given") << head + "}\n" << 0 << 0;
    QTest::newRow("a body never closed") << head + "    transportiere = [&](int n) {\n" << 0 << 0;
}

void TestViewer::routineBody()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    const LineSpan span = ::routineBody(text);
    QCOMPARE(span.first, first);
    QCOMPARE(span.last, last);
}

// A run that ends without a wrong line is said in words, and the window stays usable: another
// count can be chosen.
void TestViewer::saidInWords_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("disks");
    QTest::addColumn<QString>("said");

    QTest::newRow("never returns") << TRIAL_HANGS << 1
                                   << "1 disk: Start did not return within 5 s (a loop that "
                                      "never ends?)";
    QTest::newRow("calls itself without end")
            << TRIAL_ENDLESS << 3
            << "3 disks: the routine kept calling itself and never stopped (stack overflow)";
    QTest::newRow("crashes") << TRIAL_CRASHES << 2
                             << "2 disks: the routine crashed the program (segmentation fault)";
    QTest::newRow("adds no line") << TRIAL_EMPTY << 1
                                  << "1 disk: the list holds 0 lines, but the tower needs 1 move";
    QTest::newRow("opens boxes")
            << TRIAL_BOXES << 1
            << "The routine opened 1 box (message boxes or other dialogs); it was answered with "
               "the default button.";
}

void TestViewer::saidInWords()
{
    QFETCH(QString, program);
    QFETCH(int, disks);
    ExerciseViewer viewer(disks, program);
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    QFETCH(QString, said);
    QVERIFY2(labelText(viewer, "verdictLabel").contains(said),
            qPrintable(labelText(viewer, "verdictLabel")));
    QCOMPARE(rodsShown(viewer).startsWith(QStringLiteral("Q: %1").arg(disks)), disks > 0);

    auto *count = viewer.findChild<QSpinBox *>();
    QVERIFY(count->isEnabled());
    count->setValue(0);
    QVERIFY(shown.wait(trialMilliseconds));
    QVERIFY2(labelText(viewer, "stepLabel").startsWith(u"Move 0 of 0 · Call 0 of "),
            qPrintable(labelText(viewer, "stepLabel")));
    QCOMPARE(rodsShown(viewer), "Q: – · Z: – · H: –");
}

// Without a count the window opens on the smallest count that is wrong.
void TestViewer::firstWrongCount()
{
    ExerciseViewer viewer(std::nullopt, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(viewer.findChild<QSpinBox *>()->value(), 2);
    QVERIFY(labelText(viewer, "verdictLabel").startsWith(u"2 disks, line 2"));
}

// Help and the version need no display; the window says in one line that there is none, as the
// exercise window does.
void TestViewer::withoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output"); // how its output starts, both channels
    QTest::newRow("the window") << QStringList {} << 1
                                << "show-exercise: cannot open display \":77\"\n";
    QTest::newRow("--help") << QStringList {"--help"} << 0 << "Usage: ";
    QTest::newRow("--version") << QStringList {"--version"} << 0 << "show-exercise ";
}

void TestViewer::withoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QProcess viewer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":77"));
    viewer.setProcessEnvironment(environment);
    viewer.setProcessChannelMode(QProcess::MergedChannels);
    viewer.start(QStringLiteral(SHOW_EXERCISE), arguments);
    QVERIFY(viewer.waitForFinished(trialMilliseconds));
    const QString said = QString::fromUtf8(viewer.readAll());
    QCOMPARE(viewer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(viewer.exitCode(), status);
    QVERIFY2(said.startsWith(output), qPrintable(said));
}

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"

void TestViewer::callsNestAsMade_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("disks");
    QTest::newRow("one call a level") << QStringLiteral(TRIAL_JOINED) << 4;
    QTest::newRow("calls side by side") << QStringLiteral(TRIAL_BOUNCES) << 3;
}

// Each call stands under the call that made it, the outermost as well: a student reads the
// recursion from the nesting. Both routines call with one disk fewer, and with none beside.
void TestViewer::callsNestAsMade()
{
    QFETCH(QString, program);
    QFETCH(int, disks);
    ExerciseViewer viewer(disks, program);
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    const auto *tree = viewer.findChild<QTreeWidget *>();
    QCOMPARE(tree->topLevelItemCount(), 1);
    static const QRegularExpression call(QStringLiteral("^transportiere\\((\\d+), "));
    const auto disksOf = [](const QTreeWidgetItem *item) {
        const auto match = call.match(item->text(0));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    QList<const QTreeWidgetItem *> left {tree->topLevelItem(0)};
    int seen = 0;
    while (!left.isEmpty()) {
        const QTreeWidgetItem *item = left.takeLast();
        ++seen;
        int level = 0;
        for (const QTreeWidgetItem *above = item->parent(); above; above = above->parent())
            ++level;
        const int made = disksOf(item);
        const int caller = item->parent() ? disksOf(item->parent()) : disks + 1;
        QVERIFY2(made >= 0, qPrintable(item->text(0)));
        QVERIFY2(made == 0 || made == caller - 1, qPrintable(item->text(0)));
        QCOMPARE(level, disks + 1 - caller);
        for (int child = 0; child < item->childCount(); ++child)
            left << item->child(child);
    }
    QVERIFY(seen > disks);
}

void TestViewer::mnemonicsUnique_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("German") << QStringLiteral("de");
}

// Alt and a letter reach one control only, in each language.
void TestViewer::mnemonicsUnique()
{
    QFETCH(QString, language);
#ifndef VIEWER_CATALOGUES
    QSKIP("built without the translations");
#else
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(VIEWER_CATALOGUES "/viewer_") + language));
    QCoreApplication::installTranslator(&translator);
    ExerciseViewer viewer(2, QStringLiteral(TRIAL_JOINED));
    QCoreApplication::removeTranslator(&translator);
    QStringList texts;
    for (const QLabel *label : viewer.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : viewer.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QGroupBox *box : viewer.findChildren<QGroupBox *>())
        texts << box->title();
    QMap<QChar, QString> taken;
    for (const QString &text : std::as_const(texts)) {
        QString rest = text;
        rest.replace(QStringLiteral("&&"), QString());
        const qsizetype at = rest.indexOf(u'&');
        if (at < 0 || at + 1 >= rest.size())
            continue;
        const QChar key = rest.at(at + 1).toLower();
        QVERIFY2(!taken.contains(key),
                qPrintable(QStringLiteral("%1 and %2").arg(taken.value(key), text)));
        taken.insert(key, text);
    }
    QVERIFY(taken.size() >= 5);
#endif
}
