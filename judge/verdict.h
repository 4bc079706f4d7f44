#pragma once

// A fault in the reader's words: the rules' findings (exercisecheck) said as the summary for the
// table, a sentence, the picture of the rods and a hint, in the language the program speaks. Each
// kind of fault has its words in one table.

#include "judge/exercisecheck.h"

#include <QString>

namespace exercisecheck {

// "1 disk", "3 disks", in the user's language.
QString disksCounted(qsizetype count);

// How the process ended, in words, where it did not run to its end: "segmentation fault",
// "exit status 3"; empty for one that returned.
QString endingInWords(const Outcome &outcome);
// What a sanitizer caught, as a sentence of its own with its place: "the routine read past the end
// of a text or an array (uhanoi.cpp:42)".
QString caughtInWords(const CaughtFault &caught);

struct Verdict
{
    QString summary; // a word or two for the table
    QString fault; // one sentence that says what is wrong; empty when right
    QString picture; // the rods as text where the fault is, with the wrong move marked
    qsizetype line = -1; // the line the fault is in, from 0; -1 when the fault is in no one line
    QString hint; // for a pattern students often make; empty when none fits
    Status status = Status::Wrong;
    // The fault for machines, the same in every language: "kind", a fixed English code
    // ("onto-smaller", "line-count", "crash", ...), and what its sentence names (the line from 1,
    // the disks, the rods, the signal); empty when right.
    QJsonObject facts;

    bool right() const { return status == Status::Right; }
};

// The rules applied, and their finding put into words.
Verdict judge(const Outcome &outcome);

// The rods Q, Z and H with their disks, as lines of text at most 80 columns wide for mostDisks; the
// move, when given, is marked under its two rods.
QString drawRods(const Rods &rods, int disks, std::optional<Move> move = std::nullopt);

} // namespace exercisecheck
