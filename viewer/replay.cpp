#include "replay.h"

#include <QStringList>

namespace replay {

Run::Run(exercisecheck::Outcome outcome)
    : Run(outcome, exercisecheck::verdictOf(outcome))
{ }

Run::Run(exercisecheck::Outcome outcome, exercisecheck::Verdict verdict)
    : recorded(std::move(outcome))
    , judged(std::move(verdict))
{
    replayLines();
    // Up to a fault the rules found the run is replayed to the faulty line; for a run that ended
    // otherwise, up to the first line that is no legal move: past it there is nothing to replay.
    // Calls made before the faulty line was added are replayed, those made after it are not.
    const int legal = int(positions.size()) - 1;
    if (judged.line >= 0)
        makeSteps(int(judged.line) + 1, int(judged.line), true);
    else
        makeSteps(legal, legal, legal < recorded.lines.size());
    if (judged.line >= 0 && steps.back().kind == Kind::Line)
        faultAt = lastStep();
}

void Run::replayLines()
{
    exercisecheck::Tower tower(recorded.disks);
    positions.push_back(tower.rods());
    const qsizetype lines = judged.line >= 0 ? judged.line : recorded.lines.size();
    for (qsizetype line = 0; line < lines; ++line) {
        const auto move = exercisecheck::readMove(recorded.lines[line]);
        if (!move || tower.apply(*move) != exercisecheck::Tower::Fault::None)
            break;
        positions.push_back(tower.rods());
    }
}

// The record tells each call's parent, the lines there were when it was made and whether it
// returned, and each line's call; that is the order of all of them. A call returns after the last
// thing it or the calls it made did and before anything else happens: nothing shows in between.
void Run::makeSteps(int linesReplayed, int callsUpToLines, bool cut)
{
    entrySteps.assign(std::size_t(recorded.calls.size()), 0);
    returnSteps.assign(std::size_t(recorded.calls.size()), 0);
    lineSteps.assign(std::size_t(linesReplayed), 0);
    std::vector<int> open;
    int lines = 0;
    int made = 0;
    const auto push = [&](Kind kind, int call) {
        steps.push_back({kind, call, lines, made, int(open.size()) - 1});
    };
    // Calls return until the one named is innermost; all when it is not open.
    const auto returnTo = [&](int call) {
        while (!open.empty() && open.back() != call) {
            const int returning = open.back();
            // One an exception left did not return: it is simply no longer open.
            if (recorded.calls[returning].returned) {
                returnSteps[std::size_t(returning)] = int(steps.size());
                push(Kind::Return, returning);
            }
            open.pop_back();
        }
    };
    const auto addLine = [&] {
        const int call = recorded.lineCalls.value(lines, -1);
        const bool known = isCall(call);
        if (!known || std::find(open.cbegin(), open.cend(), call) != open.cend())
            returnTo(known ? call : -1);
        lineSteps[std::size_t(lines)] = int(steps.size());
        ++lines;
        push(Kind::Line, known ? call : -1);
    };

    push(Kind::Start, -1);
    for (int call = 0; call < recorded.calls.size(); ++call) {
        const qsizetype before = recorded.calls[call].linesBefore;
        if (before > callsUpToLines)
            break;
        while (lines < before)
            addLine();
        returnTo(parentOf(call));
        ++made;
        open.push_back(call);
        entrySteps[std::size_t(call)] = int(steps.size());
        push(Kind::Entry, call);
    }
    while (lines < linesReplayed)
        addLine();
    if (cut)
        return;
    while (!open.empty() && recorded.calls[open.back()].returned) {
        returnSteps[std::size_t(open.back())] = int(steps.size());
        push(Kind::Return, open.back());
        open.pop_back();
    }
    if (recorded.box != exercisecheck::ErrorBox::None || !recorded.ran())
        push(Kind::Ending, open.empty() ? -1 : open.back());
}

int Run::next(int step, Stride stride) const
{
    step = clamped(step);
    const Step &from = at(step);
    if (stride == Stride::Into)
        return clamped(step + 1);
    // Out of this call to its return; from its return, out of the call that made it.
    const bool outOfCaller = stride == Stride::Out && from.kind == Kind::Return;
    const int call = outOfCaller ? parentOf(from.call) : from.call;
    if (stride == Stride::Out && isCall(call)) {
        const int returned = returnSteps[std::size_t(call)];
        if (returned > step)
            return returned;
    }
    // Over: the next step in this call or out of it. Out of a call an exception left, or one that
    // never returned: the next step out of it.
    const int depth = stride == Stride::Over ? from.depth : from.depth - (outOfCaller ? 2 : 1);
    for (int later = step + 1; later <= lastStep(); ++later) {
        if (at(later).depth <= depth)
            return later;
    }
    return lastStep();
}

int Run::previous(int step, Stride stride) const
{
    step = clamped(step);
    const Step &from = at(step);
    if (stride == Stride::Into)
        return clamped(step - 1);
    if (stride == Stride::Out) {
        // Out to this call's entry; from its entry, to that of the call that made it.
        const int call = from.kind == Kind::Entry ? parentOf(from.call) : from.call;
        return isCall(call) && entrySteps[std::size_t(call)] < step ? entrySteps[std::size_t(call)]
                                                                    : 0;
    }
    for (int earlier = step - 1; earlier > 0; --earlier) {
        if (at(earlier).depth <= from.depth)
            return earlier;
    }
    return 0;
}

Rods Run::rodsAt(int step) const
{
    return positions[std::size_t(std::min(linesAt(step), int(positions.size()) - 1))];
}

std::optional<exercisecheck::Move> Run::moveAt(int step) const
{
    if (kindAt(step) != Kind::Line)
        return std::nullopt;
    return exercisecheck::readMove(recorded.lines[linesAt(step) - 1]);
}

int Run::callAt(int step) const
{
    return at(step).call;
}

int Run::sourceLineAt(int step) const
{
    return kindAt(step) == Kind::Line ? recorded.lineSources.value(linesAt(step) - 1) : 0;
}

int Run::stepOfCall(int call) const
{
    const int step =
            call >= 0 && std::size_t(call) < entrySteps.size() ? entrySteps[std::size_t(call)] : 0;
    return step > 0 ? step : lastStep();
}

int Run::stepOfLine(int line) const
{
    return line >= 0 && std::size_t(line) < lineSteps.size() ? lineSteps[std::size_t(line)]
                                                             : lastStep();
}

QList<int> Run::openCallsAt(int step) const
{
    QList<int> open;
    for (int call = callAt(step); isCall(call) && open.size() <= at(step).depth;
            call = parentOf(call))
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
    for (; isCall(call); call = parentOf(call))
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
