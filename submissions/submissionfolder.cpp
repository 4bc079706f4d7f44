#include "submissionfolder.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

// The least deep uhanoi.cpp below folder; platforms differ in the case of a name, so any case.
QString unitBelow(const QString &folder)
{
    QString found;
    int foundDepth = 0;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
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

} // namespace

QList<Submission> findSubmissions(const QString &folder)
{
    QList<Submission> submissions;
    const auto entries = QDir(folder).entryInfoList(
            QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir())
            submissions.append({entry.fileName(), unitBelow(entry.filePath())});
        else if (entry.suffix().compare(QLatin1String("cpp"), Qt::CaseInsensitive) == 0)
            submissions.append({entry.completeBaseName(), entry.filePath()});
    }
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(
            submissions.begin(), submissions.end(), [&](const Submission &a, const Submission &b) {
                return collator.compare(a.name, b.name) < 0;
            });
    return submissions;
}
