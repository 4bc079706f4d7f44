/*
 * Sorts the students of a class into groups by their first fault, for the summaries in text and
 * HTML. labelOf turns a fault's facts into a translated label, of gathers the students under each
 * label, and inLines writes the groups as plain text. Grouping goes by the label and not by the
 * kind, so kinds that share a label are counted together. Groups hold indices into the results
 * passed to of, and so are good only with that same list.
 */
#include "classsummary.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonObject>

#include <algorithm>

namespace classsummary {

namespace {

// Its context has to be the one named in labelOf's table and translate call, or those labels would
// be looked up apart from the rest.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

} // namespace

// The two special patterns of "line-count" are tested first, because the table knows only the
// kind. Any other pattern of it falls through to "too many or too few moves".
QString labelOf(const QJsonObject &facts)
{
    const QString kind = facts.value(u"kind").toString();
    const QString pattern = facts.value(u"pattern").toString();
    if (kind == u"line-count" && pattern == u"empty")
        return Text::tr("the list stays empty (the routine is not written yet)");
    if (kind == u"line-count" && pattern == u"one-fewer")
        return Text::tr("the recursion stops one level too early");
    // Kinds that a teacher tells apart the same way share a label.
    static const QHash<QString, const char *> labels {
            {QStringLiteral("cut-string"),
                    QT_TRANSLATE_NOOP("submissions", "a number added to a string with +")},
            {QStringLiteral("no-move"),
                    QT_TRANSLATE_NOOP("submissions", "a line that names no move")},
            {QStringLiteral("rods-named"),
                    QT_TRANSLATE_NOOP("submissions", "a line that names more than two rods")},
            {QStringLiteral("disk-named"),
                    QT_TRANSLATE_NOOP("submissions", "a line that names the wrong disk")},
            {QStringLiteral("same-rod"),
                    QT_TRANSLATE_NOOP("submissions", "a move from a rod onto itself")},
            {QStringLiteral("empty-rod"),
                    QT_TRANSLATE_NOOP("submissions", "a move from an empty rod")},
            {QStringLiteral("onto-smaller"),
                    QT_TRANSLATE_NOOP("submissions", "a disk onto a smaller one")},
            {QStringLiteral("line-count"),
                    QT_TRANSLATE_NOOP("submissions", "too many or too few moves")},
            {QStringLiteral("not-on-z"),
                    QT_TRANSLATE_NOOP("submissions", "the tower does not end on Z")},
            {QStringLiteral("counter"),
                    QT_TRANSLATE_NOOP("submissions", "\"Anzahl der Züge\" shows the wrong number")},
            {QStringLiteral("no-return"), QT_TRANSLATE_NOOP("submissions", "never returns")},
            {QStringLiteral("stack-overflow"),
                    QT_TRANSLATE_NOOP("submissions", "keeps calling itself and never stops")},
            {QStringLiteral("out-of-memory"),
                    QT_TRANSLATE_NOOP("submissions", "adds lines until memory runs out")},
            {QStringLiteral("error-box"), QT_TRANSLATE_NOOP("submissions", "ends in an error box")},
            {QStringLiteral("crash"), QT_TRANSLATE_NOOP("submissions", "crashes the program")},
            {QStringLiteral("exit"), QT_TRANSLATE_NOOP("submissions", "crashes the program")},
            {QStringLiteral("undefined"),
                    QT_TRANSLATE_NOOP("submissions", "does what C++ leaves undefined")},
            {QStringLiteral("limit"), QT_TRANSLATE_NOOP("submissions", "exceeds a resource limit")},
            {QStringLiteral("report-written"),
                    QT_TRANSLATE_NOOP("submissions", "writes into the trial program's report")},
            {QStringLiteral("report-ended"),
                    QT_TRANSLATE_NOOP("submissions", "ends the program before its report")},
            {QStringLiteral("not-built"), QT_TRANSLATE_NOOP("submissions", "does not compile")},
            {QStringLiteral("build-time"),
                    QT_TRANSLATE_NOOP("submissions", "exceeds a resource limit")},
            {QStringLiteral("build-limit"),
                    QT_TRANSLATE_NOOP("submissions", "exceeds a resource limit")},
            {QStringLiteral("no-file"), QT_TRANSLATE_NOOP("submissions", "could not be run")},
            {QStringLiteral("judging-time"), QT_TRANSLATE_NOOP("submissions", "could not be run")},
            {QStringLiteral("not-started"), QT_TRANSLATE_NOOP("submissions", "could not be run")},
            {QStringLiteral("no-window"), QT_TRANSLATE_NOOP("submissions", "could not be run")},
            {QStringLiteral("slow-start"), QT_TRANSLATE_NOOP("submissions", "could not be run")}};
    // The table is built once and holds untranslated texts, so the translation is looked up at
    // each call and follows a change of language. A kind the table lacks serves as its own label,
    // and so still gets a group.
    const auto label = labels.constFind(kind);
    return label == labels.cend() ? kind : QCoreApplication::translate("submissions", *label);
}

// Each student counted is either all right or in exactly one group, so allRight and the sizes of
// the groups add up to students. Of five results, one without a name and two all right, students
// is 4, allRight 2, and the groups hold 2.
Summary of(const QList<StudentResult> &results)
{
    Summary summary;
    // Maps a label to its position in summary.faults. The positions hold only while groups are
    // appended, so the sort has to wait until the loop is done.
    QHash<QString, qsizetype> groupOf;
    for (int index = 0; index < results.size(); ++index) {
        const StudentResult &result = results[index];
        // An empty name marks a student not judged yet. The index still moves on, so the ones
        // stored stay true to results.
        if (result.name.isEmpty())
            continue;
        ++summary.students;
        if (!result.firstWrong()) {
            ++summary.allRight;
            continue;
        }
        const QString label = labelOf(result.firstFaultFacts());
        const auto group = groupOf.constFind(label);
        if (group == groupOf.cend()) {
            groupOf.insert(label, summary.faults.size());
            summary.faults.append({label, {index}});
        } else {
            summary.faults[*group].students.append(index);
        }
    }
    // Largest group first; groups of equal size keep the order in which their first students came.
    // Labels met as A, B, B, C give B, A, C.
    std::stable_sort(summary.faults.begin(), summary.faults.end(),
            [](const FaultGroup &a, const FaultGroup &b) {
                return a.students.size() > b.students.size();
            });
    return summary;
}

// Without faults the text is empty, so no heading stands alone. The last line has no newline; the
// caller adds one if needed.
QString inLines(const Summary &summary)
{
    if (summary.faults.isEmpty())
        return {};
    QStringList lines {Text::tr("First faults:")};
    for (const FaultGroup &group : summary.faults)
        lines << QStringLiteral("  %1: %2").arg(group.label).arg(group.students.size());
    return lines.join(u'\n');
}

} // namespace classsummary
