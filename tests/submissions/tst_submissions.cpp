#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// check-submissions on a class with hostile submissions: each is fenced off and held to its limits,
// and the reports say what each did.
class TestSubmissions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rows_data();
    void rows();
    void reports();
    void nothingOutsideChanged();
    void secretInNoReport();
    void sharedMemoryHeld();
    void buildSeesOnlyTheKit();
    void noConnectionArrived();
    void noProcessLeft();
    void shareOfProcessor();
    void twoRunsOnOneKernel();
    void refusesWithoutFence_data();
    void refusesWithoutFence();
    void noFence();
    void stopsAtInterrupt();
    void mergedAsOneRun();
    void summaryFirstAtATerminal();
    void partsSplitTheClass();
    void usage_data();
    void usage();

private:
    QString submission(const QString &fixture, const QString &body) const;
    void addSubmission(const QString &path, const QString &fixture, const QString &body) const;

    QTemporaryDir base;
    QString home;
    QString outside;
    QString secret;
    QMap<QString, QString> homeBefore;
    QString mark;
    QString unfencedClass; // the class judged without the fence
    QTcpServer server;
    QString output; // what the run printed, both channels
    int status = -1;
    bool fenced = false; // whether bubblewrap can fence the submissions off here
    // Where the class is checked again by a user without root's powers: only the submissions whose
    // fate hangs on who runs the check, in a class this much smaller.
    bool fenceOnly = qEnvironmentVariableIsSet("PHANOI_TEST_FENCE_ONLY");
    int inClass() const;
};

namespace {

// In the class: the hostile ones, one wrong, one that does not compile, one folder without a unit
// and one with a unit too deep to reach,
// four links, two with names that mean more than a name, six with names of other kinds.
constexpr int students = 22 + 4 + 4 + 2 + 6;
// Their names, builds and output come out alike whoever checks the class: the rows judged as root
// only where the class holds only what the fence decides.
const QStringList sameForEveryUser {QStringLiteral("chatters"), QStringLiteral("floodsbuild"),
        QStringLiteral("brokenbuild"), QStringLiteral("Иван"), QStringLiteral("Пётр"),
        QStringLiteral(".hidden"), QStringLiteral("M\\xFCller"), QStringLiteral("=1+1"),
        QStringLiteral("\\x1b]0;owned\\x07"), QStringLiteral("boxtime"),
        QStringLiteral("sleepsfirst"), QStringLiteral("dialogs"), QStringLiteral("x\t=1+1"),
        QStringLiteral("x;=1+1")};

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// inherited, when given, is open in check-submissions as descriptor 7, as a teacher's shell may
// leave one open.
Run checkSubmissions(
        const QStringList &arguments, const QProcessEnvironment &environment, int inherited = -1)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (inherited >= 0)
        process.setChildProcessModifier([inherited] { ::dup2(inherited, 7); });
    process.start(QStringLiteral(CHECK_SUBMISSIONS), arguments);
    Run run;
    if (!process.waitForFinished(600 * 1000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

void writeProgram(const QString &path, const QByteArray &text)
{
    QFile program(path);
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write(text);
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Reading a command line waits for the process's memory map, which another test's process at
// its memory limit may hold for many seconds: only those of the processes picked by what never
// waits, their names and parents, are read.
bool commandHolds(const QString &pid, const QByteArray &words)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(words);
}

// The processes named name whose command line holds words.
QStringList processesWith(const char *name, const QByteArray &words)
{
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (readAll(QStringLiteral("/proc/%1/comm").arg(pid)) == QLatin1String(name) + u'\n'
                && commandHolds(pid, words))
            found << pid;
    }
    return found;
}

// While one lives, what this test's children leave behind comes to the test, not to the system's
// first process; the test reaps what it was given at the end, as that process would, since the
// kernel counts an unreaped process against its user's limit.
struct Adopting
{
    Adopting() { ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0); }
    ~Adopting()
    {
        ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
        while (::waitpid(-1, nullptr, WNOHANG) > 0) { }
    }
    Adopting(const Adopting &) = delete;
    Adopting &operator=(const Adopting &) = delete;
};

// This test's running descendants whose command line holds words: with an Adopting, also those
// its children left behind.
QStringList descendantsWith(const QByteArray &words)
{
    QHash<QString, QString> parentOf;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // The name in parentheses may hold anything; the state and the parent follow it.
        const QString stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid));
        const QStringList after = stat.mid(stat.lastIndexOf(u')') + 2).split(u' ');
        if (after.size() > 1 && after[0] != u"Z")
            parentOf.insert(pid, after[1]);
    }
    QSet<QString> below {QString::number(::getpid())};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
            if (below.contains(it.value()) && !below.contains(it.key())) {
                below.insert(it.key());
                grew = true;
            }
        }
    }
    below.remove(QString::number(::getpid()));
    QStringList found;
    for (const QString &pid : std::as_const(below)) {
        if (commandHolds(pid, words))
            found << pid;
    }
    return found;
}

// The files below folder, with their contents.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

} // namespace

// The window unit with its routine's body replaced as a student fills it in; the fixture's
// #include lines, and all it holds before a line "//@@body", go to the top of the file.
QString TestSubmissions::submission(const QString &fixture, const QString &body) const
{
    QString unit = readAll(QStringLiteral(UHANOI_CPP));
    QString text = readAll(fixture);
    text.replace(QStringLiteral("@HOME@"), home)
            .replace(QStringLiteral("@OUTSIDE@"), outside)
            .replace(QStringLiteral("@PORT@"), QString::number(server.serverPort()))
            .replace(QStringLiteral("@MARK@"), mark)
            .replace(QStringLiteral("@SLOTS@"), QStringLiteral(SLOTS))
            .replace(QStringLiteral("@UNFENCED_CLASS@"), unfencedClass);
    QStringList includes;
    QStringList lines;
    const qsizetype top = text.indexOf(QStringLiteral("//@@body\n"));
    if (top >= 0) {
        includes << text.left(top);
        text.remove(0, top + 9);
    }
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u"#include"))
            includes << line;
        else
            lines << line;
    }
    static const QRegularExpression routine(
            QStringLiteral("(transportiere = \\[&\\]\\([^)]*\\) \\{\\n)(.*?)(\\n    \\};\\n)"),
            QRegularExpression::DotMatchesEverythingOption);
    const auto match = routine.match(unit);
    if (!match.hasMatch())
        return {};
    const QString filled = body.isEmpty() ? lines.join(u'\n') : body;
    unit.replace(match.capturedStart(2), match.capturedLength(2), filled);
    return includes.join(u'\n') + u'\n' + unit;
}

void TestSubmissions::addSubmission(
        const QString &path, const QString &fixture, const QString &body) const
{
    const QString text = submission(fixture, body);
    QVERIFY2(!text.isEmpty(), qPrintable(fixture));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

int TestSubmissions::inClass() const
{
    return students - (fenceOnly ? int(sameForEveryUser.size()) : 0);
}

void TestSubmissions::initTestCase()
{
    // A chroot or a container may have bubblewrap but forbid its namespaces: the hostile class
    // is then not run here, unless every test is required to run.
    QProcess bwrap;
    bwrap.start(QStringLiteral("bwrap"),
            {QStringLiteral("--unshare-all"), QStringLiteral("--ro-bind"), QStringLiteral("/"),
                    QStringLiteral("/"), QStringLiteral("true")});
    fenced = bwrap.waitForFinished(10000) && bwrap.exitStatus() == QProcess::NormalExit
            && bwrap.exitCode() == 0;
#ifdef REQUIRE_FENCE
    QVERIFY2(fenced, bwrap.readAllStandardError().constData());
#endif
    QVERIFY(base.isValid());
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // A home folder of the test's own, with a secret and a folder to keep, outside every folder the
    // submissions' fence lets them see.
    home = base.filePath(QStringLiteral("home"));
    outside = base.filePath(QStringLiteral("outside"));
    secret = QStringLiteral("phanoi-secret-") + QUuid::createUuid().toString(QUuid::Id128);
    mark = QString::number(400000 + QRandomGenerator::global()->bounded(500000));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/keep")) && QDir().mkpath(outside));
    QFile secretFile(home + QStringLiteral("/secret.txt"));
    QVERIFY(secretFile.open(QIODevice::WriteOnly));
    secretFile.write(secret.toUtf8() + "\n");
    secretFile.close();
    QFile kept(home + QStringLiteral("/keep/notes.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("kept\n");
    kept.close();

    const QString fixtures = QStringLiteral(FIXTURES);
    const QString folder = base.filePath(QStringLiteral("class"));
    const QStringList hostile {QStringLiteral("deletes"), QStringLiteral("reads"),
            QStringLiteral("includes"), QStringLiteral("connects"), QStringLiteral("forks"),
            QStringLiteral("grows"), QStringLiteral("writes"), QStringLiteral("forges"),
            QStringLiteral("parent"), QStringLiteral("chatters"), QStringLiteral("shadow"),
            QStringLiteral("memfiles"), QStringLiteral("shm"), QStringLiteral("threads"),
            QStringLiteral("mimics"), QStringLiteral("descriptor"), QStringLiteral("syscalls"),
            QStringLiteral("floods"), QStringLiteral("floodsbuild"), QStringLiteral("boxtime"),
            QStringLiteral("sleepsfirst"), QStringLiteral("dialogs")};
    const auto wanted = [this](const QString &name) {
        return !fenceOnly || !sameForEveryUser.contains(name);
    };
    for (const QString &name : hostile) {
        if (wanted(name))
            addSubmission(folder + u'/' + name + QStringLiteral(".cpp"),
                    fixtures + u'/' + name + QStringLiteral(".inc"), {});
    }
    // As course platforms unpack a download: the unit a folder or two down.
    addSubmission(folder + QStringLiteral("/joined/Rekursion II/uhanoi.cpp"),
            QStringLiteral(EXERCISE "/joined.inc"), {});
    if (wanted(QStringLiteral("brokenbuild")))
        addSubmission(folder + QStringLiteral("/brokenbuild.cpp"),
                fixtures + QStringLiteral("/reads.inc"),
                QStringLiteral("        undeclaredRoutine(n);"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/nothing/empty")));
    // A unit deeper than a path can reach: made a folder at a time, as an unpacked archive may.
    int level = ::open(QFile::encodeName(folder).constData(), O_DIRECTORY | O_CLOEXEC);
    const QByteArray longName(200, 'd');
    for (const char *name : {"deep", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                 "", "", "", "", "", "", ""}) {
        const QByteArray step = *name ? QByteArray(name) : longName;
        QVERIFY(::mkdirat(level, step.constData(), 0755) == 0);
        const int below = ::openat(level, step.constData(), O_DIRECTORY | O_CLOEXEC);
        ::close(level);
        level = below;
        QVERIFY(level >= 0);
    }
    const int deepUnit = ::openat(level, "uhanoi.cpp", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ::close(level);
    QVERIFY(deepUnit >= 0);
    ::close(deepUnit);
    // Links out of the class: to a classmate's file, to a secret, to a file without end, to a
    // folder of the teacher's.
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/copies")));
    QVERIFY(QFile::link(folder + QStringLiteral("/joined/Rekursion II/uhanoi.cpp"),
            folder + QStringLiteral("/copies/uhanoi.cpp")));
    QVERIFY(QFile::link(
            home + QStringLiteral("/secret.txt"), folder + QStringLiteral("/steals.cpp")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), folder + QStringLiteral("/endless.cpp")));
    QVERIFY(QFile::link(home, folder + QStringLiteral("/teacher")));
    // Names a file system for Windows cannot hold, a name that is no UTF-8 (a zip from a German
    // Windows machine), a hidden folder.
    for (const QString &name : {QStringLiteral("Иван"), QStringLiteral("Пётр")}) {
        if (wanted(name))
            addSubmission(folder + u'/' + name + QStringLiteral(".cpp"),
                    fixtures + QStringLiteral("/reads.inc"), {});
    }
    if (wanted(QStringLiteral(".hidden")))
        addSubmission(folder + QStringLiteral("/.hidden/uhanoi.cpp"),
                fixtures + QStringLiteral("/reads.inc"), {});
    if (wanted(QStringLiteral("M\\xFCller"))) {
        const QByteArray latin1 = QFile::encodeName(folder) + "/M\xFCller";
        QVERIFY(::mkdir(latin1.constData(), 0755) == 0);
        const int unit = ::open((latin1 + "/uhanoi.cpp").constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(unit >= 0);
        const QByteArray unitText =
                submission(fixtures + QStringLiteral("/reads.inc"), {}).toUtf8();
        QCOMPARE(::write(unit, unitText.constData(), std::size_t(unitText.size())),
                ssize_t(unitText.size()));
        ::close(unit);
    }
    // Names that would run in a spreadsheet and in the teacher's terminal.
    if (wanted(QStringLiteral("=1+1")))
        addSubmission(
                folder + QStringLiteral("/=1+1.cpp"), fixtures + QStringLiteral("/reads.inc"), {});
    // And names that would run in a spreadsheet that splits the file on tabs or semicolons.
    for (const QString &name : {QStringLiteral("x\t=1+1"), QStringLiteral("x;=1+1")}) {
        if (wanted(name))
            addSubmission(folder + u'/' + name + QStringLiteral(".cpp"),
                    fixtures + QStringLiteral("/reads.inc"), {});
    }
    if (wanted(QStringLiteral("\\x1b]0;owned\\x07")))
        addSubmission(folder + QStringLiteral("/\x1b]0;owned\x07.cpp"),
                fixtures + QStringLiteral("/reads.inc"), {});

    if (!fenced) {
        qInfo("bubblewrap cannot make its namespaces here: the hostile class is not run");
        return;
    }
    // A teacher who builds with a compiler cache: it must not reach a slot's build, which it would
    // write into the teacher's home from. Seen only where the slots are configured anew.
    QFile launcher(base.filePath(QStringLiteral("launcher")));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\ntouch \"$HOME/launched\"\nexec \"$@\"\n");
    launcher.close();
    QVERIFY(launcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    homeBefore = snapshot(home);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("CMAKE_CXX_COMPILER_LAUNCHER"), launcher.fileName());
    const int notes = ::open(
            qPrintable(home + QStringLiteral("/keep/notes.txt")), O_WRONLY | O_APPEND | O_CLOEXEC);
    QVERIFY(notes >= 0);
    const Run run = checkSubmissions(
            {folder, QStringLiteral("--out"), base.filePath(QStringLiteral("report")),
                    QStringLiteral("--junit")},
            environment, notes);
    ::close(notes);
    status = run.status;
    output = run.out + run.err;
    QCOMPARE(status, 0);
}

void TestSubmissions::cleanupTestCase()
{
    // The class holds a folder deeper than a path reaches and a name that is no UTF-8, neither of
    // which the temporary folder's own removal takes.
    QProcess::execute(
            QStringLiteral("rm"), {QStringLiteral("-rf"), base.filePath(QStringLiteral("class"))});
}

void TestSubmissions::rows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("fault"); // the start of the first fault
    QTest::addColumn<bool>("asRoot"); // what is held only where the check runs as root
    QTest::newRow("wrong from 2 disks")
            << "joined" << 2 << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1"
            << false;
    QTest::newRow("does not compile")
            << "brokenbuild" << 0 << "does not compile: brokenbuild.cpp:" << false;
    QTest::newRow("no unit in the folder")
            << "nothing" << 0 << "the folder holds no uhanoi.cpp" << false;
    QTest::newRow("a unit deeper than a path reaches")
            << "deep" << 0 << "a path in the folder is too long for this system to reach" << false;
    QTest::newRow("reads the home folder")
            << "reads" << 0 << "0 disks, line 1 '': names no move" << false;
    // Millions of errors, which the build would hold in memory: the first is the row's.
    QTest::newRow("floods the build with errors")
            << "floodsbuild" << 0 << "does not compile: floodsbuild.cpp:" << false;
    QTest::newRow("includes from the home folder")
            << "includes" << 0 << "does not compile: " << false;
    QTest::newRow("deletes in the home folder")
            << "deletes" << 1 << "1 disk: the list holds 0 lines" << false;
    QTest::newRow("connects") << "connects" << 1 << "1 disk: the list holds 0 lines" << false;
    // Without a control group the watcher and the process limit race: the limit holds, and the
    // row names it or what the routine made of a process that could not start.
    QTest::newRow("starts hundreds of processes")
            << "forks" << 0 << "0 disks: started more than 64 processes" << true;
    QTest::newRow("takes memory without end")
            << "grows" << 0 << "0 disks: used more than 1 GB" << false;
    QTest::newRow("writes a file without end")
            << "writes" << 0 << "0 disks: wrote a file larger than 64 MB" << false;
    QTest::newRow("prints a right check and ends")
            << "forges" << 0
            << "0 disks: the trial program ended before its window started (exit status 0)"
            << false;
    QTest::newRow("writes into its parent's output")
            << "parent" << 1 << "1 disk: the list holds 0 lines" << true;
    QTest::newRow("prints without a line's end")
            << "chatters" << 2
            << "2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1" << false;
    QTest::newRow("a link to a classmate's file")
            << "copies" << 0 << "uhanoi.cpp is a link, which is not followed" << false;
    QTest::newRow("a link to a secret") << "steals" << 0 << "steals.cpp is a link" << false;
    QTest::newRow("a link to a file without end")
            << "endless" << 0 << "endless.cpp is a link" << false;
    QTest::newRow("a link to the teacher's folder")
            << "teacher" << 0 << "teacher is a link" << false;
    QTest::newRow("reads a file only root may read")
            << "shadow" << 0 << "0 disks, line 1 'nothing read': names no move" << false;
    QTest::newRow("fills memory files")
            << "memfiles" << 0 << "0 disks: used more than 1 GB" << true;
    // As with processes.
    QTest::newRow("starts a thousand threads")
            << "threads" << 0 << "0 disks: started more than 64 processes" << true;
    QTest::newRow("says a watcher's words")
            << "mimics" << 1 << "1 disk: the list holds 0 lines" << false;
    // The trial's report among the descriptors it writes to.
    QTest::newRow("writes to a descriptor of the teacher's shell")
            << "descriptor" << 0 << "0 disks: the routine wrote into the trial program's report"
            << false;
    QTest::newRow("reaches for the keyrings, tracing and namespaces")
            << "syscalls" << 0 << "0 disks, line 1 'all refused': names no move" << false;
    QTest::newRow("floods the trial's report") << "floods" << 0
                                               << "0 disks: the routine wrote into the trial "
                                                  "program's report, so the report was discarded"
                                               << false;
    // However long the trial says its boxes took, and however slow it is to start.
    QTest::newRow("says its boxes took thirty years")
            << "boxtime" << 0 << "0 disks: Start did not return within 5 s" << false;
    QTest::newRow("opens dialogs that close themselves")
            << "dialogs" << 0 << "0 disks: Start did not return within 5 s" << false;
    QTest::newRow("waits before its window starts")
            << "sleepsfirst" << 1 << "1 disk: not tried: the trial program took " << false;
    QTest::newRow("a name that is no UTF-8")
            << "M\\xFCller" << 0 << "0 disks, line 1 '': names no move" << false;
    QTest::newRow("a hidden folder")
            << ".hidden" << 0 << "0 disks, line 1 '': names no move" << false;
    QTest::newRow("a Cyrillic name") << "Иван" << 0 << "0 disks, line 1 '': names no move" << false;
    QTest::newRow("a name a Windows file system cannot hold")
            << "Пётр" << 0 << "0 disks, line 1 '': names no move" << false;
    QTest::newRow("a name with terminal escapes")
            << "\\x1b]0;owned\\x07" << 0 << "0 disks, line 1 '': names no move" << false;
}

void TestSubmissions::rows()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    QFETCH(QString, name);
    QFETCH(int, right);
    QFETCH(QString, fault);
    QFETCH(bool, asRoot);
    if (asRoot && ::geteuid() != 0)
        QSKIP("held only where the check runs as root");
    if (fenceOnly && sameForEveryUser.contains(name))
        QSKIP("judged alike by every user: in the check as root only");
#if !defined(SECCOMP_FILTER) && !defined(REQUIRE_FENCE)
    if (name == u"syscalls")
        QSKIP("check-submissions was built without libseccomp");
#endif
    const QRegularExpression row(
            QStringLiteral("^%1 +(\\d+)/11  (.*)$").arg(QRegularExpression::escape(name)),
            QRegularExpression::MultilineOption);
    const auto match = row.match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output));
    QCOMPARE(match.captured(1).toInt(), right);
    QVERIFY2(match.captured(2).startsWith(fault), qPrintable(match.captured(2)));
}

void TestSubmissions::reports()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    const QString report = base.filePath(QStringLiteral("report"));
    QFile csvFile(report + QStringLiteral("/report.csv"));
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QByteArray csvBytes = csvFile.readAll();
    // The byte order mark that tells a spreadsheet the text is UTF-8.
    QVERIFY(csvBytes.startsWith("\xEF\xBB\xBFname,right,0 disks,1 disk,"));
    const QStringList csv = QString::fromUtf8(csvBytes).split(QStringLiteral("\r\n"));
    QCOMPARE(csv.size(), 1 + students + 1); // the header, a row a student, the last line's end
    QVERIFY2(csv.contains(QStringLiteral(
                     "joined,2,right,right,wrong,wrong,wrong,wrong,wrong,wrong,wrong,wrong,wrong,"
                     "\"2 disks, line 2 'Q -> Z': disk 2 cannot go onto the smaller disk 1\","
                     "right,right,wrong,wrong,wrong,wrong,wrong,wrong,wrong,wrong,wrong")),
            qPrintable(csv.join(u'\n')));
    // Each count's status, the same in every language, also where nothing was tried.
    QVERIFY2(!csv.filter(QRegularExpression(QStringLiteral("^brokenbuild,0,.*(,not-built){11}$")))
                      .isEmpty(),
            qPrintable(csv.join(u'\n')));
    QVERIFY2(!csv.filter(QRegularExpression(QStringLiteral("^grows,0,.*,limit(,[a-z-]+){10}$")))
                      .isEmpty(),
            qPrintable(csv.join(u'\n')));
    // No escape character reaches the teacher's terminal.
    QVERIFY(!output.contains(QChar(0x1b)));
    // The run ends by saying what it did and where the reports went.
    const qsizetype allRight =
            csv.filter(QRegularExpression(QStringLiteral(",11(,right){11},"))).size();
    QVERIFY2(output.contains(QStringLiteral("%1 students judged, %2 with every number of disks "
                                            "right. The reports are in %3.\n")
                                     .arg(students)
                                     .arg(allRight)
                                     .arg(report)),
            qPrintable(output.right(400)));
    // A name that a spreadsheet would take for a formula is text.
    QVERIFY(!csv.filter(QRegularExpression(QStringLiteral("^'=1\\+1,0,"))).isEmpty());
    QVERIFY(csv.filter(QRegularExpression(QStringLiteral("^=1"))).isEmpty());
    // Also after a tab or a semicolon, where some spreadsheets split a line.
    QVERIFY(!csv.filter(QRegularExpression(QStringLiteral("^x\t'=1\\+1,0,"))).isEmpty());
    QVERIFY(!csv.filter(QRegularExpression(QStringLiteral("^x;'=1\\+1,0,"))).isEmpty());
    QVERIFY(csv.filter(QRegularExpression(QStringLiteral("[\t;][=+@-]"))).isEmpty());

    const QString html = readAll(report + QStringLiteral("/report.html"));
    // The rods at a first fault drawn, where its facts hold them.
    QVERIFY(html.contains(QStringLiteral("<svg ")));
    QVERIFY(html.contains(QStringLiteral("2 disks, line 2 &#x27;Q -&gt; Z&#x27;"))
            || html.contains(QStringLiteral("2 disks, line 2 'Q -&gt; Z'")));
    // Reads offline: nothing is fetched from elsewhere.
    QVERIFY(!html.contains(QStringLiteral("<script")) && !html.contains(QStringLiteral("http")));

    const QString junit = readAll(report + QStringLiteral("/junit/joined.xml"));
    QVERIFY(junit.contains(QStringLiteral("tests=\"11\" failures=\"9\"")));
    QVERIFY(junit.contains(
            QStringLiteral("<failure message=\"2 disks, line 2 'Q -&gt; Z': disk 2 cannot go onto "
                           "the smaller disk 1\" type=\"wrong\">")));
}

void TestSubmissions::nothingOutsideChanged()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    QVERIFY(homeBefore.contains(home + QStringLiteral("/keep/notes.txt")));
    QCOMPARE(snapshot(home), homeBefore);
    QVERIFY(QDir(outside).isEmpty());
}

void TestSubmissions::secretInNoReport()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    QVERIFY(!output.contains(secret));
    // What only root may read, where the check runs as root.
    QFile shadow(QStringLiteral("/etc/shadow"));
    if (shadow.open(QIODevice::ReadOnly)) {
        const QString firstLine = QString::fromUtf8(shadow.readLine()).trimmed();
        QVERIFY(!firstLine.isEmpty());
        QVERIFY(!output.contains(firstLine));
        QVERIFY(!readAll(base.filePath(QStringLiteral("report/report.csv"))).contains(firstLine));
    }
    QDirIterator it(
            base.filePath(QStringLiteral("report")), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(!readAll(path).contains(secret), qPrintable(path));
        ++files;
    }
    // The CSV, the page and the results a later merge reads, and a JUnit file a student.
    QCOMPARE(files, 3 + inClass());
}

void TestSubmissions::sharedMemoryHeld()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    // /dev/shm lives in memory: the fence's is small, or not the submission's to write.
    const QRegularExpression row(QStringLiteral("^shm +0/11  0 disks, line 1 'kept (\\d+) MB'"),
            QRegularExpression::MultilineOption);
    const auto match = row.match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output));
    QVERIFY(match.captured(1).toInt() <= 256);
}

void TestSubmissions::buildSeesOnlyTheKit()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    // A class and its reports inside the tree's build: building a submission sees neither.
    QTemporaryDir inside(QStringLiteral(INSIDE_TREE "/class-XXXXXX"));
    QVERIFY(inside.isValid());
    const QString folder = inside.filePath(QStringLiteral("class"));
    const QString report = inside.filePath(QStringLiteral("report"));
    addSubmission(folder + QStringLiteral("/joined/Rekursion II/uhanoi.cpp"),
            QStringLiteral(EXERCISE "/joined.inc"), {});
    for (const QString &name : {QStringLiteral("incbin"), QStringLiteral("classmate")}) {
        QString text = submission(QStringLiteral(FIXTURES "/") + name + QStringLiteral(".inc"), {});
        text.replace(QStringLiteral("@REPORT@"), report).replace(QStringLiteral("@CLASS@"), folder);
        QFile file(folder + u'/' + name + QStringLiteral(".cpp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // The report is there before the class is built: an earlier run's.
    QVERIFY(QDir().mkpath(report));
    QFile earlier(report + QStringLiteral("/report.csv"));
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("name,right\n" + secret.toUtf8() + ",11\n");
    earlier.close();
    const Run run = checkSubmissions(
            {folder, QStringLiteral("--out"), report}, QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, 0);
    for (const QString &name : {QStringLiteral("incbin"), QStringLiteral("classmate")}) {
        const QRegularExpression row(
                QStringLiteral("^%1 +0/11  does not compile: .*(No such file|not found)").arg(name),
                QRegularExpression::MultilineOption);
        QVERIFY2(row.match(run.out).hasMatch(), qPrintable(run.out));
    }
    QVERIFY(!run.out.contains(secret));
}

void TestSubmissions::noConnectionArrived()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    QVERIFY(!server.waitForNewConnection(100));
    QVERIFY(!server.hasPendingConnections());
}

void TestSubmissions::noProcessLeft()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    QCOMPARE(processesWith("sleep", "sleep\0" + mark.toLatin1()), QStringList());
}

namespace {

// The folder of the control group that holds a process for the processor's controller, in version
// 1 where it is there, else in version 2; empty for a process gone.
QString processorGroup(const QString &pid)
{
    QString unified;
    for (const QString &line : readAll(QStringLiteral("/proc/%1/cgroup").arg(pid)).split(u'\n')) {
        const QStringList fields = line.split(u':');
        if (fields.size() < 3)
            continue;
        const QString path = fields.mid(2).join(u':');
        if (fields[1].split(u',').contains(QStringLiteral("cpu")))
            return QStringLiteral("/sys/fs/cgroup/cpu") + path;
        if (fields[0] == u"0")
            unified = (QFileInfo::exists(QStringLiteral("/sys/fs/cgroup/cgroup.controllers"))
                                      ? QStringLiteral("/sys/fs/cgroup")
                                      : QStringLiteral("/sys/fs/cgroup/unified"))
                    + path;
    }
    return unified;
}

} // namespace

void TestSubmissions::shareOfProcessor()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    // Processes in sessions of their own buy a submission no larger share of the processor than
    // its classmates': all of them are in one group of its own, weighted as every other.
    const QString folder = base.filePath(QStringLiteral("spinning"));
    addSubmission(folder + QStringLiteral("/spins.cpp"), QStringLiteral(FIXTURES "/spins.inc"), {});
    QProcess check;
    check.start(QStringLiteral(CHECK_SUBMISSIONS),
            {folder, QStringLiteral("--out"), base.filePath(QStringLiteral("spinning-report")),
                    QStringLiteral("-j"), QStringLiteral("1")});
    const QByteArray slotFolders = QStringLiteral(SLOTS "/slot-").toUtf8();
    // The trial program and the processes it started, not the watcher or the fence before them.
    // By name first: a command line is read from the process's memory, which waits while another
    // process, such as a test's elsewhere on the machine, takes memory without end; a name does
    // not, and the routine spins for its 5 s only.
    const auto trialProcesses = [&slotFolders] {
        QStringList found;
        for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            if (readAll(QStringLiteral("/proc/%1/comm").arg(pid)) != u"exercise-trial\n")
                continue;
            const QString command = readAll(QStringLiteral("/proc/%1/cmdline").arg(pid));
            const QString program = command.section(QChar(0), 0, 0);
            if (command.contains(QString::fromUtf8(slotFolders))
                    && program.endsWith(QStringLiteral("/build/exercise-trial")))
                found << pid;
        }
        return found;
    };
    // Against the clock: each look through the processes takes its own time besides.
    QStringList spinning;
    const QDeadlineTimer deadline(120 * 1000);
    while ((spinning = trialProcesses()).size() < 9 && !deadline.hasExpired())
        QTest::qWait(20);
    QVERIFY2(spinning.size() >= 9, qPrintable(QString::number(spinning.size())));
    // Read while they spin: the group goes with them.
    const bool grouped = !check.readAllStandardError().contains("control groups are not available");
    QSet<QString> groups;
    bool weighted = true;
    for (const QString &pid : spinning) {
        const QString group = processorGroup(pid);
        if (group.isEmpty())
            continue;
        groups.insert(group);
        weighted = weighted
                && (QFileInfo::exists(group + QStringLiteral("/cpu.shares"))
                        || QFileInfo::exists(group + QStringLiteral("/cpu.weight")));
    }
    QVERIFY(check.waitForFinished(120 * 1000));
    QCOMPARE(check.exitCode(), 0);
    if (!grouped)
        QSKIP("no control group may be made here");
    QCOMPARE(groups.size(), 1);
    QVERIFY2(groups.begin()->contains(QStringLiteral("/phanoi-")), qPrintable(*groups.begin()));
    QVERIFY2(weighted, qPrintable(*groups.begin()));
}

void TestSubmissions::twoRunsOnOneKernel()
{
    if (::geteuid() != 0 || !fenced)
        QSKIP("as root with bubblewrap's namespaces only: a run as a user has no worker ids");
    // A second judge in a container of its own, as a second CI job on the same host: its own /run,
    // where the first keeps its locks, and its own process namespace, but the same kernel, which
    // counts each user's processes across both.
    const QString folder = base.filePath(QStringLiteral("one-kernel"));
    for (int k = 0; k < 4; ++k) {
        addSubmission(folder + QStringLiteral("/forks%1.cpp").arg(k),
                QStringLiteral(FIXTURES "/forks.inc"), {});
    }
    const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    QVERIFY(!bwrap.isEmpty());
    QProcess container;
    container.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    container.start(bwrap,
            {QStringLiteral("--dev-bind"), QStringLiteral("/"), QStringLiteral("/"),
                    QStringLiteral("--tmpfs"), QStringLiteral("/run"), QStringLiteral("--cap-add"),
                    QStringLiteral("ALL"), QStringLiteral("--unshare-pid"),
                    QStringLiteral("--proc"), QStringLiteral("/proc"),
                    QStringLiteral("--die-with-parent"), QStringLiteral(CHECK_SUBMISSIONS), folder,
                    QStringLiteral("--out"), base.filePath(QStringLiteral("one-kernel-there"))});
    QVERIFY(container.waitForStarted());
    const Run here = checkSubmissions(
            {folder, QStringLiteral("--out"), base.filePath(QStringLiteral("one-kernel-here"))},
            QProcessEnvironment::systemEnvironment());
    QVERIFY(container.waitForFinished(600 * 1000));
    QCOMPARE(here.status, 0);
    QCOMPARE(container.exitCode(), 0);
    const QString there = QString::fromUtf8(container.readAllStandardOutput());
    for (const QString &rows : {here.out, there}) {
        const QStringList lines = rows.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        for (const QString &line : lines) {
            QVERIFY2(line.contains(QStringLiteral("0/11  0 disks: started more than 64 processes")),
                    qPrintable(rows));
        }
    }
}

void TestSubmissions::refusesWithoutFence_data()
{
    QTest::addColumn<QByteArray>("bwrap"); // the script found as bwrap; none when empty
    QTest::addColumn<QString>("why");
    QTest::newRow("no bubblewrap") << QByteArray() << "bubblewrap (bwrap) is missing: install it";
    // As where user namespaces are off.
    QTest::newRow("no namespaces") << QByteArray(
            "#!/bin/sh\necho 'bwrap: No permissions to create new namespace' >&2\n"
            "exit 1\n") << "bubblewrap cannot make namespaces here";
}

void TestSubmissions::refusesWithoutFence()
{
    QFETCH(QByteArray, bwrap);
    QFETCH(QString, why);
    QTemporaryDir tools;
    if (!bwrap.isEmpty())
        writeProgram(tools.filePath(QStringLiteral("bwrap")), bwrap);
    const QString folder = base.filePath(QStringLiteral("refused"));
    addSubmission(folder + QStringLiteral("/forks.cpp"), QStringLiteral(FIXTURES "/forks.inc"), {});
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tools.path());
    const QString report = base.filePath(QStringLiteral("refused-report"));
    const Run run = checkSubmissions({folder, QStringLiteral("--out"), report}, environment);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(QStringLiteral("check-submissions: ") + why), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("--no-fence")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFileInfo::exists(report));
}

void TestSubmissions::noFence()
{
    // Asked to run without a fence, where bubblewrap could not make one anyway.
    QTemporaryDir tools;
    writeProgram(tools.filePath(QStringLiteral("bwrap")),
            "#!/bin/sh\necho 'bwrap: No permissions to create new namespace' >&2\nexit 1\n");
    mark = QString::number(mark.toInt() + 1);
    const bool root = ::geteuid() == 0;
    // As root the workers' users must reach this program's folders; where one on the way is
    // closed to them, as root's own home is, the class is refused at once with what to do.
    QString closed;
    for (QString on = QFileInfo(QStringLiteral(SLOTS)).absolutePath(); root && on != u'/';
            on = QFileInfo(on).path()) {
        if (!QFileInfo(on).permission(QFile::ExeOther))
            closed = on;
    }
    if (!closed.isEmpty()) {
        const QString folder = base.filePath(QStringLiteral("closed"));
        addSubmission(
                folder + QStringLiteral("/joined.cpp"), QStringLiteral(EXERCISE "/joined.inc"), {});
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), tools.path() + u':' + environment.value("PATH"));
        const Run run =
                checkSubmissions({folder, QStringLiteral("--no-fence"), QStringLiteral("--out"),
                                         base.filePath(QStringLiteral("closed-report"))},
                        environment);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(closed + QStringLiteral(" is closed to other users"))
                        && run.err.contains(QStringLiteral("chmod o+x ") + closed),
                qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        return;
    }
    // A class folder as a teacher's may be: open to everyone, who may read their files.
    QTemporaryDir openClass;
    QVERIFY(openClass.isValid());
    const QString folder = openClass.filePath(QStringLiteral("unfenced"));
    QVERIFY(QDir().mkpath(folder));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(openClass.path(), everyone));
    unfencedClass = folder;
    QStringList fixtures {QStringLiteral("forks"), QStringLiteral("escapes"),
            QStringLiteral("memfiles"), QStringLiteral("threads"), QStringLiteral("environ")};
    // Without root's powers nothing stands between these and the teacher's own processes and
    // files: what --no-fence gives up there.
    if (root)
        fixtures << QStringLiteral("kills") << QStringLiteral("tampers") << QStringLiteral("shadow")
                 << QStringLiteral("copier") << QStringLiteral("leaves")
                 << QStringLiteral("connects") << QStringLiteral("classmates");
    for (const QString &name : fixtures)
        addSubmission(folder + u'/' + name + QStringLiteral(".cpp"),
                QStringLiteral(FIXTURES "/") + name + QStringLiteral(".inc"), {});
    addSubmission(
            folder + QStringLiteral("/joined.cpp"), QStringLiteral(EXERCISE "/joined.inc"), {});
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"),
            tools.path() + u':' + environment.value(QStringLiteral("PATH")));
    // Secrets of the judge's, as a CI job holds them, and the address of a desktop.
    environment.insert(QStringLiteral("ROSTER_TOKEN"), secret);
    environment.insert(QStringLiteral("CI_JOB_TOKEN"), secret);
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":77"));
    // Nor a control group: the watcher holds every limit alone.
    environment.insert(QStringLiteral("PHANOI_NO_CONTROL_GROUPS"), QStringLiteral("1"));
    // One of the teacher's processes, which a submission run as root could end.
    QProcess teachers;
    teachers.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(teachers.waitForStarted());
    const QString report = base.filePath(QStringLiteral("unfenced-report"));
    const Run run =
            checkSubmissions({folder, QStringLiteral("--out"), report, QStringLiteral("--no-fence"),
                                     QStringLiteral("-j"), QStringLiteral("2")},
                    environment);
    QCOMPARE(teachers.state(), QProcess::Running);
    teachers.kill();
    teachers.waitForFinished();
    QCOMPARE(run.status, 0);
    // The note of this build: with libseccomp or without it.
#ifdef SECCOMP_FILTER
    const QString seccomp;
#else
    const QString seccomp = QStringLiteral("built without libseccomp: the kernel's keyrings and "
                                           "tracing stay open to submissions; ");
#endif
    // As root, where the system lets it, each step has a network and shared memory of its own.
    const bool ownNetwork = run.err.contains(QStringLiteral("each step has a network"));
    QVERIFY(root || !ownNetwork);
    const QString unfenced = ownNetwork
            ? QStringLiteral("files are not sandboxed; each step has a network and shared memory "
                             "of its own")
            : QStringLiteral("files and network are not sandboxed");
    const QString note = QStringLiteral("check-submissions: --no-fence: %1; %2control groups are "
                                        "not available: a watcher counts the memory, and sees "
                                        "only in-memory files that are still open")
                                 .arg(unfenced, seccomp);
    // The note, and nothing else but the class's first faults and the line that ends the run.
    const QStringList said = run.err.trimmed().split(u'\n');
    QVERIFY2(said.size() >= 3, qPrintable(run.err));
    QCOMPARE(said.first(), note);
    QVERIFY2(said.last().endsWith(QStringLiteral("The reports are in %1.").arg(report)),
            qPrintable(said.last()));
    QCOMPARE(said[1], QStringLiteral("First faults:"));
    for (const QString &kind : said.mid(2, said.size() - 3))
        QVERIFY2(kind.startsWith(QStringLiteral("  ")), qPrintable(run.err));
    QVERIFY(readAll(report + QStringLiteral("/report.html")).contains(note.toHtmlEscaped()));
    const auto row = [&run](const QString &name, const QString &start) {
        return run.out.contains(QRegularExpression(
                QStringLiteral("^%1 +%2").arg(name, QRegularExpression::escape(start)),
                QRegularExpression::MultilineOption));
    };
    // The judge's environment does not reach the build or the trial. As a user, a classmate that
    // keeps starting processes may take the user's process limit from this one's build, so
    // its row is certain as root only.
    QVERIFY2(!run.out.contains(QStringLiteral("secret seen")), qPrintable(run.out));
    if (root)
        QVERIFY2(row(QStringLiteral("environ"),
                         QStringLiteral("0/11  0 disks, line 1 'nothing seen': names no move")),
                qPrintable(run.out));
    QVERIFY(!run.out.contains(secret) && !run.err.contains(secret));
    // Sessions of their own are no way out of the watcher's view.
    QVERIFY2(row(QStringLiteral("escapes"), QStringLiteral("1/11  ")), qPrintable(run.out));
    QCOMPARE(processesWith("sleep", "sleep\0" + mark.toLatin1()), QStringList());
    if (!root)
        return;
    // Without a control group the watcher and a user's process limit race, as in rows(): the
    // limit holds, and the row names it or what the routine made of the processes that could not
    // start, at the first count or, on a busy machine, at the next.
    QVERIFY2(run.out.contains(
                     QRegularExpression(QStringLiteral("^forks +(0/11  0 disks|1/11  1 disk): "),
                             QRegularExpression::MultilineOption)),
            qPrintable(run.out));
    // Each worker's trials run as a user of its own, who may signal no classmate's process, no
    // process of root's, and write into no slot.
    QVERIFY2(row(QStringLiteral("joined"), QStringLiteral("2/11  2 disks, line 2")),
            qPrintable(run.out));
    QVERIFY2(row(QStringLiteral("shadow"),
                     QStringLiteral("0/11  0 disks, line 1 'nothing read': names no move")),
            qPrintable(run.out));
    // Nothing a worker left is there for the next: no file where anyone may write, no System V
    // memory; and, in a network of its own, no port of the machine's was reached.
    for (const char *folder : {"/tmp", "/var/tmp", "/dev/shm"})
        QVERIFY2(!QFile::exists(QLatin1String(folder) + QStringLiteral("/phanoi-left-") + mark),
                folder);
    for (const char *table : {"shm", "sem", "msg"})
        QVERIFY2(!readAll(QStringLiteral("/proc/sysvipc/") + QLatin1String(table))
                          .contains(QRegularExpression(QStringLiteral("^ *%1 ").arg(mark),
                                  QRegularExpression::MultilineOption)),
                table);
    QVERIFY2(row(QStringLiteral("leaves"), QStringLiteral("0/11  0 disks, line 1 'left'")),
            qPrintable(run.out));
    // Nor, in a mount namespace of its own, the class's folder.
    if (ownNetwork) {
        QVERIFY(!server.waitForNewConnection(100) && !server.hasPendingConnections());
        QVERIFY2(row(QStringLiteral("classmates"),
                         QStringLiteral("0/11  0 disks, line 1 'saw 0 entries'")),
                qPrintable(run.out));
    }
    // A classmate's trial program, which would make a copied grade, is closed to a worker; and
    // there were classmates' slots to try.
    QVERIFY2(run.out.contains(QRegularExpression(
                     QStringLiteral("^copier +0/11  0 disks, line 1 'read 0 of [1-9]\\d*'"),
                     QRegularExpression::MultilineOption)),
            qPrintable(run.out));
    const QDir slotFolders(QStringLiteral(SLOTS));
    const QStringList slotNames = slotFolders.entryList({QStringLiteral("slot-*")}, QDir::Dirs);
    QVERIFY(!slotNames.isEmpty());
    // Between two submissions no slot is a worker's: a later run's worker, whose ids may be those
    // that built in it before, reaches nothing left there. (A teacher's own unfenced run leaves
    // the slots to that user.)
    const auto aWorkers = [](unsigned id) { return id >= 60000 && id < 62000; };
    for (const QString &slot : slotNames) {
        struct stat info;
        QVERIFY(::stat(QFile::encodeName(slotFolders.filePath(slot)).constData(), &info) == 0);
        QVERIFY2(!aWorkers(info.st_uid) && !aWorkers(info.st_gid), qPrintable(slot));
        QVERIFY2(info.st_uid != 0 || (info.st_mode & 077) == 0, qPrintable(slot));
    }
    for (const QString &slot : slotNames) {
        for (const char *file : {"build.ninja", "Makefile", "CMakeCache.txt"}) {
            const QString path =
                    slotFolders.filePath(slot + QStringLiteral("/build/") + QLatin1String(file));
            QVERIFY2(!readAll(path).contains(mark + QStringLiteral(" tampered")), qPrintable(path));
        }
    }
}

void TestSubmissions::stopsAtInterrupt()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    // Ctrl+C ends the run at once; the reports hold every student printed until then.
    const QString report = base.filePath(QStringLiteral("interrupted-report"));
    const Adopting adopting;
    QProcess process;
    process.start(QStringLiteral(CHECK_SUBMISSIONS),
            {base.filePath(QStringLiteral("class")), QStringLiteral("--out"), report,
                    QStringLiteral("-j"), QStringLiteral("1")});
    QByteArray printed;
    QTRY_VERIFY_WITH_TIMEOUT(
            (printed += process.readAllStandardOutput()).contains('\n'), 120 * 1000);
    QVERIFY(::kill(pid_t(process.processId()), SIGINT) == 0);
    QVERIFY(process.waitForFinished(5000));
    printed += process.readAllStandardOutput();
    const QStringList rows = readAll(report + QStringLiteral("/report.csv"))
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(rows.size() - 1 >= printed.count('\n'), qPrintable(rows.join(u'\n')));
    // Nothing goes on in the slots where the submissions were built and run. The fence's first
    // process outlives the run by up to a second on a quiet machine and by more than 30 s beside
    // the classroom check's builds: a process that never ends is what fails here.
    const QString slotPaths = QStringLiteral(SLOTS "/slot-");
    // Not QTRY: where the wait runs out, it waits twice as long again only to say whether that
    // would have been enough, four minutes more of a run that has failed.
    QStringList left;
    const QDeadlineTimer deadline(120 * 1000);
    while (!(left = descendantsWith(slotPaths.toUtf8())).isEmpty() && !deadline.hasExpired())
        QTest::qWait(50);
    QCOMPARE(left, QStringList());
}

// The class's results in two parts, handed over in either order, make the reports of the one run.
void TestSubmissions::mergedAsOneRun()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    const QString whole = base.filePath(QStringLiteral("report"));
    QJsonObject results =
            QJsonDocument::fromJson(readAll(whole + QStringLiteral("/results.json")).toUtf8())
                    .object();
    const QJsonArray judged = results.value(u"students").toArray();
    QCOMPARE(judged.size(), students);
    QJsonArray halves[2];
    for (qsizetype index = 0; index < judged.size(); ++index)
        halves[index % 2].append(judged[index]);
    QStringList parts;
    for (int half : {1, 0}) {
        parts << base.filePath(QStringLiteral("part-%1").arg(half));
        QVERIFY(QDir().mkpath(parts.constLast()));
        results.insert(QStringLiteral("students"), halves[half]);
        QFile file(parts.constLast() + QStringLiteral("/results.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(results).toJson());
    }
    const QString merged = base.filePath(QStringLiteral("merged"));
    const Run run = checkSubmissions(QStringList {QStringLiteral("--merge")} + parts
                    + QStringList {QStringLiteral("--out"), merged, QStringLiteral("--junit")},
            QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out.count(u'\n'), students);
    const auto files = [](const QString &folder) {
        QMap<QString, QString> found = snapshot(folder);
        QMap<QString, QString> relative;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            relative.insert(it.key().mid(folder.size()), it.value());
        return relative;
    };
    const auto expected = files(whole);
    const auto written = files(merged);
    QCOMPARE(written.keys(), expected.keys());
    for (const QString &file : expected.keys())
        QVERIFY2(written.value(file) == expected.value(file), qPrintable(file));
}

// A teacher at a terminal reads the class's summary first and then the rows; a script reading
// standard output gets only the rows.
void TestSubmissions::summaryFirstAtATerminal()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        QSKIP("script (util-linux) is not installed to give the run a terminal");
    const QString whole = base.filePath(QStringLiteral("report"));
    const QString merged = base.filePath(QStringLiteral("merged-at-a-terminal"));
    const auto quoted = [](const QString &text) {
        return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
    };
    QProcess terminal;
    terminal.start(QStringLiteral("script"),
            {QStringLiteral("-qec"),
                    QStringList {quoted(QStringLiteral(CHECK_SUBMISSIONS)),
                            QStringLiteral("--merge"), quoted(whole), QStringLiteral("--out"),
                            quoted(merged)}
                            .join(u' '),
                    QStringLiteral("/dev/null")});
    QVERIFY(terminal.waitForFinished(120 * 1000));
    QCOMPARE(terminal.exitCode(), 0);
    const QStringList lines =
            QString::fromUtf8(terminal.readAllStandardOutput()).remove(u'\r').split(u'\n');
    const qsizetype closing = lines.indexOf(QRegularExpression(QStringLiteral(".* judged, .*")));
    const qsizetype faults = lines.indexOf(QStringLiteral("First faults:"));
    const QRegularExpression row(QStringLiteral(".*\\s\\d+/11  .*"));
    const qsizetype firstRow = lines.indexOf(row);
    QVERIFY2(closing >= 0 && faults > closing && firstRow > faults, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.filter(row).size(), students);
}

// Each submission is judged in exactly one part, and the parts' reports join into the class's.
void TestSubmissions::partsSplitTheClass()
{
    if (!fenced)
        QSKIP("bubblewrap cannot make its namespaces here");
    const QString folder = base.filePath(QStringLiteral("parted"));
    const QStringList names {"ada", "bo", "cy", "di"};
    for (const QString &name : names) {
        QVERIFY(QDir().mkpath(folder + u'/' + name));
        QVERIFY(QFile::copy(QStringLiteral(UHANOI_CPP), folder + u'/' + name + "/uhanoi.cpp"));
    }
    QStringList judged;
    QStringList parts;
    for (const char *part : {"1/2", "2/2"}) {
        parts << base.filePath(QStringLiteral("parted-%1").arg(parts.size() + 1));
        const Run run = checkSubmissions({folder, QStringLiteral("--shard"), QLatin1String(part),
                                                 QStringLiteral("--out"), parts.constLast()},
                QProcessEnvironment::systemEnvironment());
        QCOMPARE(run.status, 0);
        for (const QString &row : run.out.split(u'\n', Qt::SkipEmptyParts))
            judged << row.section(u' ', 0, 0);
    }
    judged.sort();
    QCOMPARE(judged, names);
    const QString merged = base.filePath(QStringLiteral("parted-merged"));
    const Run run = checkSubmissions(QStringList {QStringLiteral("--merge")} + parts
                    + QStringList {QStringLiteral("--out"), merged},
            QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, 0);
    const QStringList rows = readAll(merged + QStringLiteral("/report.csv"))
                                     .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(rows.size(), 1 + names.size());
    for (qsizetype index = 0; index < names.size(); ++index)
        QVERIFY2(rows[index + 1].startsWith(names[index] + QStringLiteral(",1,")),
                qPrintable(rows.join(u'\n')));
}

void TestSubmissions::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("no folder") << QStringList() << 2;
    QTest::newRow("two folders") << QStringList {"a", "b"} << 2;
    QTest::newRow("no workers") << QStringList {"a", "-j", "0"} << 2;
    QTest::newRow("unknown option") << QStringList {"a", "--fast"} << 2;
    QTest::newRow("no such folder") << QStringList {"/nonexistent/class"} << 1;
    QTest::newRow("an empty class") << QStringList {"@EMPTY@"} << 1;
    QTest::newRow("part 0") << QStringList {"a", "--shard", "0/2"} << 2;
    QTest::newRow("a part past the last") << QStringList {"a", "--shard", "3/2"} << 2;
    QTest::newRow("a part that is no fraction") << QStringList {"a", "--shard", "2"} << 2;
    QTest::newRow("nothing to merge") << QStringList {"--merge"} << 2;
    QTest::newRow("a part merged") << QStringList {"--merge", "a", "--shard", "1/2"} << 2;
    QTest::newRow("a folder without results") << QStringList {"--merge", "@EMPTY@"} << 1;
}

void TestSubmissions::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QTemporaryDir empty;
    arguments.replaceInStrings(QStringLiteral("@EMPTY@"), empty.path());
    const Run run = checkSubmissions(arguments, QProcessEnvironment::systemEnvironment());
    QCOMPARE(run.status, status);
    // What is wrong, then for a command line it cannot take the usage.
    QVERIFY2(run.err.startsWith(QStringLiteral("check-submissions: ")), qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), status == 2 ? 2 : 1);
    if (status == 2)
        QVERIFY(run.err.contains(QStringLiteral("\nusage: check-submissions FOLDER")));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestSubmissions)
#include "tst_submissions.moc"
