#pragma once
// The search for the gross of a target-net payment: from a first guess equal to the target,
// each round takes the net of the guess; a net off the target moves the guess in proportion
// (guess × target ÷ net, to the cent), or by one cent down when the net passed the target just
// after a proportional round fell short. The search ends when the net equals the target in
// cents, or after a bound on the rounds, keeping the guess whose net came nearest the target
// (the lower guess on a tie), so that a net that jumps over the target never loops for ever.

#include "runtime/Decimal.h"

#include <functional>

namespace corlane::cormisc::payroll {

// More rounds than this are reported as an error line; the result is kept.
inline constexpr int TargetNetReportedRounds = 25;
// The search stops after this many rounds.
inline constexpr int TargetNetRoundBound = 200;

struct TargetNetResult {
    Decimal gross;   // the guess kept
    Decimal net;     // its net
    int rounds = 0;  // rounds that moved the guess
    bool reached = false; // the net equals the target in cents
};

// `netOf` answers the net of a gross guess (the caller discards what each round computed but the
// last).
TargetNetResult searchTargetNet(const Decimal& target, const std::function<Decimal(const Decimal&)>& netOf);

} // namespace corlane::cormisc::payroll
