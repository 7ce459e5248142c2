// The cash sales journal, PrintCSPosting, with its general-ledger summary, PrintCSGLPost: the
// sales the running posting left unreported, register by register and by record id, each
// marked reported; item lines without the excluded ones and with serial text; sale, register
// and grand totals with transfers counted apart; the ledger lines with their customer, quantity
// and unit; the out-of-balance note; and when the reports print at all.

#include "RCReportCompany.h"

#include "cormisc/postingreports/CashSalesGLSummary.h"
#include "cormisc/postingreports/CashSalesReports.h"
#include "cormisc/postingreports/PrintCSGLPost.h"
#include "cormisc/postingreports/PrintCSPosting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Prints the cash sales journal and its ledger summary for small made-up companies and compares
// the bands, columns and totals with worked figures. A sale waits with Posted at 2 until the
// journal lists it and sets it to 1, so that mark decides what a run prints and whether a later
// run prints it again. Tests that call print() get the journal followed by the summary; others
// call the summary or its description function directly. Ledger lines are filed under this one
// journal number, and expected messages are queued on the company's port before printing.
inline constexpr int CashSalesJournal = 51;

class RCReportCashSalesTest : public ::testing::Test {
protected:
    RCReportCashSalesTest() { company.globals().POSTTYPE = PostType::CashSales; }

    // These are the only customer and registers on file. Tests for an unknown register (7) or
    // customer (399) depend on those numbers staying unused here.
    void SetUp() override
    {
        company.addCustomer(320, "Acorn Builders");
        company.addRegister(1, "Front counter");
        company.addRegister(2, "Yard");
    }

    // Fails the test when a queued message was not shown, so the number of expect calls in a test
    // is a check in itself.
    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    // One call gives two reports: PrintCSPosting prints the journal and then starts PrintCSGLPost,
    // as the recorded producer names show.
    PostingStepResult print() { return PrintCSPosting(company.session(), &output); }

    // Returns whatever was delivered first. That is the journal after print(), but the ledger
    // summary when a test calls PrintCSGLPost directly or the journal had no page.
    const report::PageModel& journal()
    {
        EXPECT_GE(output.delivered.size(), 1u);
        return output.delivered.at(0).pages;
    }

    StringList bands() { return bodyBandNames(journal()); }
    StringList column(const char* band, const char* field) { return fieldColumn(journal(), band, field); }

    // A cash-sale ledger line of the run's journal; change it before insertGLLine().
    data::GLTRANS::Record& csLine(std::int32_t recordId, const char* side, const char* amount, const char* description)
    {
        data::GLTRANS::Record& line = company.glLine(recordId, CashSalesJournal, side, amount, description);
        line.JournalID = "C/S";
        return line;
    }

    RCReportCompany company;
    RecordingReportOutput output;
};

TEST_F(RCReportCashSalesTest, SalesPrintByRegisterAndRecordWithTheirLinesTotalsAndTenders)
{
    // Created out of order: register 2 first, and a later record before an earlier one.
    company.addSale(12, 2, "Y-12", "30.00");
    company.addSaleLine(12, "GRAVEL", "30.00");
    // The figures agree with each other: 40.00 plus 2.50 tax is 42.50, and 50.00 tendered less
    // 7.50 change is 42.50 too. The register's cash total takes the 50.00, not the 42.50.
    data::CSHEADER::Record& card = company.sale(11, 1, "F-11", "42.50");
    card.CustomerID = 320;
    card.BillToLine1 = "Acorn Builders";
    card.Subtotal = dec("40.00");
    card.TaxableTotal = dec("40.00");
    card.Tax = dec("2.50");
    card.CashTendered = dec("50.00");
    card.Change = dec("7.50");
    company.insertSale();
    company.addSaleLine(11, "NAILS", "15.00");
    data::CSDETAIL::Record& saw = company.saleLine(11, "SAW", "2", "12.50", "25.00");
    // The code is held as a number, so its leading zero is lost and the report shows 12345678905.
    saw.UPC = dec("012345678905");
    saw.LocationID = "MAIN";
    saw.BinID = "A-3";
    // The leading blanks are there to be trimmed: the text still counts as serial text and prints
    // as "Serial SN-4471" in a band below its item.
    saw.Text = "  Serial SN-4471";
    company.insertSaleLine();
    data::CSDETAIL::Record& excluded = company.saleLine(11, "VOIDED", "1", "9.99", "9.99");
    excluded.Excluded = 1;
    company.insertSaleLine();
    data::CSDETAIL::Record& note = company.saleLine(11, "TAPE", "1", "0", "0");
    // Mentions a serial in lower case, yet gets no SERIALDETAIL band; only the text beginning with
    // "Serial" does.
    note.Text = "serial kept in the office";
    company.insertSaleLine();
    data::CSHEADER::Record& other = company.sale(10, 1, "F-10", "20.00");
    other.CashTendered = dec("5.00");
    other.OtherTendered = dec("15.00");
    company.insertSale();
    // A cash transfer: its total counts in cash in and out only.
    data::CSHEADER::Record& transfer = company.sale(13, 1, "PAYOUT", "-60.00");
    transfer.TransferAccount = "1010";
    transfer.CashTendered = dec("-60.00");
    company.insertSale();
    // A sale another run reported is not this run's.
    company.sale(9, 1, "OLD", "1.00").Posted = 1;
    company.insertSale();

    ASSERT_TRUE(static_cast<bool>(print()));

    // Totals close each sale, then each register, then the run. PAYOUT has a header and a total
    // with no item between them, and the excluded VOIDED line leaves no band at all.
    EXPECT_EQ(bands(), (StringList{"CSBATCH", "CSHEADER", "CSHEADERTOTAL", "CSHEADER", "CSDETAIL", "CSDETAIL",
                                   "SERIALDETAIL", "CSDETAIL", "CSHEADERTOTAL", "CSHEADER", "CSHEADERTOTAL",
                                   "CSBATCHTOTAL", "CSBATCH", "CSHEADER", "CSDETAIL", "CSHEADERTOTAL", "CSBATCHTOTAL",
                                   "GRANDTOTAL"}));
    EXPECT_EQ(column("CSBATCH", "CSB:Description"), (StringList{"Front counter", "Yard"}));
    EXPECT_EQ(column("CSHEADER", "CSH:InvoiceNo"), (StringList{"F-10", "F-11", "PAYOUT", "Y-12"}));
    // A sale without a customer holds 0, which prints as blank and not as a zero.
    EXPECT_EQ(column("CSHEADER", "CSH:CustomerID"), (StringList{"", "320", "", ""}));
    EXPECT_EQ(column("CSHEADER", "CSH:Date"), (StringList{"1/14/27", "1/14/27", "1/14/27", "1/14/27"}));
    EXPECT_EQ(column("CSDETAIL", "CSD:ItemID"), (StringList{"NAILS", "SAW", "TAPE", "GRAVEL"}));
    EXPECT_EQ(column("CSDETAIL", "CSD:UPC"), (StringList{"", "12345678905", "", ""}));
    EXPECT_EQ(column("CSDETAIL", "CSD:Quantity"), (StringList{"1.00", "2.00", "1.00", "1.00"}));
    EXPECT_EQ(column("CSDETAIL", "CSD:UnitPrice"), (StringList{"15.00", "12.50", "0.00", "30.00"}));
    EXPECT_EQ(wrappedColumn(journal(), "SERIALDETAIL", "CSD:Text"), (StringList{"Serial SN-4471"}));
    EXPECT_EQ(column("CSHEADERTOTAL", "CSH:InvoiceNo"), (StringList{"F-10", "F-11", "PAYOUT", "Y-12"}));
    EXPECT_EQ(column("CSHEADERTOTAL", "CSH:CashTendered"), (StringList{"5.00", "50.00", "-60.00", "30.00"}));
    EXPECT_EQ(column("CSHEADERTOTAL", "CSH:Change"), (StringList{"0.00", "7.50", "0.00", "0.00"}));
    // Register 1: sales 20.00 + 42.50; cash 5.00 + 15.00 + 50.00, change not taken off; the
    // transfer's -60.00 apart, though its subtotal counts.
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHSUBTOTAL"), (StringList{"0.00", "30.00"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHTAX"), (StringList{"2.50", "0.00"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHTOTALSALES"), (StringList{"62.50", "30.00"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHCASHSALES"), (StringList{"70.00", "30.00"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHINOUT"), (StringList{"-60.00", "0.00"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "CSB:BatchID"), (StringList{"1", "2"}));
    EXPECT_EQ(column("GRANDTOTAL", "GRANDSUBTOTAL"), (StringList{"30.00"}));
    // 62.50 from register 1 and 30.00 from register 2. The transfer is missing here as well,
    // although the grand subtotal of 30.00 above has it taken off.
    EXPECT_EQ(column("GRANDTOTAL", "GRANDTOTAL"), (StringList{"92.50"}));
    EXPECT_EQ(column("GRANDTOTAL", "GRANDCASHSALES"), (StringList{"100.00"}));
    EXPECT_EQ(column("GRANDTOTAL", "GRANDTAX"), (StringList{"2.50"}));

    for (std::int32_t sale : {10, 11, 12, 13})
        EXPECT_EQ(company.storedSale(sale).Posted, 1) << sale;
    EXPECT_EQ(output.producedBy, (StringList{"PrintCSPosting", "PrintCSGLPost"}));
    const std::string text = RCReportCompany::pdfText(company.reportPdf(RunFiles, 1));
    for (const char* expected : {"Cash Sales Posting Detail", "Front counter", "Serial SN-4471", "Grand Totals", "92.50"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(text.find("VOIDED"), std::string::npos);
    EXPECT_EQ(company.arLimitsRows(), 0) << "the lent driver row is gone again";
}

// Many sales with ids one after the other, their lines filed out of sale order: each sale prints
// once, is marked reported and lists exactly its own lines in line order, over pages of lines read ahead, with sales without lines,
// sales whose last line is excluded, and the lines of a sale another run reported left out.
TEST_F(RCReportCashSalesTest, EverySaleOfALongRunListsExactlyItsOwnLines)
{
    // Sales 100 to 139 get a line count of id modulo 4, so every fourth one has none. When the id
    // also divides by 5 the last line is excluded: sale 105 loses its only line, 110 keeps one of
    // two, and 115 keeps two of three.
    constexpr std::int32_t first = 100;
    constexpr std::int32_t count = 40;
    company.addSale(first - 1, 1, "F-99", "1.00");
    company.addSaleLine(first - 1, "F-99-0", "1.00");
    std::vector<std::string> items{"F-99-0"};
    // An entry comes into being only when a line is added, so sales without lines are absent and
    // back() further down is not called on an empty list. The map's id order also gives the
    // expected print order.
    std::map<std::int32_t, std::vector<std::string>> linesOf;
    for (std::int32_t id = first; id < first + count; ++id) {
        const std::string number = "F-" + std::to_string(id);
        company.addSale(id, 1, number.c_str(), "1.00");
        for (std::int32_t line = 0; line < id % 4; ++line)
            linesOf[id].push_back(number + "-" + std::to_string(line));
    }
    // Already at 1 before the run, and placed right after the last sale to print, so its line
    // would show up if the reading of lines ran on too far.
    company.sale(first + count, 1, "REPORTED", "1.00").Posted = 1;
    company.insertSale();
    company.addSaleLine(first + count, "REPORTED-LINE", "1.00");
    // Lines filed from the last sale back, so that line ids run against the sales' order.
    for (auto sale = linesOf.rbegin(); sale != linesOf.rend(); ++sale) {
        for (const std::string& item : sale->second) {
            data::CSDETAIL::Record& line = company.saleLine(sale->first, item.c_str(), "1", "1.00", "1.00");
            // The last line is recognised by address, which works only while item is a reference
            // into the vector; a copy would match nothing and no line would be excluded.
            line.Excluded = sale->first % 5 == 0 && &item == &sale->second.back() ? 1 : 0;
            company.insertSaleLine();
        }
    }
    for (const auto& [id, lines] : linesOf)
        for (const std::string& item : lines)
            if (!(id % 5 == 0 && &item == &lines.back()))
                items.push_back(item);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CSDETAIL", "CSD:ItemID"), items);
    // Sales with no printed line, such as 100 and 105, are still expected here because their
    // headers print regardless.
    std::vector<std::string> numbers{"F-99"};
    for (std::int32_t id = first; id < first + count; ++id)
        numbers.push_back("F-" + std::to_string(id));
    EXPECT_EQ(column("CSHEADER", "CSH:InvoiceNo"), numbers);
    for (std::int32_t id = first - 1; id < first + count; ++id)
        EXPECT_EQ(company.storedSale(id).Posted, 1) << id;
    EXPECT_EQ(company.storedSale(first + count).Posted, 1) << "reported before";
}

TEST_F(RCReportCashSalesTest, OneRegisterPrintsNoGrandTotalsAndASecondRunListsNothing)
{
    company.addSale(10, 2, "Y-10", "5.00");

    ASSERT_TRUE(static_cast<bool>(print()));
    // One register gives no GRANDTOTAL band, and a sale without items goes straight from its
    // header to its total.
    EXPECT_EQ(bands(), (StringList{"CSBATCH", "CSHEADER", "CSHEADERTOTAL", "CSBATCHTOTAL"}));
    // The recorder adds to what it holds, so without clearing, the checks below would look at the
    // first run's reports.
    output.delivered.clear();
    output.producedBy.clear();
    // Nothing left to list: the journal has no page, and says so; its summary still follows.
    company.company.port.expect("Nothing to Print.", "Ok");

    ASSERT_TRUE(static_cast<bool>(print()));
    EXPECT_EQ(output.producedBy, (StringList{"PrintCSPosting", "PrintCSGLPost"}));
    // Both reports ran, as the producer names show, but the journal had no page to deliver, so the
    // first entry is now the summary.
    ASSERT_EQ(output.delivered.size(), 1u);
    EXPECT_TRUE(testsupport::headerShows(output.delivered.at(0).pages.pages.front(),
                                         "General Ledger Summary of Cash Sales Posting"));
}

TEST_F(RCReportCashSalesTest, ASaleThatCannotBeMarkedIsNamedAndKeepsItsMarkWhileTheOthersPrint)
{
    company.addSale(10, 1, "F-10", "5.00");
    company.addSale(11, 1, "F-11", "7.00");
    // With no condition given, the refusal covers all sales, so the failure message is expected
    // once for each of the two.
    company.refuseUpdates(data::CSHEADER::def());
    company.company.port.expect(" Saving CSHeader", 1).expect(" Saving CSHeader", 1);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CSHEADER", "CSH:InvoiceNo"), (StringList{"F-10", "F-11"}));
    EXPECT_EQ(column("CSBATCHTOTAL", "BATCHTOTALSALES"), (StringList{"12.00"}));
    // Still 2 means still unreported: the sale was printed and counted in the 12.00, and a later
    // journal would list it again.
    EXPECT_EQ(company.storedSale(10).Posted, 2);
    EXPECT_EQ(company.storedSale(11).Posted, 2);
}

// Sales are marked many at a time: a sale that cannot be marked among hundreds is the only one
// named and left unmarked, whichever group of marks it falls in.
TEST_F(RCReportCashSalesTest, AmongManySalesOnlyTheOneThatCannotBeMarkedIsNamedAndKeepsItsMark)
{
    constexpr std::int32_t count = 250;
    // Sits well inside the 250, with sales before and after it that must still be marked when
    // their neighbour is refused.
    constexpr std::int32_t refused = 150;
    std::vector<std::string> numbers;
    for (std::int32_t id = 1; id <= count; ++id) {
        numbers.push_back("M-" + std::to_string(id));
        company.addSale(id, 1, numbers.back().c_str(), "1.00");
    }
    // The condition limits the refusal to record 150. If marking fell back on a whole group, its
    // neighbours would stay at 2 or more than one message would appear.
    company.refuseUpdates(data::CSHEADER::def(), "OLD.\"RecordID\" = " + std::to_string(refused));
    company.company.port.expect(" Saving CSHeader", 1);

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CSHEADER", "CSH:InvoiceNo"), numbers);
    for (std::int32_t id = 1; id <= count; ++id)
        EXPECT_EQ(company.storedSale(id).Posted, id == refused ? 2 : 1) << id;
}

TEST_F(RCReportCashSalesTest, ARegisterNotOnFilePrintsItsIdWithoutADescription)
{
    company.addSale(10, 7, "R7", "5.00");

    ASSERT_TRUE(static_cast<bool>(print()));

    EXPECT_EQ(column("CSBATCH", "CSB:BatchID"), (StringList{"7"}));
    // One empty text, not an empty list: the register band does print, with only its description
    // blank.
    EXPECT_EQ(column("CSBATCH", "CSB:Description"), (StringList{""}));
}

TEST_F(RCReportCashSalesTest, TheSummaryShowsTheCustomerQuantityAndUnitOfEachLine)
{
    data::GLTRANS::Record& cash = csLine(1, "D", "42.50", "Cash Drawer");
    company.insertGLLine();
    data::GLTRANS::Record& sale = csLine(2, "C", "40.00", "Cash Register Sale");
    sale.CustomerID = 320;
    company.insertGLLine();
    // Credits of 40.00 and 2.50 match the debit of 42.50, so the check for a missing OUTOFBALANCE
    // band holds.
    data::GLTRANS::Record& relief = csLine(3, "C", "2.50", "Inventory relief");
    relief.SubsidiaryQuantity = dec("3.5");
    relief.SubsidiaryUnit = "EA";
    company.insertGLLine();
    (void)cash;

    ASSERT_TRUE(static_cast<bool>(PrintCSGLPost(company.session(), &output)));

    const report::PageModel& pages = journal();
    // The customer's name is cut to ten characters, "Acorn Buil", and followed by the id in
    // brackets; lines without a customer show just their own text.
    EXPECT_EQ(wrappedColumn(pages, "DETAIL", "DESCRIPTIONSTRING"),
              (StringList{"Cash Drawer", "Acorn Buil (320) - Cash Register Sale", "Inventory relief"}));
    // The quantity as stored, not signed by the side.
    EXPECT_EQ(columnText(pages, "DETAIL", "GLT:SUBSIDIARYQUANTITY"), (StringList{"", "", "3.50"}));
    EXPECT_EQ(columnText(pages, "DETAIL", "GLT:SUBSIDIARYUNIT"), (StringList{"", "", "EA"}));
    // Put together from the journal id, the journal number and the ledger line's record id.
    EXPECT_EQ(columnText(pages, "DETAIL", "JOURNALSTRING"), (StringList{"C/S 51-1", "C/S 51-2", "C/S 51-3"}));
    EXPECT_EQ(columnText(pages, "TOTALS", "MOD:CREDITTOTAL"), (StringList{"42.50"}));
    EXPECT_TRUE(bandsNamed(pages, "OUTOFBALANCE").empty());
    EXPECT_TRUE(testsupport::headerShows(pages.pages.front(), "General Ledger Summary of Cash Sales Posting"));
    EXPECT_TRUE(testsupport::headerShows(pages.pages.front(), "Unit"));
    EXPECT_FALSE(testsupport::headerShows(pages.pages.front(), "Check #"));
    // The summary's file is number 2 even though no journal was printed before it; the number
    // belongs to the report, not to the order of printing.
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 2)));
}

struct CashSalesDescriptionCase {
    const char* name;
    std::int32_t customer;
    std::string description;
    std::string printed;
};

class RCReportCashSalesDescriptionTest : public RCReportCashSalesTest,
                                         public ::testing::WithParamInterface<CashSalesDescriptionCase> {};

TEST_P(RCReportCashSalesDescriptionTest, TheDescriptionNamesTheCustomer)
{
    const CashSalesDescriptionCase& row = GetParam();
    data::GLTRANS::Record& line = csLine(1, "C", "1.00", row.description.c_str());
    line.CustomerID = row.customer;
    company.insertGLLine();

    // Asks for the text directly, without printing, so line wrapping in the report plays no part
    // in the comparison.
    EXPECT_EQ(cashSalesGLDescription(company.session(), line), row.printed);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters
// and digits. "NoCustomer" also shows that leading blanks are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Lines, RCReportCashSalesDescriptionTest,
    ::testing::Values(CashSalesDescriptionCase{"Customer", 320, "Cash Register Sale", "Acorn Buil (320) - Cash Register Sale"},
                      CashSalesDescriptionCase{"NoCustomer", 0, "  Sales tax", "Sales tax"},
                      // A customer not on file shows its id.
                      CashSalesDescriptionCase{"CustomerNotOnFile", 399, "Sale", "(399) - Sale"},
                      // Cut at 100 characters after the customer.
                      CashSalesDescriptionCase{"Long", 320, std::string(60, 'x'),
                                               "Acorn Buil (320) - " + std::string(60, 'x')}),
    [](const ::testing::TestParamInfo<CashSalesDescriptionCase>& param) { return std::string(param.param.name); });

struct CashSalesBalanceCase {
    const char* name;
    const char* credit;
    const char* description;
    // True when the totals differ and the note band must appear exactly once.
    bool note;
};

class RCReportCashSalesBalanceTest : public RCReportCashSalesTest,
                                     public ::testing::WithParamInterface<CashSalesBalanceCase> {};

TEST_P(RCReportCashSalesBalanceTest, OnlyTotalsThatDifferPrintTheNote)
{
    const CashSalesBalanceCase& row = GetParam();
    csLine(1, "D", "10.00", "Cash Drawer");
    company.insertGLLine();
    csLine(2, "C", row.credit, row.description);
    company.insertGLLine();

    ASSERT_TRUE(static_cast<bool>(PrintCSGLPost(company.session(), &output)));

    EXPECT_EQ(bandsNamed(journal(), "OUTOFBALANCE").size(), row.note ? 1u : 0u);
    if (row.note) {
        const std::vector<std::string> texts = bandsNamed(journal(), "OUTOFBALANCE").front()->texts();
        EXPECT_EQ(texts, (std::vector<std::string>{"NOTE:", CashSalesUnbalancedNoteLine1, CashSalesUnbalancedNoteLine2}));
    }
}

// The debit is fixed at 10.00, so 9.99 on the credit side shows that a single cent is enough for
// the note. The adjusted case has equal totals and differs from the balanced one only in its
// description.
INSTANTIATE_TEST_SUITE_P(
    Journals, RCReportCashSalesBalanceTest,
    ::testing::Values(CashSalesBalanceCase{"Balanced", "10.00", "Sale", false},
                      CashSalesBalanceCase{"OneCentOff", "9.99", "Sale", true},
                      // The cash-sale summary has no note for the Missing Accounts adjustment.
                      CashSalesBalanceCase{"Adjusted", "10.00", "Out of Balance Posting Adjustment", false}),
    [](const ::testing::TestParamInfo<CashSalesBalanceCase>& param) { return std::string(param.param.name); });

TEST_F(RCReportCashSalesTest, ApartTheJournalPrintsOnlyWhenTheRunWroteLedgerLines)
{
    company.addSale(10, 1, "F-10", "5.00");

    // The false says that the run wrote no ledger lines; the call still succeeds, but neither
    // report runs and the sale is left alone.
    ASSERT_TRUE(static_cast<bool>(printCashSalesReports(company.session(), &output, false)));

    EXPECT_TRUE(output.producedBy.empty());
    EXPECT_FALSE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_EQ(company.storedSale(10).Posted, 2) << "a later journal prints it";

    // The same sale is picked up now because the skipped call left it at 2; had it been marked
    // then, this journal would have nothing to list.
    ASSERT_TRUE(static_cast<bool>(printCashSalesReports(company.session(), &output, true)));
    EXPECT_EQ(output.producedBy, (StringList{"PrintCSPosting", "PrintCSGLPost"}));
    EXPECT_EQ(company.storedSale(10).Posted, 1);
}

} // namespace
} // namespace corlane::cormisc::testing
