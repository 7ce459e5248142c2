#pragma once
// The steps of PRdetail2, one object per timesheet line: the line's shares of the check, its
// federal unemployment and employer cost, its charge to job cost, equipment or the ledger, its
// journal lines, its PRDETAIL row and its figures added to the check.

#include "cordata/Session.h"
#include "cormisc/posting/payroll/PayrollRun.h"

#include <cstdint>
#include <string>

namespace corlane::cormisc::payroll {

class TimesheetLineDistribution {
public:
    explicit TimesheetLineDistribution(PayrollRun& pay);

    std::uint8_t run();

private:
    // A hand check's pay lines take the same journal, job-cost and detail-row steps.
    friend class HandCheckPosting;

    // Shares of the check (TimesheetLineShares.cpp)
    void openingFigures();
    void unemploymentWages(const Decimal& base);
    bool takesShares() const;
    void stateShares();
    void stateRowShares();
    void localShares(const std::string& locality, bool second);
    void grossShares();
    void socialSecurityShares();
    // Federal unemployment and the line's cost (TimesheetLineUnemployment.cpp)
    void readTaxYear();
    void federalUnemployment();
    void lineFUTA(const Decimal& netRate, const Decimal& maximum);
    void checkCostTotals();
    void employerCost();
    void untaxedLine(const Decimal& amount);
    // The line's journal lines and cost (TimesheetLineLedger.cpp)
    void journalLineHeader();
    void chargeEquipment();
    void chargeJob();
    void chargeJobCostLine();
    void chargeChangeOrder(const Decimal& hours);
    void describeLine();
    void timeOffPay();
    void writeJournalLines();
    void writeJournalLine(const Decimal& signedAmount, std::string_view tag);
    // The detail row and the check's totals (TimesheetLineDetailRow.cpp)
    void writeDetailRow();
    void fillDetailRow();
    void addToCheck();

    std::string employeeText() const; // "Emp#" and the timesheet's employee
    bool exempt(int position) const;  // ExemptFlags position (from 1) holds "1"
    bool socialSecurityLeftOut() const;
    Decimal lineHours() const;

    PayrollRun& pay_;
    data::Session& session_;
    PayrollLineFigures& line_;
    LineDistributionFigures& work_;
};

} // namespace corlane::cormisc::payroll
