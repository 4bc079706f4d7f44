#include "viewer/exerciseviewer.h"
#include "viewer/rodsview.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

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

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsByKey();
    void playsToTheFault();
    void saidInWords_data();
    void saidInWords();
    void firstWrongCount();
};

void TestViewer::initTestCase()
{
    // A crash must reach the trial as the signal, not as AddressSanitizer's report; read by the
    // trials' processes, not by this one, which has started.
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":handle_segv=0");
}

// A wrong routine: "Q -> Z" a level, one level a call. The keys on the rods step through it, and
// the list, the open calls and the tree follow.
void TestViewer::stepsByKey()
{
    ExerciseViewer viewer(2, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    auto *rods = viewer.findChild<RodsView *>();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    QCOMPARE(QApplication::focusWidget(), rods);
    QCOMPARE(rodsShown(viewer), "Q: 2 1 · Z: – · H: –");
    QCOMPARE(labelText(viewer, "openCallsLabel"), "none");

    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 1);
    QCOMPARE(rodsShown(viewer), "Q: 2 · Z: 1 · H: –");
    QCOMPARE(viewer.findChild<QListWidget *>()->currentRow(), 0);
    QCOMPARE(labelText(viewer, "openCallsLabel"), "transportiere(2, 'Q', 'Z', 'H')");
    auto *tree = viewer.findChild<QTreeWidget *>();
    QCOMPARE(tree->currentItem()->text(0), "transportiere(2, 'Q', 'Z', 'H')");
    // The call with 0 disks adds no line, and stands in the tree all the same.
    QCOMPARE(tree->topLevelItem(0)->child(0)->child(0)->text(0), "transportiere(0, 'Q', 'Z', 'H')");

    // The fault: the rods before the line, the line and the sentence check-exercise says.
    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 2);
    QCOMPARE(rodsShown(viewer), "Q: 2 · Z: 1 · H: –");
    QCOMPARE(labelText(viewer, "openCallsLabel"),
            "transportiere(2, 'Q', 'Z', 'H') › transportiere(1, 'Q', 'Z', 'H')");
    QCOMPARE(labelText(viewer, "verdictLabel"),
            "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1");
    QCOMPARE(viewer.findChild<QListWidget *>()->currentItem()->foreground().color(),
            QColor(0xC0, 0x00, 0x00));

    QTest::keyClick(rods, Qt::Key_Right);
    QCOMPARE(viewer.step(), 2);
    QTest::keyClick(rods, Qt::Key_Home);
    QCOMPARE(viewer.step(), 0);
    QTest::keyClick(rods, Qt::Key_End);
    QCOMPARE(viewer.step(), 2);
    QTest::keyClick(rods, Qt::Key_Left);
    QCOMPARE(viewer.step(), 1);
    QCOMPARE(viewer.findChild<QSlider *>()->value(), 1);
    viewer.findChild<QSlider *>()->setValue(0);
    QCOMPARE(viewer.step(), 0);
}

void TestViewer::playsToTheFault()
{
    ExerciseViewer viewer(3, QStringLiteral(TRIAL_JOINED));
    viewer.show();
    QSignalSpy shown(&viewer, &ExerciseViewer::runShown);
    QVERIFY(shown.wait(trialMilliseconds));
    auto *rods = viewer.findChild<RodsView *>();
    QTest::keyClick(rods, Qt::Key_Space);
    QVERIFY(viewer.playing());
    QCOMPARE(viewer.findChild<QToolButton *>(QStringLiteral("playButton"))->accessibleName(),
            "Pause");
    QTRY_VERIFY_WITH_TIMEOUT(!viewer.playing(), 5000);
    QCOMPARE(viewer.step(), 2);
    QCOMPARE(viewer.findChild<QToolButton *>(QStringLiteral("playButton"))->accessibleName(),
            "Play");
    // Played again from the fault, the run starts over.
    QTest::keyClick(rods, Qt::Key_Space);
    QCOMPARE(viewer.step(), 0);
    QVERIFY(viewer.playing());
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
            << "3 disks: the routine called itself without end (Stack overflow)";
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
    QCOMPARE(viewer.findChild<QSlider *>()->maximum(), 0);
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

QTEST_MAIN(TestViewer)
#include "tst_viewer.moc"
