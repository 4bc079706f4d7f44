/*
 * Draws the three rods as text, from the pole tips down to a line of bases with the rods' letters
 * and, when a move is given, a line that marks where it goes from and to. Each rod gets a column
 * as wide as the largest disk, so that rows joined with the same gap line up.
 */
#include "verdictwords.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace verdictwords {

using exercisecheck::Move;
using exercisecheck::rodLetters;
using exercisecheck::Rods;

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(exercisecheck)
};

// A disk as a bar two columns wider for each size, its number in the middle: "[1]", "[=2=]".
QString diskBar(int disk)
{
    // The width is odd, so that there is a middle: disk 2 gives 5 columns, with its number at
    // index 2.
    const int width = 2 * disk + 1;
    const QString number = QString::number(disk);
    QString bar(width, u'=');
    bar[0] = u'[';
    bar[width - 1] = u']';
    bar.replace((width - int(number.size())) / 2, number.size(), number);
    return bar;
}

QString centred(const QString &text, int width)
{
    // An odd space left over goes to the right side.
    const int left = (width - int(text.size())) / 2;
    return QString(left, u' ') + text + QString(width - left - int(text.size()), u' ');
}

} // namespace

QString drawRods(const Rods &rods, int disks, std::optional<Move> move)
{
    const std::vector<int> *stacks[] = {&rods[0], &rods[1], &rods[2]};
    const int width = 2 * std::max(disks, 1) + 1;
    const QString indent = QStringLiteral("  ");
    const QString gap = QStringLiteral("   ");
    std::size_t height = 0;
    for (const auto *stack : stacks)
        height = std::max(height, stack->size());

    QStringList lines;
    // From the tip of the poles down to the bottom disks.
    for (std::size_t level = height + 1; level-- > 0;) {
        // A rod's list starts with its bottom disk, and the first level drawn, one above the
        // tallest stack, shows bare poles.
        QStringList row;
        for (const auto *stack : stacks)
            row << centred(
                    level < stack->size() ? diskBar((*stack)[level]) : QStringLiteral("|"), width);
        lines << indent + row.join(gap);
    }
    QStringList bases;
    QStringList marks;
    for (int rod = 0; rod < 3; ++rod) {
        QString base(width, u'-');
        const QChar letter = QLatin1Char(rodLetters[rod]);
        base[width / 2] = letter;
        bases << base;
        QString mark;
        if (move && move->from == letter)
            mark = move->to == letter ? Text::tr("from, to") : Text::tr("from");
        else if (move && move->to == letter)
            mark = Text::tr("to");
        marks << centred(mark, width);
    }
    lines << indent + bases.join(gap);
    if (move)
        lines << indent + marks.join(gap);
    // The padding at line ends is cut only after joining, since the columns need it until then.
    for (QString &line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    return lines.join(u'\n');
}

} // namespace verdictwords
