/*
 * Lists folders and searches them with POSIX calls on raw bytes, because a Linux file name need
 * not be valid text. namesIn reads and sorts the names, and entryAt turns a path into a
 * ListedEntry, with a readable form of the name from shown(). Where Qt's text form would not lead
 * back to the same bytes, the entry carries a path through an open descriptor, which is valid in
 * this process while keep holds it. unitBelow goes down breadth first and builds an entry just for
 * the file it returns.
 */
#include "submissions/folderlisting.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name with each byte that starts no UTF-8 character written as \xNN.
QString shown(const QByteArray &name)
{
    QString text;
    for (qsizetype at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The high bits of the first byte give the length: 0xC3 starts two bytes, while 0xFC, a
        // Latin-1 ü, fits no pattern and gets 0, so it is escaped.
        const int length = lead < 0x80 ? 1
                : (lead >> 5) == 0x6   ? 2
                : (lead >> 4) == 0xE   ? 3
                : (lead >> 3) == 0x1E  ? 4
                                       : 0;
        bool whole = length > 0 && at + length <= name.size();
        for (int next = 1; whole && next < length; ++next)
            whole = (static_cast<unsigned char>(name[at + next]) >> 6) == 0x2;
        const QString character = whole ? QString::fromUtf8(name.mid(at, length)) : QString();
        // Bytes of the right shape can still be invalid, such as 0xC0 0x80; the decoder shows that
        // with a replacement character.
        if (whole && !character.contains(QChar::ReplacementCharacter)) {
            text += character;
            at += length;
        } else {
            text += QStringLiteral("\\x")
                    + QString::number(unsigned(lead), 16).toUpper().rightJustified(2, u'0');
            // Moves on by one byte, so a valid character right after a broken one is still
            // recognised.
            ++at;
        }
    }
    return text;
}

// Owns the descriptor and closes it with the last copy of the entry, since shared_ptr<void>
// remembers the real type. A copy of this object would close the number twice.
struct Descriptor
{
    explicit Descriptor(int number)
        : number(number)
    { }
    ~Descriptor() { ::close(number); }
    int number;
};

ListedEntry entryAt(const QByteArray &path, const QByteArray &name)
{
    ListedEntry entry;
    entry.shownName = shown(name);
    struct stat info;
    // An entry that cannot be examined is still listed, with its shown name but an empty path and
    // no flags.
    if (::lstat(path.constData(), &info) != 0)
        return entry;
    entry.isLink = S_ISLNK(info.st_mode);
    entry.isFolder = S_ISDIR(info.st_mode);
    entry.isFile = S_ISREG(info.st_mode);
    entry.size = qint64(info.st_size);
    // Listing a folder and reaching what is in it takes both read and search permission. access
    // follows links, so for a link this describes the target.
    entry.readable = ::access(path.constData(), entry.isFolder ? R_OK | X_OK : R_OK) == 0;
    entry.path = QFile::decodeName(path);
    // A path Qt cannot give back as these bytes is reached through a descriptor of its own.
    if (QFile::encodeName(entry.path) != path && !entry.isLink) {
        const int descriptor = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor >= 0) {
            entry.keep = std::make_shared<Descriptor>(descriptor);
            entry.path = QStringLiteral("/proc/self/fd/%1").arg(descriptor);
        }
    }
    return entry;
}

// A folder that cannot be opened gives the same empty list as an empty one. tooLong is set but not
// cleared, so one flag can serve many calls.
QList<QByteArray> namesIn(const QByteArray &folder, bool *tooLong = nullptr)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(folder.constData());
    if (!dir) {
        if (tooLong && errno == ENAMETOOLONG)
            *tooLong = true;
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    // readdir promises no order. This one is by byte, so "B" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

QList<ListedEntry> listFolder(const QString &folder)
{
    QList<ListedEntry> entries;
    const QByteArray top = QFile::encodeName(folder);
    for (const QByteArray &name : namesIn(top))
        entries << entryAt(top + '/' + name, name);
    return entries;
}

std::optional<ListedEntry> unitBelow(const ListedEntry &folder, bool &pathTooLong)
{
    pathTooLong = false;
    // Level by level, so the first found is the least deep.
    QList<QByteArray> level {QFile::encodeName(folder.path)};
    while (!level.isEmpty()) {
        QList<QByteArray> below;
        for (const QByteArray &current : level) {
            for (const QByteArray &name : namesIn(current, &pathTooLong)) {
                const QByteArray path = current + '/' + name;
                struct stat info;
                if (::lstat(path.constData(), &info) != 0) {
                    pathTooLong = pathTooLong || errno == ENAMETOOLONG;
                    continue;
                }
                // A folder of this name is searched like others. A link of this name is returned
                // as the link, and a link to a folder is not entered, which rules out loops.
                if (::strcasecmp(name.constData(), "uhanoi.cpp") == 0 && !S_ISDIR(info.st_mode)) {
                    ListedEntry unit = entryAt(path, name);
                    // The path may run through the starting folder's descriptor, so the result
                    // shares it and stays valid after that entry is gone.
                    if (!unit.keep)
                        unit.keep = folder.keep;
                    return unit;
                }
                if (S_ISDIR(info.st_mode))
                    below << path;
            }
        }
        level = below;
    }
    return std::nullopt;
}
