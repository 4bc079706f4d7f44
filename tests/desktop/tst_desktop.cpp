/*
 * Runs the built program on a private X display, sends it mouse and keyboard input, and checks
 * what comes back: pixels, window properties, clipboard text, exit status and log file. Qt Test
 * calls init before each test function and data row, so a check begins with a new display and no
 * program. The test then calls startProgram, which fills window, the id that clicks, copies and
 * queries need. Checks of the error box go on with startWith and a bad text, then waitForErrorBox,
 * then answerErrorBox or a key that ends the program. Functions ending in _data supply the rows
 * that their namesakes fetch.
 */
#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program on a real X display, with a window manager, as a person meets it.
class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void windowAsShown();
    void scaledForTheScreen_data();
    void scaledForTheScreen();
    void startWithTypedText_data();
    void startWithTypedText();
    void errorBoxAnswers_data();
    void errorBoxAnswers();
    void okReturnsFocusToStart();
    void namesFollowExecutable_data();
    void namesFollowExecutable();
    void closing_data();
    void closing();
    void escapeAndEnterInAnEditCloseNothing();
    void debugLog_data();
    void debugLog();
    void endsPromptly_data();
    void endsPromptly();

private:
    // Starts the program on a fresh desktop and waits for its window.
    bool startProgram(const QStringList &arguments = {},
            const QProcessEnvironment &environment = {},
            const QString &executable = QStringLiteral(PHANOI));
    // Types text into escheibe, 42 into ezuege, and clicks Start.
    QString waitForErrorBox(const QString &title = QStringLiteral("phanoi"));
    // Answers the open error box with keys and waits until it has gone.
    bool answerErrorBox(const QString &keys);
    // The client area once the heading's strokes show: a window is mapped before it is painted.
    QImage paintedClient(QSize size, qreal scale = 1.0);

    std::unique_ptr<Desktop> desktop;
    // Holds a reference to *desktop. Being declared after it, it is destroyed first.
    std::unique_ptr<Program> program;
    // X id of the main window as text, in the form xprop -id and wmctrl -i take. It belongs to the
    // current program and is stale once that has ended.
    QString window;
};

using namespace ExerciseWindow;

void TestDesktop::init()
{
    // The old program refers to the old desktop, so it has to go before the next line replaces
    // that.
    program.reset();
    desktop = std::make_unique<Desktop>();
    QVERIFY2(desktop->isReady(), "no X display with a window manager");
}

// Reports failure through its result because QVERIFY in a helper would leave only the helper. The
// test function has to check it.
bool TestDesktop::startProgram(const QStringList &arguments, const QProcessEnvironment &environment,
        const QString &executable)
{
    program = std::make_unique<Program>(*desktop, executable, arguments, environment);
    window = program->waitForWindow(QStringLiteral("Rekursion II"));
    return !window.isEmpty();
}

// Only waits: the caller must have provoked the box before, as with startWith. The caption is the
// executable's name, so a renamed copy needs its own title here.
QString TestDesktop::waitForErrorBox(const QString &title)
{
    return program->waitForWindow(title);
}

bool TestDesktop::answerErrorBox(const QString &keys)
{
    desktop->key(keys);
    // True also when the box went because the program ended, so a caller that expects it to go on
    // checks that separately. The fixed title means that this works only for an executable named
    // phanoi.
    return waitUntil([&] { return program->findWindow(QStringLiteral("phanoi")).isEmpty(); });
}

QImage TestDesktop::paintedClient(QSize size, qreal scale)
{
    // ExerciseWindow's coordinates are for 96 DPI. At scale 2 the box at (184, 14) of 185 x 24
    // becomes (368, 28) of 370 x 48.
    const QRect heading(
            ExerciseWindow::heading.topLeft() * scale, ExerciseWindow::heading.size() * scale);
    QImage shown;
    waitUntil([&] {
        shown = desktop->screenshot().copy(QRect(program->clientPosition(window), size));
        // Stroke area grows with the square of the scale: more than 50 pixels at scale 1, more
        // than 200 at scale 2.
        return countPixels(shown, heading, QColor(0, 0, 255)) > 50 * scale * scale;
    });
    // After a timeout this is simply the last picture taken, so callers count the blue pixels
    // again.
    return shown;
}

void TestDesktop::windowAsShown()
{
    QVERIFY(startProgram());
    QCOMPARE(program->clientSize(window), QSize(514, 558));
    const QList<int> frame = program->frameExtents(window);
    QCOMPARE(frame.size(), 4);
    const QPoint client = program->clientPosition(window);
    // The extents come as left, right, top, bottom. Taking off left and top gives the frame's
    // outer corner, and it is that corner which must be at (419, 294).
    QCOMPARE(client - QPoint(frame[0], frame[2]), QPoint(419, 294));

    const QImage shown = paintedClient(QSize(514, 558));
    QVERIFY(!shown.isNull());
    // Naming a file in this variable keeps a picture of the framed window; without it nothing is
    // saved.
    const QString saveTo = qEnvironmentVariable("PHANOI_SCREENSHOT");
    if (!saveTo.isEmpty())
        QVERIFY(program->framedPicture(window).save(saveTo));

    // The heading's strokes are pure blue; nothing else in its box is coloured.
    const int bluePixels = countPixels(shown, heading, QColor(0, 0, 255));
    QVERIFY2(bluePixels > 50, qPrintable(QString::number(bluePixels)));
    // One pixel 40 to the right of each edit's centre, (331, 126) and (331, 79), has to show the
    // exact ground colour: yellow for ezuege, white for escheibe.
    QCOMPARE(shown.pixelColor(ezuege + QPoint(40, 0)), QColor(255, 255, 0));
    QCOMPARE(shown.pixelColor(escheibe + QPoint(40, 0)), QColor(255, 255, 255));

    // Copying comes after the pictures because it moves the focus and selects text, which changes
    // how the edits look.
    QCOMPARE(program->copyText(window, escheibe), QStringLiteral("0"));
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("0"));
}

void TestDesktop::scaledForTheScreen_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("size");
    QTest::newRow("100 %") << 96 << QSize(514, 558);
    // 192 / 96 = 2, so both sides double: 2 x 514 = 1028 and 2 x 558 = 1116.
    QTest::newRow("200 %") << 192 << QSize(1028, 1116);
}

// The window keeps its layout on a screen of any resolution: Qt scales it whole.
void TestDesktop::scaledForTheScreen()
{
    QFETCH(int, dpi);
    QFETCH(QSize, size);
    // Replaces the desktop from init, whose 1024 rows are too few for a window 1116 high. No
    // program runs yet, so nothing refers to the old one.
    desktop = std::make_unique<Desktop>(QSize(2560, 2048));
    QVERIFY(desktop->isReady());
    // The resolution has to be in the X resource database before the program starts and reads it.
    // With -nocpp xrdb takes the line as it is, without a preprocessor.
    desktop->run(QStringLiteral("xrdb"), {"-nocpp", "-merge"},
            QStringLiteral("Xft.dpi: %1\n").arg(dpi).toLatin1());
    QVERIFY(startProgram());
    QCOMPARE(program->clientSize(window), size);
    // The heading's strokes, pure blue, grow with the window.
    const qreal scale = dpi / 96.0;
    const QImage shown = paintedClient(size, scale);
    const QRect heading(
            ExerciseWindow::heading.topLeft() * scale, ExerciseWindow::heading.size() * scale);
    QVERIFY(countPixels(shown, heading, QColor(0, 0, 255)) > 50 * scale * scale);
    desktop->key(QStringLiteral("alt+c"));
    QCOMPARE(program->waitForExit(), 0);
}

void TestDesktop::startWithTypedText_data()
{
    QTest::addColumn<QString>("text");
    // False for a text that must bring up the error box.
    QTest::addColumn<bool>("valid");

    QTest::newRow("3") << "3" << true;
    QTest::newRow("-3") << "-3" << true;
    // A press of the Tab key would move the focus, so this text has to be pasted.
    QTest::newRow("tab before 3, pasted") << "\t3" << true;
    // Pascal's notation for hexadecimal: $1F is 31 and counts as an integer.
    QTest::newRow("$1F") << "$1F" << true;
    QTest::newRow("abc") << "abc" << false;
    // White space is accepted before the number but not after it.
    QTest::newRow("3 and a blank") << "3 " << false;
    QTest::newRow("empty") << "" << false;
    // A number in floating-point notation is refused even though its value, 1000, is whole.
    QTest::newRow("1e3") << "1e3" << false;
}

void TestDesktop::startWithTypedText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QVERIFY(startProgram());
    program->startWith(window, text);
    if (!valid) {
        QVERIFY(!waitForErrorBox().isEmpty());
        QVERIFY(answerErrorBox(QStringLiteral("Return")));
    }
    // The 42 from startWith is the marker: an accepted start sets ezuege to 0, a refused one
    // leaves the 42 standing.
    QCOMPARE(program->copyText(window, ezuege), valid ? QStringLiteral("0") : QStringLiteral("42"));
    // An empty edit gives nothing to copy.
    if (!text.isEmpty())
        QCOMPARE(program->copyText(window, escheibe), text);
    QVERIFY(program->isRunning());
}

void TestDesktop::errorBoxAnswers_data()
{
    QTest::addColumn<QString>("keys");
    // True if the program goes on after the answer, false if the answer ends it with status 0.
    QTest::addColumn<bool>("resumes");

    QTest::newRow("OK by Enter") << "Return" << true;
    QTest::newRow("OK by Alt+O") << "alt+o" << true;
    // Two presses: Tab moves from OK to Cancel, space pushes it.
    QTest::newRow("Cancel") << "Tab space" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("close box (Alt+F4)") << "alt+F4" << false;
}

void TestDesktop::errorBoxAnswers()
{
    QFETCH(QString, keys);
    QFETCH(bool, resumes);
    QVERIFY(startProgram());
    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!waitForErrorBox().isEmpty());
    QVERIFY(answerErrorBox(keys));
    if (resumes) {
        QCOMPARE(program->copyText(window, ezuege), QStringLiteral("42"));
        QVERIFY(program->isRunning());
        return;
    }
    QCOMPARE(program->waitForExit(), 0);
}

void TestDesktop::okReturnsFocusToStart()
{
    QVERIFY(startProgram());
    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!waitForErrorBox().isEmpty());
    QVERIFY(answerErrorBox(QStringLiteral("Return")));
    // Comparing ids shows that the same window is active again, not a new one with the same title.
    QCOMPARE(program->waitForWindow(QStringLiteral("Rekursion II")), window);
    // Space on Start runs it again: a second report proves where the focus went.
    desktop->key(QStringLiteral("space"));
    QVERIFY(!waitForErrorBox().isEmpty());
    desktop->key(QStringLiteral("Escape"));
    QCOMPARE(program->waitForExit(), 0);
}

void TestDesktop::namesFollowExecutable_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Latin") << "Turm";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("Türme汉诺塔");
}

// The taskbar's names and the box's caption follow a renamed copy, whatever its script.
void TestDesktop::namesFollowExecutable()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString renamed = folder.filePath(name);
    QVERIFY(QFile::copy(QStringLiteral(PHANOI), renamed));
    QVERIFY(QFile::setPermissions(renamed, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(startProgram({}, {}, renamed));

    // The properties' bytes, as hexadecimal numbers: they must be the name's UTF-8.
    const auto bytes = [&](const char *property) {
        // The format 8x makes xprop print the property byte by byte in hexadecimal, whatever its
        // type, so no text conversion can hide a wrong encoding.
        const QString shown =
                desktop->run("xprop", {"-id", window, "-f", property, "8x", property});
        QByteArray value;
        // What follows the first equals sign is a list such as 0x54, 0x75, 0x72, 0x6d, which gives
        // the bytes of Turm. Base 16 accepts the 0x prefix.
        for (const QString &number : shown.section(u'=', 1).split(u',', Qt::SkipEmptyParts))
            value += char(number.trimmed().toInt(nullptr, 16));
        return value;
    };
    const QByteArray utf8 = name.toUtf8();
    QCOMPARE(bytes("WM_ICON_NAME"), utf8);
    // WM_CLASS holds two strings, instance and class, each ended by a zero byte. For Turm that
    // makes 5 + 5 = 10 bytes.
    QCOMPARE(bytes("WM_CLASS"), utf8 + '\0' + utf8 + '\0');

    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!waitForErrorBox(name).isEmpty());
    // Sent directly because answerErrorBox looks for the caption phanoi, which this box does not
    // have.
    desktop->key(QStringLiteral("Escape"));
    QCOMPARE(program->waitForExit(), 0);
}

void TestDesktop::closing_data()
{
    QTest::addColumn<QString>("way");
    // Each string is the row's name and its value, and closing picks its branch by it. A way added
    // here without a branch there would run as the close request.
    for (const char *way :
            {"Close button", "Alt+C from an edit", "c on the focused Start", "Enter after Tab",
                    "Alt+F4", "title bar close button", "window manager close request"})
        QTest::newRow(way) << way;
}

void TestDesktop::closing()
{
    QFETCH(QString, way);
    QVERIFY(startProgram());
    if (way == u"Close button") {
        program->click(window, closeButton);
    } else if (way == u"Alt+C from an edit") {
        program->click(window, escheibe);
        desktop->key(QStringLiteral("alt+c"));
    } else if (way == u"c on the focused Start") {
        desktop->key(QStringLiteral("c"));
    } else if (way == u"Enter after Tab") {
        // Start has the focus at first; Tab moves on to Close and Enter pushes it.
        desktop->key(QStringLiteral("Tab Return"));
    } else if (way == u"Alt+F4") {
        desktop->key(QStringLiteral("alt+F4"));
    } else if (way == u"title bar close button") {
        // The close button is the last one in the title bar, at its right end.
        const QList<int> frame = program->frameExtents(window);
        QVERIFY(frame.size() == 4);
        // Clicks count from the client area's corner, so the title bar has negative y. With a
        // right border of 2 and a title bar of 20 this is (514 + 2 - 10, -10) = (506, -10).
        program->click(window, QPoint(514 + frame[1] - frame[2] / 2, -frame[2] / 2));
    } else {
        desktop->run(QStringLiteral("wmctrl"), {"-i", "-c", window});
    }
    QCOMPARE(program->waitForExit(), 0);
}

void TestDesktop::escapeAndEnterInAnEditCloseNothing()
{
    QVERIFY(startProgram());
    desktop->key(QStringLiteral("Escape"));
    // The text is no integer on purpose: if a key set off Start, an error box would show it.
    program->replaceText(window, escheibe, QStringLiteral("abc"));
    desktop->key(QStringLiteral("Escape Return"));
    // Enter selected the text; copying it now also shows the window still takes input.
    desktop->key(QStringLiteral("ctrl+c"));
    QVERIFY(waitUntil([&] { return desktop->clipboard() == u"abc"; }));
    QVERIFY(program->isRunning());
    QVERIFY(program->findWindow(QStringLiteral("phanoi")).isEmpty());
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("0"));
}

void TestDesktop::debugLog_data()
{
    QTest::addColumn<QString>("argument");
    // In both text columns %1 stands for the temporary folder, and an empty text means that this
    // way of asking for a log is not used.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("written");

    QTest::newRow("argument") << "--debug-log=%1/debug.log"
                              << "" << true;
    QTest::newRow("environment variable") << ""
                                          << "%1/debug.log" << true;
    QTest::newRow("folder that does not exist") << "--debug-log=%1/none/debug.log"
                                                << "" << false;
    QTest::newRow("neither") << ""
                             << "" << false;
}

void TestDesktop::debugLog()
{
    QFETCH(QString, argument);
    QFETCH(QString, variable);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QProcessEnvironment environment = desktop->environment();
    // A value inherited from the shell would switch the log on in rows that expect none.
    environment.remove(QStringLiteral("phanoi_debuglog"));
    if (!variable.isEmpty())
        environment.insert(QStringLiteral("phanoi_debuglog"),
                QString(variable).replace(QStringLiteral("%1"), folder.path()));
    QStringList arguments;
    if (!argument.isEmpty())
        arguments << QString(argument).replace(QStringLiteral("%1"), folder.path());

    const QString before = QDir::currentPath();
    // The child inherits the working directory, so a stray file written to a relative path lands
    // in the folder examined below.
    QDir::setCurrent(folder.path());
    const bool started = startProgram(arguments, environment);
    // Restored before the result is checked, since a failing QVERIFY returns at once.
    QDir::setCurrent(before);
    QVERIFY(started);

    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!waitForErrorBox().isEmpty());
    QVERIFY(answerErrorBox(QStringLiteral("Return")));
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("42"));
    program->click(window, closeButton);
    QCOMPARE(program->waitForExit(), 0);

    const QStringList files = QDir(folder.path()).entryList(QDir::Files);
    if (!written) {
        QCOMPARE(files, QStringList());
        return;
    }
    QCOMPARE(files, QStringList {"debug.log"});
    QFile log(folder.filePath(QStringLiteral("debug.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(log.readAll());
    QVERIFY2(content.contains(QStringLiteral(
                     "TApplication.HandleException \"abc\" is an invalid integer\n")),
            qPrintable(content));
}

void TestDesktop::endsPromptly_data()
{
    QTest::addColumn<QString>("cause");
    QTest::newRow("X server gone") << "server";
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGINT") << "SIGINT";
}

void TestDesktop::endsPromptly()
{
    QFETCH(QString, cause);
    QVERIFY(startProgram());
    if (cause == u"server") {
        desktop->killServer();
        const int status = program->waitForExit(5000);
        // waitForExit gives -1 for a crash or a timeout and 0 is success, so only a deliberate
        // error exit passes.
        QVERIFY2(status > 0, qPrintable(QString::number(status)));
        const QStringList message = program->errorOutput().trimmed().split(u'\n');
        QCOMPARE(message.size(), 1);
        // Splitting an empty text still gives one element, so the size alone would also accept
        // silence.
        QVERIFY(!message.first().isEmpty());
        return;
    }
    const int signal = cause == u"SIGTERM" ? SIGTERM : SIGINT;
    program->sendSignal(signal);
    // The process must die of the signal itself; catching it and exiting with a status would give
    // -1 here.
    QCOMPARE(program->waitForSignal(5000), signal);
}

// The test opens no window of its own, so a core application is enough and it needs no display to
// start.
QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
