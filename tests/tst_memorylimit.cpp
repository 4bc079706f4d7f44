/*
 * Checks native::cgroupMemoryLeft against a made-up control group tree. A data row gives a
 * membership text, the groups with their limit and usage, and the number of bytes expected. The
 * test writes these below a temporary directory and hands both paths to the function, so the
 * limits of the machine running it play no part.
 */
#include "platform/native.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

// What a Linux control group still lets the process take, read from a hierarchy the test writes.
class TestMemoryLimit : public QObject
{
    Q_OBJECT
private slots:
    void cgroupMemoryLeft_data();
    void cgroupMemoryLeft();
};

namespace {

// Expected where no limit applies: both groups say "max", or the membership has no "0::" line.
constexpr qint64 unlimited = std::numeric_limits<qint64>::max();

// Each entry: a group's path, its memory.max and memory.current.
using Groups = QList<QStringList>;

} // namespace

void TestMemoryLimit::cgroupMemoryLeft_data()
{
    QTest::addColumn<QString>("membership"); // what /proc/self/cgroup holds
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<qint64>("left");
    QTest::newRow("no limit") << "0::/user.slice/session-1.scope\n"
                              << Groups {{"/user.slice", "max", "5000"},
                                         {"/user.slice/session-1.scope", "max", "3000"}}
                              << unlimited;
    QTest::newRow("a limit on the process's group")
            << "0::/container\n"
            << Groups {{"/container", "1000000", "300000"}} << qint64(700000);
    // The process's own group has 700000 left, but its parent has 500000 - 400000 = 100000, and
    // the smaller amount counts.
    QTest::newRow("a tighter limit on a group above")
            << "0::/school/desktop-7\n"
            << Groups {{"/school", "500000", "400000"}, {"/school/desktop-7", "1000000", "300000"}}
            << qint64(100000);
    // 1000 - 4096 would be negative; the expected answer stops at 0.
    QTest::newRow("more in use than the limit") << "0::/full\n"
                                                << Groups {{"/full", "1000", "4096"}} << qint64(0);
    QTest::newRow("version 1 only") << "4:memory:/docker/abc\n1:name=systemd:/docker/abc\n"
                                    << Groups {} << unlimited;
}

void TestMemoryLimit::cgroupMemoryLeft()
{
    QFETCH(QString, membership);
    QFETCH(Groups, groups);
    QFETCH(qint64, left);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto write = [](const QString &path, const QString &text) {
        QFile file(path);
        // write() counts bytes and size() counts UTF-16 units, so this holds for ASCII text, which
        // the rows must keep to.
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.size();
    };
    const QString cgroupFile = root.filePath(QStringLiteral("cgroup"));
    QVERIFY(write(cgroupFile, membership));
    for (const QStringList &group : groups) {
        // A group's path begins with a slash, so it can be appended as it is; mkpath also creates
        // missing parents.
        const QString folder = root.path() + QStringLiteral("/fs") + group[0];
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(write(folder + QStringLiteral("/memory.max"), group[1] + u'\n'));
        QVERIFY(write(folder + QStringLiteral("/memory.current"), group[2] + u'\n'));
    }
    QCOMPARE(native::cgroupMemoryLeft(cgroupFile, root.path() + QStringLiteral("/fs")), left);
}

QTEST_GUILESS_MAIN(TestMemoryLimit)
#include "tst_memorylimit.moc"
