/*
 * Starts the built driver program as a child process and judges it from outside, by its exit
 * status, what it prints and the log file it leaves. The child's first argument names a scenario,
 * in some cases with the answer for the error box after a colon, as in invalid-start:ok. Most
 * tests go through run(), which starts the child in one shared temporary folder and hands back its
 * output as lines; unusableLogNames starts a shell of its own instead. Since that folder outlives
 * each test, a test that puts a file there removes it again, and debugLog relies on this.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The whole program as a process: how it ends, what the error box says, and the diagnostic log.
class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first, then runs the slot of the same name once
    // for each row it made.
    void errorReportAnswers_data();
    void errorReportAnswers();
    void failedStartup_data();
    void failedStartup();
    void closing_data();
    void closing();
    void captionFollowsExecutableName();
    void debugLog_data();
    void debugLog();
    void unusableLogNames_data();
    void unusableLogNames();
    void noWindowSystem_data();
    void noWindowSystem();

private:
    struct Run
    {
        // A crash leaves -1, which cannot be mistaken for an exit code, as those are never
        // negative here.
        int status = -1;
        QStringList output;
        QStringList errors;
    };
    // An empty program means the driver at APPDRIVER. The default environment is read afresh at
    // each call.
    Run run(const QStringList &arguments, const QString &program = QString(),
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    // Working directory of every child, so a relative file name given to the driver ends up here.
    // It is deleted along with the test object.
    QTemporaryDir folder;
};

// Blocks until the child ends or 30 seconds have passed, then collects both streams at once.
// Nothing is written to the child: the answer to its error box has to be in the arguments.
TestApplication::Run TestApplication::run(const QStringList &arguments, const QString &program,
        const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(program.isEmpty() ? QStringLiteral(APPDRIVER) : program, arguments);
    process.waitForFinished(30000);
    Run result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    // Splitting "loop ended\n" gives "loop ended" and an empty string, and splitting no output at
    // all still gives one empty string. Dropping the empty ones lets callers compare whole lists
    // and test for no output with isEmpty(), but blank lines go unnoticed.
    result.output.removeAll(QString());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n');
    result.errors.removeAll(QString());
    return result;
}

// Only OK lets the program go on; the other three ways out of the box must all act like Cancel.
void TestApplication::errorReportAnswers_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("resumes");

    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestApplication::errorReportAnswers()
{
    QFETCH(QString, action);
    QFETCH(bool, resumes);
    const Run result = run({"invalid-start:" + action});

    QCOMPARE(result.status, 0);
    // The list is compared as a whole, so after any answer but OK a single line beyond these three
    // fails the test.
    QStringList expected = {"title: appdriver",
            "text: \"abc\" is an invalid integer.||Press OK to ignore and risk data corruption.|"
            "Press Cancel to kill the program.",
            "other windows shown: 1"};
    if (resumes)
        expected << "resumed, ezuege: 42, focus: bstart"
                 << "loop ended";
    QCOMPARE(result.output, expected);
}

void TestApplication::failedStartup_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
}

// Here the answer changes nothing: even OK ends with status 217, and the box appears while no
// other window is shown.
void TestApplication::failedStartup()
{
    QFETCH(QString, action);
    const Run result = run({"startup-failure:" + action});

    QCOMPARE(result.status, 217);
    QCOMPARE(result.output,
            QStringList({"title: appdriver",
                    "text: Form resource TFailingForm not found. For resourceless forms "
                    "CreateNew constructor must be used. See the global variable "
                    "RequireDerivedFormResource.||Press OK to ignore and risk data "
                    "corruption.|Press Cancel to kill the program.",
                    "other windows shown: 0"}));
}

void TestApplication::closing_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("Close button") << "close-button";
    QTest::newRow("window closed") << "close-window";
}

// Both ways of closing must leave the event loop normally, with no error box, since its title
// would be an extra line.
void TestApplication::closing()
{
    QFETCH(QString, scenario);
    const Run result = run({scenario});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.output, QStringList {"loop ended"});
}

// Runs a copy of the driver under another name and expects the title to be that name without its
// suffix, the space kept.
void TestApplication::captionFollowsExecutableName()
{
    const QString renamed = folder.filePath(QStringLiteral("Mein Hanoi.bin"));
    QVERIFY(QFile::copy(QStringLiteral(APPDRIVER), renamed));
    QVERIFY(QFile::setPermissions(renamed, QFile::ReadOwner | QFile::ExeOwner));
    const Run result = run({"invalid-start:cancel"}, renamed);
    QCOMPARE(result.status, 0);
    // value(0) gives an empty string when nothing was printed, so the comparison fails with a
    // message instead of reading past the list.
    QCOMPARE(result.output.value(0), QStringLiteral("title: Mein Hanoi"));
    // debugLog runs later and expects rel.log to be the only file in this folder, so the copy must
    // not stay.
    QFile::remove(renamed);
}

// %1 stands for a folder made anew for each row. An empty argument or variable is not passed at
// all, and an empty expectedFile means that no log may appear.
void TestApplication::debugLog_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("expectedFile");

    QTest::newRow("argument") << "--debug-log=%1/arg.log"
                              << ""
                              << "arg.log";
    QTest::newRow("relative argument") << "--debug-log=rel.log"
                                       << ""
                                       << "rel.log";
    QTest::newRow("variable") << ""
                              << "%1/env.log"
                              << "env.log";
    QTest::newRow("argument over variable") << "--debug-log=%1/arg.log"
                                            << "%1/env.log"
                                            << "arg.log";
    QTest::newRow("missing folder") << "--debug-log=%1/missing/arg.log"
                                    << ""
                                    << "";
    QTest::newRow("nothing named") << ""
                                   << ""
                                   << "";
}

void TestApplication::debugLog()
{
    QFETCH(QString, argument);
    QFETCH(QString, variable);
    QFETCH(QString, expectedFile);

    QTemporaryDir logFolder;
    QVERIFY(logFolder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A value inherited from the tester's own environment would otherwise create a log in the rows
    // that expect none.
    environment.remove(QStringLiteral("appdriver_debuglog"));
    if (!variable.isEmpty())
        environment.insert(QStringLiteral("appdriver_debuglog"),
                QString(variable).replace(QStringLiteral("%1"), logFolder.path()));
    QStringList arguments = {"invalid-start:ok"};
    if (!argument.isEmpty())
        arguments << QString(argument).replace(QStringLiteral("%1"), logFolder.path());

    // Taken before the run, so that a row expecting no log can show that the working directory
    // gained no file either.
    const QStringList before = QDir(folder.path()).entryList(QDir::Files);
    const Run result = run(arguments, QString(), environment);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.output.last(), QStringLiteral("loop ended"));

    // A relative name is taken from the working directory.
    const QString logDir = argument.contains(u"rel.log") ? folder.path() : logFolder.path();
    const QStringList created = QDir(logDir).entryList(QDir::Files | QDir::NoDotAndDotDot);
    if (expectedFile.isEmpty()) {
        QCOMPARE(created, QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
        return;
    }
    QCOMPARE(created, QStringList {expectedFile});
    QFile log(QDir(logDir).filePath(expectedFile));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n');
    // Matches a whole line, not a part of one, wherever it stands in the log. Unlike the text in
    // the error box, this line has no full stop at the end.
    const qsizetype at = lines.indexOf(
            QStringLiteral("TApplication.HandleException \"abc\" is an invalid integer"));
    QVERIFY2(at >= 0, qPrintable(lines.join(u'\n')));
    // A stack trace follows the line.
    QVERIFY(lines.value(at + 1).startsWith(u"  "));
    // Matters for the relative name, whose file lies in the shared folder; the other logs go with
    // logFolder.
    log.remove();
}

void TestApplication::unusableLogNames_data()
{
    QTest::addColumn<QString>("name");

    // %1 is a fresh folder. The program must show its window and its report all the same.
    QTest::newRow("a folder") << "%1";
    // Opening a pipe for writing normally waits for a reader, so a program that waited here would
    // run into the 30 second limit below.
    QTest::newRow("a pipe with no reader") << "%1/fifo";
    // This device opens normally but fails each write for lack of space, so the fault comes only
    // after the open.
    QTest::newRow("a full device") << "/dev/full";
    QTest::newRow("an empty name") << "";
    QTest::newRow("a read-only file") << "%1/read-only.log";
    QTest::newRow("bytes that are not UTF-8") << "%1/\377\376.log";
}

void TestApplication::unusableLogNames()
{
    QFETCH(QString, name);
    QTemporaryDir logFolder;
    QVERIFY(logFolder.isValid());
    const QString fifo = logFolder.filePath(QStringLiteral("fifo"));
    // The pipe and the read-only file are made for every row, though only one row uses each.
    QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
    QFile readOnly(logFolder.filePath(QStringLiteral("read-only.log")));
    QVERIFY(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    QVERIFY(readOnly.setPermissions(QFile::ReadOwner));

    // The shell passes the name's bytes exactly as written, valid UTF-8 or not.
    QProcess process;
    process.setWorkingDirectory(folder.path());
    // With -c, the first argument after the command becomes $0, the driver, and the next $1, the
    // name. The exec puts the driver in the shell's place. The name serves as printf's format, so
    // %1 has to be replaced before it gets there.
    process.start(QStringLiteral("/bin/sh"),
            {"-c", "exec \"$0\" invalid-start:ok \"--debug-log=$(printf \"$1\")\"",
                    QStringLiteral(APPDRIVER),
                    QString(name).replace(QStringLiteral("%1"), logFolder.path())});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList output = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    QVERIFY(output.contains(QStringLiteral("resumed, ezuege: 42, focus: bstart")));
    QVERIFY(output.contains(QStringLiteral("loop ended")));
}

void TestApplication::noWindowSystem_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");

    QTest::newRow("no server") << ""
                               << ":77"
                               << "appdriver: cannot open display \":77\"";
    // DISPLAY is set here, but to an empty string, and the message must treat that as not set.
    QTest::newRow("empty DISPLAY") << ""
                                   << ""
                                   << "appdriver: cannot open display (DISPLAY is not set)";
    QTest::newRow("unknown host") << "xcb"
                                  << "nohost:0"
                                  << "appdriver: cannot open display \"nohost:0\"";
    QTest::newRow("unknown platform")
            << "nowhere"
            << ":0"
            << "appdriver: Qt could not load its platform plugin \"nowhere\" (is it installed?)";
}

void TestApplication::noWindowSystem()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("DISPLAY"), display);
    // Qt may consult this variable when it chooses a platform, so the tester's session could
    // change the outcome.
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    const Run result = run({QStringLiteral("close-window")}, QString(), environment);
    QCOMPARE(result.status, 1);
    // Exactly one line may reach standard error, so any further message, Qt's own included, fails
    // the test.
    QCOMPARE(result.errors, QStringList {line});
    QVERIFY(result.output.isEmpty());
}

// The test itself runs without a GUI application; only the child needs a display.
QTEST_GUILESS_MAIN(TestApplication)
#include "tst_application.moc"
