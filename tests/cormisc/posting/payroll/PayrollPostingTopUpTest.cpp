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

#include <functional>
#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace {

constexpr const char* CertifiedJob = "2701";

// The job becomes certified at `certRate` of fringe per hour, and the employee's lines on it
// work under its class.
void certifyJob(PayrollPostingCompany& company, const char* certRate, std::int32_t employee = HourlyEmployee)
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
        if (lines.rec().EmployeeID != employee || clip(lines.rec().JobID.str()) != CertifiedJob)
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

// The figures of a posted run that the amount-pay cases compare.
struct PostedRun {
    Decimal topUp;
    Decimal hourlyNet;
    Decimal salariedNet;
};

// Posts batch 1 with `prepare` applied; the run's journal balances by itself, wages payable holds
// the checks' net pay, and each check's gross is what its distributed pay lines carry.
PostedRun postBalanced(const std::function<void(PayrollPostingCompany&)>& prepare)
{
    PayrollPostingCompany company;
    for (data::TableManager* table : {&company.session().access<data::JCWAGE>().manager(),
                                      &company.session().access<data::PRUNTRAN>().manager(),
                                      &company.session().access<data::PRPRIORF>().manager()})
        EXPECT_EQ(table->tryOpen(), 0);
    company.tag(PayrollBatch);
    company.setLastJournalNo(40);
    prepare(company);
    company.setFinishRight(MayFinishWithErrors);
    company.port().answer("Finish").answer("Yes");
    company.post();
    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);

    Decimal debits;
    Decimal credits;
    Decimal wagesPayable;
    for (const data::GLTRANS::Record& line : company.journalLines()) {
        const bool debit = line.CreditDebit.str() == "D";
        (debit ? debits : credits) += Decimal(line.Amount);
        EXPECT_NE(clip(line.Description.str()), "Out of Balance Posting Adjustment");
        if (clip(line.Description.str()) == "Wages Payable")
            wagesPayable += debit ? -Decimal(line.Amount) : Decimal(line.Amount);
    }
    EXPECT_EQ(debits, credits);
    EXPECT_TRUE(company.logged("Out of Balance").empty());
    EXPECT_TRUE(company.logged("JobListQue").empty()) << ::testing::PrintToString(company.logged("JobListQue"));
    Decimal net;
    for (const data::PRTRANS::Record& check : company.checks()) {
        net += Decimal(check.NETPAY);
        Decimal pay;
        for (const data::PRDETAIL::Record& row : company.rowsOfCheck<data::PRDETAIL>(check.TransID))
            if (row.RecordType != 4 && row.RecordType != 5)
                pay += Decimal(row.AMOUNT);
        EXPECT_EQ(pay, Decimal(check.GROSSPAY)) << "employee " << check.EmployeeID;
    }
    EXPECT_EQ(wagesPayable, net);
    return {toppedUp(company), Decimal(company.checkOf(HourlyEmployee).NETPAY),
            Decimal(company.checkOf(SalariedEmployee).NETPAY)};
}

// An amount-pay line of the hourly employee on the certified job, beside the week's hourly lines
// there; under the class when the job is certified after it is added.
void addAmountPayLineOnTheClass(PayrollPostingCompany& company)
{
    TimesheetLine extra;
    extra.kind = 2;
    extra.description = "Layout, as agreed";
    extra.job = CertifiedJob;
    extra.costCode = "03-100L";
    extra.amount = "300.00";
    extra.regularHours = "12.00";
    extra.date = makeDate(10, 30, 2024);
    company.addLine(company.hourlyTimesheet, HourlyEmployee, extra);
}

// A computed check pays no amount-pay line (its pay and ledger line belong to a hand check), so
// its hours on a certified class ask no top-up of the check: a top-up for them would raise the
// check's gross and net pay with no ledger line to debit. The hourly lines beside such a line
// carry the whole top-up of their own hours, and the check pays what it pays without it.
TEST(PayrollPostingTopUpTest, AnAmountPayLineOnACertifiedClassAsksNoTopUpOfAComputedCheck)
{
    const PostedRun uncertified = postBalanced([](PayrollPostingCompany&) {});
    // The hourly lines on the class and the amount-pay line on the job outside it.
    const PostedRun hourlyCertified = postBalanced([](PayrollPostingCompany& company) {
        certifyJob(company, "6.25");
        addAmountPayLineOnTheClass(company);
    });
    ASSERT_GT(hourlyCertified.topUp, Decimal(0));

    struct Case {
        const char* name;
        std::function<void(PayrollPostingCompany&)> prepare;
        Decimal topUp;
        Decimal hourlyNet;
        Decimal salariedNet;
    };
    const Case cases[] = {
        // The salaried employee's amount-pay line alone on the class.
        {"amount-pay line alone on its class",
         [](PayrollPostingCompany& company) { certifyJob(company, "6.25", SalariedEmployee); }, Decimal(0),
         uncertified.hourlyNet, uncertified.salariedNet},
        // The hourly employee's hourly lines and an amount-pay line on one class: the top-up is
        // that of the hourly lines, on them.
        {"amount-pay line beside hourly lines",
         [](PayrollPostingCompany& company) {
             addAmountPayLineOnTheClass(company);
             certifyJob(company, "6.25");
         },
         hourlyCertified.topUp, hourlyCertified.hourlyNet, uncertified.salariedNet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PostedRun posted = postBalanced(c.prepare);
        EXPECT_EQ(posted.topUp, c.topUp);
        EXPECT_EQ(posted.hourlyNet, c.hourlyNet);
        EXPECT_EQ(posted.salariedNet, c.salariedNet);
    }
}

} // namespace
} // namespace corlane::cormisc::testing
