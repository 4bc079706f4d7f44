#include "exercisecheck.h"

#include <QMap>
#include <QRegularExpression>

#include <vector>

namespace exercisecheck {

namespace {

const QString rods = QStringLiteral("QZH");

// "1 disk", "3 disks"
QString counted(qsizetype count, const QString &noun)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(
            noun, count == 1 ? QString() : QStringLiteral("s"));
}

QString diskList(const std::vector<int> &disks)
{
    QStringList numbers;
    for (const int disk : disks)
        numbers << QString::number(disk);
    return (disks.size() == 1 ? QStringLiteral("disk ") : QStringLiteral("disks "))
            + numbers.join(QStringLiteral(", "));
}

Verdict wrong(const QString &summary, const QString &fault)
{
    return {false, summary, fault};
}

} // namespace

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

Verdict judge(const Outcome &outcome)
{
    const QString disks = counted(outcome.disks, QStringLiteral("disk"));
    if (!outcome.failure.isEmpty()) {
        const QString message = outcome.failure.section(u'.', 0, 0);
        if (message == u"Stack overflow")
            return wrong(message,
                    QStringLiteral("%1: the routine called itself without end (Stack overflow)")
                            .arg(disks));
        if (message == u"Out of memory")
            return wrong(message,
                    QStringLiteral("%1: the routine added lines without end (Out of memory)")
                            .arg(disks));
        return wrong(QStringLiteral("error"),
                QStringLiteral("%1: Start ended in the error \"%2\"").arg(disks, message));
    }

    // The rods, each from the bottom up; the tower starts on Q, the largest disk at the bottom.
    QMap<QChar, std::vector<int>> stacks {{u'Q', {}}, {u'Z', {}}, {u'H', {}}};
    for (int disk = outcome.disks; disk >= 1; --disk)
        stacks[u'Q'].push_back(disk);

    for (qsizetype index = 0; index < outcome.lines.size(); ++index) {
        const QString &line = outcome.lines[index];
        const QString where =
                QStringLiteral("%1, line %2 '%3'").arg(disks).arg(index + 1).arg(line);
        const auto move = readMove(line);
        if (!move)
            return wrong(QStringLiteral("wrong"),
                    QStringLiteral("%1: names no move (two of the rods Q, Z, H, from and to)")
                            .arg(where));
        if (move->from == move->to)
            return wrong(QStringLiteral("wrong"),
                    QStringLiteral("%1: a disk cannot move from %2 onto %2")
                            .arg(where, QString(move->from)));
        std::vector<int> &from = stacks[move->from];
        std::vector<int> &to = stacks[move->to];
        if (from.empty())
            return wrong(QStringLiteral("wrong"),
                    QStringLiteral("%1: there is no disk on %2 to move")
                            .arg(where, QString(move->from)));
        const int disk = from.back();
        if (!to.empty() && to.back() < disk)
            return wrong(QStringLiteral("wrong"),
                    QStringLiteral("%1: disk %2 cannot go onto the smaller disk %3")
                            .arg(where)
                            .arg(disk)
                            .arg(to.back()));
        from.pop_back();
        to.push_back(disk);
    }

    const qsizetype moves = (qsizetype(1) << outcome.disks) - 1;
    if (outcome.lines.size() != moves)
        return wrong(QStringLiteral("wrong"),
                QStringLiteral("%1: the list holds %2, but the tower needs %3")
                        .arg(disks, counted(outcome.lines.size(), QStringLiteral("line")),
                                counted(moves, QStringLiteral("move"))));
    for (const QChar rod : {u'Q', u'H'}) {
        if (!stacks[rod].empty())
            return wrong(QStringLiteral("wrong"),
                    QStringLiteral("%1: after the last line %2 still on %3, not on Z")
                            .arg(disks,
                                    diskList(stacks[rod])
                                            + (stacks[rod].size() == 1 ? QStringLiteral(" is")
                                                                       : QStringLiteral(" are")),
                                    QString(rod)));
    }
    if (outcome.movesShown != QString::number(moves))
        return wrong(QStringLiteral("wrong"),
                QStringLiteral("%1: \"Anzahl der Züge\" shows \"%2\", but the list holds %3")
                        .arg(disks, outcome.movesShown, counted(moves, QStringLiteral("move"))));
    return {true, QStringLiteral("right"), QString()};
}

} // namespace exercisecheck
