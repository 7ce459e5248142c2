#pragma once
// PRaddQTD (PayrollRunRoutines.h) for a caller that has more to do with the same rows: the
// check's detail lines it has read already, and figures of its own for the employee's year row,
// which the row then takes in its one write instead of a second one.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIOR.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::payroll {

class PayrollRun;

struct QtdCallerWork {
    // The detail lines of the check in the PRTRANS buffer, in key order, when the caller has
    // read them (the routine then reads none); nullptr: the routine reads them.
    const std::vector<data::PRDETAIL::Record>* checkLines = nullptr;
    // The caller's figures, added to the year row after the routine's and before its write.
    std::function<void(data::PRPRIOR::Record&)> addToYear;
    // A failed write of the year row is logged as the routine logs it, then as the caller's own
    // write was: "PRPrior Write Error", code, ", " + yearWriteTag.
    std::string yearWriteTag;
};

std::uint8_t PRaddQTD(PayrollRun& payroll, const QtdCallerWork& caller);

} // namespace corlane::cormisc::payroll
