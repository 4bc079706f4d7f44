/*
 * Turns a verdict's facts into the sentences people read. inWords reads the kind from the facts,
 * finds its entry in kindWords and calls the functions there, which draw their values from the
 * same facts; pictureOf and hintInWords add the drawing of the rods and the advice. Since the
 * wording is made here from the facts, a verdict read back from JSON can be said again in another
 * language. A new kind of fault needs an entry in the table, or it reads as not tried. Crash,
 * limit and sanitizer wordings come from endingwords.
 */
#include "verdictwords.h"

#include "judge/language.h"
#include "reports/endingwords.h"
#include "reports/facts.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <iterator>
#include <vector>

namespace verdictwords {

namespace {

// Holds no data: the macro gives it a tr that looks texts up under "exercisecheck". Qt finds a
// translation by context and source text together, so a text moved to CountsText or ClassText
// needs its translation moved too.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(exercisecheck)
};

// The words of what only the numbers of disks together show.
struct CountsText
{
    Q_DECLARE_TR_FUNCTIONS(checkreport)
};

// The words of a submission the class checker could not judge.
struct ClassText
{
    Q_DECLARE_TR_FUNCTIONS(submissions)
};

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

} // namespace

// Stands outside the unnamed namespace, which closes before it and opens again after it, because
// the JUnit report names its test cases with it too.
QString disksCounted(qsizetype count)
{
    return language::plural(Text::tr("%n disk(s)", nullptr, int(count)), int(count));
}

namespace {

// A kind of fault in words: the word or two for the table, and the sentence from its facts and
// the number of disks, already in words.
struct KindWords
{
    // Compared letter by letter, case included, with the kind field of the facts; a spelling that
    // differs makes inWords miss the entry.
    const char *kind;
    // A function and not a finished text: the table is set up once, while the translation is
    // looked up at each call, so the language in force then is the one used.
    QString (*summary)();
    QString (*sentence)(const QJsonObject &facts, const QString &disks);
    // How the process ended, for the kinds that are an ending of the process.
    QString (*ending)(const QJsonObject &facts) = nullptr;
};

// Has the signature of KindWords::ending, so the crash kind uses it both as its ending and inside
// its sentence. A missing crash field reads as an empty code, which crashInWords words as a signal
// with its number.
QString crashed(const QJsonObject &facts)
{
    return crashInWords(textOf(facts, "crash"), intOf(facts, "signal"));
}

QString exited(const QJsonObject &facts)
{
    return Text::tr("exit status %1").arg(intOf(facts, "status"));
}

QString caught(const QJsonObject &facts)
{
    return caughtInWords(
            {textOf(facts, "caught"), textOf(facts, "file"), intOf(facts, "fileLine")});
}

// Why a submission's file was not taken.
QString fileProblem(const QJsonObject &facts)
{
    const QString problem = textOf(facts, "problem");
    const QString name = textOf(facts, "name");
    if (problem == u"link")
        return ClassText::tr("%1 is a link, which is not followed").arg(name);
    if (problem == u"not-regular")
        return ClassText::tr("%1 is not a regular file").arg(name);
    if (problem == u"unreadable")
        return ClassText::tr("cannot read %1").arg(name);
    if (problem == u"too-large")
        return ClassText::tr("the file is larger than %1 MB").arg(intOf(facts, "megabytes"));
    if (problem == u"folder-unreadable")
        return ClassText::tr("the folder cannot be read");
    if (problem == u"path-too-long")
        return ClassText::tr("a path in the folder is too long for this system to reach, and no "
                             "uhanoi.cpp is found above it");
    if (problem == u"no-unit")
        return ClassText::tr("the folder holds no uhanoi.cpp");
    if (problem == u"not-written")
        return ClassText::tr("cannot write %1").arg(name);
    // A code without a sentence above is shown as it is, so that a new problem still reaches the
    // reader; without a problem field the text is empty.
    return problem;
}

// The line a fault is in: "2 disks, line 3 'Q -> Z'".
QString where(const QJsonObject &facts, const QString &disks)
{
    return Text::tr("%1, line %2 '%3'")
            .arg(disks)
            .arg(intOf(facts, "line"))
            .arg(textOf(facts, "text"));
}

QString wrongWord()
{
    return Text::tr("wrong");
}

// The kinds differ from one another, so the order of the entries does not matter to the search.
// The lambdas capture nothing, since only then do they convert to plain function pointers: what a
// sentence needs from the verdict must come through facts and disks. An entry that stops after its
// sentence has a null ending, which inWords turns into an empty endedBy.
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
                    // Both halves are translated already, so the frame around them is not. The
                    // sentence describes the deed, as in "2 disks: the routine used memory after
                    // it was freed", while the ending below keeps the sanitizer's own name.
                    return QStringLiteral("%1: %2").arg(disks, caught(facts));
                },
                [](const QJsonObject &facts) { return textOf(facts, "caught"); }},
        {"report-written", [] { return Text::tr("forged"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the routine wrote into the trial program's report, so the "
                                    "report was discarded")
                            .arg(disks);
                },
                [](const QJsonObject &) {
                    return Text::tr("the routine wrote into the trial program's report");
                }},
        {"limit", [] { return Text::tr("limit"); },
                [](const QJsonObject &facts, const QString &disks) {
                    if (!facts.contains(u"limit"))
                        return Text::tr("%1: the routine exceeded a resource limit").arg(disks);
                    // The most is read with countOf because it may be in bytes: a memory limit of
                    // 4294967296 does not fit an int, so intOf would give 0, while countOf gives
                    // the number and the sentence says "4 GB".
                    return QStringLiteral("%1: %2").arg(
                            disks, limitInWords(textOf(facts, "limit"), countOf(facts, "most")));
                },
                [](const QJsonObject &) { return Text::tr("a limit"); }},
        {"not-started", [] { return Text::tr("not tried"); },
                [](const QJsonObject &, const QString &disks) {
                    return Text::tr("%1: the trial program could not be started").arg(disks);
                },
                [](const QJsonObject &) {
                    return Text::tr("the trial program could not be started");
                }},
        {"no-window", [] { return Text::tr("not started"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // A code field tells of a crash and goes first; it carries the number here,
                    // where the crash kind uses the signal field. Otherwise the exit status is
                    // told, along with what the program said if it said something.
                    if (facts.contains(u"code"))
                        return Text::tr("%1: the trial program could not start its window (%2)")
                                .arg(disks)
                                .arg(crashInWords(textOf(facts, "crash"), intOf(facts, "code")));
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
                },
                [](const QJsonObject &facts) {
                    if (facts.contains(u"code"))
                        return Text::tr("could not start its window (%1)")
                                .arg(crashInWords(textOf(facts, "crash"), intOf(facts, "code")));
                    return Text::tr("ended before its window started, exit status %1")
                            .arg(intOf(facts, "status"));
                }},
        {"report-ended", [] { return Text::tr("report ended"); },
                [](const QJsonObject &, const QString &disks) {
                    // Status 0 is written into the text and not read from the facts, so this kind
                    // must be used for that status alone.
                    return Text::tr("%1: the trial program ended with status 0 before its report "
                                    "of the window was complete: the routine ended the program or "
                                    "closed the report")
                            .arg(disks);
                },
                [](const QJsonObject &) { return Text::tr("its report ended early"); }},
        {"crash", [] { return Text::tr("crashed"); },
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: the routine crashed the program (%2)")
                            .arg(disks, crashed(facts));
                },
                crashed},
        {"exit", [] { return Text::tr("crashed"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // Shares the summary "crashed" with the crash kind; the brackets tell them
                    // apart, as in "(exit status 3)" against "(segmentation fault)".
                    return Text::tr("%1: the routine crashed the program (%2)")
                            .arg(disks, exited(facts));
                },
                exited},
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
                    // Keeps the message up to its first full stop: "Out of range. Try again."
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
                    // The two counts are put into words first, each with its own plural form,
                    // since one tr call takes a single count. At 3 disks, with 6 lines and 7 moves
                    // in the facts, it says that the list holds 6 lines but the tower needs 7
                    // moves.
                    return Text::tr("%1: the list holds %2, but the tower needs %3")
                            .arg(disks, linesCounted(countOf(facts, "lines")),
                                    movesCounted(countOf(facts, "moves")));
                }},
        {"not-on-z", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    std::vector<int> left;
                    for (const QJsonValue &disk : facts.value(u"left").toArray())
                        left.push_back(disk.toInt());
                    // Two whole sentences and no %n, because the number shown names a disk and is
                    // not a count: left [3] gives "disk 3 is", left [1, 2] gives "disks 1, 2 are".
                    return (left.size() == 1 ? Text::tr("%1: after the last line disk %2 is still "
                                                        "on %3, not on Z")
                                             : Text::tr("%1: after the last line disks %2 are "
                                                        "still on %3, not on Z"))
                            .arg(disks, numbers(left), textOf(facts, "rod"));
                }},
        {"counter", wrongWord,
                [](const QJsonObject &facts, const QString &disks) {
                    // shown is read as text, since it quotes what the window displayed and that
                    // need not be a number; a JSON number in this field would read as empty.
                    return Text::tr("%1: \"Anzahl der Züge\" shows \"%2\", but the list holds %3")
                            .arg(disks, textOf(facts, "shown"),
                                    movesCounted(countOf(facts, "moves")));
                }},
        {"slow-start", [] { return CountsText::tr("not tried"); },
                [](const QJsonObject &facts, const QString &disks) {
                    // seconds is how long the start took and stalledStartSeconds the bound it
                    // passed; disks is the count not tried and after the count at which the start
                    // was slow. With after 2 at 5 disks, the sentence begins with 5 disks and ends
                    // with 2.
                    return CountsText::tr("%1: not tried: the trial program took %2 s to start its "
                                          "window (more than %3 s) with %4")
                            .arg(disks)
                            .arg(intOf(facts, "seconds"))
                            .arg(exercisecheck::stalledStartSeconds)
                            .arg(disksCounted(intOf(facts, "after")));
                }},
        {"judging-time", [] { return CountsText::tr("not tried"); },
                [](const QJsonObject &facts, const QString &disks) {
                    return Text::tr("%1: not tried: the numbers of disks below it took more than "
                                    "%2 s")
                            .arg(disks)
                            .arg(intOf(facts, "seconds"));
                }},
        // A submission not judged says the same at every number of disks.
        {"no-file", [] { return ClassText::tr("no file"); },
                [](const QJsonObject &facts, const QString &) { return fileProblem(facts); }},
        {"build-time", [] { return ClassText::tr("too long"); },
                [](const QJsonObject &facts, const QString &) {
                    return ClassText::tr("building took longer than %1 s")
                            .arg(intOf(facts, "seconds"));
                }},
        {"build-limit", [] { return ClassText::tr("limit"); },
                [](const QJsonObject &facts, const QString &) {
                    return limitInWords(textOf(facts, "limit"), countOf(facts, "most"));
                }},
        {"not-built", [] { return ClassText::tr("not built"); },
                [](const QJsonObject &facts, const QString &) {
                    return ClassText::tr("does not compile: ") + textOf(facts, "error");
                }},
};

// A hint in words, from its facts.
QString hintInWords(const QJsonObject &hint)
{
    const QString kind = textOf(hint, "kind");
    const auto written = [&hint](const char *key) {
        return QStringLiteral("transportiere(%1)").arg(textOf(hint, key));
    };
    // Adding a number to a string literal moves a pointer: "Disk " + 2 starts at the third
    // character and gives "sk ". %1 stands twice and one arg fills both.
    if (kind == u"cut-string")
        return Text::tr("Hint: in C++, \"%1\" + n does not join the number n to the string: it "
                        "skips the string's first n characters. Write \"%1\" + "
                        "QString::number(n).")
                .arg(textOf(hint, "string"));
    if (kind == u"count-each-move")
        return Text::tr("Hint: \"Anzahl der Züge\" shows the counter i when the routine returns: "
                        "count each move with ++i.");
    if (kind == u"call-below-zero")
        return Text::tr("Hint: %1 is called with n below 0: a call with 0 disks must not call "
                        "again.")
                .arg(written("call"));
    if (kind == u"call-not-fewer")
        return Text::tr("Hint: %1 is called from %2: each call must pass on fewer disks than "
                        "it got.")
                .arg(written("call"), written("from"));
    if (kind == u"stack-overflow")
        return Text::tr("Hint: each call must pass on fewer disks than it got, and a call with 0 "
                        "disks must not call again.");
    if (kind == u"same-line")
        return Text::tr("Hint: line %1 is the same as the line before it.")
                .arg(intOf(hint, "line"));
    if (kind == u"one-fewer") {
        // The smaller number, the one whose moves the list holds: when 3 disks were asked for, the
        // field must be 2, since the text itself says one fewer than asked for.
        const int disks = intOf(hint, "disks");
        return language::plural(
                Text::tr("Hint: the list holds the moves for %n disk(s), one fewer than asked for.",
                        nullptr, disks),
                disks);
    }
    if (kind == u"list-empty")
        return CountsText::tr("Hint: the list stays empty for every number of disks. The "
                              "exercise is the body of transportiere in uhanoi.cpp: "
                              "write it, build again and check again.");
    if (kind == u"one-fewer-every-count")
        return CountsText::tr("Hint: for every number of disks the list holds the moves "
                              "for one disk fewer: the recursion stops one level too "
                              "early, so a call with 1 disk moves nothing.");
    return {};
}

// The rods the facts hold, with the move marked where they name one; empty where they hold none.
QString pictureOf(const QJsonObject &facts, int disks)
{
    // rods and move come from the same facts, so the marks fit the state drawn. disks sets the
    // width of the columns, so it must be at least the largest disk on the rods.
    const auto at = exercisecheck::rodsAtFault(facts);
    return at ? drawRods(at->rods, disks, at->move) : QString();
}

} // namespace

Words inWords(const exercisecheck::Verdict &verdict, int disks)
{
    // Goes first because a right verdict needs no kind in its facts. The five places are summary,
    // fault, picture, hint and endedBy, in that order; a right verdict fills the first alone.
    if (verdict.right())
        return {Text::tr("right"), {}, {}, {}, {}};
    const QString kind = textOf(verdict.facts, "kind");
    const auto words = std::find_if(std::begin(kindWords), std::end(kindWords),
            [&kind](const KindWords &entry) { return kind == QLatin1String(entry.kind); });
    // A count not tried, for none of the reasons above, says no more.
    if (words == std::end(kindWords))
        return {CountsText::tr("not tried"), {}, {}, {}, {}};
    // The kind's own functions do the wording; disks goes to them in words but to the drawing as a
    // number. A verdict without a hint yields an empty object here and so an empty text.
    return {words->summary(), words->sentence(verdict.facts, disksCounted(disks)),
            pictureOf(verdict.facts, disks), hintInWords(verdict.facts.value(u"hint").toObject()),
            words->ending ? words->ending(verdict.facts) : QString()};
}

// Gives an empty text when no box was opened, so that checktable's summary adds no line. With 3
// opened and 1 answered, the first half is worded for 3 and the second for 1.
QString boxesNote(int opened, int answered)
{
    if (opened == 0)
        return {};
    // Made on its own because it follows the plural of opened while the rest may follow answered,
    // and one tr call takes a single count. tr fills %n, and arg puts this text in for %1
    // afterwards.
    const QString openedText = CountsText::tr(
            "The routine opened %n box(es) (message boxes or other dialogs)", nullptr, opened);
    // %n is not in this text, but the count still lets a translation choose between its forms for
    // one box and for several.
    if (answered == opened)
        return CountsText::tr("%1; each was answered with the default button.", nullptr, opened)
                .arg(openedText);
    return CountsText::tr("%1; %n of them was answered with the default button.", nullptr, answered)
            .arg(openedText);
}

} // namespace verdictwords
