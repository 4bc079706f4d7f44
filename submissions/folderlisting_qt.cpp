#include "submissions/folderlisting.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

// Where the file system's names are always text (Windows, macOS), Qt reads them as they are.

namespace {

constexpr auto everything = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;

ListedEntry entryFor(const QFileInfo &info)
{
    ListedEntry entry;
    entry.shownName = info.fileName();
    entry.path = info.filePath();
    entry.isLink = info.isSymLink() || info.isJunction();
    entry.isFolder = !entry.isLink && info.isDir();
    entry.isFile = !entry.isLink && info.isFile();
    entry.readable = info.isReadable() && (!entry.isFolder || info.isExecutable());
    entry.size = info.size();
    return entry;
}

} // namespace

QList<ListedEntry> listFolder(const QString &folder)
{
    QList<ListedEntry> entries;
    for (const QFileInfo &info : QDir(folder).entryInfoList(everything, QDir::Name))
        entries << entryFor(info);
    return entries;
}

std::optional<ListedEntry> unitBelow(const ListedEntry &folder, bool &pathTooLong)
{
    // Qt reaches long paths where the system does; what it cannot reach it does not tell.
    pathTooLong = false;
    QStringList level {folder.path};
    while (!level.isEmpty()) {
        QStringList below;
        for (const QString &current : level) {
            for (const QFileInfo &info : QDir(current).entryInfoList(everything, QDir::Name)) {
                const bool link = info.isSymLink() || info.isJunction();
                if (info.fileName().compare(QLatin1String("uhanoi.cpp"), Qt::CaseInsensitive) == 0
                        && (link || !info.isDir()))
                    return entryFor(info);
                if (!link && info.isDir())
                    below << info.filePath();
            }
        }
        level = below;
    }
    return std::nullopt;
}
