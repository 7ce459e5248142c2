#pragma once
// The record of the check being computed, shared by the pay computation and the payroll
// posting run: the check's gross figures, the target-net gross-up, the federal tax walk's pay
// frequency, the state tax's special-pay scale, the extra-withholding conditions, the line's
// taxable fringe share, the workers' compensation cap in use and a text for amounts in messages.

#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>

namespace corlane::cormisc::payroll {

struct CheckWorkRecord {
    Decimal CheckGross;        // the check's gross
    Decimal StateGross;        // the check's state gross
    Decimal TrialGross;        // the trial gross of a target-net special pay
    Decimal TargetNet;         // the net that a target-net check must reach
    Decimal GrossFound;        // the gross that the gross-up found
    Decimal NetReached;        // the net that gross gives
    String<32> PayFrequency;   // the frequency name of the federal tax walk
    Decimal SpecialPayScale;
    std::uint8_t ExtraFederal = 0; // the conditions of extra withholding
    std::uint8_t ExtraState = 0;
    std::uint8_t ExtraLocal = 0;
    Decimal TaxableFringeShare; // the line's share of the taxable fringes
    Decimal WCCapInUse;         // the workers' compensation cap in use
    String<32> AmountText;      // an amount formatted for a message
};

} // namespace corlane::cormisc::payroll
