#pragma once

// Mistakes students often make, told by what a fault looks like: the hint as its kind and facts,
// like the fault's own.

#include "judge/exercisecheck.h"

#include <QJsonObject>

namespace exercisecheck {

// The hint that fits the verdict on outcome: {"kind": ..., and what it names}; empty when none
// fits.
QJsonObject hintOf(const Outcome &outcome, const Verdict &verdict);

} // namespace exercisecheck
