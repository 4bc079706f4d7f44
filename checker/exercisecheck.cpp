/*
 * Judges one run of the transport routine by replaying its lines on three simulated rods, and
 * words the verdict. Each line is read into a move, checked against the stacks as the lines before
 * it left them, and only then carried out, so the first fault ends the judging. The same stacks
 * are drawn as a text picture that goes with a fault in the moves. Nothing is kept between calls:
 * the stacks live in the judging function, and the helpers work on what they are handed.
 */
#include "exercisecheck.h"

#include "checker/checktable.h"
#include "platform/native.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace exercisecheck {

namespace {

// The order matters: drawRods finds a rod's letter by its index here, so it must match the order
// of its stacks.
const QString rods = QStringLiteral("QZH");

struct Text
{
    // Gives the free functions here a tr() with the context "exercisecheck", under which
    // translations are looked up.
    Q_DECLARE_TR_FUNCTIONS(exercisecheck)
};

// "1 disk", "3 disks"
QString disksCounted(qsizetype count)
{
    return checktable::plural(Text::tr("%n disk(s)", nullptr, int(count)), int(count));
}

QString linesCounted(qsizetype count)
{
    return checktable::plural(Text::tr("%n line(s)", nullptr, int(count)), int(count));
}

QString movesCounted(qsizetype count)
{
    return checktable::plural(Text::tr("%n move(s)", nullptr, int(count)), int(count));
}

QString numbers(const std::vector<int> &disks)
{
    QStringList numbers;
    for (const int disk : disks)
        numbers << QString::number(disk);
    return numbers.join(QStringLiteral(", "));
}

// The line counts from 0; -1 means that no single line is at fault.
Verdict wrong(const QString &summary, const QString &fault, const QString &picture = QString(),
        qsizetype line = -1)
{
    return {false, summary, fault, picture, line};
}

// A disk as a bar two columns wider for each size, its number in the middle: "[1]", "[=2=]".
QString diskBar(int disk)
{
    // The width is odd, so a number of one digit sits exactly in the middle; 10 starts at column
    // (21 - 2) / 2 = 9, half a column to the left.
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
    // An odd space left over goes to the right: "from" in 7 columns gets one before and two after.
    // A text wider than the column comes back unpadded.
    const int left = (width - int(text.size())) / 2;
    return QString(left, u' ') + text + QString(width - left - int(text.size()), u' ');
}

} // namespace

// Only a word that is exactly one rod letter, in upper case, counts: "1: Q -> Z" gives Q to Z,
// while "QZ" is one word and names no rod. Fewer or more than two such letters give no move. The
// same rod twice is still a move here, left for judge to refuse.
std::optional<Move> readMove(const QString &line)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QString named;
    for (const auto &match : word.globalMatch(line)) {
        const QString w = match.captured();
        if (w.size() == 1 && rods.contains(w[0]))
            named += w[0];
    }
    if (named.size() != 2)
        return std::nullopt;
    return Move {named[0], named[1]};
}

QString drawRods(const std::vector<int> &q, const std::vector<int> &z, const std::vector<int> &h,
        int disks, std::optional<Move> move)
{
    const std::vector<int> *stacks[] = {&q, &z, &h};
    // Wide enough for the largest disk, and never below 3 columns, so the empty rods of 0 disks
    // can be drawn too.
    const int width = 2 * std::max(disks, 1) + 1;
    const QString indent = QStringLiteral("  ");
    const QString gap = QStringLiteral("   ");
    std::size_t height = 0;
    for (const auto *stack : stacks)
        height = std::max(height, stack->size());

    QStringList lines;
    // From the tip of the poles down to the bottom disks.
    for (std::size_t level = height + 1; level-- > 0;) {
        // Rows start one level above the tallest stack, so a bare pole tops each rod: a height of
        // 3 gives levels 3, 2, 1 and 0. The level is unsigned, hence the test before the
        // decrement.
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
        base[width / 2] = rods[rod];
        bases << base;
        QString mark;
        if (move && move->from == rods[rod])
            mark = move->to == rods[rod] ? Text::tr("from, to") : Text::tr("from");
        else if (move && move->to == rods[rod])
            mark = Text::tr("to");
        marks << centred(mark, width);
    }
    lines << indent + bases.join(gap);
    if (move)
        lines << indent + marks.join(gap);
    // Centring pads on the right as well; those spaces are cut from the end of each line.
    for (QString &line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    return lines.join(u'\n');
}

QString endingInWords(const Outcome &outcome)
{
    switch (outcome.ending) {
    case Ending::Crashed:
        return native::crashName(outcome.code);
    case Ending::Exited:
        return Text::tr("exit status %1").arg(outcome.code);
    case Ending::FailedToStart:
        return Text::tr("the trial program could not be started");
    case Ending::NeverReturned:
        return Text::tr("did not return");
    case Ending::LimitPassed:
        return Text::tr("a limit");
    case Ending::Returned:
        break;
    }
    // Reached by a run that returned: it has no ending to explain, so the text is empty.
    return {};
}

// The order of the checks is part of the result: how the run ended comes first, then its error
// box, and the lines are replayed only when both are in order.
Verdict judge(const Outcome &outcome)
{
    const QString disks = disksCounted(outcome.disks);
    if (!outcome.returned())
        return wrong(Text::tr("no return"),
                Text::tr("%1: Start did not return within %2 s (a loop that never ends?)")
                        .arg(disks)
                        .arg(startSeconds));
    // Tested ahead of ran(), so that a passed limit is reported in its own words and not as a
    // crash.
    if (outcome.ending == Ending::LimitPassed)
        return wrong(Text::tr("limit"),
                Text::tr("%1: the routine passed a limit it is held to").arg(disks));
    if (!outcome.ran())
        return wrong(Text::tr("crashed"),
                Text::tr("%1: the routine crashed the program (%2)")
                        .arg(disks, endingInWords(outcome)));
    if (outcome.box == ErrorBox::StackOverflow)
        return wrong(QStringLiteral("Stack overflow"),
                Text::tr("%1: the routine called itself without end (Stack overflow)").arg(disks));
    if (outcome.box == ErrorBox::OutOfMemory)
        return wrong(QStringLiteral("Out of memory"),
                Text::tr("%1: the routine added lines without end (Out of memory)").arg(disks));
    // Only the error's text up to its first full stop is quoted.
    if (outcome.box != ErrorBox::None)
        return wrong(Text::tr("error"),
                Text::tr("%1: Start ended in the error \"%2\"")
                        .arg(disks, outcome.failure.section(u'.', 0, 0)));

    // The rods, each from the bottom up; the tower starts on Q, the largest disk at the bottom.
    QMap<QChar, std::vector<int>> stacks {{u'Q', {}}, {u'Z', {}}, {u'H', {}}};
    // Pushed from the largest down, for 3 disks 3, 2, 1, so back() is the top disk of a rod.
    for (int disk = outcome.disks; disk >= 1; --disk)
        stacks[u'Q'].push_back(disk);

    for (qsizetype index = 0; index < outcome.lines.size(); ++index) {
        const QString &line = outcome.lines[index];
        // The message counts lines from 1, the verdict's line index from 0.
        const QString where = Text::tr("%1, line %2 '%3'").arg(disks).arg(index + 1).arg(line);
        const auto move = readMove(line);
        // Drawn before the move is carried out, so the picture shows the rods as the faulty line
        // found them.
        const QString picture =
                drawRods(stacks[u'Q'], stacks[u'Z'], stacks[u'H'], outcome.disks, move);
        if (!move)
            return wrong(Text::tr("wrong"),
                    Text::tr("%1: names no move (two of the rods Q, Z, H, from and to)").arg(where),
                    picture, index);
        if (move->from == move->to)
            return wrong(Text::tr("wrong"),
                    Text::tr("%1: a disk cannot move from %2 onto %2")
                            .arg(where, QString(move->from)),
                    picture, index);
        // readMove returns only Q, Z or H, so both lookups find a stack that is already there.
        std::vector<int> &from = stacks[move->from];
        std::vector<int> &to = stacks[move->to];
        if (from.empty())
            return wrong(Text::tr("wrong"),
                    Text::tr("%1: there is no disk on %2 to move").arg(where, QString(move->from)),
                    picture, index);
        const int disk = from.back();
        // Each stack shrinks towards its top, so comparing with the top disk alone is enough.
        if (!to.empty() && to.back() < disk)
            return wrong(Text::tr("wrong"),
                    Text::tr("%1: disk %2 cannot go onto the smaller disk %3")
                            .arg(where)
                            .arg(disk)
                            .arg(to.back()),
                    picture, index);
        from.pop_back();
        to.push_back(disk);
    }

    const QString atTheEnd = drawRods(stacks[u'Q'], stacks[u'Z'], stacks[u'H'], outcome.disks);
    // The fewest moves for n disks are 2^n - 1: 7 for 3 disks, and 0 for none, where an empty list
    // is right. A longer list is wrong even if each move is allowed and the tower reaches Z.
    const qsizetype moves = (qsizetype(1) << outcome.disks) - 1;
    const qsizetype lines = outcome.lines.size() + outcome.moreLines;
    if (lines != moves)
        return wrong(Text::tr("wrong"),
                Text::tr("%1: the list holds %2, but the tower needs %3")
                        .arg(disks, linesCounted(lines), movesCounted(moves)),
                atTheEnd);
    // Moves never lose a disk, so Q and H both empty means the whole tower is on Z. With 1 disk,
    // the single line "Q -> H" passes the count above and is caught here.
    for (const QChar rod : {u'Q', u'H'}) {
        if (!stacks[rod].empty())
            return wrong(Text::tr("wrong"),
                    (stacks[rod].size() == 1
                                    ? Text::tr("%1: after the last line disk %2 is still on %3, "
                                               "not on Z")
                                    : Text::tr("%1: after the last line disks %2 are still on "
                                               "%3, not on Z"))
                            .arg(disks, numbers(stacks[rod]), QString(rod)),
                    atTheEnd);
    }
    // Compared as text, so "07" would not pass for 7. The fault lies in the number shown, so the
    // verdict carries neither picture nor line.
    if (outcome.movesShown != QString::number(moves))
        return wrong(Text::tr("wrong"),
                Text::tr("%1: \"Anzahl der Züge\" shows \"%2\", but the list holds %3")
                        .arg(disks, outcome.movesShown, movesCounted(moves)));
    return {true, Text::tr("right"), QString(), QString(), -1};
}

} // namespace exercisecheck
