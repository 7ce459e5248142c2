#pragma once
// The working object of PRfinal (PRfinal.h): the run's summary lines in their order. The
// liability steps are in PayrollSummaryLines.cpp, the earned income credit transfer in
// PayrollSummaryEIC.cpp, the state, locality, deduction and fringe loops in
// PayrollSummaryTables.cpp.

#include "cormisc/posting/payroll/PRfinal.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corlane::cormisc::payroll {

class PayrollRun;

class PayrollSummaryLines {
public:
    PayrollSummaryLines(PayrollRun& payroll, const SummaryCancelCheck& cancelled);

    void write();

    // Where a liability goes through payables: its payee and AP batch, and the tag that a
    // failed queue write names.
    struct Payee {
        std::uint32_t vendor = 0;
        std::int16_t batch = 0;
        std::string_view tag;
    };

private:
    // The line of one liability. `total` is the liability's run total: above 0.00 a credit,
    // below a debit of its absolute value, 0.00 no line. Answers whether a line was written.
    bool writeLine(const Decimal& total, const std::string& description, std::string_view account,
                   std::string_view label, std::string_view context = {});
    // writeLine, and with liabilities to payables a new PRcreateAPQue entry of the line.
    bool writeQueuedLine(const Decimal& total, const std::string& description, std::string_view account,
                         std::string_view label, const Payee& payee, std::string_view context = {});
    // An employer accrual after its employee deduction (`deductionWritten`): joined to the
    // deduction's queue entry as `joinedText` when both have one account, else an entry of its own.
    void writeAccrualLine(const Decimal& total, const std::string& description, std::string_view account,
                          std::string_view label, const Payee& payee, bool deductionWritten,
                          const std::string& joinedText, std::string_view joinedTag);
    void queueLiability(const Decimal& amount, const std::string& description, const Payee& payee);
    bool liabilitiesToPayables() const;

    // Steps 1 to 9 and 11.
    void directDepositTransfers();
    void federalLines();
    // Step 10 (PayrollSummaryEIC.cpp).
    void earnedIncomeCreditTransfer();
    void takeBackFromQueue(const Decimal& part, const std::string& description, const std::string& joinedText,
                           std::string_view notFoundTag, std::string_view removeTag, std::string_view rewriteTag);
    // Steps 12 to 15 (PayrollSummaryTables.cpp); each answers false when the user cancelled.
    bool stateLines();
    bool localLines();
    bool deductionLines();
    bool fringeLines();
    void writeDeduction();
    bool askedToCancel(std::string_view caption);

    PayrollRun& payroll_;
    const SummaryCancelCheck& cancelled_;
    // The social security deductions after the run's adjustments (step 4).
    Decimal ssDeductions_;
    // The account the last deduction line was posted to, and its queue entry's position (0: none).
    std::string deductionAccount_;
    std::size_t deductionEntry_ = 0;
};

} // namespace corlane::cormisc::payroll
