// A check's amounts given to its timesheet lines: state withholding, match and state wage
// adjustment, social security and Medicare (CPP and EI in Canada), and federal unemployment
// within the year's maximum.

#include "DistributionCompany.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing::linedistribution {
namespace {

// Lines of one check are distributed one after another to see how the check's amounts are divided
// among them. What is still to be given out stands in the "left" fields of the pay and the
// employee's state row, and each distributed line draws on it, so the order of the lines matters.
// Tests set these amounts after startRun and before the line that uses them, then compare the
// detail rows, the check's totals and the remainders. Cases that need other settings or their own
// rows build a separate company inside a loop.
class TimesheetLineSharesTest : public ::testing::Test {
protected:
    // Two hourly lines of 100.00 and 200.00 in the state "CA".
    void twoLines()
    {
        DistributedLine line;
        line.state = "CA";
        line.regHours = "10";
        line.regRate = 10;
        first = company.addLine(line);
        // Only the rate changes, so the second line is 10 hours at 20.00. The lines stand 1 to 2,
        // which gives uneven thirds when an amount is shared.
        line.regRate = 20;
        second = company.addLine(line);
    }

    data::PREMPS::Record employeeState()
    {
        data::Table<data::PREMPS>& states = company.session().access<data::PREMPS>();
        states.clear();
        states.rec().EmployeeID = Employee;
        states.rec().STATEID = "CA";
        // The row is read from the table by employee and state. EXPECT is used because a function
        // that returns a value cannot contain an ASSERT; after a failed fetch the returned record
        // is of no use.
        EXPECT_EQ(states.fetch(data::PREMPS::KeyEmployeeState), 0);
        return states.rec();
    }

    // Stores federal unemployment tax already paid in 2024, which counts towards the year's
    // maximum of the lines that follow.
    void priorFUTA(const char* yearToDate)
    {
        data::Table<data::PRPRIOR>& priors = company.session().access<data::PRPRIOR>();
        ASSERT_EQ(priors.open(), 0);
        priors.clear();
        priors.rec().RecordID = 1;
        priors.rec().EmployeeID = Employee;
        priors.rec().EarningsYear = 2024;
        priors.rec().FUTAYTD = dec(yearToDate);
        ASSERT_EQ(priors.insert(), 0);
    }

    DistributionCompany company;
    std::int32_t first = 0;
    std::int32_t second = 0;
};

TEST_F(TimesheetLineSharesTest, TheLastLineTakesWhatIsLeftOfTheStateWithholdingAndTheMatch)
{
    // The state row holds 10.00 of withholding to share over a gross of 300.00.
    company.addEmployeeState("CA", "10.00", "300.00");
    twoLines();
    company.startRun("300.00");
    // The remainders are set after the run has started and before the first line draws on them.
    company.pay->CheckMatchLeft = dec("1.00");
    company.pay->CheckStateWageAdjustLeft = dec("-3.00");
    ASSERT_EQ(company.distribute(first, "100.00"), 0);
    ASSERT_EQ(company.distribute(second, "200.00"), 0);

    const std::vector<data::PRDETAIL::Record> rows = company.detailRows();
    ASSERT_EQ(rows.size(), 2u);
    // The first line takes 100/300 of 10.00, rounded to 3.33. For the second, 200.00 of the
    // remaining 200.00 is the full share, so it gets 6.67 and no cent is lost. StateWith is a
    // floating-point field and is rounded to cents for the comparison.
    EXPECT_EQ(Decimal::fromDouble(rows[0].StateWith, 2), dec("3.33"));
    EXPECT_EQ(Decimal::fromDouble(rows[1].StateWith, 2), dec("6.67"));
    EXPECT_EQ(Decimal(rows[0].Match), dec("0.33"));
    EXPECT_EQ(Decimal(rows[1].Match), dec("0.67"));
    // The adjustment of -3.00 is divided in the same way: -1.00 makes 99.00 and -2.00 makes
    // 198.00, together the 297.00 of the check.
    EXPECT_EQ(Decimal(rows[0].StateWages), dec("99.00"));
    EXPECT_EQ(Decimal(rows[1].StateWages), dec("198.00"));
    // After the last line nothing may remain in the state row or in the pay; a rest would mean
    // that the detail does not add up to the check.
    EXPECT_TRUE(Decimal(employeeState().CheckStateWithLeft).isZero());
    EXPECT_TRUE(Decimal(employeeState().CheckGrossLeft).isZero());
    EXPECT_TRUE(company.pay->CheckGrossLeft.isZero());
    EXPECT_TRUE(Decimal(company.pay->CheckMatchLeft).isZero());
    EXPECT_TRUE(company.pay->CheckStateWageAdjustLeft.isZero());
    EXPECT_EQ(company.pay->distribution.CheckStateWithSoFar, dec("10.00"));
    // The detail rows add up to the check.
    const data::PRTRANS::Record& check = company.session().rec<data::PRTRANS>();
    EXPECT_EQ(Decimal(check.StateWages), dec("297.00"));
    EXPECT_EQ(Decimal(rows[0].AMOUNT) + Decimal(rows[1].AMOUNT), Decimal(check.GROSSPAY));
}

TEST_F(TimesheetLineSharesTest, AStateRowThatIsMissingIsLoggedAndTheLineGoesOn)
{
    // The lines are in "CA", but the employee has no state row, so the read fails.
    twoLines();
    company.startRun("300.00");
    ASSERT_EQ(company.distribute(first, "100.00"), 0);
    ASSERT_EQ(company.detailRows().size(), 1u);
    bool logged = false;
    for (const std::string& text : company.runLog())
        logged = logged || (text.find("Emp#7: PREmpS Read Error") != std::string::npos &&
                            text.find(", PRdetail2.01") != std::string::npos);
    EXPECT_TRUE(logged);
}

// Without the employee's row of the line's state the message carries the code of reading the
// row after the key values: none when another row follows (a later state), the end of the table
// otherwise; a row of the state read before for another line is not taken for it.
TEST_F(TimesheetLineSharesTest, AMissingStateRowIsReadPastItsKeyForTheMessage)
{
    // The keys sort by state: from "CA" the next row is "NY", which reads with code 0, while after
    // "AZ" the table ends with code 33. The code is printed directly behind the word "Error".
    struct MissingCase {
        const char* name;
        const char* otherState; // the employee's one state row, "" for none
        const char* message;
    };
    const std::vector<MissingCase> cases{
        {"a later state follows", "NY", "Emp#7: PREmpS Read Error0, PRdetail2.01"},
        {"an earlier state only", "AZ", "Emp#7: PREmpS Read Error33, PRdetail2.01"},
        {"no state row", "", "Emp#7: PREmpS Read Error33, PRdetail2.01"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new company for each case keeps the state rows and the log of the others out of the
        // search.
        DistributionCompany book;
        if (*c.otherState != 0)
            book.addEmployeeState(c.otherState, "10.00", "300.00");
        DistributedLine line;
        line.state = c.otherState;
        line.regHours = "10";
        line.regRate = 10;
        // An id of 0 stands for no other line, as in the case without a state row.
        const std::int32_t other = *c.otherState != 0 ? book.addLine(line) : 0;
        line.state = "CA";
        const std::int32_t missing = book.addLine(line);
        // The check's gross covers the lines that the case really has: two of 100.00, or one.
        book.startRun(*c.otherState != 0 ? "200.00" : "100.00");
        if (other != 0) {
            // The line with a state row goes first, so that its row is the one last read when the
            // missing state is looked up.
            ASSERT_EQ(book.distribute(other, "100.00"), 0);
        }
        ASSERT_EQ(book.distribute(missing, "100.00"), 0);
        std::vector<std::string> messages;
        for (const std::string& text : book.runLog()) {
            if (text.find("PRdetail2.01") != std::string::npos)
                messages.push_back(text);
        }
        // Exactly one message is expected: the other line finds its row and must not report
        // anything.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.message), std::string::npos) << messages[0];
        EXPECT_EQ(book.detailRows().size(), other != 0 ? 2u : 1u);
    }
}

// One check of two lines, 100.00 and 200.00, with its settings and contributions, followed by the
// figures expected for the first line and for the finished check.
struct SocialSecurityCase {
    const char* name;
    std::uint8_t country;
    const char* exemptFlags;
    std::uint8_t ficaSubject;
    std::int16_t year;
    const char* pension;   // PensionContribution of the check
    const char* insurance; // InsurancePremium of the check
    // The first line's employer social security, Medicare share and employer Medicare, and the
    // check's employer social security and Medicare after both lines.
    const char* socialSecurity;
    const char* medicare;
    const char* employerMedicare;
    const char* checkSS;
    const char* checkMC;
};

TEST_F(TimesheetLineSharesTest, SocialSecurityAndMedicareAreSharedByTheirWages)
{
    // The first line has a third of the wages: 18.60 / 3 = 6.20 and 4.35 / 3 = 1.45. With social
    // security exempt, the line's Medicare share takes both amounts, (18.60 + 4.35) / 3 = 7.65. In
    // Canada the employer's part is 1.45 x 1.4 = 2.03 for the line and 4.35 x 1.4 = 6.09 for the
    // check.
    const std::vector<SocialSecurityCase> cases{
        {"joint", 0, "0000000000000  ", 0, 2024, "18.60", "4.35", "6.20", "1.45", "1.45", "18.60", "4.35"},
        {"exempt from social security", 0, "0000000010000  ", 0, 2024, "18.60", "4.35", "0.00", "7.65", "7.65", "0.00",
         "4.35"},
        {"opposite signs", 0, "0000000000000  ", 0, 2024, "18.60", "-4.35", "6.20", "-1.45", "-1.45", "18.60", "-4.35"},
        {"left out in 2010", 0, "0000000000000  ", 2, 2010, "18.60", "4.35", "6.20", "1.45", "1.45", "0.00", "4.35"},
        // Canada: the employer's EI is 1.4 times the employee's; the employer's CPP counts once.
        {"Canada", 1, "0000000000000  ", 0, 2024, "18.60", "4.35", "6.20", "1.45", "2.03", "18.60", "6.09"},
    };
    for (const SocialSecurityCase& c : cases) {
        SCOPED_TRACE(c.name);
        DistributionCompany book;
        book.session().rec<data::SYSTEMS>().Country = c.country;
        // The factor is set in every case, so the United States cases also show that it is not
        // applied there.
        book.session().rec<data::SYSTEMS>().EIEmployerFactor = dec("1.4");
        DistributedLine line;
        line.regHours = "10";
        line.regRate = 10;
        const std::int32_t one = book.addLine(line);
        line.regRate = 20;
        const std::int32_t two = book.addLine(line);
        book.startRun("300.00");
        book.pay->PayrollYear = c.year;
        book.session().rec<data::PREMP>().FICASubject = c.ficaSubject;
        book.pay->distribution.PensionContribution = dec(c.pension);
        book.pay->distribution.InsurancePremium = dec(c.insurance);
        // Shares are taken from the wages still left, so both remainders start at the gross of the
        // two lines.
        book.pay->CheckSocSecWagesLeft = dec("300.00");
        book.pay->CheckMedicareWagesLeft = dec("300.00");
        book.prepare(one, "100.00");
        book.pay->ExemptFlags = c.exemptFlags;
        ASSERT_EQ(book.distribute(), 0);
        // This is a reference to the live figures, so the first line's shares have to be compared
        // before the second line is distributed.
        const payroll::LineDistributionFigures& shares = book.pay->distribution;
        EXPECT_EQ(shares.LineSocialSecurity, dec(c.socialSecurity));
        EXPECT_EQ(shares.LineMedicare, dec(c.medicare));
        EXPECT_EQ(shares.LineEmployerMedicare, dec(c.employerMedicare));
        // The ninth flag is the social security exemption. With it the line uses up no social
        // security wages and 300.00 remain; otherwise 300.00 - 100.00 = 200.00.
        const Decimal expectedWagesLeft = std::string(c.exemptFlags)[8] == '1' ? dec("300.00") : dec("200.00");
        EXPECT_EQ(book.pay->CheckSocSecWagesLeft, expectedWagesLeft);
        book.prepare(two, "200.00");
        book.pay->ExemptFlags = c.exemptFlags;
        ASSERT_EQ(book.distribute(), 0);
        const data::PRTRANS::Record& check = book.session().rec<data::PRTRANS>();
        // The check's totals are read after the second line, when both shares have been added.
        EXPECT_EQ(Decimal(check.SSEmployer), dec(c.checkSS));
        EXPECT_EQ(Decimal(check.MCEmployer), dec(c.checkMC));
    }
}

TEST_F(TimesheetLineSharesTest, FederalUnemploymentStopsAtTheYearsMaximum)
{
    // With 40.00 already paid in the year, only part of the first line's tax still fits.
    priorFUTA("40.00");
    DistributedLine line;
    line.regHours = "100";
    line.regRate = 10;
    const std::int32_t one = company.addLine(line);
    const std::int32_t two = company.addLine(line);
    company.startRun("2000.00");
    // 0.6% of 1,000.00 is 6.00, of which 2.00 remain below the maximum of 42.00.
    ASSERT_EQ(company.distribute(one, "1000.00"), 0);
    EXPECT_EQ(company.pay->line.LineFUTA, dec("2.00"));
    ASSERT_EQ(company.distribute(two, "1000.00"), 0);
    // The maximum was reached with the first line, so the second one of the same size pays
    // nothing.
    EXPECT_TRUE(company.pay->line.LineFUTA.isZero());
    const std::vector<data::PRDETAIL::Record> rows = company.detailRows();
    EXPECT_EQ(Decimal(rows[0].FEDUNEMPACCR), dec("2.00"));
    EXPECT_TRUE(Decimal(rows[1].FEDUNEMPACCR).isZero());
    // Run and check totals hold the capped 2.00, the same as the sum of the detail rows, and not
    // the uncapped 12.00.
    EXPECT_EQ(Decimal(company.pay->RunFUTA), dec("2.00"));
    EXPECT_EQ(Decimal(company.session().rec<data::PRTRANS>().FUTA), dec("2.00"));
}

TEST_F(TimesheetLineSharesTest, ARailroadEmployersUnemploymentWagesStopAtTheYearsWageBase)
{
    // For a railroad employer the limit is put on the wages through WorkAmount, and not on the tax
    // paid in the year.
    company.session().rec<data::SYSTEMS>().RailroadRetirement = 1;
    DistributedLine line;
    line.regHours = "8";
    line.regRate = 10;
    std::vector<std::int32_t> lines;
    for (int count = 0; count < 3; ++count)
        lines.push_back(company.addLine(line));
    company.startRun("240.00");
    // 6,900.00 of the year's 7,000.00 were paid before this check; each line arrives with the
    // wages before it.
    Decimal before = dec("6900.00");
    for (const std::int32_t id : lines) {
        company.prepare(id, "80.00");
        // WorkAmount is how the distribution learns the wages before this line, so it is set after
        // prepare and anew for each line.
        company.pay->WorkAmount = before;
        ASSERT_EQ(company.distribute(), 0);
        // The wages advance by the full 80.00 even when part of a line lies above the base:
        // 6900.00, 6980.00, then 7060.00.
        before += dec("80.00");
    }
    const std::vector<data::PRDETAIL::Record> rows = company.detailRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Decimal(rows[0].FUTAWages), dec("80.00"));
    // At 6980.00 just 20.00 of the second line fit below 7000.00, and 0.6% of them is the 0.12
    // checked below. The third line starts above the base and has no such wages.
    EXPECT_EQ(Decimal(rows[1].FUTAWages), dec("20.00"));
    EXPECT_TRUE(Decimal(rows[2].FUTAWages).isZero());
    // No year-to-date cap on a railroad employer's FUTA: each line pays its wages' rate.
    EXPECT_EQ(Decimal(rows[1].FEDUNEMPACCR), dec("0.12"));
}

TEST_F(TimesheetLineSharesTest, AZeroFUTACreditIsAnErrorOnlyForAUnitedStatesEmployer)
{
    struct Case {
        std::uint8_t country;
        std::uint8_t railroad;
        bool logged;
    };
    // The message is expected where both the country and the railroad setting are 0; either of
    // them alone suppresses it.
    for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
        DistributionCompany book;
        // The state is stored with a credit of 0, and the line below names it as its unemployment
        // state.
        book.addState("NV", "Nevada", "0");
        book.session().rec<data::SYSTEMS>().Country = c.country;
        book.session().rec<data::SYSTEMS>().RailroadRetirement = c.railroad;
        DistributedLine line;
        line.unempState = "NV";
        line.regHours = "10";
        line.regRate = 10;
        const std::int32_t id = book.addLine(line);
        book.startRun("100.00");
        // The line is distributed with result 0 in every case; a missing credit is reported in the
        // log and does not stop it.
        ASSERT_EQ(book.distribute(id, "100.00"), 0);
        bool logged = false;
        for (const std::string& text : book.runLog())
            logged = logged || text.find("NV, Nevada has zero FUTA credit") != std::string::npos;
        // The settings are cast to int because a std::uint8_t would be printed as a character.
        EXPECT_EQ(logged, c.logged) << int(c.country) << " " << int(c.railroad);
    }
}

TEST_F(TimesheetLineSharesTest, NontaxableAndDeductionLinesPostTheirAmountWithoutShares)
{
    // The state row has withholding to give, so a zero on the nontaxable line cannot come from a
    // missing row.
    company.addEmployeeState("CA", "10.00", "300.00");
    DistributedLine nontaxable;
    nontaxable.recordType = 4;
    nontaxable.state = "CA";
    nontaxable.amount = "40.00";
    const std::int32_t other = company.addLine(nontaxable);
    DistributedLine deduction;
    deduction.recordType = 5;
    deduction.amount = "15.00";
    deduction.account = "2000";
    const std::int32_t deducted = company.addLine(deduction);
    company.startRun("300.00");
    company.pay->CheckMatchLeft = dec("1.00");
    // Both lines are distributed with a gross of 0, so they have no part in the wages by which the
    // check's amounts are shared.
    ASSERT_EQ(company.distribute(other, "0"), 0);
    company.prepare(deducted, "0");
    // The deduction reaches the distribution as a negative amount, set after prepare for this
    // line.
    company.pay->line.LineDeduction = dec("-15.00");
    ASSERT_EQ(company.distribute(), 0);

    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Decimal(lines[0].Amount), dec("40.00"));
    EXPECT_EQ(lines[0].CreditDebit.str(), "D");
    // The journal holds the -15.00 as a positive amount on the credit side, while the detail row
    // below keeps the sign.
    EXPECT_EQ(Decimal(lines[1].Amount), dec("15.00"));
    EXPECT_EQ(lines[1].CreditDebit.str(), "C");
    const std::vector<data::PRDETAIL::Record> rows = company.detailRows();
    EXPECT_EQ(Decimal(rows[0].AMOUNT), dec("40.00"));
    EXPECT_EQ(Decimal(rows[1].AMOUNT), dec("-15.00"));
    EXPECT_EQ(Decimal::fromDouble(rows[0].StateWith, 2), Decimal());
    // Match and state withholding are untouched, so they remain in full for the lines that carry
    // wages.
    EXPECT_EQ(Decimal(company.pay->CheckMatchLeft), dec("1.00"));
    EXPECT_EQ(Decimal(employeeState().CheckStateWithLeft), dec("10.00"));
}

} // namespace
} // namespace corlane::cormisc::testing::linedistribution
