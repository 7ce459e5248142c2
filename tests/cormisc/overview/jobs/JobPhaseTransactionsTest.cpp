// The journal lines under the costs by billing phase: which rows list any, which lines a base
// contract row and a change order row list, how each line is described, and the record count.

#include "cormisc/overview/jobs/JobPhaseTransactions.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Dates.h"
#include "support/ValuePrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using testing::amount;
using testing::JobOverviewCompany;

// Checks the journal lines listed under a billing phase row in two stages. The free functions are
// first run on hand-made rows and texts. The fixture then fills a company with vendors, customers,
// employees, an item and eight ledger lines, and ShowPhaseTransactions picks from them for the row
// that phaseRow() builds. The ledger lines share job 2701 and code 03-300M unless one overrides
// them, so an expected list shows which condition kept or dropped a line. shown() flattens the
// result to texts, so that one comparison covers content, signs and order.
BillingPhaseRow phaseRow(const char* type, const char* code, const char* changeOrder = "")
{
    BillingPhaseRow row;
    row.type = type;
    row.code = code;
    row.changeOrder = changeOrder;
    return row;
}

// A row lists lines when its type is empty and its code is a real one. The change order plays no
// part in that. A subtotal also has an empty type and a non-empty code, so its "     Total" text
// has to be told apart from a code.
TEST(JobPhaseTransactionRows, OnlyACodeRowListsLines)
{
    const struct {
        const char* what;
        BillingPhaseRow row;
        bool lists;
    } cases[] = {
        {"code row", phaseRow("", "03-300M"), true},
        {"code row of a change order", phaseRow("", "03-300M", "CO-001"), true},
        {"phase head", phaseRow("Billing Phase", "100"), false},
        {"change order head", phaseRow("Change Order", "CO-001"), false},
        {"subtotal", phaseRow("", "     Total"), false},
        {"title or blank row", phaseRow("", ""), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBillingPhaseDetailRow(c.row), c.lists) << c.what;
}

// The description is the invoice label, then who, then the line's own text, cut to 60 characters.
// In the last case "(310) Prairie Ready Mix" takes 23 characters and the space after it one, which
// leaves 36 for the text, so it ends at "beyo". The item form is used for journal INV alone: the
// id between "Item:" and the comma moves into parentheses, the item's name follows, and the rest
// from the comma on is kept.
TEST(JobPhaseTransactionRows, TheDescriptionNamesWhoAndTheInvoiceAndAnInventoryItem)
{
    const struct {
        const char* what;
        const char* journal;
        const char* line;
        // In order: who, the invoice label and the item's name. The label brings its own " - ",
        // while the space after who is added by the function and left out when who is empty, as
        // "AP Invoice - Rebar" shows.
        PhaseTransactionNames names;
        const char* shown;
    } cases[] = {
        {"vendor and AP invoice", "A/P", "Ready-mix", {"(310) Prairie Ready Mix", "APInv#1052 - ", ""},
         "APInv#1052 - (310) Prairie Ready Mix Ready-mix"},
        {"AP invoice without number", "A/P", "Rebar", {"", "AP Invoice - ", ""}, "AP Invoice - Rebar"},
        {"AR billing", "S/J", "Progress billing", {"(55) Lakeside Health", "AR Billing - ", ""},
         "AR Billing - (55) Lakeside Health Progress billing"},
        {"no one named", "G/J", "Accrual", {"", "", ""}, "Accrual"},
        {"inventory item", "INV", "  Item: 4410, 12 bags", {"", "", "Portland cement"},
         "(4410)Portland cement, 12 bags"},
        {"inventory item without comma", "INV", "Item:4410", {"", "", "Portland cement"}, "(4410)Portland cement"},
        {"item text on another journal", "A/P", "Item: 4410, 12 bags", {"", "", "Portland cement"},
         "Item: 4410, 12 bags"},
        {"inventory line not naming an item", "INV", "Issue to job", {"", "", "Portland cement"}, "Issue to job"},
        {"cut at 60", "A/P", "A description that runs on well beyond the width of the column",
         {"(310) Prairie Ready Mix", "", ""}, "(310) Prairie Ready Mix A description that runs on well beyo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(phaseTransactionDescription(c.journal, c.line, c.names), c.shown) << c.what;
}

// Zero takes the plural form, so the singular hangs on exactly one and not on "fewer than two".
TEST(JobPhaseTransactionRows, TheRecordCountSaysRecordForOne)
{
    EXPECT_EQ(phaseRecordCountText(0), "0 Records");
    EXPECT_EQ(phaseRecordCountText(1), "1 Record");
    EXPECT_EQ(phaseRecordCountText(12), "12 Records");
}

// The constructor stores the data that the tests here share, and the expected texts depend on the
// order of its line() calls, because the line numbers are counted from it. A new ledger line
// belongs at the end, or the numbers 1052-1 to 1052-6 in the expectations shift.
class JobPhaseTransactionsTest : public ::testing::Test {
protected:
    JobPhaseTransactionsTest()
    {
        company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
            v.VendorID = 310;
            v.VendorName = "Prairie Ready Mix";
        });
        company.add<data::APINV>([](data::APINV::Record& i) {
            i.InvoiceID = 77;
            i.InvoiceNo = "1052";
        });
        company.add<data::ARCUST>([](data::ARCUST::Record& c) {
            c.CUSTOMERID = 55;
            c.CustomerName = "Lakeside Health";
        });
        company.add<data::ARINV>([](data::ARINV::Record& i) {
            i.InvoiceID = 88;
            // The empty number makes the ledger line of this invoice read "AR Billing - ", where
            // an AP invoice with a number reads "APInv#1052 - ".
            i.InvoiceNo = "";
        });
        company.add<data::PREMP>([](data::PREMP::Record& e) {
            e.EmployeeID = 12;
            e.LastName = "Lopez";
            e.FirstName = "Ramon";
            // The preferred name takes the place of the first name, giving "(12) Lopez, Ray".
            // Employee 13 has none and is shown by the first name, "(13) Berg, Anna".
            e.PreferredName = "Ray";
        });
        company.add<data::PREMP>([](data::PREMP::Record& e) {
            e.EmployeeID = 13;
            e.LastName = "Berg";
            e.FirstName = "Anna";
        });
        company.add<data::INMASTER>([](data::INMASTER::Record& i) {
            i.ItemID = "4410";
            i.DESCRIPTION = "Portland cement";
        });
        line("A/P", "D", "1200.00", "", [](data::GLTRANS::Record& l) {
            l.VendorID = 310;
            l.APInvoiceID = 77;
            l.Description = "Ready-mix";
            // Four decimals go in and two come out: 8.1260 is expected as 8.13, so the list rounds
            // the quantity and does not cut it to 8.12.
            l.SubsidiaryQuantity = amount("8.1260");
            l.SubsidiaryUnit = "CY";
        });
        line("P/R", "D", "300.00", "", [](data::GLTRANS::Record& l) {
            l.EmployeeID = 12;
            l.Description = "Forming";
        });
        // On a credit both figures change sign: amount 20.00 is listed as -20.00 and quantity 2 as
        // -2.00.
        line("P/R", "C", "20.00", "", [](data::GLTRANS::Record& l) {
            l.EmployeeID = 13;
            l.Description = "Correction";
            l.SubsidiaryQuantity = amount("2");
        });
        line("S/J", "C", "500.00", "", [](data::GLTRANS::Record& l) {
            l.CustomerID = 55;
            l.ARInvoiceID = 88;
            l.Description = "Billing";
        });
        line("INV", "D", "96.00", "", [](data::GLTRANS::Record& l) {
            // The name "Portland cement" comes from the inventory record with this id, as the
            // ledger text holds just the number.
            l.ItemID = "4410";
            l.Description = "Item: 4410, 12 bags";
        });
        // The one line with a change order. Whether a base row lists it depends on the
        // internalInBase flag.
        line("G/J", "D", "700.00", "CO-001", [](data::GLTRANS::Record& l) { l.Description = "Added footings"; });
        line("G/J", "D", "900.00", "", [](data::GLTRANS::Record& l) {
            // Job and change order still match here, so the code alone must keep this line out of
            // the lists.
            l.CodeTypeGroup = "01-100L"; // another code
            l.Description = "Other code";
        });
        line("G/J", "D", "950.00", "", [](data::GLTRANS::Record& l) {
            l.JobID = "2702"; // another job
            l.Description = "Other job";
        });
    }

    // Stores a ledger line that the base row of 03-300M would list when changeOrder is empty. The
    // callback runs last, after the defaults are set, and so can replace any of them, as the lines
    // of another code and another job do.
    void line(const char* journal, const char* side, const char* value, const char* changeOrder,
              const std::function<void(data::GLTRANS::Record&)>& more)
    {
        company.add<data::GLTRANS>([&](data::GLTRANS::Record& l) {
            // The counter is raised here, before LineNo reads it below, so both hold the same
            // number: the first line becomes record 1 and is shown as "A/P 1052-1".
            l.RecordID = ++lines_;
            l.JournalID = journal;
            l.JournalNo = amount("1052");
            l.LineNo = Decimal(static_cast<std::int64_t>(lines_));
            l.TransDate = makeDate(3, 5, 2026);
            l.JobID = "2701";
            l.SubsidiaryID = "J";
            l.CodeTypeGroup = "03-300M";
            l.ChangeOrder = changeOrder;
            l.CreditDebit = side;
            l.Amount = amount(value);
            more(l);
        });
    }

    // Joins the fields as "journal | description | quantity unit | amount". A row without a unit
    // keeps the space before it, which is why the expected texts have two spaces after such a
    // quantity.
    std::vector<std::string> shown(const BillingPhaseRow& row, bool internalInBase)
    {
        std::vector<PhaseTransactionRow> rows;
        EXPECT_EQ(ShowPhaseTransactions(company.session(), "2701", row, internalInBase, rows), 0);
        std::vector<std::string> texts;
        for (const PhaseTransactionRow& r : rows)
            texts.push_back(r.journal + " | " + r.description + " | " + r.quantity.toString() + " " + r.unit + " | " +
                            r.amount.toString());
        return texts;
    }

    JobOverviewCompany company;
    int lines_ = 0;
};

TEST_F(JobPhaseTransactionsTest, ABaseRowListsItsCodesLinesOfNoChangeOrderWithTheirNames)
{
    EXPECT_EQ(shown(phaseRow("", "03-300M"), false),
              (std::vector<std::string>{
                  "A/P 1052-1 | APInv#1052 - (310) Prairie Ready Mix Ready-mix | 8.13 CY | 1200.00",
                  "P/R 1052-2 | (12) Lopez, Ray Forming | 0.00  | 300.00",
                  "P/R 1052-3 | (13) Berg, Anna Correction | -2.00  | -20.00",
                  "S/J 1052-4 | AR Billing - (55) Lakeside Health Billing | 0.00  | -500.00",
                  "INV 1052-5 | (4410)Portland cement, 12 bags | 0.00  | 96.00",
              }));
}

TEST_F(JobPhaseTransactionsTest, ChangeOrderLinesJoinTheBaseRowOnlyWhileKeptInTheBaseAndFillTheirOwnRow)
{
    // With the flag on, the base row gets the same five lines and CO-001's line as the sixth. The
    // size is asserted first because back() on an empty vector is undefined.
    const std::vector<std::string> kept = shown(phaseRow("", "03-300M"), true);
    ASSERT_EQ(kept.size(), 6u);
    EXPECT_EQ(kept.back(), "G/J 1052-6 | Added footings | 0.00  | 700.00");

    EXPECT_EQ(shown(phaseRow("", "03-300M", "CO-001"), false),
              (std::vector<std::string>{"G/J 1052-6 | Added footings | 0.00  | 700.00"}));
    // A change order that has no ledger lines gives an empty list and still returns 0.
    EXPECT_TRUE(shown(phaseRow("", "03-300M", "CO-002"), false).empty());
}

TEST_F(JobPhaseTransactionsTest, ARowThatIsNoCodeRowEmptiesTheList)
{
    // Starts with three rows, so the test fails if the call returns early without clearing what an
    // earlier row had listed.
    std::vector<PhaseTransactionRow> rows(3);
    EXPECT_EQ(ShowPhaseTransactions(company.session(), "2701", phaseRow("Billing Phase", "100"), false, rows), 0);
    EXPECT_TRUE(rows.empty());
}

} // namespace
} // namespace corlane::cormisc
