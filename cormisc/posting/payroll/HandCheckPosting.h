#pragma once
// The steps of HandCheck, one object per hand check: the employee and the check record from the
// written amounts, the entered deductions and the check's deduction rows, the employer's
// contributions, the pay lines with their state and local shares, charges, journal lines and
// detail rows, the year and run totals and the net-pay line.

#include "cordata/Session.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/payroll/EmployeeRows.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc {
class RunControl;
}

namespace corlane::cormisc::payroll {

class HandCheckPosting {
public:
    HandCheckPosting(PayrollRun& payroll, RunControl& control);

    std::uint8_t run();

private:
    // The check (HandCheck.cpp)
    bool readEmployee();
    void resetFigures();
    void takeFringeOffset();
    void readYearRows();
    void fillCheckRecord();
    void rollCheckDate();
    void withholdingsOnEmployee();
    void yearTotals();
    void runTotals();
    void writeEmployee();
    void netPayLine();
    bool cancelRequested();
    // The deductions (HandCheckDeductions.cpp)
    std::uint8_t enteredDeductions();
    std::uint8_t enteredDeduction();
    void sortIntoExemptions(const Decimal& amount);
    void employeeDeductionAndMatch(const Decimal& amount);
    std::uint8_t checkDeductionRows();
    std::uint8_t checkDeductionRow();
    bool findOrMakeEmployeeDeduction(std::uint16_t number);
    bool findOrMakeDeductionYear(std::uint16_t number);
    // The pay lines (HandCheckPayLines.cpp)
    std::uint8_t payLines();
    std::uint8_t payLine();
    void findTaxStateRows();
    void grossRatesAndHours();
    std::uint8_t fringes();
    void wageBases();
    void stateWithholdingShare();
    void chargesInTaxState();
    void localityShares();
    void chargesInOtherStates();
    // The employer's state charges of a pay line (HandCheckEmployerCharges.cpp)
    void employerWorkersCompensation();
    void employerUnemployment();
    void employerLiability();
    void chargeWithYearRow(const std::string& state, const MakeRowTags& tags, const char* writeTag,
                           void (HandCheckPosting::*charge)());
    data::PREMP::Record& employee();
    // The pay line's contributions, ledger lines and detail row (HandCheckPayLineLedger.cpp)
    void unemploymentWages();
    void contributionShares();
    void federalUnemployment();
    void journalAndCost();
    void writeJournalLines();
    void writeDetailRow();
    std::uint8_t afterDetailRow();

    std::string employeeText() const;
    bool taxable() const;

    PayrollRun& payroll_;
    RunControl& control_;
    data::Session& session_;
    HandCheckFigures& figures_;
    std::uint32_t employeeId_ = 0;
    bool hasTaxState_ = false;
    Decimal enteredFederal_; // PRTH:FederalWH as entered, before a fringe offset
};

} // namespace corlane::cormisc::payroll
