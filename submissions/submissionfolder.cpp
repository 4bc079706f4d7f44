/*
 * Turns the entries of a folder into submissions, each with a source to judge or a problem that
 * says why not. findSubmissions passes .cpp files, folders and links to submissionOf, which
 * searches a folder with unitBelow and checks what it found with problemOf. Shared names are
 * settled after that, and the list is sorted last.
 */
#include "submissionfolder.h"

#include "submissions/folderlisting.h"

#include <QCollator>

#include <algorithm>

namespace {

// Why source cannot be judged; empty when it can.
QJsonObject problemOf(const ListedEntry &source)
{
    // Links come first: the listing leaves isFile false on a link, so the next test would report
    // it as not-regular.
    if (source.isLink)
        return problemWith("link", source.shownName);
    if (!source.isFile)
        return problemWith("not-regular", source.shownName);
    if (!source.readable)
        return problemWith("unreadable", source.shownName);
    if (source.size > largestSource)
        return problemWith("too-large");
    return {};
}

Submission submissionOf(const ListedEntry &entry, const QString &name)
{
    if (entry.isLink)
        return {name, {}, problemWith("link", entry.shownName), {}};
    if (entry.isFolder) {
        if (!entry.readable)
            return {name, {}, problemWith("folder-unreadable"), {}};
        bool pathTooLong = false;
        const auto unit = unitBelow(entry, pathTooLong);
        // A path too long to follow matters only when no unit was found; one that was found is
        // used all the same.
        if (!unit && pathTooLong)
            return {name, {}, problemWith("path-too-long"), {}};
        if (!unit)
            return {name, {}, problemWith("no-unit"), {}};
        return {name, unit->path, problemOf(*unit), unit->keep};
    }
    return {name, entry.path, problemOf(entry), entry.keep};
}

} // namespace

QJsonObject problemWith(const char *code, const QString &name)
{
    QJsonObject problem {{QStringLiteral("problem"), QLatin1String(code)}};
    if (!name.isEmpty())
        problem.insert(QStringLiteral("name"), name);
    if (QLatin1String(code) == QLatin1String("too-large"))
        problem.insert(QStringLiteral("megabytes"), double(largestSource >> 20));
    return problem;
}

QList<Submission> findSubmissions(const QString &folder)
{
    QList<Submission> submissions;
    QList<QString> files; // each submission's entry, as it is named
    for (const ListedEntry &entry : listFolder(folder)) {
        const bool isSource = entry.shownName.endsWith(QLatin1String(".cpp"), Qt::CaseInsensitive)
                && !entry.isFolder;
        // Other files are passed over silently, but a link is kept whatever its name, so that its
        // problem is reported.
        if (!entry.isFolder && !isSource && !entry.isLink)
            continue;
        const QString name = isSource ? entry.shownName.chopped(4) : entry.shownName;
        submissions << submissionOf(entry, name);
        files << (isSource ? entry.shownName : QString());
    }
    // A folder and a file of the same name, dup/ and dup.cpp: the file keeps its suffix.
    for (qsizetype at = 0; at < submissions.size(); ++at) {
        // Names change while the loop counts: of a.CPP and a.cpp the one met first takes its full
        // name, and the other, now alone, stays a. files matches submissions by index, so this
        // must come before the sort.
        const QString name = submissions[at].name;
        const auto same = std::count_if(submissions.cbegin(), submissions.cend(),
                [&](const Submission &other) { return other.name == name; });
        if (same > 1 && !files[at].isEmpty())
            submissions[at].name = files[at];
    }
    const QCollator collator = nameOrder();
    std::stable_sort(
            submissions.begin(), submissions.end(), [&](const Submission &a, const Submission &b) {
                return collator.compare(a.name, b.name) < 0;
            });
    return submissions;
}

QCollator nameOrder()
{
    QCollator collator;
    // Digits compare as numbers, so group2 comes before group10.
    collator.setNumericMode(true);
    return collator;
}
