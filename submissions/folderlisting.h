#pragma once

// A class's folder as the file system holds it, links not followed. A name that is no UTF-8 (a zip
// from a machine that wrote Latin-1) is shown with its odd bytes escaped ("M\xFCller") and reached
// through a path that stays valid while its entry lives.

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct ListedEntry
{
    QString shownName;
    QString path; // the path to read it by
    bool isLink = false;
    bool isFolder = false;
    bool isFile = false; // a regular file
    bool readable = false; // a file that can be read, a folder that can be listed
    qint64 size = 0;
    std::shared_ptr<void> keep; // what keeps path valid
};

QList<ListedEntry> listFolder(const QString &folder);

// The least deep file named uhanoi.cpp in any case below folder, links not followed; the first by
// name of those as deep. pathTooLong tells whether a path below was too long for the system to
// reach, where none was found.
std::optional<ListedEntry> unitBelow(const ListedEntry &folder, bool &pathTooLong);
