#include "replay.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace replay {

namespace {

constexpr char rodLetters[] = "QZH";

int rodIndex(QChar letter)
{
    const char *found = std::strchr(rodLetters, letter.toLatin1());
    return found && letter.unicode() != 0 ? int(found - rodLetters) : -1;
}

} // namespace

Run::Run(exercisecheck::Outcome outcome)
    : recorded(std::move(outcome))
    , judged(exercisecheck::judge(recorded))
{
    QByteArray at(recorded.disks, 0);
    positions.push_back(at);
    // Up to a fault the rules found, and for a run that ended in an error box or crashed up to
    // the first line that is no legal move, every line moves a disk; past it there is nothing to
    // replay.
    const qsizetype lines = judged.line >= 0 ? judged.line : recorded.lines.size();
    for (qsizetype line = 0; line < lines; ++line) {
        const auto move = exercisecheck::readMove(recorded.lines[line]);
        const int from = move ? rodIndex(move->from) : -1;
        const int to = move ? rodIndex(move->to) : -1;
        // The top disk of a rod is the smallest on it.
        const qsizetype moved = at.indexOf(char(from));
        const qsizetype below = at.indexOf(char(to));
        if (from < 0 || to < 0 || from == to || moved < 0 || (below >= 0 && below < moved))
            break;
        at[moved] = char(to);
        positions.push_back(at);
    }
}

Rods Run::rodsAt(int step) const
{
    const QByteArray &at =
            positions[std::size_t(std::min(clamped(step), int(positions.size()) - 1))];
    Rods rods;
    for (int disk = recorded.disks; disk >= 1; --disk)
        rods[std::size_t(at[disk - 1])].push_back(disk);
    return rods;
}

std::optional<exercisecheck::Move> Run::moveAt(int step) const
{
    step = clamped(step);
    if (step < 1)
        return std::nullopt;
    return exercisecheck::readMove(recorded.lines[step - 1]);
}

int Run::callAt(int step) const
{
    step = clamped(step);
    if (step < 1 || step > recorded.lineCalls.size())
        return -1;
    return recorded.lineCalls[step - 1];
}

QList<int> Run::openCallsAt(int step) const
{
    QList<int> open;
    for (int call = callAt(step); call >= 0 && call < recorded.calls.size(); call = parentOf(call))
        open.prepend(call);
    return open;
}

int Run::parentOf(int call) const
{
    // A call is recorded after the one that made it; anything else is no parent.
    const int parent = recorded.calls[call].parent;
    return parent < call ? parent : -1;
}

QString Run::callText(int call) const
{
    return QStringLiteral("transportiere(%1)").arg(recorded.calls.value(call).arguments);
}

int Run::depthOf(int call) const
{
    int depth = -1;
    for (; call >= 0 && call < recorded.calls.size(); call = parentOf(call))
        ++depth;
    return depth;
}

QString Run::describe(const Rods &rods)
{
    QStringList parts;
    for (std::size_t rod = 0; rod < rods.size(); ++rod) {
        QStringList disks;
        for (const int disk : rods[rod])
            disks << QString::number(disk);
        parts << QLatin1Char(rodLetters[rod]) + QStringLiteral(": ")
                        + (disks.isEmpty() ? QStringLiteral("–") : disks.join(u' '));
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace replay
