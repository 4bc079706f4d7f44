/*
 * Turns a class's folder into a sorted list of submissions. findSubmissions walks what listFolder
 * gives, and submissionOf picks each kept entry's source: the entry itself or, for a folder, the
 * unit found below it. What stands against a source travels in problem as text, so one bad entry
 * does not end the listing.
 */
#include "submissionfolder.h"

#include "submissions/folderlisting.h"

#include <QCollator>
#include <QCoreApplication>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

QString isALink(const QString &name)
{
    return Text::tr("%1 is a link, which is not followed").arg(name);
}

// Why source cannot be judged; empty when it can.
QString problemOf(const ListedEntry &source)
{
    if (source.isLink)
        return isALink(source.shownName);
    if (!source.isFile)
        return Text::tr("%1 is not a regular file").arg(source.shownName);
    if (!source.readable)
        return Text::tr("cannot read %1").arg(source.shownName);
    // A file of exactly largestSource bytes still passes, as it does in SubmissionSlot::receive.
    if (source.size > largestSource)
        return tooLarge();
    return {};
}

Submission submissionOf(const ListedEntry &entry, const QString &name)
{
    if (entry.isLink)
        return {name, {}, isALink(entry.shownName), {}};
    if (entry.isFolder) {
        if (!entry.readable)
            return {name, {}, Text::tr("the folder cannot be read"), {}};
        bool pathTooLong = false;
        const auto unit = unitBelow(entry, pathTooLong);
        // The flag counts only when no unit turned up; one found despite an overlong path is
        // judged as usual.
        if (!unit && pathTooLong)
            return {name, {},
                    Text::tr("a path in the folder is too long for this system to reach, and no "
                             "uhanoi.cpp is found above it"),
                    {}};
        if (!unit)
            return {name, {}, Text::tr("the folder holds no uhanoi.cpp"), {}};
        // Source and problem can both be set, so whether a submission can be judged shows in
        // problem, not in source.
        return {name, unit->path, problemOf(*unit), unit->keep};
    }
    return {name, entry.path, problemOf(entry), entry.keep};
}

} // namespace

QString tooLarge()
{
    return Text::tr("the file is larger than %1 MB").arg(largestSource >> 20);
}

QList<Submission> findSubmissions(const QString &folder)
{
    QList<Submission> submissions;
    QList<QString> files; // each submission's entry, as it is named
    for (const ListedEntry &entry : listFolder(folder)) {
        const bool isSource = entry.shownName.endsWith(QLatin1String(".cpp"), Qt::CaseInsensitive)
                && !entry.isFolder;
        if (!entry.isFolder && !isSource && !entry.isLink)
            continue;
        // Without its four-character suffix, anna.cpp is listed as "anna", just as a folder anna/
        // is.
        const QString name = isSource ? entry.shownName.chopped(4) : entry.shownName;
        submissions << submissionOf(entry, name);
        files << (isSource ? entry.shownName : QString());
    }
    // A folder and a file of the same name, dup/ and dup.cpp: the file keeps its suffix.
    for (qsizetype at = 0; at < submissions.size(); ++at) {
        const QString name = submissions[at].name;
        const auto same = std::count_if(submissions.cbegin(), submissions.cend(),
                [&](const Submission &other) { return other.name == name; });
        // Both dup/ and dup.cpp count two here, but only the file has an entry in files to go back
        // to.
        if (same > 1 && !files[at].isEmpty())
            submissions[at].name = files[at];
    }
    const QCollator collator = nameOrder();
    // This reorders submissions alone, so files no longer matches it by index and the renaming
    // must come first.
    std::stable_sort(
            submissions.begin(), submissions.end(), [&](const Submission &a, const Submission &b) {
                return collator.compare(a.name, b.name) < 0;
            });
    return submissions;
}

QCollator nameOrder()
{
    QCollator collator;
    collator.setNumericMode(true);
    return collator;
}
