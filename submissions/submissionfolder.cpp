#include "submissionfolder.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

bool isLink(const QFileInfo &info)
{
    return info.isSymLink() || info.isJunction();
}

// The least deep uhanoi.cpp below folder, links not followed; platforms differ in the case of a
// name, so any case.
QString unitBelow(const QString &folder)
{
    QString found;
    int foundDepth = 0;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName().compare(QLatin1String("uhanoi.cpp"), Qt::CaseInsensitive) != 0)
            continue;
        const int depth = int(path.count(u'/'));
        if (found.isEmpty() || depth < foundDepth || (depth == foundDepth && path < found)) {
            found = path;
            foundDepth = depth;
        }
    }
    return found;
}

// Why source cannot be judged; empty when it can.
QString problemOf(const QFileInfo &source)
{
    if (isLink(source))
        return QStringLiteral("%1 is a link, which is not followed").arg(source.fileName());
    if (!source.isFile())
        return QStringLiteral("%1 is not a regular file").arg(source.fileName());
    if (!source.isReadable())
        return QStringLiteral("cannot read %1").arg(source.fileName());
    if (source.size() > largestSource)
        return tooLarge();
    return {};
}

} // namespace

QString tooLarge()
{
    return QStringLiteral("the file is larger than %1 MB").arg(largestSource >> 20);
}

QList<Submission> findSubmissions(const QString &folder)
{
    QList<Submission> submissions;
    const auto entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const bool isSource = entry.suffix().compare(QLatin1String("cpp"), Qt::CaseInsensitive) == 0;
        const QString name = isSource && !entry.isDir() ? entry.completeBaseName() : entry.fileName();
        if (isLink(entry)) {
            submissions.append({name, {},
                    QStringLiteral("%1 is a link, which is not followed").arg(entry.fileName())});
        } else if (entry.isDir()) {
            if (!entry.isReadable() || !entry.isExecutable()) {
                submissions.append({name, {}, QStringLiteral("the folder cannot be read")});
                continue;
            }
            const QString source = unitBelow(entry.filePath());
            submissions.append({name, source,
                    source.isEmpty() ? QStringLiteral("the folder holds no uhanoi.cpp")
                                     : problemOf(QFileInfo(source))});
        } else if (isSource) {
            submissions.append({name, entry.filePath(), problemOf(entry)});
        }
    }
    // A folder and a file of the same name, dup/ and dup.cpp: the file keeps its suffix.
    for (Submission &submission : submissions) {
        const auto same = std::count_if(submissions.cbegin(), submissions.cend(),
                [&](const Submission &other) { return other.name == submission.name; });
        const QFileInfo source(submission.source);
        if (same > 1 && source.path() == QDir(folder).path())
            submission.name = source.fileName();
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::stable_sort(
            submissions.begin(), submissions.end(), [&](const Submission &a, const Submission &b) {
                return collator.compare(a.name, b.name) < 0;
            });
    return submissions;
}
