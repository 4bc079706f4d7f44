/*
 * Puts the finding of the rules into words for a reader. judge takes the fault from faultOf;
 * inWords looks its kind up in kindWords and builds the summary, the sentence and the picture from
 * the fault's facts; for a verdict that is not right, hintFor then adds a hint. The facts, a JSON
 * object, carry what the sentences name besides the number of disks, and go on into the verdict,
 * where hintFor reads them again. Nothing here keeps state between calls, but the words depend on
 * the translators installed when a function runs.
 */
#include "verdict.h"

#include "judge/language.h"
#include "platform/native.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <vector>

namespace exercisecheck {

namespace {

// Gives the free functions here a tr() that looks texts up under the context "exercisecheck";
// under another name the catalogues' entries for that context would no longer be found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(exercisecheck)
};

// Where no catalogue gives a plural, tr returns "3 line(s)" and plural makes it "3 lines", or "1
// line" for 1; a translation without "(s)" passes unchanged.
QString linesCounted(qsizetype count)
{
    return language::plural(Text::tr("%n line(s)", nullptr, int(count)), int(count));
}

QString movesCounted(qsizetype count)
{
    return language::plural(Text::tr("%n move(s)", nullptr, int(count)), int(count));
}

QString numbers(const std::vector<int> &disks)
{
    QStringList numbers;
    for (const int disk : disks)
        numbers << QString::number(disk);
    return numbers.join(QStringLiteral(", "));
}

// A disk as a bar two columns wider for each size, its number in the middle: "[1]", "[=2=]".
QString diskBar(int disk)
{
    const int width = 2 * disk + 1;
    const QString number = QString::number(disk);
    QString bar(width, u'=');
    bar[0] = u'[';
    bar[width - 1] = u']';
    // Disk 2 has width 5, and its number goes to (5 - 1) / 2 = 2. Disk 10 has width 21, and two
    // characters are replaced from 9 on, so the bar keeps its width.
    bar.replace((width - int(number.size())) / 2, number.size(), number);
    return bar;
}

QString centred(const QString &text, int width)
{
    // An odd space goes to the right: "to" in 5 columns gets 1 before and 2 after. A text wider
    // than the column comes back whole, as QString makes an empty string of a negative length.
    const int left = (width - int(text.size())) / 2;
    return QString(left, u' ') + text + QString(width - left - int(text.size()), u' ');
}

} // namespace

QString disksCounted(qsizetype count)
{
    return language::plural(Text::tr("%n disk(s)", nullptr, int(count)), int(count));
}

// Each rod's vector runs from its bottom disk, at index 0, to its top one. disks sets the column
// width, so it must be no less than the largest disk on the rods, or the columns no longer line
// up.
QString drawRods(const Rods &rods, int disks, std::optional<Move> move)
{
    const std::vector<int> *stacks[] = {&rods[0], &rods[1], &rods[2]};
    // An odd width gives poles, bars and letters the same middle column: 3 disks give 7 columns
    // with the middle at 3. With 0 disks the width is still 3.
    const int width = 2 * std::max(disks, 1) + 1;
    const QString indent = QStringLiteral("  ");
    const QString gap = QStringLiteral("   ");
    std::size_t height = 0;
    for (const auto *stack : stacks)
        height = std::max(height, stack->size());

    // The rows start at level height, one above the tallest stack, so the first shows bare poles.
    // level is unsigned, so the loop tests it before counting down and stops after row 0.
    QStringList lines;
    // From the tip of the poles down to the bottom disks.
    for (std::size_t level = height + 1; level-- > 0;) {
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
        // A rod has one mark, so a move onto its own rod needs both words in it; the next branch
        // then sees only moves between two rods.
        if (move && move->from == letter)
            mark = move->to == letter ? Text::tr("from, to") : Text::tr("from");
        else if (move && move->to == letter)
            mark = Text::tr("to");
        marks << centred(mark, width);
    }
    lines << indent + bases.join(gap);
    if (move)
        lines << indent + marks.join(gap);
    for (QString &line : lines) {
        while (line.endsWith(u' '))
            line.chop(1);
    }
    return lines.join(u'\n');
}

QString endingInWords(const Outcome &outcome)
{
    // outcome.code is read according to the ending: as a crash code for crashName, or as an exit
    // status. Without a default, a compiler that warns about unhandled enum values can point out
    // an ending that has no words yet.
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
    case Ending::SanitizerStopped:
        return outcome.caught.kind;
    case Ending::ReportBroken:
        return Text::tr("the routine wrote into the trial program's report");
    case Ending::EndedBeforeWindow:
        return Text::tr("ended before its window started, exit status %1").arg(outcome.code);
    case Ending::ReportEnded:
        return Text::tr("its report ended early");
    case Ending::CrashedBeforeWindow:
        return Text::tr("could not start its window (%1)").arg(native::crashName(outcome.code));
    case Ending::Returned:
        break;
    }
    return {};
}

QString caughtInWords(const CaughtFault &caught)
{
    // The sanitizers' own names: AddressSanitizer's with the access, UBSan's as they are.
    const QString &kind = caught.kind;
    // The access is the end of the kind, as in "heap-buffer-overflow write", so the tests for such
    // kinds look at a part of the name. Without that ending, a kind of the first group gets the
    // sentence for reading.
    const bool write = kind.endsWith(u" write");
    QString deed;
    if (kind.contains(u"buffer-overflow") || kind.contains(u"buffer-underflow")
            || kind.startsWith(u"container-overflow") || kind == u"out-of-bounds")
        deed = write ? Text::tr("the routine wrote past the end of a string or an array")
                     : Text::tr("the routine read past the end of a string or an array");
    else if (kind.startsWith(u"heap-use-after-free") || kind.startsWith(u"double-free"))
        deed = Text::tr("the routine used memory after it was freed");
    else if (kind.startsWith(u"stack-use-after"))
        deed = Text::tr("the routine used a local variable after its block had ended");
    else if (kind == u"signed-integer-overflow")
        deed = Text::tr("the routine let a signed number overflow");
    else
        deed = Text::tr("the routine did what C++ leaves undefined (%1)").arg(kind);
    if (caught.file.isEmpty())
        return deed;
    return QStringLiteral("%1 (%2:%3)").arg(deed, caught.file).arg(caught.line);
}

namespace {

// A kind of fault in words: the word or two for the table, and the sentence from its facts and
// the number of disks, already in words.
struct KindWords
{
    const char *kind;
    // Functions, not strings: the table is set up at program start, before a translator is
    // installed, so tr must run only when the words are wanted.
    QString (*summary)();
    QString (*sentence)(const QJsonObject &facts, const QString &disks);
};

// A missing key gives 0, so a caller that must tell the two apart asks contains first, as
// "no-window" does.
int intOf(const QJsonObject &facts, const char *key)
{
    return facts.value(QLatin1String(key)).toInt();
}

QString textOf(const QJsonObject &facts, const char *key)
{
    return facts.value(QLatin1String(key)).toString();
}

// A double holds whole numbers exactly up to 2^53, while toInt would give 0 for a count outside
// the range of int.
qsizetype countOf(const QJsonObject &facts, const char *key)
{
    return qsizetype(facts.value(QLatin1String(key)).toDouble());
}

// The line a fault is in: "2 disks, line 3 'Q -> Z'".
QString where(const QJsonObject &facts, const QString &disks)
{
    // The facts count the line from 1, unlike the verdict's own line, which counts from 0, so
    // nothing is added here.
    return Text::tr("%1, line %2 '%3'")
            .arg(disks)
            .arg(intOf(facts, "line"))
            .arg(textOf(facts, "text"));
}

QString wrongWord()
{
    return Text::tr("wrong");
}

// inWords compares the first column with the fault's "kind" letter for letter and takes the first
// row that matches, so a kind belongs here once. The lambdas must capture nothing, or they would
// not convert to plain function pointers.
const KindWords kindWords[] = {
        {"no-return", [] { return Text::tr("no return"); },
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: Start did not return within %2 s (a loop that never "
                                    "ends?)")
                            .arg(disks)
                            .arg(intOf(facts, "seconds"));
                }},
        {"undefined", [] { return Text::tr("undefined"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // Builds the caught fault again from the facts to reuse its sentence.
                    // "fileLine" is the line in a source file and has its own key, as "line" is
                    // the line in the list.
                    return QStringLiteral("%1: %2").arg(disks,
                            caughtInWords({textOf(facts, "caught"), textOf(facts, "file"),
                                    intOf(facts, "fileLine")}));
                }},
        {"report-written", [] { return Text::tr("forged"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the routine wrote into the trial program's report, so the "
                                    "report was discarded")
                            .arg(disks);
                }},
        {"limit", [] { return Text::tr("limit"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the routine exceeded a resource limit").arg(disks);
                }},
        {"not-started", [] { return Text::tr("not tried"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the trial program could not be started").arg(disks);
                }},
        {"no-window", [] { return Text::tr("not started"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // The facts decide between three sentences: "code" means a crash; without it
                    // the program exited with "status", and "said" is quoted if it is not empty.
                    if (facts.contains(u"code"))
                        return Text::tr("%1: the trial program could not start its window (%2)")
                                .arg(disks)
                                .arg(native::crashName(intOf(facts, "code")));
                    if (textOf(facts, "said").isEmpty())
                        return Text::tr("%1: the trial program ended before its window started "
                                        "(exit status %2)")
                                .arg(disks)
                                .arg(intOf(facts, "status"));
                    return Text::tr("%1: the trial program ended before its window started (exit "
                                    "status %2) and said: %3")
                            .arg(disks)
                            .arg(intOf(facts, "status"))
                            .arg(textOf(facts, "said"));
                }},
        {"report-ended", [] { return Text::tr("report ended"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the trial program ended with status 0 before its report "
                                    "of the window was complete: the routine ended the program or "
                                    "closed the report")
                            .arg(disks);
                }},
        {"crash", [] { return Text::tr("crashed"); },
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: the routine crashed the program (%2)")
                            .arg(disks, native::crashName(intOf(facts, "signal")));
                }},
        {"exit", [] { return Text::tr("crashed"); },
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: the routine crashed the program (%2)")
                            .arg(disks, Text::tr("exit status %1").arg(intOf(facts, "status")));
                }},
        {"stack-overflow", [] { return Text::tr("Stack overflow"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the routine kept calling itself and never stopped (stack "
                                    "overflow)")
                            .arg(disks);
                }},
        {"out-of-memory", [] { return Text::tr("Out of memory"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the routine kept adding lines until memory ran out (out "
                                    "of memory)")
                            .arg(disks);
                }},
        {"error-box", [] { return Text::tr("error"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // Quotes the message up to its first full stop: "Out of range. Try again."
                    // becomes "Out of range". A message without one stays whole.
                    return Text::tr("%1: Start ended in the error \"%2\"")
                            .arg(disks, textOf(facts, "message").section(u'.', 0, 0));
                }},
        {"cut-string", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: starts in the middle of the string \"%2\"")
                            .arg(where(facts, disks), textOf(facts, "string"));
                }},
        {"rods-named", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: names %2 rods, but a move names two (from and to)")
                            .arg(where(facts, disks))
                            .arg(intOf(facts, "rods"));
                }},
        {"no-move", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: names no move (two of the rods Q, Z, H, from and to)")
                            .arg(where(facts, disks));
                }},
        {"disk-named", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: names disk %2, but disk %3 moves")
                            .arg(where(facts, disks))
                            .arg(intOf(facts, "named"))
                            .arg(intOf(facts, "disk"));
                }},
        {"same-rod", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: a disk cannot move from %2 onto %2")
                            .arg(where(facts, disks), textOf(facts, "from"));
                }},
        {"empty-rod", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: there is no disk on %2 to move")
                            .arg(where(facts, disks), textOf(facts, "from"));
                }},
        {"onto-smaller", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: disk %2 cannot go onto the smaller disk %3")
                            .arg(where(facts, disks))
                            .arg(intOf(facts, "disk"))
                            .arg(intOf(facts, "onto"));
                }},
        {"line-count", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    // Each count is put into words on its own, as tr fills %n with one number per
                    // text: 1 and 3 give "the list holds 1 line, but the tower needs 3 moves".
                    return Text::tr("%1: the list holds %2, but the tower needs %3")
                            .arg(disks, linesCounted(countOf(facts, "lines")),
                                    movesCounted(countOf(facts, "moves")));
                }},
        {"not-on-z", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    std::vector<int> left;
                    for (const QJsonValue &disk : facts.value(u"left").toArray())
                        left.push_back(disk.toInt());
                    // Two whole texts let a translation change more than one word with the number:
                    // {1} reads "disk 1 is still on", {2, 1} reads "disks 2, 1 are still on".
                    return (left.size() == 1 ? Text::tr("%1: after the last line disk %2 is still "
                                                        "on %3, not on Z")
                                             : Text::tr("%1: after the last line disks %2 are "
                                                        "still on %3, not on Z"))
                            .arg(disks, numbers(left), textOf(facts, "rod"));
                }},
        {"counter", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: \"Anzahl der Züge\" shows \"%2\", but the list holds %3")
                            .arg(disks, textOf(facts, "shown"),
                                    movesCounted(countOf(facts, "moves")));
                }},
};

// The rods the facts hold, with the move marked where they name one; empty where they hold none.
QString pictureOf(const QJsonObject &facts, int disks)
{
    const auto at = rodsAtFault(facts);
    return at ? drawRods(at->rods, disks, at->move) : QString();
}

// The fault in the reader's words.
Verdict inWords(const Fault &fault, int disks)
{
    // Must come before the lookup, as kindWords has no row for a right outcome.
    if (fault.status == Status::Right)
        return {Text::tr("right"), QString(), QString(), -1, {}, Status::Right, {}};
    const QString kind = textOf(fault.facts, "kind");
    const auto words = std::find_if(std::begin(kindWords), std::end(kindWords),
            [&kind](const KindWords &entry) { return kind == QLatin1String(entry.kind); });
    // A new kind from faultOf needs its row in kindWords: words is used below without another
    // test, and Q_ASSERT checks only in builds that keep assertions.
    Q_ASSERT(words != std::end(kindWords));
    // The values follow the order of Verdict's members, so a change there must be made here and in
    // the right verdict above. The empty one is the hint, which judge fills in later.
    return {words->summary(), words->sentence(fault.facts, disksCounted(disks)),
            pictureOf(fault.facts, disks), fault.line, {}, fault.status, fault.facts};
}

// n as a call was written: its first argument.
int disksOf(const Call &call)
{
    // "3, Q, Z, H" gives 3. If the part before the first comma is no number, toInt gives 0, so the
    // call does not count as one below 0.
    return call.arguments.section(u',', 0, 0).toInt();
}

// Where the calls were recorded: the first that shows why a recursion never ends.
QString hintFromCalls(const QList<Call> &calls)
{
    const auto written = [](const Call &call) {
        return QStringLiteral("transportiere(%1)").arg(call.arguments);
    };
    for (const Call &call : calls) {
        if (disksOf(call) < 0)
            return Text::tr("Hint: %1 is called with n below 0: a call with 0 disks must not call "
                            "again.")
                    .arg(written(call));
        // parent is an index into calls, and a call whose parent lies outside the list is not
        // compared. A call with 3 disks made from one with 3 is reported, as such a recursion gets
        // no nearer to 0.
        if (call.parent >= 0 && call.parent < calls.size()
                && disksOf(call) >= disksOf(calls[call.parent]))
            return Text::tr("Hint: %1 is called from %2: each call must pass on fewer disks than "
                            "it got.")
                    .arg(written(call), written(calls[call.parent]));
    }
    return {};
}

// What students often get wrong, where the fault looks like it.
QString hintFor(const Outcome &outcome, const Verdict &verdict)
{
    // These tests and their order match hintOf in hints.cpp. A change to one belongs in the other
    // too, or the hint in words and the hint as facts would tell of different mistakes.
    const QString kind = verdict.facts.value(QStringLiteral("kind")).toString();
    if (kind == u"cut-string")
        return Text::tr("Hint: in C++, \"%1\" + n does not join the number n to the string: it "
                        "skips the string's first n characters. Write \"%1\" + "
                        "QString::number(n).")
                .arg(verdict.facts.value(QStringLiteral("string")).toString());
    if (kind == u"counter" && outcome.movesShown == u"0")
        return Text::tr("Hint: \"Anzahl der Züge\" shows the counter i when the routine returns: "
                        "count each move with ++i.");
    // The calls can explain a recursion without end, so they are asked only after a stack overflow
    // or a run that did not end in time. If they show nothing, the tests below still apply.
    if (outcome.box == ErrorBox::StackOverflow || !outcome.endedInTime()) {
        if (const QString hint = hintFromCalls(outcome.calls); !hint.isEmpty())
            return hint;
    }
    if (outcome.box == ErrorBox::StackOverflow)
        return Text::tr("Hint: each call must pass on fewer disks than it got, and a call with 0 "
                        "disks must not call again.");
    const qsizetype line = verdict.line;
    if (line >= 1 && line < outcome.lines.size() && outcome.lines[line] == outcome.lines[line - 1])
        return Text::tr("Hint: line %1 is the same as the line before it.").arg(line + 1);
    const qsizetype lines = outcome.lines.size() + outcome.moreLines;
    // A tower of n disks takes 2^n - 1 moves: with 4 asked for, (1 << 3) - 1 = 7 lines are the
    // moves for 3. One disk is left out, as it would match an empty list, and line < 0 leaves out
    // lists with a fault in one of their lines.
    if (outcome.ran() && outcome.box == ErrorBox::None && outcome.disks >= 2 && line < 0
            && lines == (qsizetype(1) << (outcome.disks - 1)) - 1)
        return language::plural(
                Text::tr("Hint: the list holds the moves for %n disk(s), one fewer than asked for.",
                        nullptr, outcome.disks - 1),
                outcome.disks - 1);
    return {};
}

} // namespace

Verdict judge(const Outcome &outcome)
{
    Verdict verdict = inWords(faultOf(outcome), outcome.disks);
    // inWords has to run first, as hintFor reads the facts and the line it put into the verdict. A
    // right verdict keeps its empty hint.
    if (!verdict.right())
        verdict.hint = hintFor(outcome, verdict);
    return verdict;
}

} // namespace exercisecheck
