/*
 * Builds the text of the checker's table as strings and prints none of it itself. header and row
 * take their widths from Columns with the same least values, so that headings and numbers line up
 * in a longer translation too; a width changed in one must be changed in the other. summary then
 * speaks of the boxes and of the first row whose verdict is not right, with its wording taken from
 * verdictwords.
 */
#include "checktable.h"

#include "judge/language.h"
#include "reports/verdictwords.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace checktable {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(checktable)
};

// Digits of the most lines a list can hold.
constexpr int linesDigits = 10;

// The table's columns: each as wide as its heading, and at least as wide as its numbers.
struct Columns
{
    QString disks = Text::tr("disks");
    QString lines = Text::tr("lines");
    QString moves = Text::tr("moves shown");
    QString verdict = Text::tr("verdict");

    int width(const QString &heading, int least) const
    {
        // A heading longer than least, as a translated one may be, widens its column.
        return std::max(int(heading.size()), least);
    }
};

// A program beside this one as the student's shell reaches it from where it stands.
QString commandFromHere(const QString &program)
{
    QString path = QDir::current().relativeFilePath(
            QCoreApplication::applicationDirPath() + u'/' + program);
    // For a program in the current folder relativeFilePath gives the bare name, which a POSIX
    // shell looks up on PATH and not here; hence the "./".
    if (!path.contains(u'/'))
        path.prepend(QStringLiteral("./"));
    return QDir::toNativeSeparators(path);
}

} // namespace

QString usage()
{
    return Text::tr("usage: check-exercise [--disks N] [--json] [--junit FILE] (N from 0 to 10)");
}

QString header()
{
    const Columns columns;
    return QStringLiteral("%1  %2  %3  %4")
            .arg(columns.disks, columns.width(columns.disks, 5))
            .arg(columns.lines, columns.width(columns.lines, linesDigits))
            .arg(columns.moves, -columns.width(columns.moves, 11))
            .arg(columns.verdict);
}

QString row(const checkreport::Row &row)
{
    const Columns columns;
    // A negative width aligns left. The moves are cut to 11 characters, the column's least width,
    // so that a long text does not push the verdict aside; a row that did not run shows "-" for
    // lines and moves.
    return QStringLiteral("%1  %2  %3  %4")
            .arg(row.disks, columns.width(columns.disks, 5))
            .arg(row.ran ? QString::number(row.lines) : QStringLiteral("-"),
                    columns.width(columns.lines, linesDigits))
            .arg(row.ran ? row.movesShown.left(11) : QStringLiteral("-"),
                    -columns.width(columns.moves, 11))
            .arg(verdictwords::inWords(row.verdict, row.disks).summary);
}

QString notTried(int from, int most)
{
    if (from == most)
        return language::plural(Text::tr("%n disk(s): not tried", nullptr, from), from);
    return Text::tr("%1 to %2 disks: not tried").arg(from).arg(most);
}

QStringList summary(const QList<checkreport::Row> &rows)
{
    QStringList lines;
    const checkreport::Boxes opened = checkreport::boxesOf(rows);
    const QString boxes = verdictwords::boxesNote(opened.opened, opened.answered);
    if (!boxes.isEmpty())
        lines << boxes;
    const auto wrong = std::find_if(rows.cbegin(), rows.cend(),
            [](const checkreport::Row &row) { return !row.verdict.right(); });
    if (wrong == rows.cend()) {
        lines << (rows.size() == 1 ? Text::tr("That number of disks is right.")
                                   : Text::tr("Every number of disks is right."));
        return lines;
    }
    const verdictwords::Words words = verdictwords::inWords(wrong->verdict, wrong->disks);
    lines << Text::tr("First fault: %1").arg(words.fault);
    // Words without a picture or a hint leave no blank line behind: the empty string goes in only
    // together with the text it sets off.
    if (!words.picture.isEmpty())
        lines << QString() << words.picture;
    if (!words.hint.isEmpty())
        lines << QString() << words.hint;
    // A trial program that could not run shows nothing to see step by step either.
    if (wrong->verdict.status == exercisecheck::Status::NotTried)
        return lines;
    lines << QString()
          << Text::tr("See it step by step: %1 --disks %2")
                     .arg(commandFromHere(QStringLiteral("show-exercise")))
                     .arg(wrong->disks);
    return lines;
}

} // namespace checktable
