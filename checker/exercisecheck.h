#pragma once

// The rules a transport list must follow: each line names one move of the top disk from one rod
// to another, no disk ever lies on a smaller one, and at the end the whole tower stands on Z, in
// 2^n - 1 moves, the number "Anzahl der Züge" shows. Judged from what the window showed, without
// a window, so that recorded lists can be judged too.

#include <QString>
#include <QStringList>

#include <optional>

namespace exercisecheck {

// The most disks the checker tries.
constexpr int mostDisks = 10;

struct Move
{
    QChar from;
    QChar to;
};

// The move a line names: two of the rod letters Q, Z and H standing as words, from and then to.
// Other words and numbers in the line are the student's own.
std::optional<Move> readMove(const QString &line);

// What the window showed after Start with a number of disks.
struct Outcome
{
    int disks = 0;
    QStringList lines;
    QString movesShown; // the text of "Anzahl der Züge"
    QString failure; // the message of the error box Start ended in; empty when none
};

struct Verdict
{
    bool right = false;
    QString summary; // a word or two for the table
    QString fault; // one sentence that says what is wrong; empty when right
};

Verdict judge(const Outcome &outcome);

} // namespace exercisecheck
