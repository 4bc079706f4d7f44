#include "replay.h"

#include <QStringList>

#include <algorithm>

namespace replay {

Run::Run(exercisecheck::Outcome outcome)
    : recorded(std::move(outcome))
    , judged(exercisecheck::judge(recorded))
{
    exercisecheck::Tower tower(recorded.disks);
    positions.push_back(tower.rods());
    // Up to a fault the rules found, and for a run that ended in an error box or crashed up to
    // the first line that is no legal move, every line moves a disk; past it there is nothing to
    // replay.
    const qsizetype lines = judged.line >= 0 ? judged.line : recorded.lines.size();
    for (qsizetype line = 0; line < lines; ++line) {
        const auto move = exercisecheck::readMove(recorded.lines[line]);
        if (!move || tower.apply(*move) != exercisecheck::Tower::Fault::None)
            break;
        positions.push_back(tower.rods());
    }

    // A call's lines and those of the calls it made are added while it runs: the first line of
    // any of them is the first of each call above it not yet shown, so each call is visited once.
    const std::size_t calls = std::size_t(recorded.calls.size());
    ownFirstStep.assign(calls, 0);
    nestedFirstStep.assign(calls, 0);
    for (int step = 1; step <= recorded.lineCalls.size(); ++step) {
        const int call = recorded.lineCalls[step - 1];
        if (call < 0 || std::size_t(call) >= calls)
            continue;
        if (ownFirstStep[std::size_t(call)] == 0)
            ownFirstStep[std::size_t(call)] = step;
        for (int above = call; above >= 0 && nestedFirstStep[std::size_t(above)] == 0;
                above = parentOf(above))
            nestedFirstStep[std::size_t(above)] = step;
    }
}

int Run::stepOfCall(int call) const
{
    if (call < 0 || std::size_t(call) >= ownFirstStep.size())
        return 0;
    int step = ownFirstStep[std::size_t(call)];
    if (step == 0)
        step = nestedFirstStep[std::size_t(call)];
    // Calls are made in the order recorded: a later call's line comes after this one was made.
    for (int later = call + 1; step == 0 && std::size_t(later) < ownFirstStep.size(); ++later)
        step = nestedFirstStep[std::size_t(later)];
    return clamped(step == 0 ? lastStep() : step);
}

Rods Run::rodsAt(int step) const
{
    return positions[std::size_t(std::min(clamped(step), int(positions.size()) - 1))];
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

int Run::sourceLineAt(int step) const
{
    step = clamped(step);
    return step >= 1 ? recorded.lineSources.value(step - 1) : 0;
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
        parts << QLatin1Char(exercisecheck::rodLetters[rod]) + QStringLiteral(": ")
                        + (disks.isEmpty() ? QStringLiteral("–") : disks.join(u' '));
    }
    return parts.join(QStringLiteral(" · "));
}

} // namespace replay
