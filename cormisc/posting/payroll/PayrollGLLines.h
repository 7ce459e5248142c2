#pragma once
// The shaping of the journal lines that the pay computation writes for a line, after the
// company's payroll GL detail setting (SYS:PRGLDetail): 0 one journal line per timesheet line,
// 1 like lines of a check merged, 2 one journal line per pay kind. They work on the GLTRANS
// buffer and the distribution figures (GLAmount, GLLinePart, GLLineMerged, GLSourceIsDetail).

#include <cstdint>

namespace corlane::cormisc::payroll {

class PayrollRun;

// Splits GLAmount into LineRegularPart, LineOvertimePart and LinePremiumPart after the line's
// pay by kind, and puts the overtime and premium parts (and, on an hourly "Timesheet" line, the
// overtime and premium hours) on the journal line.
std::uint8_t PRSplitByPayKind(PayrollRun& pay);

// PRSplitByPayKind; with setting 2 it also writes one journal line per non-zero pay kind (each
// counted in the run's balance and balances once written) and sets GLLineMerged, so that the
// caller writes nothing more. Leaves GLSourceIsDetail and GLLinePart at 0.
std::uint8_t PRExpandGLTrans(PayrollRun& pay);

// Folds the journal line into the latest like line of the same journal, employee and check;
// GLLineMerged tells whether it did, GLLineFailed whether that row could not be rewritten.
std::uint8_t PRSummarizeGLTrans(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
