#include "submissionkit.h"

#include "submissions/submissionfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

// Slots beyond this many are not looked for: no machine checks more at once.
constexpr int slotCount = 64;

QString slotsFolder()
{
    return QStringLiteral(PHANOI_BINARY_DIR "/submission-slots");
}

bool isUnder(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

// Qt, CMake and the compiler, each where it was installed when that lies outside the system's
// folders, as with Qt's installer or a CMake in the home folder.
QStringList toolFolders()
{
    QStringList folders;
    for (const char *tool : {PHANOI_QT_PREFIX, PHANOI_CMAKE, PHANOI_CXX_COMPILER}) {
        QString path = QFileInfo(QString::fromUtf8(tool)).canonicalFilePath();
        if (path.isEmpty() || isUnder(path, QStringLiteral("/usr"))
                || isUnder(path, QStringLiteral("/opt")))
            continue;
        // A program's installation: the folder above its bin.
        if (QFileInfo(path).isFile())
            path = QFileInfo(QFileInfo(path).path()).path();
        if (!folders.contains(path))
            folders << path;
    }
    return folders;
}

} // namespace

SubmissionSlot::SubmissionSlot(int number)
{
    QDir().mkpath(slotsFolder());
    for (int at = number; at < slotCount; ++at) {
        auto candidate = std::make_unique<QLockFile>(
                slotsFolder() + QStringLiteral("/slot-%1.lock").arg(at));
        candidate->setStaleLockTime(0);
        if (candidate->tryLock()) {
            folder = slotsFolder() + QStringLiteral("/slot-%1").arg(at);
            lock = std::move(candidate);
            return;
        }
    }
}

QString SubmissionSlot::sourceFile() const
{
    return folder + QStringLiteral("/src/uhanoi.cpp");
}

QString SubmissionSlot::buildFolder() const
{
    return folder + QStringLiteral("/build");
}

QString SubmissionSlot::trialProgram() const
{
    return buildFolder() + QStringLiteral("/exercise-trial" PHANOI_EXECUTABLE_SUFFIX);
}

QString SubmissionSlot::cmake()
{
    return QStringLiteral(PHANOI_CMAKE);
}

QString SubmissionSlot::closedToWorkers()
{
#if defined(Q_OS_UNIX)
    if (::geteuid() != 0)
        return {};
    for (const char *needed : {PHANOI_BINARY_DIR, PHANOI_SOURCE_DIR}) {
        for (QString folder = QFileInfo(QString::fromUtf8(needed)).absoluteFilePath();
                folder != u'/'; folder = QFileInfo(folder).path()) {
            if (!QFileInfo(folder).permission(QFile::ExeOther))
                return folder;
        }
    }
#endif
    return {};
}

bool SubmissionSlot::prepare(QString &error)
{
    // Closed to every worker until a submission is received into it.
    if (QFileInfo::exists(buildFolder() + QStringLiteral("/CMakeCache.txt"))) {
        close();
        return true;
    }
    QDir().mkpath(QFileInfo(sourceFile()).path());
    // The shipped unit stands in until a student's file takes its place.
    QFile::remove(sourceFile());
    if (!QFile::copy(QStringLiteral(PHANOI_SOURCE_DIR "/uhanoi.cpp"), sourceFile())) {
        error = Text::tr("cannot write %1").arg(sourceFile());
        return false;
    }
    QProcess configure;
    configure.setProcessChannelMode(QProcess::MergedChannels);
    // A launcher of the teacher's, a compiler cache say, would run outside the fence here and be
    // shared by every build in the slot after it.
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("CMAKE_CXX_COMPILER_LAUNCHER"));
    environment.remove(QStringLiteral("CMAKE_CXX_LINKER_LAUNCHER"));
    configure.setProcessEnvironment(environment);
    configure.start(cmake(),
            {QStringLiteral("-C"), QStringLiteral(PHANOI_KIT_SETTINGS), QStringLiteral("-G"),
                    QStringLiteral(PHANOI_KIT_GENERATOR), QStringLiteral("-S"),
                    QStringLiteral(PHANOI_SOURCE_DIR "/submissions/kit"), QStringLiteral("-B"),
                    buildFolder(), QStringLiteral("-DSUBMISSION=") + sourceFile()});
    if (configure.waitForFinished(300 * 1000) && configure.exitStatus() == QProcess::NormalExit
            && configure.exitCode() == 0) {
        close();
        return true;
    }
    error = QStringLiteral("the submissions' build could not be configured:\n")
            + QString::fromLocal8Bit(configure.readAll());
    QDir(buildFolder()).removeRecursively();
    return false;
}

bool SubmissionSlot::receive(const QString &source, QJsonObject &problem)
{
    QFile::remove(trialProgram());
    QFile in(source);
    QSaveFile out(sourceFile());
    // Read no further than a source may be long, whatever the file turns out to be.
    const QByteArray text =
            in.open(QIODevice::ReadOnly) ? in.read(largestSource + 1) : QByteArray();
    if (!in.isOpen() || !QFileInfo(source).isFile()) {
        problem = problemWith("unreadable", QFileInfo(source).fileName());
        return false;
    }
    if (text.size() > largestSource) {
        problem = problemWith("too-large");
        return false;
    }
    if (!out.open(QIODevice::WriteOnly) || out.write(text) < 0 || !out.commit()) {
        problem = problemWith("not-written", sourceFile());
        return false;
    }
    // The whole slot: it was taken back from the worker before.
    sandbox::handOver(folder, builder(), runner());
    return true;
}

QList<sandbox::Mount> SubmissionSlot::buildMounts() const
{
    // This program, for the watcher.
    QList<sandbox::Mount> mounts {
            {sandbox::Mount::Readable, QCoreApplication::applicationFilePath()}};
    QFile kit(QStringLiteral(PHANOI_KIT_MOUNTS));
    if (kit.open(QIODevice::ReadOnly)) {
        for (const QByteArray &path : kit.readAll().split('\n')) {
            if (!path.isEmpty())
                mounts.append({sandbox::Mount::Readable, QString::fromLocal8Bit(path)});
        }
    }
    for (const QString &tool : toolFolders())
        mounts.append({sandbox::Mount::Readable, tool});
    mounts.append({sandbox::Mount::Readable, QFileInfo(sourceFile()).path()});
    mounts.append({sandbox::Mount::Writable, buildFolder()});
    return mounts;
}

QList<sandbox::Mount> SubmissionSlot::runMounts() const
{
    QList<sandbox::Mount> mounts {
            {sandbox::Mount::Readable, QCoreApplication::applicationFilePath()}};
    for (const QString &tool : toolFolders())
        mounts.append({sandbox::Mount::Readable, tool});
    mounts.append({sandbox::Mount::Readable, buildFolder()});
    return mounts;
}
