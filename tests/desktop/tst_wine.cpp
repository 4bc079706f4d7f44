/*
 * Drives the Windows executables under Wine as a user would, with keys, clicks and screenshots,
 * and compares windows, exit codes, logs and console output with what is expected. initTestCase()
 * copies the executables into temporary folders, opens the display and prepares the Wine prefix
 * that the later checks share. Window checks keep the running program in one member and its main
 * window's id in another, and cleanup() drops the program before the next check starts its own.
 * Console checks run a tool in a QProcess of their own and read its output. What the taskbar would
 * show comes from a helper executable run in the same prefix, so that it sees the program's
 * windows.
 */
#include "desktop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The Windows build under Wine, on one X display with a window manager: a Wine prefix takes too
// long to make for each check, and its processes stay bound to the display they started on.
class TestWine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls these three by name: the first once before the checks, cleanup() after each
    // check and each data row, the last once at the end. The other slots run in the order of their
    // declaration.
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void resources();
    // Has to run before taskbarButton(), which puts a second executable into the folder whose
    // contents are compared here.
    void oneFile();
    void windowAsShown();
    void validStart();
    void errorReport_data();
    void errorReport();
    void closing_data();
    void closing();
    void taskbarButton_data();
    void taskbarButton();
    void minimizeKeepsTheButton();
    void enterAfterTheBox_data();
    void enterAfterTheBox();
    void scaledForTheScreen();
    void failedStartup();
    void debugLog();
    void recursionWithoutEnd();
    void checkerOutlivesACrash();
    void submissionsContained();
    void checkerNamesMistakes_data();
    void checkerNamesMistakes();
    void checkerSpeaksGerman();
    void viewerShowsARun();

private:
    QProcessEnvironment wineEnvironment() const;
    void wine(const QStringList &arguments) const;
    // What wintaskbar says of the running program.
    QStringList taskbar(
            const QString &command, const QString &executable = QStringLiteral("phanoi.exe")) const;
    // The helpers that wait return a bool instead of using QVERIFY themselves: QVERIFY leaves just
    // the function it stands in, so the check itself has to make the test.
    bool boxOpens(int milliseconds = 20000) const;
    bool boxCloses(const QString &title = QStringLiteral("phanoi")) const;
    bool startProgram(const QStringList &arguments = {},
            const QString &executable = QStringLiteral("phanoi.exe"));

    // Declared before the program so that it is destroyed after it: a program's windows live on
    // this display.
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Program> program;
    // The three folders have separate jobs: the Wine prefix, the shipped program alone, and the
    // helper and trial executables. Keeping the helpers out of dist is what lets oneFile() show
    // that the program needs no neighbours.
    QTemporaryDir prefix;
    QTemporaryDir dist;
    QTemporaryDir fixtures;
    // Id of the main window of the running program, also handed to xdotool as it is. It is empty
    // when the window did not appear in time.
    QString window;
};

using namespace ExerciseWindow;

namespace {

const QString wine64 = QStringLiteral("/usr/lib/wine/wine64");

} // namespace

QProcessEnvironment TestWine::wineEnvironment() const
{
    // Builds on the display's environment, so programs started with it open there. This
    // dereferences the desktop, which must exist before the first call.
    QProcessEnvironment environment = desktop->environment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix.path());
    // Silences Wine's own debug messages, which would otherwise mix with the error output of the
    // programs.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // An empty load order disables both libraries, so a new prefix does not stop at Wine's dialogs
    // that offer to install Mono and Gecko.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    return environment;
}

// Runs one Wine command to its end, for at most two minutes, so that the setup steps follow one
// another. Nothing about the outcome comes back to the caller.
void TestWine::wine(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(wineEnvironment());
    process.start(wine64, arguments);
    process.waitForFinished(120000);
}

void TestWine::initTestCase()
{
    // A failed check here leaves the function, and Qt Test then runs none of the checks. A
    // forgotten build is thus reported once, with what to do about it.
    QVERIFY2(QFile::exists(QStringLiteral(WINDOWS_DIST "/phanoi.exe")),
            "no Windows build: run scripts/build-windows first");
    // The program is one file: it runs from a folder that holds nothing else.
    QVERIFY(QFile::copy(QStringLiteral(WINDOWS_DIST "/phanoi.exe"),
            dist.filePath(QStringLiteral("phanoi.exe"))));
    QVERIFY(QFile::copy(
            QStringLiteral(FAILSTART), fixtures.filePath(QStringLiteral("failstart.exe"))));
    QVERIFY(QFile::copy(
            QStringLiteral(WINTASKBAR), fixtures.filePath(QStringLiteral("wintaskbar.exe"))));
    QVERIFY(QFile::copy(QStringLiteral(ENDLESS), fixtures.filePath(QStringLiteral("endless.exe"))));
    QVERIFY(QFile::copy(QStringLiteral(TRIAL_CRASHES),
            fixtures.filePath(QStringLiteral("exercise-trial-crashes.exe"))));
    // Trials with one deliberate mistake each. The names are the values of the "routine" column in
    // checkerNamesMistakes_data(), so a new row there needs its name here too: "nocount" becomes
    // exercise-trial-nocount.exe.
    for (const QString routine : {"cutstring", "cutstringletter", "nocount", "onefewer"}) {
        const QString trial = QStringLiteral("exercise-trial-%1.exe").arg(routine);
        QVERIFY(QFile::copy(QStringLiteral(WINDOWS_BUILD "/") + trial, fixtures.filePath(trial)));
    }
    QVERIFY(QFile::copy(QStringLiteral(CHECK_EXERCISE),
            fixtures.filePath(QStringLiteral("check-exercise.exe"))));
    // The trial with the routine as shipped, which is empty. checkerNamesMistakes() picks it when
    // a row's routine name is empty.
    QVERIFY(QFile::copy(QStringLiteral(WINDOWS_BUILD "/exercise-trial.exe"),
            fixtures.filePath(QStringLiteral("exercise-trial.exe"))));
    QVERIFY(QFile::copy(QStringLiteral(WINDOWS_BUILD "/show-exercise.exe"),
            fixtures.filePath(QStringLiteral("show-exercise.exe"))));
    QVERIFY(QFile::copy(QStringLiteral(CHECK_SUBMISSIONS),
            fixtures.filePath(QStringLiteral("check-submissions.exe"))));

    // Large enough for the window at 200 %.
    desktop = std::make_unique<Desktop>(QSize(2560, 2048));
    QVERIFY(desktop->isReady());
    // Creates the prefix with its registry and system folders. The registry entries and the font
    // files below need it to be there.
    wine({"wineboot", "-i"});
    // Wine has no Arial; Liberation Sans has the same metrics. GDI takes a substitute, but Qt 6.8
    // draws through DirectWrite, which wants a font file that answers to the name: a copy of
    // Liberation Sans named Arial.
    wine({"reg", "add", R"(HKCU\Software\Wine\Fonts\Replacements)", "/v", "Arial", "/d",
            "Liberation Sans", "/f"});
    // The Fonts folder of the prefix, seen from Linux: drive_c is what Windows programs know as
    // C:.
    const QString fonts = prefix.filePath(QStringLiteral("drive_c/windows/Fonts"));
    QProcess rename;
    // The script rewrites the family, full, PostScript and typographic family names in the font.
    // Two replacements are needed because the PostScript name has no space: "Liberation Sans Bold"
    // becomes "Arial Bold", and "LiberationSans-Bold" becomes "Arial-Bold". The glyphs and their
    // widths stay as they are.
    rename.start(QFile::exists(QStringLiteral("/usr/bin/python3"))
                    ? QStringLiteral("/usr/bin/python3")
                    : QStringLiteral("python3"),
            {QStringLiteral("-c"), QStringLiteral(R"(
import sys
from fontTools.ttLib import TTFont
for style, out in (("Regular", "arial.ttf"), ("Bold", "arialbd.ttf")):
    font = TTFont(sys.argv[1] + "/LiberationSans-%s.ttf" % style)
    for record in font["name"].names:
        if record.nameID in (1, 4, 6, 16):
            text = record.toUnicode().replace("Liberation Sans", "Arial")
            record.string = text.replace("LiberationSans", "Arial")
    font.save(sys.argv[2] + "/" + out)
)"),
                    QStringLiteral(LIBERATION_FONTS), fonts});
    QVERIFY(rename.waitForFinished(60000));
    // A Python without fontTools ends with a nonzero status, and its message is then shown as the
    // reason for the failure.
    QVERIFY2(rename.exitCode() == 0, rename.readAllStandardError().constData());
    const QString fontKey =
            QStringLiteral(R"(HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts)");
    // Windows lists installed fonts under this key, from a display name to a file in the Fonts
    // folder, so the bare file names refer to the two files just saved there.
    wine({"reg", "add", fontKey, "/v", "Arial (TrueType)", "/d", "arial.ttf", "/f"});
    wine({"reg", "add", fontKey, "/v", "Arial Bold (TrueType)", "/d", "arialbd.ttf", "/f"});
}

void TestWine::cleanup()
{
    // Each row starts with no program running. A check that failed halfway leaves its window open,
    // and without this the next row's keys and window searches could reach it.
    program.reset();
}

void TestWine::cleanupTestCase()
{
    program.reset();
    QProcess::execute(QStringLiteral("/usr/lib/wine/wineserver"), {"-k"});
}

// Runs wintaskbar.exe with the same prefix as the program, since Wine programs see one another's
// windows only when they share a prefix. The executable name selects whose windows count. For
// "close" and "restore" the returned list holds nothing of use; those are called for their effect.
QStringList TestWine::taskbar(const QString &command, const QString &executable) const
{
    QProcess process;
    process.setProcessEnvironment(wineEnvironment());
    process.start(
            wine64, {fixtures.filePath(QStringLiteral("wintaskbar.exe")), command, executable});
    process.waitForFinished(60000);
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    // The helper writes Windows line ends, so a carriage return is left on each line after the
    // split. The piece after the last line end is empty and is dropped, which lets callers compare
    // the whole list.
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    return lines;
}

// Waits for the error box, whose title is the executable's name without its ending. It also serves
// to show that no box comes: !boxOpens(1500) watches for a second and a half and passes if none
// appeared.
bool TestWine::boxOpens(int milliseconds) const
{
    return waitUntil(
            [&] { return !program->findWindow(QStringLiteral("phanoi")).isEmpty(); }, milliseconds);
}

// The title is a parameter because it follows the executable: endless.exe shows a box titled
// "endless".
bool TestWine::boxCloses(const QString &title) const
{
    return waitUntil([&] { return program->findWindow(title).isEmpty(); });
}

// Starts an executable from dist and waits for its main window, whose id the check then uses. A
// false result means the window did not appear. Programs from the fixtures folder or with another
// environment are started by the checks themselves.
bool TestWine::startProgram(const QStringList &arguments, const QString &executable)
{
    program = std::make_unique<Program>(*desktop, wine64,
            QStringList {dist.filePath(executable)} + arguments, wineEnvironment());
    window = program->waitForWindow(QStringLiteral("Rekursion II"));
    return !window.isEmpty();
}

void TestWine::resources()
{
    const QString exe = dist.filePath(QStringLiteral("phanoi.exe"));
    const QString listing = desktop->run(QStringLiteral("wrestool"), {"-l", exe});
    // In Windows' numbering of resource types, 14 is an icon group, 3 a single image of an icon
    // and 24 a manifest.
    QVERIFY2(listing.contains(QStringLiteral("--type=14 --name='MAINICON'")), qPrintable(listing));
    // The space after the number matters: without it, a type such as 30 would count as well. The
    // same holds for the name 1 in the next check.
    QCOMPARE(listing.count(QStringLiteral("--type=3 ")), 6);
    QVERIFY(listing.contains(QStringLiteral("--type=24 --name=1 ")));

    QProcess extract;
    extract.start(QStringLiteral("wrestool"), {"-x", "--raw", "--type=24", exe});
    extract.waitForFinished();
    QFile manifest(QStringLiteral(RESOURCES "/phanoi.manifest"));
    QVERIFY(manifest.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a changed line end in the embedded manifest fails. If
    // wrestool did not run, its output is empty and differs from the file.
    QCOMPARE(extract.readAllStandardOutput(), manifest.readAll());

    // A windowed program: the PE header's subsystem is the GUI one.
    const QString headers = desktop->run(QStringLiteral("x86_64-w64-mingw32-objdump"), {"-p", exe});
    QVERIFY(headers.contains(QStringLiteral("(Windows GUI)")));
}

void TestWine::oneFile()
{
    QCOMPARE(QDir(dist.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList {"phanoi.exe"});
    // Every DLL it imports is one of Windows' own: in the prefix's system folder, or an API set
    // that the loader resolves without a file.
    const QString headers = desktop->run(QStringLiteral("x86_64-w64-mingw32-objdump"),
            {"-p", dist.filePath(QStringLiteral("phanoi.exe"))});
    // Filled by wineboot when the prefix was made, so it stands for the DLLs that Windows brings
    // along.
    const QDir system(prefix.filePath(QStringLiteral("drive_c/windows/system32")));
    const QStringList systemDlls = system.entryList({"*.dll"}, QDir::Files);
    static const QRegularExpression imported(QStringLiteral("DLL Name: (\\S+)"));
    QStringList dlls;
    for (const auto &match : imported.globalMatch(headers))
        dlls << match.captured(1);
    // Guards the loop below: if objdump failed or wrote its listing differently, the list would be
    // empty and the loop would pass without checking anything.
    QVERIFY(dlls.contains(QStringLiteral("USER32.dll")));
    for (const QString &dll : std::as_const(dlls)) {
        // Names the usual culprits of a build that was not linked statically: Qt and the
        // compiler's runtime libraries.
        QVERIFY2(!dll.contains(
                         QRegularExpression(QStringLiteral("^(Qt6|libstdc|libgcc|libwinpthread)"))),
                qPrintable(dll));
        // Import tables and file names differ in case, as USER32.dll and user32.dll do, and
        // Windows ignores that difference.
        QVERIFY2(systemDlls.contains(dll, Qt::CaseInsensitive)
                        || dll.startsWith(QStringLiteral("api-ms-win-")),
                qPrintable(dll));
    }
}

void TestWine::windowAsShown()
{
    QVERIFY(startProgram());
    // The size at 96 DPI. scaledForTheScreen() expects exactly twice these numbers.
    QCOMPARE(program->clientSize(window), QSize(514, 558));
    // Cut to the client area, so that positions within the window can be used on the picture
    // whatever the frame's size and place on the screen.
    const QImage shown =
            desktop->screenshot().copy(QRect(program->clientPosition(window), QSize(514, 558)));
    const int bluePixels = countPixels(shown, heading, QColor(0, 0, 255));
    // A lower bound rather than an exact count, as the number of purely blue pixels depends on how
    // the text's edges are smoothed.
    QVERIFY(bluePixels > 50);
    QCOMPARE(shown.pixelColor(ezuege + QPoint(40, 0)), QColor(255, 255, 0));
    // Set PHANOI_SCREENSHOT to a file name to keep a picture of the window with its frame; without
    // it nothing is saved.
    const QString saveTo = qEnvironmentVariable("PHANOI_SCREENSHOT");
    if (!saveTo.isEmpty())
        QVERIFY(program->framedPicture(window).save(saveTo));
    desktop->key(QStringLiteral("alt+c"));
    QCOMPARE(program->waitForExit(), 0);
}

void TestWine::validStart()
{
    QVERIFY(startProgram());
    program->startWith(window, QStringLiteral("3"));
    // The shipped routine moves nothing, so a start that succeeds shows a count of 0. Compare
    // errorReport(), where the failed start leaves 42.
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("0"));
    program->click(window, closeButton);
    QCOMPARE(program->waitForExit(), 0);
}

void TestWine::errorReport_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("resumes");
    QTest::newRow("OK") << "Return" << true;
    // Two keys in a row: Tab moves from OK to Cancel, and the space bar presses it.
    QTest::newRow("Cancel") << "Tab space" << false;
    QTest::newRow("Escape") << "Escape" << false;
}

void TestWine::errorReport()
{
    QFETCH(QString, keys);
    QFETCH(bool, resumes);
    QVERIFY(startProgram());
    // "abc" is not a number, so the start fails and the error box opens.
    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!program->waitForWindow(QStringLiteral("phanoi")).isEmpty());
    desktop->key(keys);
    if (!resumes) {
        // Cancel ends the program, and does so with status 0, like an ordinary close. Waiting for
        // the box to close would say nothing here, as it goes with the program.
        QCOMPARE(program->waitForExit(), 0);
        return;
    }
    QVERIFY(boxCloses());
    // A start that went through would have written 0, as in validStart(). The 42 shows that the
    // failed one left the field alone, and reading it shows that the window still works after OK.
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("42"));
    program->click(window, closeButton);
    QCOMPARE(program->waitForExit(), 0);
}

void TestWine::closing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Alt+C") << "alt+c";
    QTest::newRow("Alt+F4") << "alt+F4";
    QTest::newRow("taskbar's Close") << "taskbar";
}

void TestWine::closing()
{
    QFETCH(QString, way);
    QVERIFY(startProgram());
    // Two ways need a call of their own; for the others the value in the row is itself the key
    // combination to send.
    if (way == u"button")
        program->click(window, closeButton);
    else if (way == u"taskbar")
        taskbar(QStringLiteral("close"));
    else
        desktop->key(way);
    QCOMPARE(program->waitForExit(), 0);
}

void TestWine::taskbarButton_data()
{
    QTest::addColumn<QString>("executable");
    QTest::newRow("phanoi") << "phanoi.exe";
    QTest::newRow("renamed copy") << "turmkopie.exe";
}

// One button, named after the executable, also while the error box is open.
void TestWine::taskbarButton()
{
    QFETCH(QString, executable);
    // The first row runs the program that is already there, so only the renamed copy has to be
    // made.
    if (!QFile::exists(dist.filePath(executable)))
        QVERIFY(QFile::copy(
                dist.filePath(QStringLiteral("phanoi.exe")), dist.filePath(executable)));
    QVERIFY(startProgram({}, executable));
    // The part before the first dot: "turmkopie.exe" gives "turmkopie". Both the button and the
    // error box have to carry this name, which shows that it is taken from the file and not fixed
    // in the program.
    const QString name = executable.section(u'.', 0, 0);
    QCOMPARE(taskbar(QStringLiteral("list"), executable), QStringList {name});

    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!program->waitForWindow(name).isEmpty());
    // The box has the same title as the button, so a button of its own would show up as a second,
    // equal entry. Comparing the whole list catches that.
    QCOMPARE(taskbar(QStringLiteral("list"), executable), QStringList {name});
    desktop->key(QStringLiteral("Escape"));
    QCOMPARE(program->waitForExit(), 0);
    // Leaves dist with the one program again, after the copy has ended. In the first row there is
    // no such file and the call does nothing.
    QFile::remove(dist.filePath(QStringLiteral("turmkopie.exe")));
}

void TestWine::minimizeKeepsTheButton()
{
    QVERIFY(startProgram());
    desktop->run(QStringLiteral("xdotool"), {"windowminimize", "--sync", window});
    // Minimizing hides the main window instead of making it iconic, and it has an owner. The state
    // is polled because the program follows the window manager in its own time; as long as the
    // answer differs, or is empty, the wait goes on.
    QVERIFY(waitUntil([&] {
        return taskbar(QStringLiteral("main")) == QStringList {"visible 0 iconic 0 owned 1"};
    }));
    // The button reads "phanoi" and not "Rekursion II", so it belongs to another window than the
    // main one. That window has to stay visible while the main one is hidden, or the button would
    // vanish.
    QCOMPARE(taskbar(QStringLiteral("list")), QStringList {"phanoi"});

    // A click on the button brings the window back, with the keyboard.
    taskbar(QStringLiteral("restore"));
    QVERIFY(waitUntil([&] {
        return taskbar(QStringLiteral("main")) == QStringList {"visible 1 iconic 0 owned 1"};
    }));
    // The check above asks Windows' view of the window; this one waits until it is on the X
    // display too, where the key is sent.
    QVERIFY(!program->waitForWindow(QStringLiteral("Rekursion II")).isEmpty());
    // Works only if the restored window has the keyboard, so the exit covers that part as well.
    desktop->key(QStringLiteral("alt+c"));
    QCOMPARE(program->waitForExit(), 0);
}

void TestWine::enterAfterTheBox_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("Enter answers the box, later Enter on Close") << "after box";
    QTest::newRow("holding Enter on Start") << "hold on Start";
    QTest::newRow("holding Enter to answer the box") << "hold in box";
    QTest::newRow("holding Enter on Close") << "hold on Close";
}

// Enter acts once per press, on its release, also right after a box that closed on a press.
void TestWine::enterAfterTheBox()
{
    QFETCH(QString, scenario);
    // Presses Enter without letting go. While it waits, X repeats the key, so the program sees a
    // stream of presses; release() has to follow to end it.
    const auto hold = [&](int milliseconds) {
        desktop->run(QStringLiteral("xdotool"), {"keydown", "Return"});
        QTest::qWait(milliseconds);
    };
    const auto release = [&] { desktop->run(QStringLiteral("xdotool"), {"keyup", "Return"}); };
    QVERIFY(startProgram());

    if (scenario == u"after box") {
        program->startWith(window, QStringLiteral("abc"));
        QVERIFY(boxOpens());
        desktop->key(QStringLiteral("Return"));
        QVERIFY(boxCloses());
        program->click(window, escheibe);
        // Going back from the input field, two steps lead to Close and three to Start, which the
        // next scenario uses.
        desktop->key(QStringLiteral("shift+Tab shift+Tab"));
        desktop->key(QStringLiteral("Return"));
        QCOMPARE(program->waitForExit(), 0);
    } else if (scenario == u"hold on Start") {
        program->replaceText(window, escheibe, QStringLiteral("abc"));
        desktop->key(QStringLiteral("shift+Tab shift+Tab shift+Tab"));
        hold(1500);
        // The key is still down: with the hold before it, about two seconds pass in which the
        // repeated presses must not start anything. Only the release below may.
        QVERIFY(!boxOpens(500));
        release();
        QVERIFY(boxOpens());
        program->click(program->findWindow(QStringLiteral("phanoi")), QPoint(5, 5));
        // Answers with OK. Cancel would end the program, and the checks after it need it running.
        desktop->key(QStringLiteral("alt+o"));
        QVERIFY(boxCloses());
        QVERIFY(!boxOpens(1500));
        desktop->key(QStringLiteral("alt+c"));
        QCOMPARE(program->waitForExit(), 0);
    } else if (scenario == u"hold in box") {
        program->startWith(window, QStringLiteral("abc"));
        QVERIFY(boxOpens());
        // The first press closes the box while the key stays down, so the repeats and the release
        // reach the window behind it. The field still holds "abc": if they counted as a press on
        // Start, the box would open again, which is what the wait below looks for.
        hold(1500);
        release();
        QVERIFY(boxCloses());
        QVERIFY(!boxOpens(1500));
        QVERIFY(program->isRunning());
        desktop->key(QStringLiteral("alt+c"));
        QCOMPARE(program->waitForExit(), 0);
    } else {
        // One step forward from where the window opens, on Start, leads to Close.
        desktop->key(QStringLiteral("Tab"));
        hold(1500);
        QVERIFY(program->isRunning());
        release();
        QCOMPARE(program->waitForExit(), 0);
    }
}

// At 192 DPI the window is twice its size, as Windows shows the original.
void TestWine::scaledForTheScreen()
{
    // The DPI setting applies to a whole prefix, so it goes into a copy; the other checks expect
    // the window at its normal size.
    QTemporaryDir copy;
    // The trailing "/." copies what is in the folder, hidden entries included, rather than the
    // folder itself, as the target already exists.
    QCOMPARE(QProcess::execute(QStringLiteral("cp"),
                     {"-a", prefix.path() + QStringLiteral("/."), copy.path()}),
            0);
    QProcessEnvironment environment = wineEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), copy.path());
    QProcess reg;
    reg.setProcessEnvironment(environment);
    // Set before the program starts, so that it opens with this value. 192 is twice the normal 96.
    reg.start(wine64,
            {"reg", "add", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/t", "REG_DWORD",
                    "/d", "192", "/f"});
    QVERIFY(reg.waitForFinished(60000));

    program = std::make_unique<Program>(*desktop, wine64,
            QStringList {dist.filePath(QStringLiteral("phanoi.exe"))}, environment);
    window = program->waitForWindow(QStringLiteral("Rekursion II"));
    QVERIFY(!window.isEmpty());
    // 2 × 514 = 1028 and 2 × 558 = 1116: both sides grow by the same factor, with no rounding.
    QCOMPARE(program->clientSize(window), QSize(1028, 1116));
    desktop->key(QStringLiteral("alt+c"));
    QCOMPARE(program->waitForExit(), 0);
    QProcess server;
    server.setProcessEnvironment(environment);
    // The copied prefix has a server of its own. It is ended here, through the environment that
    // names the copy, before the temporary folder is deleted on return.
    server.start(QStringLiteral("/usr/lib/wine/wineserver"), {"-k"});
    server.waitForFinished();
}

void TestWine::failedStartup()
{
    // Started directly, as startProgram() waits for the main window, and here only the error box
    // is expected.
    program = std::make_unique<Program>(*desktop, wine64,
            QStringList {fixtures.filePath(QStringLiteral("failstart.exe"))}, wineEnvironment());
    QVERIFY(!program->waitForWindow(QStringLiteral("failstart")).isEmpty());
    desktop->key(QStringLiteral("Escape"));
    // Unlike Escape in the box of a failed command, which ends the program with 0, a failed
    // startup has to be visible in the exit status.
    QCOMPARE(program->waitForExit(), 217);
}

void TestWine::debugLog()
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("debug.log"));
    // Wine shows the root of the Linux file system as drive Z:, so "Z:" before an absolute path
    // such as /tmp/x/debug.log gives a path the program can open.
    QVERIFY(startProgram({QStringLiteral("--debug-log=Z:") + log}));
    program->startWith(window, QStringLiteral("abc"));
    QVERIFY(!program->waitForWindow(QStringLiteral("phanoi")).isEmpty());
    desktop->key(QStringLiteral("Escape"));
    QCOMPARE(program->waitForExit(), 0);

    // Read after the program has exited, so that nothing is still being written.
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The log has Windows line ends and is split at the line feed, so the carriage return remains
    // and is part of the expected line.
    const qsizetype at = lines.indexOf(
            QStringLiteral("TApplication.HandleException \"abc\" is an invalid integer\r"));
    QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
    // The line after the message has to give a place in the program as an offset into the
    // executable. value() yields an empty string if the log ends before that, so the check fails
    // instead of reading past the list.
    QVERIFY(lines.value(at + 1).contains(QStringLiteral("phanoi.exe+0x")));
}

// A routine that calls itself without end: the box reports the stack overflow, and after OK the
// window goes on.
void TestWine::recursionWithoutEnd()
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("debug.log"));
    program = std::make_unique<Program>(*desktop, wine64,
            QStringList {fixtures.filePath(QStringLiteral("endless.exe")),
                    QStringLiteral("--debug-log=Z:") + log},
            wineEnvironment());
    window = program->waitForWindow(QStringLiteral("Rekursion II"));
    QVERIFY(!window.isEmpty());
    program->startWith(window, QStringLiteral("3"));
    QVERIFY(!program->waitForWindow(QStringLiteral("endless")).isEmpty());
    desktop->key(QStringLiteral("Return"));
    QVERIFY(boxCloses(QStringLiteral("endless")));
    // Still the text from before the start: the routine never returned, so no count was written.
    QCOMPARE(program->copyText(window, ezuege), QStringLiteral("42"));
    program->click(window, closeButton);
    QCOMPARE(program->waitForExit(), 0);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll())
                    .split(u'\n')
                    .contains(QStringLiteral("TApplication.HandleException Stack overflow\r")));
}

void TestWine::checkerOutlivesACrash()
{
    // A dialog of the system's crash reporting would keep the crashed child open until the
    // checker gave up on it as a loop that never ends.
    QProcess checker;
    checker.setProcessEnvironment(wineEnvironment());
    checker.start(wine64,
            {fixtures.filePath(QStringLiteral("check-exercise.exe")), QStringLiteral("--trial"),
                    fixtures.filePath(QStringLiteral("exercise-trial-crashes.exe"))});
    QVERIFY(checker.waitForFinished(180000));
    // The checker's own status for a fault it found. The crash of the trial must not become the
    // status of the checker.
    QCOMPARE(checker.exitCode(), 1);
    const QStringList lines =
            QString::fromUtf8(checker.readAllStandardOutput()).remove(u'\r').split(u'\n');
    // The size is tested first because the index must exist. simplified() turns the padding
    // between the table's columns into single spaces. The row for one disk has to be right: the
    // trial crashes only from two disks on, and results from before the crash must survive it.
    QVERIFY2(lines.size() > 3 && lines[2].simplified() == u"1 1 1 right",
            qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(QStringLiteral("First fault: 2 disks: the routine crashed the program "
                                           "(access violation)")),
            qPrintable(lines.join(u'\n')));
}

void TestWine::viewerShowsARun()
{
    // The viewer runs its trial in a process of its own under Wine too, and titles the window with
    // the run it shows, in German on a German Windows.
    auto environment = wineEnvironment();
    // Wine takes the language of its Windows from the locale, so this makes it a German one for
    // this program only.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    program = std::make_unique<Program>(*desktop, wine64,
            QStringList {fixtures.filePath(QStringLiteral("show-exercise.exe")),
                    QStringLiteral("--disks"), QStringLiteral("1")},
            environment);
    window = program->waitForWindow(QStringLiteral("Dein Programm mit 1 Scheibe"));
    // If no window came, the program's error output tells why.
    QVERIFY2(!window.isEmpty(), qPrintable(program->errorOutput()));
    // The tower of one disk stands on Q: the smallest disk's orange.
    const QImage picture = program->framedPicture(window);
    // A lower bound, since the disk's exact size in pixels does not matter here.
    QVERIFY(countPixels(picture, picture.rect(), QColor(0xE6, 0x9F, 0x00)) > 100);
}

// The test process itself opens no window, so it needs no display connection of its own; the
// programs it starts get theirs from the environment.
QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"

void TestWine::submissionsContained()
{
    // check-submissions runs a submission's checker in a job object that holds its limits. Wine
    // makes the job and runs the command in it, but holds none of the limits: what can be seen
    // here is the command run as it is, with its status and output passed through.
    QProcess contained;
    contained.setProcessEnvironment(wineEnvironment());
    // What stands before "--" is for check-submissions, what follows is the command it has to run.
    // That command is the checker with the crashing trial, limited to two disks, the number at
    // which the trial crashes.
    contained.start(wine64,
            {fixtures.filePath(QStringLiteral("check-submissions.exe")),
                    QStringLiteral("--contain"), QStringLiteral("60"), QStringLiteral("1073741824"),
                    QStringLiteral("64"), QStringLiteral("67108864"), QStringLiteral("1024"),
                    QStringLiteral("unfenced"), QStringLiteral("-"), QStringLiteral("-"),
                    QStringLiteral("--"), fixtures.filePath(QStringLiteral("check-exercise.exe")),
                    QStringLiteral("--trial"),
                    fixtures.filePath(QStringLiteral("exercise-trial-crashes.exe")),
                    QStringLiteral("--disks"), QStringLiteral("2")});
    QVERIFY(contained.waitForFinished(180000));
    // The same status as when the checker runs on its own in checkerOutlivesACrash(), so the
    // wrapper neither hides it nor replaces it with its own.
    QCOMPARE(contained.exitCode(), 1);
    const QString output = QString::fromUtf8(contained.readAllStandardOutput()).remove(u'\r');
    QVERIFY2(output.contains(QStringLiteral(
                     "First fault: 2 disks: the routine crashed the program (access violation)")),
            qPrintable(output));
}

// The mistakes students make, named as on Linux: MinGW has no sanitizers, so only the checker's
// own rules can catch "Scheibe " + n.
void TestWine::checkerNamesMistakes_data()
{
    QTest::addColumn<QString>("routine"); // empty for the shipped one
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("hint");
    // With n = 1, "Scheibe " + n points one character into the literal and yields "cheibe ". Its
    // trailing space and the one before "von" are the two spaces in the expected line. The next
    // row but one has a single space there, as only the literal's own is left.
    QTest::newRow("a number joined to a string")
            << "cutstring"
            << "en_US.UTF-8"
            << "First fault: 1 disk, line 1 'cheibe  von Q nach Z': starts in the middle of the "
               "string \"Scheibe \""
            << "Hint: in C++, \"Scheibe \" + n does not join the number n to the string: it skips "
               "the string's first n characters. Write \"Scheibe \" + QString::number(n).";
    QTest::newRow("a number joined to a string, in German")
            << "cutstring"
            << "de_DE.UTF-8"
            << "Erster Fehler: 1 Scheibe, Zeile 1 „cheibe  von Q nach Z“: beginnt mitten in der "
               "Zeichenkette „Scheibe “"
            << "Hinweis: In C++ hängt \"Scheibe \" + n die Zahl n nicht an die Zeichenkette an, "
               "sondern überspringt deren erste n Zeichen. Schreibe \"Scheibe \" + "
               "QString::number(n).";
    QTest::newRow("a number joined to a string, a rod letter after it")
            << "cutstringletter"
            << "en_US.UTF-8"
            << "First fault: 1 disk, line 1 'cheibe Q nach Z': starts in the middle of the string "
               "\"Scheibe \""
            << "Hint: in C++, \"Scheibe \" + n does not join the number n to the string: it skips "
               "the string's first n characters. Write \"Scheibe \" + QString::number(n).";
    QTest::newRow("the empty routine")
            << ""
            << "en_US.UTF-8"
            << "First fault: 1 disk: the list holds 0 lines, but the tower needs 1 move"
            << "Hint: the list stays empty for every number of disks. The exercise is the body of "
               "transportiere in uhanoi.cpp: write it, build again and check again.";
    QTest::newRow("never counted")
            << "nocount"
            << "en_US.UTF-8"
            << "First fault: 1 disk: \"Anzahl der Züge\" shows \"0\", but the list holds 1 move"
            << "Hint: \"Anzahl der Züge\" shows the counter i when the routine returns: count "
               "each move with ++i.";
    // With one disk this trial produces the same fault as the empty routine. Only the hint tells
    // them apart, and it takes the results for more disks to see that the list is always one disk
    // behind.
    QTest::newRow("the moves of one disk fewer")
            << "onefewer"
            << "en_US.UTF-8"
            << "First fault: 1 disk: the list holds 0 lines, but the tower needs 1 move"
            << "Hint: for every number of disks the list holds the moves for one disk fewer: the "
               "recursion stops one level too early, so a call with 1 disk moves nothing.";
}

void TestWine::checkerNamesMistakes()
{
    QFETCH(QString, routine);
    QFETCH(QString, language);
    QFETCH(QString, fault);
    QFETCH(QString, hint);
    QProcess checker;
    auto environment = wineEnvironment();
    environment.insert(QStringLiteral("LANG"), language);
    checker.setProcessEnvironment(environment);
    checker.start(wine64,
            {fixtures.filePath(QStringLiteral("check-exercise.exe")), QStringLiteral("--trial"),
                    fixtures.filePath(routine.isEmpty()
                                    ? QStringLiteral("exercise-trial.exe")
                                    : QStringLiteral("exercise-trial-%1.exe").arg(routine))});
    // Generous, because the checker runs the trial for several numbers of disks, and Wine is slow
    // to start programs.
    QVERIFY(checker.waitForFinished(180000));
    QCOMPARE(checker.exitCode(), 1);
    const QStringList lines =
            QString::fromUtf8(checker.readAllStandardOutput()).remove(u'\r').split(u'\n');
    // Whole lines are compared, so text added before or after the sentence fails as well. The
    // complete output is shown on failure, since the line that was printed instead is what helps.
    QVERIFY2(lines.contains(fault), qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(hint), qPrintable(lines.join(u'\n')));
}

void TestWine::checkerSpeaksGerman()
{
    // Windows set to German: the checker's table and sentences in the exercise's words.
    QProcess checker;
    auto environment = wineEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    checker.setProcessEnvironment(environment);
    // No trial is named here, and the fault reported is that of the empty routine: no lines where
    // one disk needs one move.
    checker.start(wine64,
            {fixtures.filePath(QStringLiteral("check-exercise.exe")), QStringLiteral("--disks"),
                    QStringLiteral("1")});
    QVERIFY(checker.waitForFinished(180000));
    QCOMPARE(checker.exitCode(), 1);
    const QStringList lines =
            QString::fromUtf8(checker.readAllStandardOutput()).remove(u'\r').split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Erster Fehler: 1 Scheibe: In den Transportanweisungen "
                                           "stehen 0 Zeilen, der Turm braucht aber 1 Zug")),
            qPrintable(lines.join(u'\n')));
}
