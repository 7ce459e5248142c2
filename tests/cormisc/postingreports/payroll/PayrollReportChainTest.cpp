// The separate payroll posting reports of a run read the journal's rows once and hand them from
// the summary to the accruals summary, the detail listing and the ledger summary: each prints
// what it prints when it reads the rows itself, and the next run reads them afresh, the journal's
// ledger lines too.

#include "PayrollReportCompany.h"

#include "cormisc/postingreports/PrintPRAccruals.h"
#include "cormisc/postingreports/PrintPRDetailListing.h"
#include "cormisc/postingreports/PrintPRGLPosting.h"
#include "cormisc/postingreports/PrintPayrollSummary.h"

#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PRDETAIL.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Every body band printed, with its texts, page by page: the page header and footer are left out.
std::vector<std::string> bodyText(const report::PageModel& pages)
{
    std::vector<std::string> lines;
    for (const report::Page& page : pages.pages)
        for (const report::PlacedBand& band : page.bands) {
            if (band.kind == report::BandKind::PageHeader || band.kind == report::BandKind::PageFooter ||
                band.kind == report::BandKind::Form)
                continue;
            std::string line = std::to_string(page.number) + " " + band.name + ":";
            for (const std::string& text : band.texts())
                line += " [" + text + "]";
            lines.push_back(line);
        }
    return lines;
}

class PayrollReportChainTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    PayrollReportCompany company;
};

TEST_F(PayrollReportChainTest, EachReportOfTheChainPrintsWhatItPrintsReadingTheRowsItself)
{
    company.addPostedJournal();
    RecordingReportOutput chain;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &chain).failed());
    ASSERT_EQ(chain.producedBy,
              (std::vector<std::string>{"PrintPayrollSummary", "PrintPRAccruals", "PrintPRDetailListing",
                                        "PrintPRGLPosting"}));
    ASSERT_EQ(chain.delivered.size(), 4u);

    // Each report started on its own reads the rows itself (the ones it starts get them from it).
    RecordingReportOutput summary, accruals, detail, ledger;
    ASSERT_FALSE(printPayrollSummaryOnly(company.session(), &summary).failed());
    ASSERT_FALSE(PrintPRAccruals(company.session(), &accruals).failed());
    ASSERT_FALSE(PrintPRDetailListing(company.session(), &detail, PayrollJournal).failed());
    ASSERT_FALSE(PrintPRGLPosting(company.session(), &ledger, PayrollJournal).failed());

    const RecordingReportOutput* alone[] = {&summary, &accruals, &detail, &ledger};
    for (std::size_t report = 0; report < 4; ++report) {
        ASSERT_FALSE(alone[report]->delivered.empty()) << chain.producedBy[report];
        const std::vector<std::string> printed = bodyText(chain.delivered[report].pages);
        EXPECT_FALSE(printed.empty()) << chain.producedBy[report];
        EXPECT_EQ(printed, bodyText(alone[report]->delivered.front().pages)) << chain.producedBy[report];
    }
}

TEST_F(PayrollReportChainTest, TheNextRunReadsTheRowsAgain)
{
    company.addPostedJournal();
    RecordingReportOutput first;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &first).failed());
    ASSERT_FALSE(first.delivered.empty());
    EXPECT_EQ(printedCells(first.delivered.front().pages, "DETAIL1", "TOTALHOURLY"),
              std::vector<std::string>{"1,300.00"});

    // The hourly line of the first check is changed between the runs.
    data::Table<data::PRDETAIL>& lines = company.session().access<data::PRDETAIL>();
    lines.clear();
    lines.rec().TransID = 1;
    ASSERT_EQ(lines.setPrefix(data::PRDETAIL::KeyTransID, 1), 0);
    ASSERT_EQ(lines.tryNext(), 0);
    ASSERT_EQ(lines.rec().RecordType, 1);
    lines.rec().AMOUNT = dec("1100.00");
    ASSERT_EQ(lines.tryUpdate(), 0);

    RecordingReportOutput second;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &second).failed());
    ASSERT_FALSE(second.delivered.empty());
    EXPECT_EQ(printedCells(second.delivered.front().pages, "DETAIL1", "TOTALHOURLY"),
              std::vector<std::string>{"1,400.00"});
}

// Between two runs a ledger line of the journal is changed, or a line is added at its end: the
// second run's summary remits against the journal's last EIC transfer as it stands then, and its
// ledger summary lists the lines as they stand then.
TEST_F(PayrollReportChainTest, TheNextRunReadsTheJournalsLedgerLinesAgain)
{
    struct Case {
        const char* change;
        const char* newDescription; // the description the journal's last line takes; nullptr: none
        const char* addedDescription; // a line added at the journal's end; nullptr: none
        const char* addedSide;
        const char* addedAmount;
        const char* remit;   // FEDERALLIABILITY IRSAMOUNT after the change
        std::size_t ledgerLines;
    };
    const Case cases[] = {
        {"the transfer line renamed", "Federal Withholding", nullptr, "", "", "799.00", 8},
        {"a later transfer added", nullptr, "EIC Transfer, (later)", "C", "30.00", "769.00", 9},
        {"a later other line added", nullptr, "Wages Payable", "C", "1.00", "719.00", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PayrollReportCompany fresh;
        fresh.addPostedJournal();
        RecordingReportOutput first;
        ASSERT_FALSE(PrintPayrollSummary(fresh.session(), &first).failed());
        ASSERT_EQ(first.delivered.size(), 4u);
        EXPECT_EQ(printedCells(first.delivered[0].pages, "FEDERALLIABILITY", "IRSAMOUNT"),
                  std::vector<std::string>{"719.00"});
        EXPECT_EQ(printedCells(first.delivered[3].pages, "DETAIL", "DESCRIPTIONSTRING").size(), 8u);

        if (c.newDescription != nullptr) {
            data::Table<data::GLTRANS>& journal = fresh.session().access<data::GLTRANS>();
            journal.clear();
            journal.rec().JournalNo = Decimal(static_cast<int>(PayrollJournal));
            ASSERT_EQ(journal.setPrefix(data::GLTRANS::KeyJournalNo, 1), 0);
            ASSERT_EQ(journal.tryPrevious(), 0);
            journal.rec().Description = c.newDescription;
            ASSERT_EQ(journal.tryUpdate(), 0);
        }
        if (c.addedDescription != nullptr)
            fresh.addLedgerLine(static_cast<int>(PayrollJournal), c.addedDescription, c.addedSide, c.addedAmount);

        RecordingReportOutput second;
        ASSERT_FALSE(PrintPayrollSummary(fresh.session(), &second).failed());
        ASSERT_EQ(second.delivered.size(), 4u);
        EXPECT_EQ(printedCells(second.delivered[0].pages, "FEDERALLIABILITY", "IRSAMOUNT"),
                  std::vector<std::string>{c.remit});
        const std::vector<std::string> listed = printedCells(second.delivered[3].pages, "DETAIL", "DESCRIPTIONSTRING");
        ASSERT_EQ(listed.size(), c.ledgerLines);
        EXPECT_EQ(listed.back(), c.newDescription != nullptr ? c.newDescription : c.addedDescription);
        EXPECT_EQ(fresh.company.port.remaining(), 0u);
    }
}

// The ledger summary of the chain prints the lines the summary kept for it: every kind of line
// (job with change order, equipment, other subsidiary, debit and credit with hours, employees paid
// here, read from file or not on file, a long check number, the balancing adjustment) prints as
// the ledger summary started on its own prints it reading each line itself.
TEST_F(PayrollReportChainTest, TheChainsLedgerSummaryPrintsEveryKindOfLineAsTheReportAloneDoes)
{
    struct Line {
        const char* description;
        const char* side;
        const char* amount;
        const char* quantity;
        std::int32_t employee;
        const char* subsidiary; // "J", "E" or other
        const char* checkNo;
        const char* expectedDisbursement;
        const char* expectedHours;
    };
    const Line lines[] = {
        {"Job wages", "D", "640.00", "16.0000", 1, "J", "1001", "J100 100L010 CO-7", "16.00"},
        {"Equipment time", "C", "75.50", "2.5000", 2, "E", "", "EX-220 R", "-2.50"},
        {"Shop labor", "D", "12.25", "0", 3, "O", "12345678901234", "SHOP-SUB", ""},
        {"Vanished worker", "C", "1.00", "0", 77, "", "", "SHOP-SUB", ""},
        {"Out of Balance Posting Adjustment", "D", "0.01", "0", 0, "", "", "SHOP-SUB", ""},
    };
    company.addPostedJournal();
    company.addEmployee(3, 0);
    data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
    std::int32_t recordId = 1000;
    for (const Line& wanted : lines) {
        journal.clear();
        data::GLTRANS::Record& line = journal.rec();
        line.RecordID = ++recordId;
        line.JournalNo = Decimal(static_cast<int>(PayrollJournal));
        line.LineNo = Decimal(recordId);
        line.JournalID = "P/R";
        line.AccountNumber = "5100-01";
        line.FiscalPeriodLabel = "03/26";
        line.TransDate = makeDate(3, 5, 2026);
        line.Description = wanted.description;
        line.CreditDebit = wanted.side;
        line.Amount = dec(wanted.amount);
        line.SubsidiaryQuantity = dec(wanted.quantity);
        line.EmployeeID = wanted.employee;
        line.CheckNo = wanted.checkNo;
        line.SubsidiaryID = wanted.subsidiary;
        line.JobID = "J100";
        line.CostCode = "100L";
        line.CostType = "0";
        line.GroupCode = "10";
        line.ChangeOrder = "CO-7";
        line.EquipmentID = "EX-220";
        line.CostCategory = "R";
        line.SubsidiaryCode = "SHOP-SUB";
        ASSERT_EQ(journal.tryInsert(), 0);
    }

    RecordingReportOutput chain, alone;
    ASSERT_FALSE(PrintPayrollSummary(company.session(), &chain).failed());
    ASSERT_GE(chain.delivered.size(), 4u);
    ASSERT_EQ(chain.producedBy[3], "PrintPRGLPosting");
    ASSERT_FALSE(PrintPRGLPosting(company.session(), &alone, PayrollJournal).failed());
    ASSERT_FALSE(alone.delivered.empty());
    const report::PageModel& printed = chain.delivered[3].pages;
    EXPECT_EQ(bodyText(printed), bodyText(alone.delivered.front().pages));

    // The added lines are the journal's last five.
    const auto lastFive = [&](const char* control) {
        const std::vector<std::string> cells = printedCells(printed, "DETAIL", control);
        return cells.size() < 5 ? cells : std::vector<std::string>(cells.end() - 5, cells.end());
    };
    const std::vector<std::string> descriptions = lastFive("DESCRIPTIONSTRING");
    const std::vector<std::string> disbursements = lastFive("COSTDISBURSEMENT");
    const std::vector<std::string> hours = lastFive("SUBSIDIARYQUANTITY");
    ASSERT_EQ(descriptions.size(), 5u);
    EXPECT_EQ(descriptions[0], "(1) Worker1 :Job wages");
    EXPECT_EQ(descriptions[2], "(3) Worker3 :Shop labor");
    EXPECT_EQ(descriptions[3], "(77)  :Vanished worker");
    EXPECT_EQ(descriptions[4], "Out of Balance Posting Adjustment");
    for (std::size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(lines[index].description);
        EXPECT_EQ(disbursements.at(index), lines[index].expectedDisbursement);
        EXPECT_EQ(hours.at(index), lines[index].expectedHours);
    }
    EXPECT_EQ(lastFive("GLT:CheckNo").at(2), "123456789012");
    EXPECT_FALSE(printedCells(printed, "OUTOFBALANCE", "OUTOFBALANCEMESSAGE").empty());
}

} // namespace
} // namespace corlane::cormisc::testing
