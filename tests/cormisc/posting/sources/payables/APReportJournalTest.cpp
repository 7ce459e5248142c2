// The payables posting journal in both layouts: the invoices of the run's journal (and only
// those) grouped by vendor in the company's order, each with its block, payment status, day
// counts, distribution, job, retention and backcharge lines and totals; the vendor and grand
// totals; the invoices marked reported; the reprint of an earlier journal; the Canadian tax
// columns; and what the compact layout prints differently.

#include "APReportCompany.h"

#include "cormisc/postingreports/PrintAPPost.h"
#include "cormisc/postingreports/PrintAPPostSaved.h"

#include "cordata/tables/JCHEADER.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace corlane::cormisc::testing {
namespace {

// Stores invoices with their detail lines, prints them with PrintAPPost or, in the compact layout,
// PrintAPPostSaved, and compares the delivered bands with worked values. The journal to print
// comes from the last ledger line, 21 here, and the invoice helpers use 21 unless told otherwise.
// An invoice waits with Posted at 2 and is set to 1 when it is reported, so a second print in one
// test needs new or reset invoices. A record is started by invoice or detail, filled by the test,
// and stored by insertInvoice or insertDetail.
class APReportJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company.addVendor(1042, "Acme Supply Company", "555-0100", "12 Main St", "Dayton", "OH", "45402");
        company.addVendor(1050, "Zenith Rentals", "555-0199", "", "Troy", "OH", "45373", "PO Box 9");
        company.addBatch(7, "Week 14");
        company.addBatch(8, "Week 15");
        // The run's journal: the last ledger line written.
        company.addGLLine(1, 20, "D", "1.00", "Older posting");
        company.addGLLine(2, 21, "D", "1.00");
    }

    void TearDown() override { EXPECT_EQ(company.company.port.remaining(), 0u); }

    const report::PageModel& printed(std::size_t report = 0)
    {
        EXPECT_GT(output.delivered.size(), report);
        return output.delivered.at(report).pages;
    }

    StringList column(const char* band, const char* control) { return columnText(printed(), band, control); }

    // The ASSERT ends just this helper, so after a failed print the test goes on to its
    // comparisons, where printed reports a missing delivery.
    void printJournal() { ASSERT_TRUE(static_cast<bool>(PrintAPPost(company.session(), &output))); }
    void printCompact() { ASSERT_TRUE(static_cast<bool>(PrintAPPostSaved(company.session(), &output))); }

    void setOrder(const char* order)
    {
        company.changeSystems([order](data::SYSTEMS::Record& row) { row.APJournalOrder = order; });
    }

    APReportCompany company;
    RecordingReportOutput output;
};

TEST_F(APReportJournalTest, ListsTheRunsInvoicesByVendorWithTheirLinesAndTotals)
{
    data::APINV::Record& first = company.invoice(5001, 1042, "INV-1", "300.00");
    first.DISCOUNT = dec("6.00");
    first.Retention = dec("30.00");
    first.Payments = dec("50.00");
    company.insertInvoice();
    // Stored between the two invoices of vendor 1042, so the vendor groups have to come from
    // sorting and not from the order of entry.
    company.addInvoice(5003, 1050, "Z-77", "80.00");
    company.invoice(5002, 1042, "INV-2", "100.00").BatchNo = "8";
    company.insertInvoice();
    // 200.00 plus 12.00 tax is 212.00, and with the 88.00 line the details come to the invoice's
    // 300.00.
    data::APDETAIL::Record& lumber = company.detail(5001, "7000", "200.00");
    lumber.Description = "Lumber";
    lumber.Quantity = dec("4");
    lumber.TaxAmount = dec("12.00");
    lumber.TotalAmount = dec("212.00");
    company.insertDetail();
    company.addDetail(5001, "7100", "88.00");

    printJournal();

    EXPECT_EQ(column("VENDORHEADING", "LOC:VENDORINFO"),
              (StringList{"(1042) Acme Supply Company    555-0100", "(1050) Zenith Rentals    555-0199"}));
    // A vendor without a street line shows the post office box in its place, after a leading
    // space; city, state and zip follow in both cases.
    EXPECT_EQ(column("VENDORHEADING", "ADDRESSSTRING"),
              (StringList{"12 Main St; Dayton, OH  45402", " PO Box 9; Troy, OH  45373"}));
    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), (StringList{"INV-1", "INV-2", "Z-77"}));
    EXPECT_EQ(column("INVOICEHEADER", "PQBATCHDESCRIPTION"),
              (StringList{"Batch (7) Week 14", "Batch (8) Week 15", "Batch (7) Week 14"}))
        << "each invoice with its own batch";
    EXPECT_EQ(column("INVOICEHEADER", "LOC:PAYABLEACCOUNTPROMPT").at(0), "AP Account:");
    EXPECT_EQ(column("INVOICEHEADER", "STATFLAG").at(0), "OPEN");
    EXPECT_EQ(wrappedColumn(printed(), "APDETAIL", "DETAILSTRING"), (StringList{"7000 - Lumber", "7100"}));
    EXPECT_EQ(column("APDETAIL", "APD:QUANTITY"), (StringList{"4.0000", ""}));
    EXPECT_EQ(column("APDETAIL", "APD:TotalAmount"), (StringList{"212.00", "88.00"}));
    EXPECT_EQ(column("INVOICETOTAL", "INVOICETOTALAMOUNT"), (StringList{"300.00", "100.00", "80.00"}));
    // 400.00 less 50.00 paid, 30.00 retained and the open discount of 6.00.
    EXPECT_EQ(column("VENDORTOTALS", "NETDUE"), (StringList{"314.00", "80.00"}));
    // The gross is 300.00 + 100.00 + 80.00 = 480.00, and the net due below is 314.00 + 80.00 =
    // 394.00.
    EXPECT_EQ(column("REPORTTOTALS", "GROSSDUETOTAL"), StringList{"480.00"});
    EXPECT_EQ(column("REPORTTOTALS", "TOTALDISCOUNTTOTAL"), StringList{"6.00"});
    EXPECT_EQ(column("REPORTTOTALS", "NETDUETOTAL"), StringList{"394.00"});

    for (std::uint32_t id : {5001u, 5002u, 5003u})
        EXPECT_EQ(company.storedInvoice(id).Posted, 1) << id;
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    const std::string info = APReportCompany::pdfInfo(company.reportPdf(RunFiles, 1));
    EXPECT_NE(info.find("Title:           A/P Posting Reports"), std::string::npos) << info;
    EXPECT_NE(info.find("Author:          ABC"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         Corlane Test"), std::string::npos) << info;
    EXPECT_EQ(company.limitsRows(), 0);
}

TEST_F(APReportJournalTest, OnlyTheUnreportedInvoicesOfThisRunsJournalAreListedAndMarked)
{
    // There are two reasons to be left out: 5002 belongs to journal 20, and 5003 is in this
    // journal but already at 1. The status check is made on 5002, since 5003 would be at 1 in
    // either case.
    company.addInvoice(5001, 1042, "THIS-RUN", "10.00");
    company.addInvoice(5002, 1042, "OTHER-RUN", "10.00", 20);
    company.invoice(5003, 1042, "REPORTED", "10.00").Posted = 1;
    company.insertInvoice();

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), StringList{"THIS-RUN"});
    EXPECT_EQ(company.storedInvoice(5002).Posted, 2) << "another run's invoice is not marked";

    // A second journal in the same run finds nothing left to list.
    company.company.port.expect("Nothing to Print.", "Ok");
    printJournal();
    EXPECT_EQ(output.delivered.size(), 1u);
    EXPECT_FALSE(company.company.port.remaining());
}

// Sorted by vendor, the invoices print as 5001, 5002, 5006, 5004, 5005: the details of 5006 are
// needed before those of 5004, so a single forward pass over the details in id order would not
// serve. Lines of one invoice keep the order they were stored in, 7100 before 7101, though lines
// of other invoices were stored between them. 5005 adds no line, and 7300 of the unlisted 5003
// must not turn up.
TEST_F(APReportJournalTest, EachInvoicePrintsItsOwnLinesWhateverTheOrderAndTheInvoicesBetween)
{
    // Vendor 1050's invoices come first, so the lines are read out of id order; invoice 5003 of
    // another journal has lines that lie between the listed invoices' lines; invoice 5005 has
    // none; vendor 1042's invoices come from two batches.
    company.addInvoice(5001, 1042, "A-1", "3.00");
    company.invoice(5002, 1042, "A-2", "5.00").BatchNo = "8";
    company.insertInvoice();
    company.addInvoice(5003, 1042, "OTHER", "7.00", 20);
    company.addInvoice(5004, 1050, "Z-4", "9.00");
    company.addInvoice(5005, 1050, "Z-5", "0.00");
    company.addInvoice(5006, 1042, "A-6", "11.00");
    company.addDetail(5006, "7600", "11.00");
    company.addDetail(5004, "7400", "4.00");
    company.addDetail(5001, "7100", "1.00");
    company.addDetail(5003, "7300", "7.00");
    company.addDetail(5002, "7200", "5.00");
    company.addDetail(5004, "7401", "5.00");
    company.addDetail(5001, "7101", "2.00");
    setOrder("X"); // by vendor id

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), (StringList{"A-1", "A-2", "A-6", "Z-4", "Z-5"}));
    EXPECT_EQ(wrappedColumn(printed(), "APDETAIL", "DETAILSTRING"),
              (StringList{"7100", "7101", "7200", "7600", "7400", "7401"}));
    EXPECT_EQ(column("APDETAIL", "APD:TotalAmount"), (StringList{"1.00", "2.00", "5.00", "11.00", "4.00", "5.00"}));
    EXPECT_EQ(column("INVOICEHEADER", "PQBATCHDESCRIPTION"),
              (StringList{"Batch (7) Week 14", "Batch (8) Week 15", "Batch (7) Week 14", "Batch (7) Week 14",
                          "Batch (7) Week 14"}));
}

struct APOrderCase {
    const char* order;
    StringList headings;
};

class APReportJournalOrderTest : public APReportJournalTest, public ::testing::WithParamInterface<APOrderCase> {};

TEST_P(APReportJournalOrderTest, TheCompanysOrderFormsTheVendorGroups)
{
    // Its name sorts before that of vendor 1050 while its id sorts after, so the orders by name
    // and by id give opposite results.
    company.addVendor(1060, "Acme Rentals");
    company.addInvoice(5001, 1050, "A", "10.00");
    company.addInvoice(5002, 1060, "B", "10.00");
    company.addInvoice(5003, 1050, "C", "10.00");
    setOrder(GetParam().order);

    printJournal();

    EXPECT_EQ(column("VENDORHEADING", "LOC:VENDORINFO"), GetParam().headings);
    // A group closes with its own totals when the vendor changes, so a vendor that comes back
    // later is totalled once for each of its groups.
    EXPECT_EQ(bandsNamed(printed(), "VENDORTOTALS").size(), GetParam().headings.size());
}

// E keeps the invoices as 5001, 5002, 5003, and since just neighbouring invoices of one vendor
// share a group, vendor 1050 heads two groups with 1060 between them. V sorts by vendor name and a
// blank order by vendor id, and both bring the two invoices of 1050 together.
INSTANTIATE_TEST_SUITE_P(
    Orders, APReportJournalOrderTest,
    ::testing::Values(
        APOrderCase{"E", {"(1050) Zenith Rentals    555-0199", "(1060) Acme Rentals", "(1050) Zenith Rentals    555-0199"}},
        APOrderCase{"V", {"(1060) Acme Rentals", "(1050) Zenith Rentals    555-0199"}},
        APOrderCase{"", {"(1050) Zenith Rentals    555-0199", "(1060) Acme Rentals"}}),
    [](const ::testing::TestParamInfo<APOrderCase>& param) {
        // GoogleTest does not accept an empty name for a case, so the blank order is given one.
        return std::string(*param.param.order == '\0' ? "VendorId" : param.param.order);
    });

struct APStatusCase {
    const char* name;
    std::uint8_t prepaid;
    const char* payStatus;
    const char* status;
    const char* datePrompt;
    const char* discountTotal; // the invoice's DISCOUNT is 5.00, DiscountTaken 3.00
    const char* openRetention;
};

class APReportJournalStatusTest : public APReportJournalTest, public ::testing::WithParamInterface<APStatusCase> {};

TEST_P(APReportJournalStatusTest, ThePaymentStatusAndTheDiscountCounted)
{
    const APStatusCase& wanted = GetParam();
    data::APINV::Record& row = company.invoice(5001, 1042, "INV-1", "100.00");
    row.Prepaid = wanted.prepaid;
    row.PayStatusFlag = wanted.payStatus;
    row.CheckNo = "1001";
    row.CheckingAccount = "1000";
    row.DISCOUNT = dec("5.00");
    row.DiscountTaken = dec("3.00");
    // Not zero, so a missing Open mark comes from the payment status and not from there being no
    // retention.
    row.Retention = dec("10.00");
    row.DueDate = makeDate(12, 5, 2024);
    row.PaidDate = makeDate(11, 2, 2024);
    company.insertInvoice();

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "STATFLAG"), StringList{wanted.status});
    EXPECT_EQ(column("INVOICEHEADER", "DATEPROMPT"), StringList{wanted.datePrompt});
    // The prompt tells which date to expect: 12/05/24 is the due date and 11/02/24 the paid date,
    // so a swap of the two would be seen.
    EXPECT_EQ(column("INVOICEHEADER", "LOC:DUEPAIDDATE"),
              StringList{std::string(wanted.datePrompt) == "Due Date:" ? "12/05/24" : "11/02/24"});
    EXPECT_EQ(column("INVOICEHEADER", "OPENRETMESSAGE"), StringList{wanted.openRetention});
    EXPECT_EQ(column("VENDORTOTALS", "TOTALDISCOUNT"), StringList{wanted.discountTotal});
}

// The status text, the date and the open retention follow Prepaid, not the pay status: with
// Prepaid at 0 an invoice reads OPEN with its due date even at status P. The discount depends on
// both. Status P counts the 3.00 taken; status O counts the 5.00 offered, but nothing when the
// invoice is prepaid.
INSTANTIATE_TEST_SUITE_P(
    Invoices, APReportJournalStatusTest,
    ::testing::Values(APStatusCase{"Open", 0, "O", "OPEN", "Due Date:", "5.00", ""},
                      APStatusCase{"OpenPrepaidByCheck", 1, "O", "Paid Ck# 1001 (Acct 1000)", "Paid Date:", "0.00", "Open"},
                      APStatusCase{"PaidByCard", 2, "P", "Paid by Card (Cash)", "Paid Date:", "3.00", "Open"},
                      APStatusCase{"Paid", 0, "P", "OPEN", "Due Date:", "3.00", ""}),
    [](const ::testing::TestParamInfo<APStatusCase>& param) { return std::string(param.param.name); });

struct APDayCase {
    const char* name;
    // A date of 0 stands for none and prints an empty day count.
    Date dueDate;
    Date discountDate;
    const char* discount;
    const char* dueDays;
    const char* discountDays;
    const char* expired;
};

class APReportJournalDayTest : public APReportJournalTest, public ::testing::WithParamInterface<APDayCase> {};

// Today is 11/5/2024.
TEST_P(APReportJournalDayTest, DayCountsAndTheExpiredDiscountMark)
{
    const APDayCase& wanted = GetParam();
    data::APINV::Record& row = company.invoice(5001, 1042, "INV-1", "100.00");
    row.DueDate = wanted.dueDate;
    row.DISCOUNTEXPIRES = wanted.discountDate;
    row.DISCOUNT = dec(wanted.discount);
    company.insertInvoice();

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "DUEDAYS"), StringList{wanted.dueDays});
    EXPECT_EQ(column("INVOICEHEADER", "DISCOUNTDAYS"), StringList{wanted.discountDays});
    EXPECT_EQ(column("INVOICEHEADER", "DISCEXP"), StringList{wanted.expired});
}

// Counts run from today and are negative once the date has passed: October 30 is 6 days before
// November 5. Longer spans change unit and drop the remainder: February 10 is 97 days off and
// reads 3 MOS, and January 5, 2021 is 3 years and 10 months back and reads -3 YRS. The X needs
// both a passed discount date and a discount other than zero, so the 0.00 case shows the same -6
// DAYS without a mark.
INSTANTIATE_TEST_SUITE_P(
    Dates, APReportJournalDayTest,
    ::testing::Values(APDayCase{"DueYesterday", makeDate(11, 4, 2024), 0, "2.00", "-1 DAYS", "", ""},
                      APDayCase{"DueToday", makeDate(11, 5, 2024), 0, "2.00", "0 DAYS", "", ""},
                      APDayCase{"DueInThreeMonths", makeDate(2, 10, 2025), 0, "2.00", "3 MOS", "", ""},
                      APDayCase{"DiscountPassed", 0, makeDate(10, 30, 2024), "2.00", "", "-6 DAYS", "X"},
                      APDayCase{"ZeroDiscountPassed", 0, makeDate(10, 30, 2024), "0.00", "", "-6 DAYS", ""},
                      APDayCase{"LongOverdue", makeDate(1, 5, 2021), 0, "0.00", "-3 YRS", "", ""}),
    [](const ::testing::TestParamInfo<APDayCase>& param) { return std::string(param.param.name); });

TEST_F(APReportJournalTest, ASubcontractInvoiceShowsItsJobLineAndItsBackcharge)
{
    company.globals().JOBIDLEN = 4;
    company.addCostLine("100", "01-100", "S", "");
    data::Table<data::JCCOST>& costs = company.table<data::JCCOST>();
    // Reads from the start of the table in stored order, without a key, and so relies on the cost
    // row just added being the first to come.
    ASSERT_EQ(costs.setStored(), 0);
    ASSERT_EQ(costs.tryNext(), 0);
    costs.rec().Description = "Framing";
    ASSERT_EQ(costs.tryUpdate(), 0);
    data::Table<data::JCHEADER>& jobs = company.table<data::JCHEADER>();
    jobs.clear();
    jobs.rec().JobID = "100";
    ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
    jobs.rec().JobName = "Main Street School";
    ASSERT_EQ(jobs.tryUpdate(), 0);
    data::APINV::Record& row = company.invoice(5001, 1042, "SUB-1", "900.00");
    row.Type = "S";
    row.JobID = "100";
    row.CostCode = "01-100";
    row.SPAccount = "2100";
    // The invoice's 900.00 is net of this amount, so the job line shows 900.00 + 100.00 = 1,000.00
    // and the backcharge line takes the 100.00 off again.
    row.BackCharged = dec("100.00");
    row.BackChargeAccount = "200 02-200";
    company.insertInvoice();
    // Two lines of 450.00 that the full layout must not print: for this subcontract invoice the
    // job line stands in for them.
    company.addDetail(5001, "7000", "450.00");
    company.addDetail(5001, "7000", "450.00");

    printJournal();

    EXPECT_EQ(wrappedColumn(printed(), "APDETAIL", "DETAILSTRING"),
              (StringList{"Job 100 - Main Street School, Code 01-100 - Framing", "200 02-200"}));
    EXPECT_EQ(column("APDETAIL", "APD:Amount"), (StringList{"1,000.00", "-100.00"}));
    EXPECT_EQ(column("APDETAIL", "APD:TotalAmount"), (StringList{"900.00", ""}));
    EXPECT_EQ(column("APDETAIL", "SUBOVERSTRING"), (StringList{"", "Backcharge"}));
    EXPECT_EQ(column("INVOICEHEADER", "LOC:PAYABLEACCOUNTPROMPT"), StringList{"SP Account:"});
    EXPECT_EQ(column("INVOICEHEADER", "LOC:PAYABLEACCOUNT"), StringList{"2100"});

    // The compact layout prints the invoice's own lines after its job line.
    company.invoice(5002, 1042, "SUB-2", "900.00").Type = "S";
    company.insertInvoice();
    company.addDetail(5002, "7000", "450.00");
    company.addDetail(5002, "7000", "450.00");
    printCompact();
    EXPECT_EQ(columnText(printed(1), "APDETAIL", "APD:Amount"), (StringList{"900.00", "450.00", "450.00"}));
    EXPECT_EQ(columnText(printed(1), "INVOICEHEADER", "TYPEFLAG"), StringList{"Subcontractor"});
}

TEST_F(APReportJournalTest, ARetentionBillingShowsOnlyTheLinesWhoseInvoiceHasRetentionToPost)
{
    // Both earlier invoices are in journal 3, so they are not listed themselves; the billing's
    // lines reach them through RecInvID. 4001 has retention to be posted and its line prints,
    // while 4002 has none and its line of 30.00 is left out.
    company.invoice(4001, 1042, "OLD-1", "500.00", 3).RetentionToBePosted = dec("50.00");
    company.insertInvoice();
    company.addInvoice(4002, 1042, "OLD-2", "500.00", 3);
    data::APINV::Record& row = company.invoice(5001, 1042, "RET-1", "80.00");
    row.Type = "R";
    row.JobID = "100";
    row.CostCode = "01-100";
    company.insertInvoice();
    company.detail(5001, "", "0").RecInvID = 4001;
    company.table<data::APDETAIL>().rec().AmtRec = dec("50.00");
    company.insertDetail();
    company.detail(5001, "", "0").RecInvID = 4002;
    company.table<data::APDETAIL>().rec().AmtRec = dec("30.00");
    company.insertDetail();

    printJournal();

    EXPECT_EQ(column("APRETDETAIL", "RETENTIONDESCRIPTION"), StringList{"Ret for Inv #: OLD-1   Rec #4001"});
    // The detail lines were given no account, so the job and cost code of the billing invoice are
    // shown.
    EXPECT_EQ(column("APRETDETAIL", "APD:AccountDisplay"), StringList{"100  01-100"});
    EXPECT_EQ(column("APRETDETAIL", "RETTOTALAMOUNT"), StringList{"50.00"});
    EXPECT_TRUE(bandsNamed(printed(), "APDETAIL").empty());
    EXPECT_EQ(column("APDETAILHEADER", "TAXRECONCILEPROMPT"), StringList{"Retention Reconciled"});
    EXPECT_EQ(column("APDETAILHEADER", "JOBHEADING"), StringList{"Job/Cost Code"});
}

TEST_F(APReportJournalTest, RemitToAndHoldLines)
{
    data::Table<data::ARSHIPTO>& shipTo = company.table<data::ARSHIPTO>();
    shipTo.clear();
    shipTo.rec().RecordID = 3;
    shipTo.rec().Name = "Acme Remittance";
    shipTo.rec().Address = "PO Box 7";
    // No city is set, and the printed address goes from the box straight to the state without a
    // stray comma.
    shipTo.rec().State = "OH";
    shipTo.rec().Zip = "45401";
    ASSERT_EQ(shipTo.tryInsert(), 0);
    data::APINV::Record& held = company.invoice(5001, 1042, "INV-1", "10.00");
    held.RemitTo = 3;
    // Without a reason the line says that none was given. This invoice also has a remit-to
    // address, so it prints two extra lines, the address first.
    held.HoldPayment = 1;
    company.insertInvoice();
    company.invoice(5002, 1042, "INV-2", "10.00").HoldPayment = 1;
    company.table<data::APINV>().rec().HoldReason = "Disputed quantity";
    company.insertInvoice();

    printJournal();

    EXPECT_EQ(column("EXTRAINFO", "LOC:EXTRAPROMPT"), (StringList{"Remit to:", "Hold Status:", "Hold Status:"}));
    EXPECT_EQ(column("EXTRAINFO", "LOC:EXTRAINFO"),
              (StringList{"Acme Remittance; PO Box 7; OH  45401", "Invoice on Hold, no reason given",
                          "Invoice on Hold, Disputed quantity"}));
}

// Invoice 5001 must print from its own values although 5002 follows it. 5002 has no description,
// purchase order or hold, so a mix-up would show as blanks or as a hold line too many or too few.
TEST_F(APReportJournalTest, AnInvoiceBeforeTheLastPrintsItsOwnFieldsAndTheLastLinePrintedIsLeftWholeInTheBuffer)
{
    data::APINV::Record& first = company.invoice(5001, 1042, "INV-1", "10.00");
    first.Description = "Lumber for the yard";
    first.PurchaseOrderID = "PO-77";
    first.HoldPayment = 1;
    first.HoldReason = "Disputed quantity";
    company.insertInvoice();
    company.addInvoice(5002, 1042, "INV-2", "7.00");
    company.addDetail(5001, "7100", "10.00");
    company.detail(5002, "7200", "3.00");
    company.insertDetail();
    company.detail(5002, "7300", "4.00").JobID = "100"; // a field the journal does not print
    company.insertDetail();

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:Description"), (StringList{"Lumber for the yard", ""}));
    EXPECT_EQ(column("INVOICEHEADER", "API:PurchaseOrderID"), (StringList{"PO-77", ""}));
    EXPECT_EQ(column("EXTRAINFO", "LOC:EXTRAINFO"), StringList{"Invoice on Hold, Disputed quantity"});
    EXPECT_EQ(wrappedColumn(printed(), "APDETAIL", "DETAILSTRING"), (StringList{"7100", "7200", "7300"}));
    // As reading each line whole in turn leaves it.
    const data::APDETAIL::Record& line = company.session().access<data::APDETAIL>().rec();
    EXPECT_EQ(line.InvoiceID, 5002u);
    EXPECT_EQ(line.AccountDisplay.str(), "7300");
    EXPECT_EQ(line.JobID.str(), "100");
}

TEST_F(APReportJournalTest, AVendorOrBatchNotOnFilePrintsBlank)
{
    company.addInvoice(5001, 1042, "INV-1", "10.00");
    // Neither this vendor nor this batch is on file, so the ids are taken from the invoice and
    // print in brackets with no name, address or batch text after them.
    company.invoice(5002, 1045, "INV-2", "10.00").BatchNo = "9";
    company.insertInvoice();

    printJournal();

    EXPECT_EQ(column("VENDORHEADING", "LOC:VENDORINFO"), (StringList{"(1042) Acme Supply Company    555-0100", "(1045)"}));
    EXPECT_EQ(column("VENDORHEADING", "ADDRESSSTRING").at(1), "");
    EXPECT_EQ(column("INVOICEHEADER", "PQBATCHDESCRIPTION"), (StringList{"Batch (7) Week 14", "Batch (9)"}));
}

TEST_F(APReportJournalTest, CanadaShowsTheProvincialTaxColumn)
{
    company.addInvoice(5001, 1042, "INV-1", "10.00");
    data::APDETAIL::Record& line = company.detail(5001, "7000", "10.00");
    line.PSTAmount = dec("0.70");
    company.insertDetail();

    // The country is compared by exact case: Canada turns the provincial column on, while canada
    // prints the plain Tax heading and a blank amount.
    for (const char* country : {"Canada", "canada"}) {
        company.globals().COUNTRY = country;
        data::Table<data::APINV>& invoices = company.table<data::APINV>();
        invoices.clear();
        invoices.rec().InvoiceID = 5001;
        ASSERT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0);
        // The first print sets the invoice to 1, which would keep it out of the second, so it is
        // put back to 2.
        invoices.rec().Posted = 2;
        ASSERT_EQ(invoices.tryUpdate(), 0);
        printJournal();
    }

    EXPECT_EQ(columnText(printed(0), "APDETAILHEADER", "TAXRECONCILEPROMPT"), StringList{"GST      PST"});
    EXPECT_EQ(columnText(printed(0), "APDETAIL", "APD:PSTAmount"), StringList{"0.70"});
    EXPECT_EQ(columnText(printed(1), "APDETAILHEADER", "TAXRECONCILEPROMPT"), StringList{"Tax"});
    EXPECT_EQ(columnText(printed(1), "APDETAIL", "APD:PSTAmount"), StringList{""});
}

TEST_F(APReportJournalTest, AReprintListsTheNamedJournalWhateverItsStatus)
{
    company.invoice(4001, 1042, "EARLIER", "10.00", 20).Posted = 1;
    company.insertInvoice();
    company.addInvoice(4002, 1042, "EARLIER-2", "20.00", 20);
    company.addInvoice(5001, 1042, "THIS-RUN", "10.00");
    // Type 0 with a journal number in GLOBALREPORTLIMIT asks for a reprint: journal 20 is listed
    // in place of the run's 21, and an invoice already at 1 is taken as well.
    company.globals().POSTTYPE = 0;
    company.globals().GLOBALREPORTLIMIT = 20;

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), (StringList{"EARLIER", "EARLIER-2"}));
    // A reprint still marks what it lists, so 4002 goes from 2 to 1, while 5001, which is outside
    // the journal, stays at 2.
    EXPECT_EQ(company.storedInvoice(4002).Posted, 1);
    EXPECT_EQ(company.storedInvoice(5001).Posted, 2);
}

TEST_F(APReportJournalTest, AnInvoiceThatCannotBeMarkedIsStillListed)
{
    company.addInvoice(5001, 1042, "INV-1", "10.00");
    company.refuseUpdates(data::APINV::def());
    // The refused update is shown as a message and the print goes on, since the listing does not
    // depend on the mark being written.
    company.company.port.expect(" Saving APInv", "OK");

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), StringList{"INV-1"});
}

// Marks are written many invoices a write: an invoice the store refuses to mark is named once and
// stays unreported, listed all the same, and every other invoice of the journal is marked.
TEST_F(APReportJournalTest, AmongManyInvoicesOnlyTheOneThatCannotBeMarkedIsNamedAndKeepsItsStatus)
{
    constexpr std::uint32_t first = 5001;
    constexpr std::uint32_t count = 250;
    // Invoice 5151, with 150 invoices before it and 99 after, so those on both sides of the
    // refusal must still get their marks.
    constexpr std::uint32_t refused = first + 150;
    StringList numbers;
    for (std::uint32_t id = first; id < first + count; ++id) {
        numbers.push_back("M-" + std::to_string(id));
        company.addInvoice(id, 1042, numbers.back().c_str(), "1.00");
    }
    // The condition limits the refusal to this one row, tested against its id as it stood before
    // the update.
    company.refuseUpdates(data::APINV::def(), "OLD.\"InvoiceID\" = " + std::to_string(refused));
    company.company.port.expect(" Saving APInv", 1);

    printJournal();

    EXPECT_EQ(column("INVOICEHEADER", "API:InvoiceNo"), numbers);
    for (std::uint32_t id = first; id < first + count; ++id)
        EXPECT_EQ(company.storedInvoice(id).Posted, id == refused ? 2 : 1) << id;
}

TEST_F(APReportJournalTest, TheCompactLayoutShowsStatusInColumnsAndCountsAnOpenPrepaidDiscount)
{
    data::APINV::Record& prepaid = company.invoice(5001, 1042, "INV-1", "100.00");
    // The full layout's case with Prepaid at 2 reads as paid by card; here the check number is
    // shown, and the paid date has a column of its own, which leaves the due date visible as well.
    prepaid.Prepaid = 2;
    prepaid.CheckNo = "1001";
    prepaid.PaidDate = makeDate(11, 2, 2024);
    // For an open invoice prepaid by check the full layout counts a discount of 0.00; the compact
    // one counts the 5.00 offered.
    prepaid.DISCOUNT = dec("5.00");
    prepaid.DueDate = makeDate(12, 5, 2024);
    company.insertInvoice();
    // A type the layout prints no text for, so its column stays blank, whereas the type the helper
    // gives INV-1 prints as Trade.
    company.invoice(5002, 1042, "INV-2", "50.00").Type = "X";
    company.insertInvoice();

    printCompact();

    EXPECT_EQ(column("VENDORHEADING", "APV:VendorName"), StringList{"Acme Supply Company"});
    EXPECT_EQ(column("VENDORHEADING", "APV:VendorID"), StringList{"1042"});
    EXPECT_EQ(column("INVOICEHEADER", "STATFLAG"), (StringList{"PAID CK# 1001", "OPEN"}));
    EXPECT_EQ(column("INVOICEHEADER", "CHECKNUMBER"), (StringList{"on 11/02/24", ""}));
    EXPECT_EQ(column("INVOICEHEADER", "API:DueDate"), (StringList{"12/05/24", ""}));
    EXPECT_EQ(column("INVOICEHEADER", "TYPEFLAG"), (StringList{"Trade", ""}));
    EXPECT_EQ(column("VENDORTOTALS", "TOTALDISCOUNT"), StringList{"5.00"});
    EXPECT_TRUE(bandsNamed(printed(), "EXTRAINFO").empty());
    EXPECT_TRUE(std::filesystem::exists(company.reportPdf(RunFiles, 1)));
    EXPECT_EQ(company.storedInvoice(5001).Posted, 1);
}

} // namespace
} // namespace corlane::cormisc::testing
