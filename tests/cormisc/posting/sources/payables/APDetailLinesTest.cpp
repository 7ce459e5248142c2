// APdetail's invoice stamp and line loop: ledger-account, job and equipment lines, a missing
// job cost or equipment line, the zero line, the cancel question between lines.

#include "APDetailCompany.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace corlane::cormisc::testing {
namespace {


// The two lines are debited when the invoice is posted, but the credit for the payable is only
// gathered in the control totals. That is why the run stands 200 + 150 = 350 out of balance here
// without anything being logged.
TEST(APDetailLines, ATradeInvoiceDebitsItsLinesAndOwesTheVendorTheApprovedAmount)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "350.00"});
    const std::uint32_t first = company.addLine({.account = "6200", .total = "200.00", .description = "Paper"});
    company.addLine({.account = "6500", .total = "150.00"});

    EXPECT_EQ(company.post(1), 0);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 D 200 N", "6500 D 150 N"}));
    const std::vector<data::GLTRANS::Record> lines = company.journalLines();
    // A line's own description is put before the fixed wording. The second line gives none, and
    // its ledger text starts with "Supplies" instead.
    EXPECT_EQ(lines[0].Description.str(), "Paper Trade Invoice Detail");
    EXPECT_EQ(lines[1].Description.str(), "Supplies Trade Invoice Detail");
    EXPECT_EQ(lines[0].APInvoiceID, 1);
    EXPECT_EQ(lines[0].APDetailID, static_cast<std::int32_t>(first));
    EXPECT_EQ(lines[0].JournalID.str(), "A/P");
    EXPECT_EQ(lines[1].RecordID, 2);
    // The link runs both ways: the ledger line holds the id of the invoice line, and the invoice
    // line gets the record id of its ledger line.
    EXPECT_EQ(company.line(first).GLTID, 1);
    const data::APINV::Record invoice = company.invoice(1);
    EXPECT_EQ(invoice.Posted, 2);
    EXPECT_EQ(invoice.PostedJournalNo, APJournal);
    EXPECT_EQ(invoice.FPPosted, 3);
    EXPECT_EQ(invoice.FPPostedLabel.str(), "P03");
    EXPECT_EQ(company.work.apControlTotals[APControl::Accounts], dec("350.00"));
    EXPECT_EQ(company.work.invoicesPosted, 1);
    EXPECT_EQ(company.work.approvedTotal, dec("350.00"));
    EXPECT_EQ(company.vendor().CurrentBalance, dec("350.00"));
    EXPECT_EQ(company.run->OutOfBalance, dec("350.00"));
    // Posting leaves its mark in the lowest bit of the field, so the bit is masked out and the
    // other bits are not tested.
    EXPECT_EQ(company.setup().DataIntegrityTests & 1U, 1U);
    EXPECT_TRUE(company.logged().empty()) << company.logged().front();
}

// The job is charged with the line plus the back charge and the surcharge, 500 + 40 + 10 = 550.
// The back charge is credited to its own account as 40, while the surcharge of 10 is added up in
// the work area without a ledger line of its own.
TEST(APDetailLines, AJobLineChargesItsCostLineWithTheInvoicesBackChargeAndSurcharge)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "500.00", .backCharged = "40.00", .backChargeAccount = "4500",
                        .surcharge = "10.00"});
    company.addLine({.type = "Job", .total = "500.00", .quantity = "20", .job = "100", .costCode = "01-100M"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"7000 D 550 J", "4500 C 40 G"}));
    // The cost code of the invoice line, "01-100M", holds the code and the one-letter cost type
    // together. They are separate parts of the cost line's key and separate fields of the ledger
    // line.
    const data::JCCOST::Record cost = company.costLine(jobCostRecordId("100", "01-100", "M", ""));
    EXPECT_EQ(cost.CostToDate, dec("550.00"));
    EXPECT_EQ(cost.CostThisPosting, dec("550.00"));
    EXPECT_EQ(cost.UnitsToDate, dec("20"));
    // The cost line keeps back charge and surcharge in one figure, 40 + 10 = 50.
    EXPECT_EQ(cost.BackChargeToDate, dec("50.00"));
    const data::GLTRANS::Record line = company.journalLines().front();
    EXPECT_EQ(line.JobID.str(), "100");
    EXPECT_EQ(line.CostCode.str(), "01-100");
    EXPECT_EQ(line.CostType.str(), "M");
    EXPECT_EQ(line.SubsidiaryQuantity, dec("20"));
    EXPECT_EQ(company.job("100").TotalCostToDate, dec("550.00"));
    EXPECT_EQ(company.work.insuranceSurchargeTotal, dec("10.00"));
}

TEST(APDetailLines, ALineWhoseCostLineIsMissingPostsToMissingAccounts)
{
    // The two cases fail at different reads, a cost code the job does not have and a category the
    // equipment does not have, and each has its own log tag. The outcome on the ledger is the
    // same.
    struct Case {
        const char* name;
        APDetailLine line;
        const char* logged;
    };
    const Case cases[] = {
        {"job", {.type = "Job", .total = "80.00", .job = "100", .costCode = "99-999M"}, "APdetail04"},
        {"equipment", {.type = "Equipment", .total = "80.00", .equipment = "DOZER-1", .category = "TIRES"},
         "APdetail06"},
    };
    // Each case gets its own company, so the ledger and the out-of-balance figure start from
    // nothing and hold one posting.
    for (const Case& c : cases) {
        APDetailCompany company;
        company.addInvoice({.id = 1, .approved = "80.00"});
        company.addLine(c.line);

        company.post(1);

        // The type letter is N, not J or E: a line whose cost record cannot be read is posted as a
        // plain ledger line, and its amount still counts in full.
        EXPECT_EQ(company.ledger(), (std::vector<std::string>{std::string(MissingAccount) + " D 80 N"})) << c.name;
        EXPECT_TRUE(company.loggedWith(c.logged)) << c.name;
        EXPECT_EQ(company.run->OutOfBalance, dec("80.00")) << c.name;
    }
}

TEST(APDetailLines, AnEquipmentLineAddsItsCostAndUnitsToTheCostCategory)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "120.00"});
    company.addLine({.type = "Equipment", .total = "120.00", .quantity = "40", .equipment = "DOZER-1",
                     .category = "FUEL"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6500 D 120 E"}));
    const data::EQCOST::Record cost = company.equipmentCost("DOZER-1", "FUEL");
    // The amount has to reach both the running total of the category and CostTotal2, and the units
    // follow from the line's quantity.
    EXPECT_EQ(cost.CumulativeAmount, dec("120.00"));
    EXPECT_EQ(cost.CostTotal2, dec("120.00"));
    EXPECT_EQ(cost.CumulativeUnitUsed, dec("40"));
    EXPECT_EQ(company.journalLines().front().EquipmentID.str(), "DOZER-1");
}

// An amount of 0.004 rounds to zero at two decimals and is passed over. The empty line still
// receives id 1, the id that the next written ledger line then takes, so a filled GLTID does not
// prove that a line has a ledger line of its own.
TEST(APDetailLines, ALineOfNothingWritesNoLedgerLineButLearnsTheNextId)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "75.00"});
    const std::uint32_t empty = company.addLine({.total = "0.004"});
    const std::uint32_t real = company.addLine({.total = "75.00"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 D 75 N"}));
    EXPECT_EQ(company.line(empty).GLTID, 1);
    EXPECT_EQ(company.line(real).GLTID, 1);
}

// Unlike the 0.004 line above, this one is written. The negative quantity makes it a credit, even
// though the amount is zero.
TEST(APDetailLines, ANegativeQuantityOfNothingIsACreditOfNothing)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "0"});
    company.addLine({.total = "0", .quantity = "-3"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 C 0 N"}));
}

TEST(APDetailLines, AnInvoiceWithoutLinesStillOwesTheVendor)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "60.00", .backCharged = "5.00", .backChargeAccount = "4500"});

    company.post(1);

    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"4500 C 5 G"}));
    // There is no distribution line from which the fiscal period could have been carried over, so
    // the back charge line must get the period 3 by itself.
    EXPECT_EQ(company.journalLines().front().FiscalPeriod, Decimal(3));
    EXPECT_EQ(company.vendor().CurrentBalance, dec("60.00"));
}

// Cancelling does not undo what was posted: the first line stays on the ledger. What comes after
// the line loop is left out, so neither the control total, the vendor nor the back charge account
// moves.
TEST(APDetailLines, CancellingBetweenLinesStopsBeforeTheBackChargeAndPayables)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .approved = "300.00", .backCharged = "5.00", .backChargeAccount = "4500"});
    company.addLine({.total = "100.00"});
    company.addLine({.total = "200.00"});
    // The stop is raised at the second check, which falls after the first line and before the
    // second.
    company.stopAtCheck = 2;
    company.port().expect("Do you wish to cancel the posting?", "Yes");

    company.post(1);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.ledger(), (std::vector<std::string>{"6200 D 100 N"}));
    EXPECT_TRUE(company.work.apControlTotals[APControl::Accounts].isZero());
    EXPECT_TRUE(company.vendor().CurrentBalance.isZero());
    // No expected question may be left over, which proves that the user was really asked and the
    // run did not stop for another reason.
    EXPECT_EQ(company.port().remaining(), 0u);
}

// Amortisation schedules of the given invoices, each waiting (0) or posted (1).
void addSchedules(APDetailCompany& company, std::initializer_list<std::pair<int, int>> rows)
{
    // The assertions below return from this helper only, not from the calling test. They also
    // require a function that returns nothing.
    data::Table<data::GLAMORT>& schedules = company.session().access<data::GLAMORT>();
    for (const auto& [invoiceId, posted] : rows) {
        schedules.clear();
        ASSERT_EQ(schedules.tryPrimeAutoInc(), 0);
        schedules.rec().APInvoiceID = invoiceId;
        schedules.rec().Posted = static_cast<std::uint8_t>(posted);
        ASSERT_EQ(schedules.tryInsert(), 0);
    }
}

// The stored schedules as "invoice/posted", with "/period" where asked.
std::vector<std::string> storedSchedules(APDetailCompany& company, bool withPeriod)
{
    data::Table<data::GLAMORT>& schedules = company.session().access<data::GLAMORT>();
    std::vector<std::string> found;
    schedules.clear();
    // A function with a return value cannot use ASSERT_EQ, so a failure is returned as a row that
    // no expected list contains and shows up in the caller's comparison.
    if (schedules.setStored() != 0)
        return {"setStored failed"};
    while (schedules.tryNext() == 0) {
        std::string row = std::to_string(schedules.rec().APInvoiceID) + "/" + std::to_string(schedules.rec().Posted);
        if (withPeriod)
            row += "/" + std::to_string(schedules.rec().FiscalPeriod);
        found.push_back(row);
    }
    return found;
}

TEST(APDetailLines, TheInvoicesAmortisationSchedulesMoveToThePostedInvoice)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .batchId = 41, .approved = "10.00"});
    // Schedules refer to the batch invoice, 41, until posting gives them the posted invoice's id,
    // 1. Of these three only the waiting one of batch 41 changes: it also becomes posted and gets
    // period 3.
    addSchedules(company, {{41, 0}, {41, 1}, {42, 0}});

    company.post(1);

    EXPECT_EQ(storedSchedules(company, true), (std::vector<std::string>{"1/1/3", "41/1/0", "42/0/0"}));
}

TEST(APDetailLines, OnlyTheBatchInvoicesOwnWaitingSchedulesMoveAmongManyOthers)
{
    APDetailCompany company;
    company.addInvoice({.id = 1, .batchId = 41, .approved = "10.00"});
    // Stored out of the order of their invoices: the invoice's own waiting schedules (41/0) lie
    // between other invoices' and a posted one of its own.
    addSchedules(company, {{43, 0}, {41, 0}, {40, 0}, {41, 1}, {42, 0}, {41, 0}, {1, 0}, {41, 0}});

    company.post(1);

    // The second, sixth and eighth rows become 1/1 in place. Moving a row changes the very invoice
    // id it was selected by, so the selection must neither skip the next match nor take in the row
    // 1/0, which had that id before posting.
    EXPECT_EQ(storedSchedules(company, false), (std::vector<std::string>{"43/0", "1/1", "40/0", "41/1", "42/0", "1/1", "1/0", "1/1"}));
}

} // namespace
} // namespace corlane::cormisc::testing
