/*
 * Picks one hint, as a kind with its facts, for a verdict that is not right. It asks the kind in
 * the verdict's facts first, then the recorded calls, then the lines of the outcome. The first
 * match wins, so the order of the tests decides which hint is given.
 */
#include "hints.h"

namespace exercisecheck {

namespace {

// n as a call was written: its first argument.
int disksOf(const Call &call)
{
    return call.arguments.section(u',', 0, 0).toInt();
}

// Where the calls were recorded: the first that shows why a recursion never ends.
QJsonObject hintFromCalls(const QList<Call> &calls)
{
    for (const Call &call : calls) {
        // Calls with 1, 0 and -1 disks each pass on fewer than their caller got, so the test
        // against the parent alone would miss them.
        if (disksOf(call) < 0)
            return factsOf("call-below-zero", {{"call", call.arguments}});
        if (call.parent >= 0 && call.parent < calls.size()
                && disksOf(call) >= disksOf(calls[call.parent]))
            return factsOf("call-not-fewer",
                    {{"call", call.arguments}, {"from", calls[call.parent].arguments}});
    }
    return {};
}

} // namespace

QJsonObject hintOf(const Outcome &outcome, const Verdict &verdict)
{
    if (verdict.right())
        return {};
    const QString kind = verdict.facts.value(u"kind").toString();
    if (kind == u"cut-string")
        return factsOf("cut-string", {{"string", verdict.facts.value(u"string")}});
    if (kind == u"counter" && outcome.movesShown == u"0")
        return factsOf("count-each-move");
    if (outcome.box == ErrorBox::StackOverflow || !outcome.endedInTime()) {
        if (QJsonObject fromCalls = hintFromCalls(outcome.calls); !fromCalls.isEmpty())
            return fromCalls;
    }
    if (outcome.box == ErrorBox::StackOverflow)
        return factsOf("stack-overflow");
    const qsizetype line = verdict.line;
    if (line >= 1 && line < outcome.lines.size() && outcome.lines[line] == outcome.lines[line - 1])
        return factsOf("same-line", {{"line", double(line + 1)}});
    const qsizetype lines = outcome.lines.size() + outcome.moreLines;
    // For 3 disks this matches (1 << 2) - 1 = 3 lines, the moves for 2 disks; 1 disk is left out,
    // as it would match an empty list.
    if (outcome.ran() && outcome.box == ErrorBox::None && outcome.disks >= 2 && line < 0
            && lines == (qsizetype(1) << (outcome.disks - 1)) - 1)
        return factsOf("one-fewer", {{"disks", outcome.disks - 1}});
    return {};
}

} // namespace exercisecheck
