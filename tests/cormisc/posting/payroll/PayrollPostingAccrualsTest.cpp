// A payroll posting writes the employer accruals of its checks into its "P/R" journal: the job
// lines' accruals charged to the job's accrual cost line, the office lines' accruals on their
// accounts, all under the run's journal number.

#include "PayrollPostingCompany.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(PayrollPostingAccruals, TheRunsAccrualLinesStandInItsJournalAndChargeTheJob)
{
    PayrollPostingCompany company;
    company.tag(PayrollBatch);
    company.addAccount("7100", "Field Accruals Control");
    company.addBalances("7100");
    company.addCostLine("2701", "09-900", "L", "", "0", "0", "7100");
    company.changeSetup([](data::SYSTEMS::Record& setup) {
        setup.FieldAccrualsFICA = "09-900L";
        setup.FieldAccrualsUnemployment = "09-900L";
        setup.FieldAccrualsWorkComp = "09-900L";
        setup.FieldAccrualsLiability = "09-900L";
        setup.UnionAccruals = "09-900L";
        setup.PremiumEarnings = "09-900L";
    });
    company.setLastJournalNo(40);
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    company.post();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    Decimal jobAccruals;
    std::vector<std::string> accrualLines;
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        const std::string description = line.Description.str();
        if (description.find("Accruals") == std::string::npos && description.find("Premium Earnings") == std::string::npos)
            continue;
        accrualLines.push_back(description);
        EXPECT_EQ(line.JournalID.str(), "P/R");
        EXPECT_EQ(line.JournalNo, Decimal(41));
        EXPECT_EQ(line.EmployeeID, 0);
        if (line.SubsidiaryID.str() == "J") {
            EXPECT_EQ(line.AccountNumber.str(), "7100") << description;
            EXPECT_EQ(line.SubsidiaryCode, jobCostRecordId("2701", "09-900", "L", ""));
            jobAccruals += line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        }
    }
    EXPECT_NE(std::find(accrualLines.begin(), accrualLines.end(), "JOB: (2701) FICA Accruals"), accrualLines.end());
    EXPECT_NE(std::find(accrualLines.begin(), accrualLines.end(), "JOB: (2701) W.Comp. Accruals"),
              accrualLines.end());
    EXPECT_NE(std::find(accrualLines.begin(), accrualLines.end(), "JOB: (2701) Premium Earnings"),
              accrualLines.end());
    EXPECT_GT(jobAccruals, Decimal(0));
    const data::JCCOST::Record cost = company.costLine(jobCostRecordId("2701", "09-900", "L", ""));
    EXPECT_EQ(Decimal(cost.CostToDate), jobAccruals);
    EXPECT_EQ(Decimal(cost.CostThisPosting), jobAccruals);
    for (const std::string& line : company.logged("Accruals"))
        ADD_FAILURE() << line;
    EXPECT_EQ(company.port().remaining(), 0u);
}

// The accrual lines of each kind add up to what the checks' job and office detail lines carry
// of that kind, so that the accruals summary and the journal agree.
TEST(PayrollPostingAccruals, EachKindsLinesAddUpToTheChecksDetailLines)
{
    PayrollPostingCompany company;
    company.tag(PayrollBatch);
    company.addAccount("7100", "Field Accruals Control");
    company.addBalances("7100");
    company.addCostLine("2701", "09-900", "L", "", "0", "0", "7100");
    company.changeSetup([](data::SYSTEMS::Record& setup) {
        // The value is the cost code and cost type written together, so 09-900L names the cost
        // line added above with code 09-900 and type L.
        setup.FieldAccrualsFICA = "09-900L";
        setup.FieldAccrualsUnemployment = "09-900L";
        setup.FieldAccrualsWorkComp = "09-900L";
        setup.FieldAccrualsLiability = "09-900L";
        setup.UnionAccruals = "09-900L";
        // Differs from the first test, which names the cost line here. Premium earnings are not
        // among the kinds added up below.
        setup.PremiumEarnings = "Distribute";
    });
    company.setFinishRight(MayFinishWithErrors);
    // The two prompts are answered in the order given: finish in spite of the errors, then confirm
    // the backup.
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    company.post();
    // Without a committed posting the sums below would say nothing about the accruals, so the test
    // stops here.
    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);

    // One kind of accrual with its two independent sums: lines from the journal, details from the
    // checks. An office line is known by its whole description, a job line by the ending, since
    // the job number stands before it.
    struct Kind {
        const char* name;
        const char* office;
        const char* field;
        std::function<Decimal(const data::PRDETAIL::Record&)> ofDetail;
        Decimal lines;
        Decimal details;
    };
    // "JOB: (2701) FICA Accruals" ends with ") FICA Accruals" and so counts as FICA. Workers'
    // compensation and union accruals have no entry and are not compared here.
    std::vector<Kind> kinds{
        {"FICA", "Office FICA Accruals", ") FICA Accruals",
         [](const data::PRDETAIL::Record& d) {
             // The two floating-point amounts are each brought to two places before they are
             // added. For example 1.234 and 2.344 give 1.23 + 2.34 = 3.57, while rounding their
             // sum of 3.578 would give 3.58 and miss the journal by a cent.
             return Decimal::fromDouble(d.SocialSecurity, 2) + Decimal::fromDouble(d.EmployerMedicare, 2) +
                    Decimal(d.TierII);
         }},
        {"unemployment", "Office UnEmployment Accruals", ") UnEmp Accruals",
         [](const data::PRDETAIL::Record& d) { return Decimal(d.FEDUNEMPACCR) + Decimal(d.STATEUNEMPACCR); }},
        {"liability", "Office Liab. Accruals", ") Liab. Accruals",
         [](const data::PRDETAIL::Record& d) { return Decimal(d.LBEMPLR); }},
        {"match", "Office Match Accruals", "Match Accruals",
         [](const data::PRDETAIL::Record& d) { return Decimal(d.Match); }},
    };
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        const std::string description = line.Description.str();
        // Credits count as negative, so a reversing line lowers the sum of its kind.
        const Decimal amount = line.CreditDebit.str() == "D" ? Decimal(line.Amount) : -Decimal(line.Amount);
        // A line that fits both texts, as "Office Match Accruals" does, is still added once,
        // because the two tests are joined in one condition.
        for (Kind& kind : kinds)
            if (description == kind.office || description.ends_with(kind.field))
                kind.lines += amount;
    }
    for (const data::PRDETAIL::Record& detail : company.allRows<data::PRDETAIL>()) {
        // Detail lines of other types are left out of the comparison; only job and ledger account
        // lines are summed.
        const std::string type = detail.DetailType.str();
        if (type == "Job" || type == "G/L Account")
            for (Kind& kind : kinds)
                kind.details += kind.ofDetail(detail);
    }
    for (const Kind& kind : kinds)
        EXPECT_EQ(kind.lines, kind.details) << kind.name;
    // Two empty sums would also be equal. A FICA sum other than zero shows that the descriptions
    // were matched and that the batch really carried accruals.
    EXPECT_NE(kinds[0].lines, Decimal(0));
}

} // namespace
} // namespace corlane::cormisc::testing
