/*
 * Finds the gross whose net, as `netOf` reports it, equals the target in cents. Each round
 * measures the current guess, records it if it is the nearest so far, then either returns or moves
 * the guess for the next round.
 */
#include "cormisc/posting/payroll/TargetNetSearch.h"

#include "cormisc/posting/payroll/ChargeArithmetic.h"

#include <optional>

namespace corlane::cormisc::payroll {

TargetNetResult searchTargetNet(const Decimal& target, const std::function<Decimal(const Decimal&)>& netOf)
{
    const Decimal wanted = toCents(target);
    const Decimal oneCent = Decimal::fromScaled(1, 2);
    TargetNetResult nearest;
    bool haveNearest = false;
    std::optional<Decimal> lastProportionalNet;
    Decimal guess = wanted;
    for (int round = 0;; ++round) {
        const Decimal net = netOf(guess);
        const Decimal miss = (toCents(net) - wanted).abs();
        // The first guess is kept whatever its miss. After that only a smaller miss, or an equal
        // miss at a lower gross, replaces it.
        if (!haveNearest || miss < (toCents(nearest.net) - wanted).abs() ||
            (miss == (toCents(nearest.net) - wanted).abs() && guess < nearest.gross)) {
            nearest.gross = guess;
            nearest.net = net;
            haveNearest = true;
        }
        nearest.rounds = round;
        if (toCents(net) == wanted) {
            nearest.gross = guess;
            nearest.net = net;
            nearest.reached = true;
            return nearest;
        }
        // Leaving on a net of zero or less also keeps the division below from a zero divisor.
        if (round >= TargetNetRoundBound || net <= Decimal(0))
            return nearest;
        if (toCents(net) > wanted && lastProportionalNet && toCents(*lastProportionalNet) < wanted) {
            guess -= oneCent;
        } else {
            lastProportionalNet = net;
            // With a target of 800.00 and a net of 640.00 from the guess 800.00, the next guess is
            // 1000.00.
            guess = toCents(guess * wanted / net);
        }
    }
}

} // namespace corlane::cormisc::payroll
