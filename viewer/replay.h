#pragma once

// A recorded run replayed line by line: the rods after each line, the move it made, and the calls
// open when it was added. Step 0 is the tower before the first line; step k shows the rods after
// line k with its move marked. A run that breaks a rule at a line ends at that line's step, which
// shows the rods before it and the move it names; one that ended in an error box ends at its last
// legal line.

#include "judge/exercisecheck.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace replay {

using exercisecheck::Rods;

class Run
{
public:
    explicit Run(exercisecheck::Outcome outcome);

    const exercisecheck::Outcome &outcome() const { return recorded; }
    const exercisecheck::Verdict &verdict() const { return judged; }
    int disks() const { return recorded.disks; }
    // The last step there is.
    int lastStep() const { return int(positions.size()) - 1 + (faultStep() > 0 ? 1 : 0); }
    // The step at which a rule is broken; -1 when none is broken at a line.
    int faultStep() const { return judged.line >= 0 ? int(judged.line) + 1 : -1; }

    // A step past either end is taken as that end.
    Rods rodsAt(int step) const;
    // The move of the step's line, when it names one; none at step 0.
    std::optional<exercisecheck::Move> moveAt(int step) const;
    // The calls open when the step's line was added, outermost first; indexes into calls.
    QList<int> openCallsAt(int step) const;
    // The call that added the step's line; -1 for none.
    int callAt(int step) const;
    // The line of code that added the step's line; 0 for none or unknown.
    int sourceLineAt(int step) const;
    // The step that shows a call at work: its own first line, else the first line of the calls it
    // made, else the first line added after it was made; the last step when none follows.
    int stepOfCall(int call) const;
    // As the student writes it: "transportiere(3, 'Q', 'Z', 'H')".
    QString callText(int call) const;
    int depthOf(int call) const;

    // For screen readers: "Q: 3 2 1 · Z: – · H: –".
    static QString describe(const Rods &rods);

private:
    int parentOf(int call) const;
    int clamped(int step) const { return std::clamp(step, 0, lastStep()); }

    exercisecheck::Outcome recorded;
    exercisecheck::Verdict judged;
    // The rods after each step's line.
    std::vector<Rods> positions;
    // By call; 0 where no line shows it.
    std::vector<int> ownFirstStep;
    std::vector<int> nestedFirstStep;
};

} // namespace replay
