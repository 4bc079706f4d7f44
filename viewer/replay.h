#pragma once

// A recorded run replayed step by step, as a debugger steps: the entry of each call, each line it
// adds, and its return. Step 0 is the tower before Start; a line's step shows the rods after it
// with its move marked. A run that breaks a rule at a line ends at that line's step, which shows
// the rods before it and the move it names. A run that ended in an error box, crashed, or never
// returned ends in a step of its own after the last thing it did, with the calls still open then.

#include "judge/exercisecheck.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <vector>

namespace replay {

using exercisecheck::Rods;

class Run
{
public:
    enum class Kind { Start, Entry, Line, Return, Ending };
    // How far a step goes: to the next step; to the next in this call, over the calls it makes;
    // out of this call to its return. Back: the same ways towards the start, out to the entry.
    enum class Stride { Into, Over, Out };

    explicit Run(exercisecheck::Outcome outcome);
    // With the verdict its judge already gave it, so that a run is judged once.
    Run(exercisecheck::Outcome outcome, exercisecheck::Verdict verdict);

    const exercisecheck::Outcome &outcome() const { return recorded; }
    const exercisecheck::Verdict &verdict() const { return judged; }
    int disks() const { return recorded.disks; }
    int lastStep() const { return int(steps.size()) - 1; }
    // The line's step at which a rule is broken; -1 when none is broken at a line.
    int faultStep() const { return faultAt; }
    // The step that shows how a run that did not return from Start as it should ended; -1 for
    // none.
    int endingStep() const { return steps.back().kind == Kind::Ending ? lastStep() : -1; }

    // A step past either end is taken as that end.
    Kind kindAt(int step) const { return at(step).kind; }
    Rods rodsAt(int step) const;
    // The move of a line's step, when its line names one.
    std::optional<exercisecheck::Move> moveAt(int step) const;
    // The calls open at the step, outermost first; indexes into the outcome's calls.
    QList<int> openCallsAt(int step) const;
    // The innermost call open at the step, the one it enters, adds a line in or returns from; -1
    // for none.
    int callAt(int step) const;
    // The lines added and the calls made up to the step.
    int linesAt(int step) const { return at(step).lines; }
    int callsAt(int step) const { return at(step).calls; }
    // The line of code that added the step's line; 0 for none or unknown.
    int sourceLineAt(int step) const;
    // The step where a call is entered, and where a line is added; the last step for one that
    // is not replayed.
    int stepOfCall(int call) const;
    int stepOfLine(int line) const;

    int next(int step, Stride stride) const;
    int previous(int step, Stride stride) const;

    // As the student writes it: "transportiere(3, 'Q', 'Z', 'H')".
    QString callText(int call) const;
    int depthOf(int call) const;

    // For screen readers: "Q: 3 2 1 · Z: – · H: –".
    static QString describe(const Rods &rods);

private:
    struct Step
    {
        Kind kind;
        int call; // the innermost open call; -1 for none
        int lines; // the lines added up to the step, this step's line included
        int calls; // the calls made up to the step, this step's call included
        int depth; // of the innermost open call, from 0; -1 for none
    };

    void replayLines();
    // Lines replayed, calls made with up to so many lines replayed, and whether the run is cut
    // short there.
    void makeSteps(int linesReplayed, int callsUpToLines, bool cut);
    int parentOf(int call) const;
    bool isCall(int call) const { return call >= 0 && call < recorded.calls.size(); }
    int clamped(int step) const { return std::clamp(step, 0, lastStep()); }
    const Step &at(int step) const { return steps[std::size_t(clamped(step))]; }

    exercisecheck::Outcome recorded;
    exercisecheck::Verdict judged;
    // The rods after each legal line.
    std::vector<Rods> positions;
    std::vector<Step> steps;
    int faultAt = -1;
    std::vector<int> entrySteps; // by call; 0 for one not replayed
    std::vector<int> returnSteps; // by call; 0 for one that did not return in the replay
    std::vector<int> lineSteps; // by line
};

} // namespace replay
