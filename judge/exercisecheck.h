#pragma once

// The rules a transport list must follow: each line names one move of the top disk from one rod
// to another, no disk ever lies on a smaller one, and at the end the whole tower stands on Z, in
// 2^n - 1 moves, the number "Anzahl der Züge" shows. Judged from what the window showed, without
// a window, so that recorded lists can be judged too.

#include "protocol/outcome.h"

#include <QJsonObject>

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace exercisecheck {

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

// Where a line starts in the middle of a word of one of the routine's strings: "cheibe  von Q" from
// "Scheibe " + 1, which in C++ moves the string's start instead of joining the number to it.
struct CutString
{
    QString string; // the routine's string, as its code writes it, escapes read
    qsizetype skipped = 0; // the characters cut off its front
};
std::optional<CutString> cutString(const QString &line, const QStringList &strings);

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

// What the rules found, as data and the same in every language: the status, and the fault's
// facts: "kind", a fixed English code such as "onto-smaller", and what its sentence names (the line
// from 1, the disks, the rods as they stood: "tower"); "hint", where a mistake students often make
// fits, its own kind and facts. Put into words only where a person reads it (reports/).
struct Verdict
{
    Status status = Status::Right;
    QJsonObject facts; // empty when right
    qsizetype line = -1; // the line the fault is in, from 0; -1 when it is in no one line

    bool right() const { return status == Status::Right; }
};

// A fault's or a hint's facts: its kind and what its sentence names.
QJsonObject factsOf(const char *kind, std::initializer_list<QPair<QString, QJsonValue>> more = {});

// The rules applied to what the window showed: the first fault with the hint that fits it, or
// Status::Right.
Verdict verdictOf(const Outcome &outcome);

// The rods as a fault's facts hold them ("tower"), with the move its line names where it names one.
struct RodsAtFault
{
    Rods rods;
    std::optional<Move> move;
};
std::optional<RodsAtFault> rodsAtFault(const QJsonObject &facts);

} // namespace exercisecheck
