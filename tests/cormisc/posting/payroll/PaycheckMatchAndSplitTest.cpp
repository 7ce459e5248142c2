// The employer match of the deduction in hand by each match method, and a deduction recorded on
// the check split over its states and localities by their wages.

#include "PaycheckCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// The inputs of one match and the amount expected. The test spreads them over the record buffers
// and run fields that DeductionMatch reads, since it is handed nothing but the run.
struct MatchCase {
    const char* name;
    std::uint8_t method;
    // Its unit depends on the method: a percentage for 0 and 2, an amount of money for 1 and 3.
    // Zero means no cap in the method 0 case.
    double limit;
    const char* amount;       // the deduction in hand
    const char* percentBase;  // the gross its percentage was taken of
    // Used up against the yearly caps. By percent, 3% of 9000 + 1000 is 300, so 290 leaves 10.00.
    // By amount, 500 - 480 leaves 20.00.
    const char* yearAmount;   // the deduction's year amount so far
    const char* expected;
    std::uint8_t employerOnly = 0;
};

TEST(PaycheckMatchAndSplitTest, MatchOfEachMethod)
{
    // Matched at 50%; the check's gross is 1,000.00 and the year's gross before it 9,000.00.
    const MatchCase cases[] = {
        {"percent of the check's gross", 0, 2, "100.00", "0", "0", "20.00"},
        {"percent of gross above the match", 0, 6, "100.00", "0", "0", "50.00"},
        {"no cap", 0, 0, "100.00", "0", "0", "50.00"},
        {"amount per check", 1, 30, "100.00", "0", "0", "30.00"},
        {"yearly percent of the percentage's gross", 2, 3, "100.00", "1000.00", "0", "30.00"},
        {"yearly percent left of the year", 2, 3, "100.00", "1000.00", "290.00", "10.00"},
        {"yearly percent reached", 2, 3, "100.00", "1000.00", "300.00", "0.00"},
        {"yearly amount left", 3, 500, "100.00", "0", "480.00", "20.00"},
        {"yearly amount reached", 3, 500, "100.00", "0", "500.00", "0.00"},
        {"yearly amount within", 3, 500, "100.00", "0", "100.00", "50.00"},
        {"employer contribution keeps its own", 1, 30, "0", "0", "0", "75.00", 1},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        data::Session& session = company.session();
        PayrollRun& payroll = *company.payroll;
        // Emptied first so that only the fields set below shape the match.
        session.rec<data::PRDED>() = {};
        session.rec<data::PRDED>().MatchPercent = dec("50");
        session.rec<data::PRDED>().MatchMethod = c.method;
        session.rec<data::PRDED>().MatchLimit = c.limit;
        session.rec<data::PRDED>().EmployerOnly = c.employerOnly;
        session.rec<data::PREMP>().CheckGross = 1000;
        session.rec<data::PRPRIOR>().YTDFEDGROSSUSER = dec("9000.00");
        session.rec<data::PRPRIORD>().YearAmountUser = dec(c.yearAmount);
        payroll.WorkDecimal = dec(c.amount);
        // Method 2 also caps the single check by this base: 3% of 1000.00 is 30.00, below the
        // 50.00 that half of the deduction would give.
        payroll.deductions.PercentGrossBase = dec(c.percentBase);
        // Put in place beforehand to show both outcomes: a computed match replaces it, while an
        // employer-only deduction keeps it as its own contribution.
        payroll.CurrentMatchAmount = dec("75.00");
        ASSERT_EQ(DeductionMatch(payroll), 0);
        EXPECT_EQ(cents(payroll.CurrentMatchAmount), c.expected);
    }
}

// Covers the division by wages, the rounding remainder, and the run fields that the split uses
// while it records each piece.
TEST(PaycheckMatchAndSplitTest, DeductionIsSplitOverTheJurisdictionsByWages)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> jurisdictions; // state and locality wages
        const char* amount;
        const char* match;
        // One recorded row for each piece, adding up to the amount. 10.00 over three equal wages
        // gives 3.33 twice, and the last takes the remaining 3.34. By wages, 750 of 1000 takes
        // 15.00 of 20.00. With no jurisdiction the whole amount goes into one row.
        std::vector<const char*> pieces;
    };
    const Case cases[] = {
        {"three equal", {{"CA", "100"}, {"NV", "100"}, {"AZ", "100"}}, "10.00", "1.00", {"3.33", "3.33", "3.34"}},
        {"by wages", {{"CA", "750"}, {"NV", "250"}}, "20.00", "0", {"15.00", "5.00"}},
        {"one", {{"CA", "500"}}, "7.77", "0", {"7.77"}},
        {"none", {}, "7.77", "0", {"7.77"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaycheckCompany company;
        PayrollRun& payroll = *company.payroll;
        // Ties the recorded rows to the check under which checkDeductions looks them up.
        company.session().rec<data::PRTRANS>().TransID = FirstCheck;
        for (const auto& [state, wages] : c.jurisdictions) {
            // Reset for each entry so that nothing of the previous state stays in the buffer that
            // add() puts on the queue.
            payroll.StateLocalQ.buffer = StateLocalEntry{};
            payroll.StateLocalQ.buffer.STID = state;
            payroll.StateLocalQ.buffer.AMT = dec(wages);
            payroll.StateLocalQ.add();
        }
        payroll.DeductionNumber = 3;
        payroll.WorkDecimal = dec(c.amount);
        payroll.CurrentMatchAmount = dec(c.match);
        ASSERT_EQ(SplitDeductionByJurisdiction(payroll), 0);
        EXPECT_EQ(cents(Decimal(payroll.WorkDecimal)), cents(dec(c.amount))); // the totals are back in hand
        EXPECT_EQ(cents(payroll.CurrentMatchAmount), cents(dec(c.match)));
        const std::vector<data::PRTDED::Record> rows = company.checkDeductions(3);
        ASSERT_EQ(rows.size(), c.pieces.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(cents(rows[i].Amount), c.pieces[i]) << i;
            // The case without jurisdictions still has one row, so indexing its empty list would
            // be out of range. In the others the rows keep the order in which the states were
            // queued, not alphabetical order.
            if (!c.jurisdictions.empty()) {
                EXPECT_EQ(rows[i].State.str(), c.jurisdictions[i].first) << i;
            }
        }
        Decimal matched;
        for (const data::PRTDED::Record& row : rows)
            matched += Decimal(row.Match);
        // The match is split along with the amount, and its pieces must add up again: 1.00 over
        // three states is still 1.00 in all.
        EXPECT_EQ(cents(matched), cents(dec(c.match)));
    }
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
