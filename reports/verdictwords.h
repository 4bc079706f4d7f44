#pragma once

// A verdict in the reader's words: the rules' findings (exercisecheck), facts only, said as the
// summary for the table, a sentence, the picture of the rods, a hint and how the process ended, in
// the language the program speaks. Each kind of fault and of hint has its words in one table; the
// forms for people and machines (checktable, rowjson, junit, the class's reports, the viewer) all
// take their sentences from here, when they write.

#include "judge/exercisecheck.h"

#include <QJsonObject>
#include <QString>

namespace verdictwords {

// "1 disk", "3 disks", in the user's language.
QString disksCounted(qsizetype count);

struct Words
{
    QString summary; // a word or two for the table
    QString fault; // one sentence that says what is wrong; empty when right or not tried
    QString picture; // the rods as text where the fault is, with the wrong move marked
    QString hint; // for a pattern students often make; empty when none fits
    // How the process ended, where not with Start returned nor by the clock: "segmentation fault",
    // "exit status 3".
    QString endedBy;
};

Words inWords(const exercisecheck::Verdict &verdict, int disks);

// What a sanitizer caught, as a sentence of its own with its place: "the routine read past the end
// of a string or an array (uhanoi.cpp:42)".
QString caughtInWords(const exercisecheck::CaughtFault &caught);

// The rods Q, Z and H with their disks, as lines of text at most 80 columns wide for mostDisks; the
// move, when given, is marked under its two rods.
QString drawRods(const exercisecheck::Rods &rods, int disks,
        std::optional<exercisecheck::Move> move = std::nullopt);

// Said once after the table where the routine opened boxes: how many, and how many were answered
// with their default button; empty where it opened none.
QString boxesNote(int opened, int answered);

} // namespace verdictwords
