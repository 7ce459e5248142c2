#pragma once
// The steps that the union fringes of a line (PRFringe) and the prevailing-wage top-up
// (BuildJobListQue, TargetFringe) share: the line's hours, whether a line is on a certified
// job class, the employee's fringe year row and its quarters, the line's job list entry, and
// the top-up share a line takes in pass 2.

#include "cordata/tables/PRTIMDET.h"
#include "cormisc/posting/payroll/ChargeArithmetic.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"
#include "runtime/Dates.h"

#include <cstdint>
#include <string_view>

namespace corlane::cormisc::payroll {

// The regular, overtime and premium hours of a timesheet line.
LineHourKinds hoursOfLine(const data::PRTIMDET::Record& line);

// Whether the line is charged to a job under a certification class.
bool onCertifiedClass(const data::PRTIMDET::Record& line);

// Whether the line's hours are measured against the certified fringe or package of its job and
// class, and the line then carries its share of the top-up: a line on a certified class whose
// pay is distributed as a line of the check. An amount-pay line is not: a computed check leaves
// it out of its pay and ledger (it is the pay of a hand check, which is paid as written), so a
// top-up for its hours would raise the check's gross with no line to debit it.
bool takesPartInTopUp(const data::PRTIMDET::Record& line);

// The employee's PRPRIORF row of `fringeId` and the payroll year into its buffer, made when
// missing ("Error AutoIncrementing PRPriorF, " / "Error Inserting PRPriorF record, " and the
// tag). Answers whether the buffer holds the row.
bool FindOrMakeFringeYear(PayrollRun& pay, std::int16_t fringeId, const MakeRowTags& tags);

// Adds `amount` to both amounts of the check date's quarter and to both year totals of the
// PRPRIORF row in the buffer and writes it ("PRPriorF Write Error" + code + ", " + tag).
void addToFringeYear(PayrollRun& pay, const Decimal& amount, std::string_view writeTag);
// The same in the quarter of `checkDate`.
void addToFringeYear(PayrollRun& pay, const Decimal& amount, std::string_view writeTag, Date checkDate);

// The JobListQue entry of the line (job, class, state, fringe table) into the queue's buffer;
// answers the queue's code (0 found). The buffer holds the line's key either way.
int findJobListEntry(PayrollRun& pay, const data::PRTIMDET::Record& line);

// The job's JCHEADER row into its buffer by job id; answers the table's code.
int readJobOfLine(PayrollRun& pay, const data::PRTIMDET::Record& line);

// Pass 2 of a line on a certified job class: the line's share of its entry's top-up, added to
// LineFringe (the line's gross) and taken from TargetFringeTotal.
void takeTopUpShare(PayrollRun& pay);

} // namespace corlane::cormisc::payroll
