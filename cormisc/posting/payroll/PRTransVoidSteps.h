#pragma once
// The steps of the reversal of one paycheck row (PRTransVoid), in the order it runs them:
//
//   pairRows       the voided row linked to its new reversing row, which is added with every
//                  amount negated; the run's totals take the reversing row's figures
//   takeBackTimeOff  the time off the check accrued taken back from the employee
//   reverseLines   each detail line of the voided row: its reversing line, the state, locality,
//                  tips, commission and unemployment-wage figures, its journal lines with their
//                  job or equipment cost (reverseLineLedger) and its equipment use; the
//                  employee's lowered unemployment wages and state and locality totals
//                  written once after the lines, the state totals held by the pass
//                  (VoidStateRows)
//   periodTotals   (check voids) the quarter and year figures of the employee
//   payYearFigures (timesheet voids) the year figures the pay raised: the employer's social
//                  security and the federal unemployment
//   reverseFringes the union fringe rows with the fringes' year and run figures
//   reverseDeductions  the deduction rows with the deduction totals
//
// Each step logs its failures and goes on; a non-zero stop byte of a routine it calls ends the
// reversal and is answered.

#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PRUNTRAN.h"
#include "cormisc/posting/payroll/HeldEmployeeTotals.h"
#include "cormisc/posting/payroll/PeriodTotals.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"
#include "runtime/FixedText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc::payroll {

class PayrollRun;
struct PayrollVoidWork;

class PaycheckReversal {
public:
    PaycheckReversal(PayrollRun& pay, PayrollVoidWork& voids);
    std::uint8_t run();

private:
    std::uint8_t reverse();
    std::uint8_t pairRows();
    void markPaidByTimesheetVoid(data::PRTRANS::Record& row) const;
    void addRowTotals(const data::PRTRANS::Record& reversing);
    std::uint8_t takeBackTimeOff();

    std::uint8_t reverseLines();
    std::uint8_t reverseLine(const data::PRDETAIL::Record& posted);
    void lowerUnemploymentWages(const data::PRDETAIL::Record& posted);
    void writeLoweredWages();
    bool unemploymentStateFound(const FixedText& state);
    void setHoursLabel(const data::PRDETAIL::Record& line);
    void addPrepaidTips(const data::PRDETAIL::Record& line);
    void reverseCommissions(std::int32_t postedDetailId);
    void addDeductionOrAdjustment(const data::PRDETAIL::Record& line);
    void addStateTotals(const data::PRDETAIL::Record& line);
    void addLocalityTotal(std::string_view locality, const Decimal& withheld, std::string_view readTag,
                          std::string_view writeTag, std::string_view which);
    void addEquipmentUse(const data::PRDETAIL::Record& line);

    std::uint8_t reverseLineLedger();
    void ledgerLineHeader(const data::PRDETAIL::Record& line);
    void chargeJob(const data::PRDETAIL::Record& line, const Decimal& hours);
    void chargeChangeOrder(const data::PRDETAIL::Record& line, const Decimal& hours);
    void chargeEquipment(const data::PRDETAIL::Record& line, const Decimal& hours);
    void writeLedgerLines(const Decimal& wages);
    void writeLedgerLine(const Decimal& signedAmount, std::string_view tag);

    std::uint8_t periodTotals();
    std::uint8_t payYearFigures();
    void takeBackPayYearFigures(data::PRPRIOR::Record& year) const;
    std::uint8_t reverseFringes();
    void reverseFringeLiability(const data::PRUNTRAN::Record& posted, const Decimal& amount);
    std::uint8_t reverseDeductions();
    std::uint8_t reverseDeduction(const data::PRTDED::Record& reversing, const Decimal& yearToDate);
    Decimal yearToDateTaken(std::uint16_t number, const Decimal& reversed);
    bool raiseDeductionWeek();
    bool readDeductionDefinition(std::uint16_t number);
    void settleDirectDeposit(std::uint16_t number, const Decimal& amount, const Decimal& match);
    bool employeeDeduction(std::uint16_t number, bool defined, bool weekRaised);
    void monthlyLimit(const data::PRTDED::Record& reversing);

    std::int32_t journalNo() const;
    Date lineDate(Date own) const;
    std::string employeeText() const;

    PayrollRun& pay_;
    PayrollVoidWork& voids_;
    data::Session& session_;
    std::int32_t reversingId_ = 0;
    std::int32_t employeeId_ = 0;
    bool employeeRead_ = false; // the employee's row read for the time off, in the PREMP buffer
    // The voided row's check date before a timesheet void stamps it: the quarter its figures
    // were raised in.
    Date checkDate_ = 0;
    std::string hoursLabel_;
    std::string wagesWriteTag_; // the write-failure tag of the last line that lowered the wages; empty: none did
    HeldEmployeeTotals heldTotals_; // the employee's state and locality totals, over the lines
    // The reversing detail lines as they were written, in the order added: the lines of the
    // reversing row, which the period totals add up (nothing writes them in between).
    std::vector<data::PRDETAIL::Record> reversingLines_;
    Decimal lineHours_;
    // The employee's row of the deduction in hand with its week raised (raiseDeductionWeek), and
    // the row id it was read from, until the deduction's totals write it.
    data::PREMPD::Record weekRow_;
    std::int64_t weekRowId_ = 0;
};

} // namespace corlane::cormisc::payroll
