// A payroll posting whose hourly check is topped up to the certified fringe of a prevailing-wage
// job: the top-up is wages of the check, so the lines that carry it debit it and the run's journal
// balances on its own, with the wages payable line holding the checks' net pay.

#include "PayrollPostingCompany.h"

#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRUNTRAN.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* CertifiedJob = "2701";

// The job becomes certified at `certRate` of fringe per hour, and the hourly employee's hourly
// lines on it work under its class.
void certifyJob(PayrollPostingCompany& company, const char* certRate)
{
    data::Table<data::JCHEADER>& jobs = company.session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.tryOpen(), 0);
    jobs.clear();
    jobs.rec().JobID = CertifiedJob;
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    jobs.rec().CertKind = 1;
    ASSERT_EQ(jobs.tryUpdate(), 0);
    data::Table<data::JCWAGE>& classes = company.session().access<data::JCWAGE>();
    classes.clear();
    classes.rec().JobID = CertifiedJob;
    classes.rec().CertClass = "CARP";
    classes.rec().RegRate = 30;
    classes.rec().OvtRate = 45;
    classes.rec().PremRate = 60;
    classes.rec().CertRate = dec(certRate);
    ASSERT_EQ(classes.tryInsert(), 0);
    data::Table<data::PRTIMDET>& lines = company.session().access<data::PRTIMDET>();
    ASSERT_EQ(lines.tryOpen(), 0);
    lines.clear();
    ASSERT_EQ(lines.setStored(), 0);
    int certified = 0;
    while (lines.tryNext() == 0) {
        if (lines.rec().EmployeeID != HourlyEmployee || clip(lines.rec().JobID.str()) != CertifiedJob)
            continue;
        lines.rec().CertClass = "CARP";
        ASSERT_EQ(lines.tryUpdate(), 0);
        ++certified;
    }
    ASSERT_GT(certified, 0);
}

// The top-up rows of the run's checks (table and fringe 0).
Decimal toppedUp(PayrollPostingCompany& company)
{
    Decimal total;
    for (const data::PRUNTRAN::Record& row : company.allRows<data::PRUNTRAN>())
        if (row.UnionID == 0 && row.FringeID == 0)
            total += Decimal(row.Amount);
    return total;
}

TEST(PayrollPostingTopUpTest, TheTopUpIsDebitedWithItsLinesSoTheJournalBalancesWithoutAnAdjustment)
{
    struct Case {
        const char* name;
        const char* certRate; // nullptr: the job is not certified
    };
    for (const Case& c : {Case{"no top-up", nullptr}, Case{"certified fringe per hour", "6.25"}}) {
        SCOPED_TRACE(c.name);
        PayrollPostingCompany company;
        for (data::TableManager* table : {&company.session().access<data::JCWAGE>().manager(),
                                          &company.session().access<data::PRUNTRAN>().manager(),
                                          &company.session().access<data::PRPRIORF>().manager()})
            ASSERT_EQ(table->tryOpen(), 0);
        company.tag(PayrollBatch);
        company.setLastJournalNo(40);
        if (c.certRate != nullptr)
            certifyJob(company, c.certRate);
        company.setFinishRight(MayFinishWithErrors);
        company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

        company.post();

        ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
        // No union fringe is paid for the hours on the job: a certified job owes its whole fringe.
        EXPECT_EQ(toppedUp(company) > Decimal(0), c.certRate != nullptr);
        Decimal debits;
        Decimal credits;
        std::map<std::string, Decimal> byDescription;
        for (const data::GLTRANS::Record& line : company.journalLines()) {
            const bool debit = line.CreditDebit.str() == "D";
            (debit ? debits : credits) += Decimal(line.Amount);
            byDescription[clip(line.Description.str())] += debit ? -Decimal(line.Amount) : Decimal(line.Amount);
        }
        EXPECT_EQ(debits, credits);
        EXPECT_EQ(byDescription.count("Out of Balance Posting Adjustment"), 0u);
        EXPECT_TRUE(company.logged("Out of Balance").empty());
        Decimal net;
        for (const data::PRTRANS::Record& check : company.checks())
            net += Decimal(check.NETPAY);
        EXPECT_GT(net, Decimal(0));
        EXPECT_EQ(byDescription["Wages Payable"], net);
        // The hourly check's gross is what its pay lines carry, and no line takes the top-up out
        // of its cost as if it were a union fringe.
        const data::PRTRANS::Record hourly = company.checkOf(HourlyEmployee);
        Decimal pay;
        for (const data::PRDETAIL::Record& row : company.rowsOfCheck<data::PRDETAIL>(hourly.TransID)) {
            EXPECT_TRUE(Decimal(row.FringeOffset).isZero()) << row.DESCRIPTION.str();
            if (row.RecordType != 4 && row.RecordType != 5)
                pay += Decimal(row.AMOUNT);
        }
        EXPECT_EQ(pay, Decimal(hourly.GROSSPAY));
        EXPECT_EQ(company.port().remaining(), 0u) << "questions the run did not ask";
    }
}

} // namespace
} // namespace corlane::cormisc::testing
