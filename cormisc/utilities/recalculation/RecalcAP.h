#pragma once
// The run of RecalcAP (exported RECALCAP, the window "Recalculate Vendor Paid Amounts"): brings the
// payables figures derived from detail back in line with it, in one transaction over APHIST,
// APINVPMT, APINV and APVENDOR: each invoice's pay status and job id; the blank payments of paid
// invoices with retention that a reversing invoice undid and that counted the retention twice;
// the vendor history APHIST, built anew from the general journal's instant checks and the posted
// payments (by calendar year); and each vendor's balance and its paid totals of this and last
// calendar year, read from the history just built. Amounts are added exactly; nothing is rounded.

#include "cormisc/utilities/UtilityProgress.h"

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

inline constexpr const char* RecalcAPQuestion =
    "This process will recalculate the amount paid|to each Vendor for all years. Are you sure |you wish to "
    "perform this procedure at this time?";

class RecalcAPRun {
public:
    explicit RecalcAPRun(data::Session& session) : session_(session) {}

    // Answers false when nothing was changed (the tables could not be had, the commit failed);
    // otherwise ends with "Figures have been recalculated.".
    bool run();
    UtilityProgress& progress() { return progress_; }

private:
    data::Session& session_;
    UtilityProgress progress_;
};

} // namespace corlane::cormisc
