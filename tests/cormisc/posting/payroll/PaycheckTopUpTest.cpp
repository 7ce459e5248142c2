// The prevailing-wage top-up between the passes of a regular check computed through the driver:
// the shortfall of the certified hours is pay of the check, taxed with it and given to its lines,
// and a target-net payment beside it still nets exactly its target. A week of 40 hours at 25.00
// on job "100", certified at 5.00 of fringe an hour with no fringe paid; the federal table takes
// nothing on the first 300.00 of a week and 10% above.

#include "PaycheckCompany.h"

#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCWAGE.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRPRIORF.h"
#include "cordata/tables/PRUNTRAN.h"

namespace corlane::cormisc::payroll::testing {
namespace {

// Adds to the paycheck company what a top-up needs: a certified job, a wage class with its fringe
// rate, and the tables the top-up and the check's lines are written to.
class TopUpCompany : public PaycheckCompany {
public:
    TopUpCompany()
    {
        // A table may already be open by now, so only closed ones are opened. Failures are
        // reported with EXPECT, since ASSERT cannot be used in a constructor.
        for (data::TableManager* table :
             {&session().access<data::JCWAGE>().manager(), &session().access<data::PRUNTRAN>().manager(),
              &session().access<data::PRPRIORF>().manager(), &session().access<data::PRDETAIL>().manager()}) {
            if (!table->isOpen()) {
                EXPECT_EQ(table->tryOpen(), 0) << table->def().name;
            }
        }
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = "100";
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().CertKind = 1;
        EXPECT_EQ(jobs.tryUpdate(), 0);
        data::Table<data::JCWAGE>& classes = session().access<data::JCWAGE>();
        classes.clear();
        classes.rec().JobID = "100";
        classes.rec().CertClass = "CARP";
        classes.rec().RegRate = 25;
        // With no fringe paid, the whole rate is short on each certified hour: 40 x 5.00 = 200.00.
        classes.rec().CertRate = dec("5.00");
        EXPECT_EQ(classes.tryInsert(), 0);
    }

    // The hours are split over two lines of 20, so the top-up has more than one line to be given
    // to. The target-net payment is a third line whose Amount is the net wanted, not a gross.
    std::int32_t certifiedWeek(bool withTargetNet)
    {
        const std::int32_t sheet = addTimesheet(Worker);
        for (int half = 0; half < 2; ++half)
            addHours(sheet, "20", "25.00", [](data::PRTIMDET::Record& line) {
                line.CertClass = "CARP";
                line.UnempState = "TX";
            });
        if (withTargetNet) {
            addLine(sheet, [](data::PRTIMDET::Record& line) {
                line.RecordType = 3;
                line.SpecialType = "X";
                line.TargetNet = 1;
                line.Amount = dec("500.00");
            });
        }
        return sheet;
    }

    // Counts just the rows with neither a union nor a fringe number, which is how the top-up is
    // told from other fringe rows.
    Decimal topUpBooked()
    {
        Decimal total;
        data::Table<data::PRUNTRAN>& rows = session().access<data::PRUNTRAN>();
        if (rows.setStored() == 0)
            while (rows.tryNext() == 0)
                if (rows.rec().UnionID == 0 && rows.rec().FringeID == 0)
                    total += Decimal(rows.rec().Amount);
        return total;
    }

    // Sums the stored lines of the first check, to be compared with its gross; a top-up missing
    // from the lines would leave a difference of 200.00.
    Decimal linesAmount()
    {
        Decimal total;
        data::Table<data::PRDETAIL>& details = session().access<data::PRDETAIL>();
        if (details.setStored() == 0)
            while (details.tryNext() == 0)
                if (details.rec().TransID == FirstCheck)
                    total += Decimal(details.rec().AMOUNT);
        return total;
    }
};

TEST(PaycheckTopUpTest, TopUpIsPayOfTheCheckAndATargetNetBesideItNetsItsTarget)
{
    // Gross is 1000.00 + 200.00; the tax is 10% of 1200.00 - 300.00, or 90.00, leaving 1110.00.
    TopUpCompany regular;
    ASSERT_EQ(regular.computePaycheckWithLines({regular.certifiedWeek(false)}), 0);
    const data::PRTRANS::Record plain = regular.check();
    EXPECT_EQ(cents(regular.topUpBooked()), "200.00");
    EXPECT_EQ(cents(plain.GROSSPAY), "1200.00");
    EXPECT_EQ(cents(plain.FEDWAGES), "1200.00");
    EXPECT_EQ(cents(plain.FEDERAL), "90.00");
    EXPECT_EQ(cents(plain.NETPAY), "1110.00");
    EXPECT_EQ(cents(regular.linesAmount()), "1200.00");
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty log.
    for (const char* tag : {"TargetFringe", "Target NET", "PREmpS"})
        EXPECT_TRUE(regular.logged(tag).empty()) << regular.logged(tag).front();

    // A second company keeps the rows of the first check out of these sums.
    TopUpCompany withTarget;
    ASSERT_EQ(withTarget.computePaycheckWithLines({withTarget.certifiedWeek(true)}), 0);
    const data::PRTRANS::Record check = withTarget.check();
    EXPECT_EQ(cents(withTarget.topUpBooked()), "200.00");
    // The payment is grossed up apart from the week, with its own untaxed 300.00: 522.22 less
    // 22.22 nets 500.00, and 1200.00 + 522.22 = 1722.22. Taxed on top of the week it would need
    // 555.56.
    EXPECT_EQ(cents(check.GROSSPAY), "1722.22");
    EXPECT_EQ(cents(Decimal(check.NETPAY) - Decimal(plain.NETPAY)), "500.00");
    EXPECT_EQ(cents(withTarget.linesAmount()), "1722.22");
    for (const char* tag : {"TargetFringe", "Target NET", "PREmpS"})
        EXPECT_TRUE(withTarget.logged(tag).empty()) << withTarget.logged(tag).front();
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
