/*
 * Judges an outcome in stages and returns the first fault as a status with JSON facts. verdictOf
 * calls faultOf, which looks at how the process ended, then replays the lines on a Tower, then
 * checks the line count, the rods and the counter; each stage relies on the earlier ones having
 * found nothing. The Tower is the state they share: lineFault leaves it as the last line did, and
 * faultOf reads the final rods from it. rodsAtFault turns the stored facts back into rods and a
 * move.
 */
#include "exercisecheck.h"

#include "judge/hints.h"
#include "platform/native.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <vector>

namespace exercisecheck {

namespace {

QVariantList leftOn(const std::vector<int> &disks)
{
    QVariantList list;
    for (const int disk : disks)
        list << disk;
    return list;
}

// The disks on Q, Z and H, each from the bottom up: the rods as the picture draws them.
QJsonArray rodsAsData(const Rods &rods)
{
    QJsonArray all;
    for (const std::vector<int> &rod : rods)
        all.append(QJsonArray::fromVariantList(leftOn(rod)));
    return all;
}

// A line's fault: the line from 1, its text, the move it names and the rods before it.
QJsonObject lineFacts(const char *kind, const Rods &rods, qsizetype index, const QString &line,
        std::optional<Move> move, std::initializer_list<QPair<QString, QJsonValue>> more = {})
{
    QJsonObject facts = factsOf(kind, more);
    facts.insert(QStringLiteral("tower"), rodsAsData(rods));
    facts.insert(QStringLiteral("line"), double(index + 1));
    facts.insert(QStringLiteral("text"), line);
    if (move) {
        facts.insert(QStringLiteral("from"), QString(move->from));
        facts.insert(QStringLiteral("to"), QString(move->to));
    }
    return facts;
}

// For endings that carry a status other than Wrong, NotTried among them; the verdict's line stays
// -1, as no single line is to blame.
Verdict crashed(Status status, const char *kind,
        std::initializer_list<QPair<QString, QJsonValue>> more = {})
{
    return {status, factsOf(kind, more)};
}

Verdict wrongBy(const char *kind, std::initializer_list<QPair<QString, QJsonValue>> more = {})
{
    return {Status::Wrong, factsOf(kind, more)};
}

// How the window's process ended, where it ended before Start returned or ended in a box.
std::optional<Verdict> endingFault(const Outcome &outcome)
{
    // Returned is the only ending that goes on to the error box checks below.
    switch (outcome.ending) {
    case Ending::NeverReturned:
        return crashed(Status::NoReturn, "no-return", {{"seconds", startSeconds}});
    case Ending::SanitizerStopped:
        return crashed(Status::Crash, "undefined",
                {{"caught", outcome.caught.kind}, {"file", outcome.caught.file},
                        {"fileLine", outcome.caught.line}});
    case Ending::ReportBroken:
        return wrongBy("report-written");
    case Ending::LimitPassed:
        return crashed(Status::Limit, "limit");
    case Ending::FailedToStart:
        return crashed(Status::NotTried, "not-started");
    case Ending::EndedBeforeWindow:
        return crashed(Status::NotTried, "no-window",
                {{"status", outcome.code}, {"said", outcome.beforeWindow}});
    case Ending::CrashedBeforeWindow:
        return crashed(Status::NotTried, "no-window",
                {{"code", outcome.code}, {"crash", native::crashCode(outcome.code)}});
    case Ending::ReportEnded:
        return wrongBy("report-ended");
    case Ending::Crashed:
        return crashed(Status::Crash, "crash",
                {{"signal", outcome.code}, {"crash", native::crashCode(outcome.code)}});
    case Ending::Exited:
        return crashed(Status::Crash, "exit", {{"status", outcome.code}});
    case Ending::Returned:
        break;
    }
    // The two known boxes are named before the general case, which would otherwise report them by
    // their message alone.
    if (outcome.box == ErrorBox::StackOverflow)
        return wrongBy("stack-overflow");
    if (outcome.box == ErrorBox::OutOfMemory)
        return wrongBy("out-of-memory");
    if (outcome.box != ErrorBox::None)
        return wrongBy("error-box", {{"message", outcome.failure}});
    return std::nullopt;
}

// The first line that breaks a rule, replayed on the tower.
std::optional<Verdict> lineFault(const Outcome &outcome, Tower &tower)
{
    for (qsizetype index = 0; index < outcome.lines.size(); ++index) {
        const QString &line = outcome.lines[index];
        const auto move = readMove(line);
        // A copy, because apply changes the tower while the facts must show the rods as they stood
        // before this line.
        const Rods before = tower.rods();
        const auto atLine = [&](const char *kind,
                                    std::initializer_list<QPair<QString, QJsonValue>> more = {}) {
            return Verdict {Status::Wrong, lineFacts(kind, before, index, line, move, more), index};
        };
        // Checked ahead of the move, since a line with its front cut off can still name two rods
        // and would pass as an ordinary move.
        if (const auto cut = cutString(line, outcome.literals))
            return atLine(
                    "cut-string", {{"string", cut->string}, {"skipped", double(cut->skipped)}});
        if (!move) {
            const qsizetype rods = rodsNamed(line).size();
            return rods > 2 ? atLine("rods-named", {{"rods", double(rods)}}) : atLine("no-move");
        }
        // Both tops are read before apply, which may change them.
        const int disk = tower.top(rodIndex(move->from));
        const int below = tower.top(rodIndex(move->to));
        // A legal move stays on the tower, so the next line is judged from the new position; a
        // broken rule leaves the rods alone and ends the replay.
        switch (tower.apply(*move)) {
        case Tower::Fault::None:
        case Tower::Fault::NoRod: // readMove names only rods
            // The disk named is compared only once the move is legal: "Scheibe 3" while disk 1
            // moves gives named 3 and disk 1.
            if (const auto named = diskNamed(line); named && *named != disk)
                return atLine("disk-named", {{"named", *named}, {"disk", disk}});
            continue;
        case Tower::Fault::SameRod:
            return atLine("same-rod");
        case Tower::Fault::EmptyRod:
            return atLine("empty-rod");
        case Tower::Fault::OntoSmaller:
            return atLine("onto-smaller", {{"disk", disk}, {"onto", below}});
        }
    }
    return std::nullopt;
}

} // namespace

QJsonObject factsOf(const char *kind, std::initializer_list<QPair<QString, QJsonValue>> more)
{
    QJsonObject facts(more);
    // Inserted last, so it replaces any "kind" passed in more.
    facts.insert(QStringLiteral("kind"), QLatin1String(kind));
    return facts;
}

int rodIndex(QChar letter)
{
    for (int rod = 0; rod < 3; ++rod) {
        // Case matters: 'q' names no rod.
        if (letter == QLatin1Char(rodLetters[rod]))
            return rod;
    }
    return -1;
}

Tower::Tower(int disks)
{
    // Pushed from the largest down, so 3 disks give 3, 2, 1 with disk 1 on top; 0 disks leave all
    // rods empty.
    for (int disk = disks; disk >= 1; --disk)
        stacks[0].push_back(disk);
}

Tower::Fault Tower::apply(const Move &move)
{
    const int from = rodIndex(move.from);
    const int to = rodIndex(move.to);
    // Must come before top, which uses the index without checking it.
    if (from < 0 || to < 0)
        return Fault::NoRod;
    if (from == to)
        return Fault::SameRod;
    const int disk = top(from);
    if (disk == 0)
        return Fault::EmptyRod;
    // An empty rod's top is 0, which would count as smaller than every disk if it were not
    // excluded first.
    if (top(to) != 0 && top(to) < disk)
        return Fault::OntoSmaller;
    stacks[std::size_t(from)].pop_back();
    stacks[std::size_t(to)].push_back(disk);
    return Fault::None;
}

QString rodsNamed(const QString &line)
{
    // Takes whole runs of letters and digits, so "Q->Z" names both rods while "Zug" does not name
    // Z.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+"));
    QString named;
    for (const auto &match : word.globalMatch(line)) {
        const QString w = match.captured();
        if (w.size() == 1 && rodIndex(w[0]) >= 0)
            named += w[0];
    }
    return named;
}

std::optional<Move> readMove(const QString &line)
{
    const QString named = rodsNamed(line);
    // Three letters are as unreadable as one. "Q Q" does pass, and Tower::apply then reports the
    // same rod.
    if (named.size() != 2)
        return std::nullopt;
    return Move {named[0], named[1]};
}

std::optional<int> diskNamed(const QString &line)
{
    // At most nine digits, so the number fits an int; a longer one does not match at all.
    static const QRegularExpression disk(QStringLiteral("\\b(?:Scheibe|disk)\\s*(\\d{1,9})\\b"),
            QRegularExpression::CaseInsensitiveOption);
    const auto match = disk.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

std::optional<CutString> cutString(const QString &line, const QStringList &strings)
{
    static const QRegularExpression firstWord(QStringLiteral("^\\p{L}+"));
    const QString word = firstWord.match(line).captured();
    // A rod letter or a word the routine writes whole is no piece of a longer one.
    if (word.isEmpty() || (word.size() == 1 && rodIndex(word[0]) >= 0))
        return std::nullopt;
    static const QRegularExpression words(QStringLiteral("\\p{L}+"));
    // All strings are searched for the whole word before a cut is looked for in any, so a word
    // found whole in a later string still clears the line.
    for (const QString &string : strings) {
        for (const auto &whole : words.globalMatch(string)) {
            if (whole.captured() == word)
                return std::nullopt;
        }
    }
    for (const QString &string : strings) {
        // The longest piece first: the fewest characters cut off.
        for (qsizetype skipped = 1; skipped < string.size(); ++skipped) {
            // With "Scheibe " and 1 skipped, 'S' and 'c' are both letters, so a line starting with
            // "cheibe " matches; a cut at a space or at the start of a word does not count.
            const bool insideAWord = string[skipped - 1].isLetter() && string[skipped].isLetter();
            if (insideAWord && line.startsWith(QStringView(string).sliced(skipped)))
                return CutString {string, skipped};
        }
    }
    return std::nullopt;
}

std::optional<RodsAtFault> rodsAtFault(const QJsonObject &facts)
{
    const QJsonArray tower = facts.value(u"tower").toArray();
    // Facts without a tower give an empty array here, so they end with no rods.
    if (tower.size() != 3)
        return std::nullopt;
    RodsAtFault at;
    for (std::size_t rod = 0; rod < at.rods.size(); ++rod) {
        for (const QJsonValue &disk : tower[qsizetype(rod)].toArray())
            at.rods[rod].push_back(disk.toInt());
    }
    const QString from = facts.value(u"from").toString();
    const QString to = facts.value(u"to").toString();
    // lineFacts stores the letters only for a line with a readable move; otherwise both strings
    // are empty and move stays unset.
    if (from.size() == 1 && to.size() == 1)
        at.move = Move {from[0], to[0]};
    return at;
}

namespace {

Verdict faultOf(const Outcome &outcome)
{
    // Goes first, because the list of a routine that was stopped early says little about its
    // rules.
    if (auto ended = endingFault(outcome))
        return *ended;
    Tower tower(outcome.disks);
    if (auto atLine = lineFault(outcome, tower))
        return *atLine;
    // 3 disks need (1 << 3) - 1 = 7 moves, 0 disks need none.
    const qsizetype moves = (qsizetype(1) << outcome.disks) - 1;
    const qsizetype lines = outcome.lines.size() + outcome.moreLines;
    if (lines != moves)
        return wrongBy("line-count",
                {{"lines", double(lines)}, {"moves", double(moves)},
                        {"tower", rodsAsData(tower.rods())}});
    // Q and H. With both empty, every disk is on Z, and the replay has already ruled out a wrong
    // order there.
    for (const int rod : {0, 2}) {
        const std::vector<int> &left = tower.rods()[std::size_t(rod)];
        if (!left.empty())
            return wrongBy("not-on-z",
                    {{"rod", QString(QLatin1Char(rodLetters[rod]))},
                            {"left", QJsonArray::fromVariantList(leftOn(left))},
                            {"tower", rodsAsData(tower.rods())}});
    }
    // Compared as text, so for 3 disks "7" passes but "07" does not.
    if (outcome.movesShown != QString::number(moves))
        return wrongBy("counter", {{"shown", outcome.movesShown}, {"moves", double(moves)}});
    return {};
}

} // namespace

Verdict verdictOf(const Outcome &outcome)
{
    Verdict verdict = faultOf(outcome);
    // Without a fitting hint the key is left out, which is what lets
    // checkreport::addHintsAcrossCounts add its own later.
    if (const QJsonObject hint = hintOf(outcome, verdict); !hint.isEmpty())
        verdict.facts.insert(QStringLiteral("hint"), hint);
    return verdict;
}

namespace {

// In the order of the enumeration.
constexpr const char *statusCodes[] = {
        "right", "wrong", "no-return", "crash", "limit", "not-built", "not-tried"};

} // namespace

QString statusCode(Status status)
{
    // The enumeration's value is the index, so a new Status needs its code at the same place in
    // the table.
    return QString::fromLatin1(statusCodes[int(status)]);
}

std::optional<Status> statusOfCode(QStringView code)
{
    // The same table read backwards; a code that is not in it gives no status.
    for (int status = 0; status < int(std::size(statusCodes)); ++status) {
        if (code == QLatin1String(statusCodes[status]))
            return Status(status);
    }
    return std::nullopt;
}

} // namespace exercisecheck
