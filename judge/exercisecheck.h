#pragma once

// The rules a transport list must follow: each line names one move of the top disk from one rod
// to another, no disk ever lies on a smaller one, and at the end the whole tower stands on Z, in
// 2^n - 1 moves, the number "Anzahl der Züge" shows. Judged from what the window showed, without
// a window, so that recorded lists can be judged too.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace exercisecheck {

// The most disks the checker tries.
constexpr int mostDisks = 10;
// How long Start may take: far above what the most disks need, so that only a routine that never
// returns runs into it.
constexpr int startSeconds = 5;

struct Move
{
    QChar from;
    QChar to;
};

// The rods by their letters, in the order the exercise names them: the source, the target and the
// auxiliary rod.
constexpr char rodLetters[] = "QZH";
// The rod a letter names, 0 to 2; -1 for none.
int rodIndex(QChar letter);

// Each rod's disks from the bottom up: Q, Z, H.
using Rods = std::array<std::vector<int>, 3>;

// A tower of disks on the three rods under the rules of the puzzle: a move is made only where the
// rules allow it; otherwise the rule it breaks is named and the rods stay as they are.
class Tower
{
public:
    enum class Fault { None, SameRod, NoRod, EmptyRod, OntoSmaller };

    // The whole tower on Q, the largest disk at the bottom.
    explicit Tower(int disks);

    Fault apply(const Move &move);
    const Rods &rods() const { return stacks; }
    // The disk on top of a rod; 0 for none.
    int top(int rod) const
    {
        return stacks[std::size_t(rod)].empty() ? 0 : stacks[std::size_t(rod)].back();
    }

private:
    Rods stacks;
};

// The move a line names: two of the rod letters Q, Z and H standing as words, from and then to.
// Other words and numbers in the line are the student's own.
std::optional<Move> readMove(const QString &line);
// The rod letters a line names as words, in their order.
QString rodsNamed(const QString &line);
// The disk a line names ("Scheibe 3", "disk 3"), if it names one.
std::optional<int> diskNamed(const QString &line);

// A call of the routine, as the trial recorded it when asked to.
struct Call
{
    int parent = -1; // the call that made this one; -1 for the handler's own
    QString arguments; // as written: "3, 'Q', 'Z', 'H'"
    qsizetype linesBefore = 0; // the list's lines when it was made
    bool returned = false; // false for one that never returned or that an exception left
};

// How the window's process ended.
enum class Ending {
    Returned, // Start returned and the window told what it showed
    NeverReturned, // Start did not return within startSeconds of the routine's own time
    Crashed, // code: the signal, or the exception code on Windows
    Exited, // ended without telling what the window showed; code: its exit status
    FailedToStart, // the trial program could not be started
    LimitPassed, // a limit the process was held to ended it; code: which (the holder's own)
    Undefined, // a sanitizer stopped the routine at what C++ leaves undefined: Outcome::caught
    ReportBroken, // the report pipe carried a message no trial sends: the routine wrote into it
};

// What a sanitizer the routine was built with caught, in the sanitizer's own words
// ("global-buffer-overflow read", "signed-integer-overflow"), and where in the routine's file.
struct CaughtFault
{
    QString kind;
    QString file; // the file's name, without its folder; empty where unknown
    int line = 0; // 0 where unknown
};

// The error box Start ended in.
enum class ErrorBox { None, StackOverflow, OutOfMemory, Other };

// What the window showed after Start with a number of disks.
struct Outcome
{
    int disks = 0;
    QStringList lines;
    QString movesShown; // the text of "Anzahl der Züge"
    ErrorBox box = ErrorBox::None;
    QString failure; // the message of the error box Start ended in; empty when none
    qsizetype moreLines = 0; // lines the list held beyond those in lines
    Ending ending = Ending::Returned;
    int code = 0; // with the ending, as it says
    int boxes = 0; // modal windows the routine opened
    int boxesAnswered = 0; // of them, those answered with their default button
    // Recorded only when asked: the calls in the order made (the first 65,536), and for each of
    // lines the call that added it, an index into calls (-1 for none).
    QList<Call> calls;
    QList<int> lineCalls;
    // Also when asked: the file the lines were added from, and for each of lines the line of code
    // that added it (0 where unknown).
    QString sourceFile;
    QList<int> lineSources;
    CaughtFault caught; // with Ending::Undefined

    // The trial ended within its time, whether Start returned or the process ended otherwise.
    bool endedInTime() const { return ending != Ending::NeverReturned; }
    bool ran() const { return ending == Ending::Returned; }
};

// How the process ended, in words, where it did not run to its end: "segmentation fault",
// "exit status 3"; empty for one that returned.
// "1 disk", "3 disks", in the user's language.
QString disksCounted(qsizetype count);

QString endingInWords(const Outcome &outcome);
// What a sanitizer caught, as a sentence of its own with its place: "the routine read past the end
// of a text or an array (uhanoi.cpp:42)".
QString caughtInWords(const CaughtFault &caught);

// What became of a count, from a fixed set that a script or a spreadsheet can count on, the same
// in every language; statusCode names it ("right", "no-return").
enum class Status {
    Right,
    Wrong, // Start returned, and the list, the counter or the box it ended in is wrong
    NoReturn, // Start did not return in time
    Crash, // the trial's process ended before Start returned, or a sanitizer stopped it
    Limit, // a limit the routine is held to ended it
    NotBuilt, // the submission did not compile
    NotTried, // the count was not tried: a count below it never returned, or nothing could run
};
QString statusCode(Status status);
std::optional<Status> statusOfCode(QStringView code);

struct Verdict
{
    bool right = false;
    QString summary; // a word or two for the table
    QString fault; // one sentence that says what is wrong; empty when right
    QString picture; // the rods as text where the fault is, with the wrong move marked
    qsizetype line = -1; // the line the fault is in, from 0; -1 when the fault is in no one line
    QString hint; // for a pattern students often make; empty when none fits
    Status status = Status::Wrong;
};

Verdict judge(const Outcome &outcome);

// The rods Q, Z and H with their disks, as lines of text at most 80 columns wide for mostDisks; the
// move, when given, is marked under its two rods.
QString drawRods(const Rods &rods, int disks, std::optional<Move> move = std::nullopt);

} // namespace exercisecheck
