// The payables and ledger repairs of the older toolbox: retention billings brought back to the
// retention, invoice lines rebuilt from the ledger lines of their posting, stale retention to be
// posted, the job code fields of ledger lines and their fiscal period labels.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cormisc/support/PriorVersionPayablesRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::testing {
namespace prior_version_payables_test {

// The amounts are kept as text, so the result can be compared exactly as it prints with two
// decimals.
struct RetentionCase {
    const char* name;
    const char* retention;
    const char* applied;
    const char* appliedAfter;
};

// The applied amount is cut back only when it has the sign of the retention and lies further from
// zero: 650.00 against 500.00 becomes 500.00, and -650.00 against -500.00 becomes -500.00. With
// opposite signs or no retention it stays as it is.
TEST(PriorVersionPayablesRepairsTest, RetentionBillingsBeyondTheRetentionComeBackToIt)
{
    const std::vector<RetentionCase> cases{
        {"above the retention", "500.00", "650.00", "500.00"},
        {"below a negative retention", "-500.00", "-650.00", "-500.00"},
        {"opposite signs stay", "500.00", "-650.00", "-650.00"},
        {"opposite signs stay, negative retention", "-500.00", "650.00", "650.00"},
        {"within the retention", "500.00", "400.00", "400.00"},
        {"within a negative retention", "-500.00", "-400.00", "-400.00"},
        {"no retention", "0.00", "650.00", "650.00"},
    };
    RecalculationCompany company;
    // Invoices are numbered from 1 in the order of the cases, so the second loop finds each one
    // again by counting the same way.
    std::uint32_t id = 0;
    for (const RetentionCase& retention : cases) {
        company.addInvoice(++id, 1, [&](data::APINV::Record& invoice) {
            invoice.Retention = money(retention.retention);
            invoice.RetentionBillingsApplied = money(retention.applied);
            // The lambda sees the number already raised, so only the first invoice gets "U". This
            // covers the other change of the same repair: "U" becomes "O", while "P" stays.
            invoice.PayStatusFlag = id == 1 ? "U" : "P";
        });
    }
    // The expected text is only a fragment of the question, enough to tell which repair is asking.
    company.messages().expect("Retention Paid field status flag", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRetentionPaymentsRepair(), nullptr), RepairOutcome::Completed);
    id = 0;
    for (const RetentionCase& retention : cases) {
        SCOPED_TRACE(retention.name);
        const data::APINV::Record& invoice =
            company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, ++id);
        EXPECT_EQ(invoice.RetentionBillingsApplied.toString(2), retention.appliedAfter);
        EXPECT_EQ(invoice.PayStatusFlag.str(), id == 1 ? "O" : "P");
    }
}

// Adds a ledger line with its number and invoice set, then lets the caller fill in the rest.
// Invoice 0 is used by the tests whose lines belong to no invoice.
void addLedgerLine(RecalculationCompany& company, std::int32_t recordId, std::int32_t invoice,
                   const std::function<void(data::GLTRANS::Record&)>& fill)
{
    company.add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
        line.RecordID = recordId;
        line.APInvoiceID = invoice;
        fill(line);
    });
}

// An invoice line reduced to the values the rebuild derives, printed with fixed decimals. The last
// one is the number of the ledger line it was made from.
struct RebuiltLine {
    std::string type;
    std::string display;
    std::string amount;
    std::string unitCost;
    std::string quantity;
    std::int32_t ledgerLine;
};

// Reads the lines of one invoice through the invoice key. The number has to be in the record
// before the prefix is set, since the key part is taken from there; if the prefix cannot be set,
// the list is empty.
std::vector<RebuiltLine> linesOf(RecalculationCompany& company, std::uint32_t invoice)
{
    std::vector<RebuiltLine> lines;
    data::Table<data::APDETAIL>& table = company.session().access<data::APDETAIL>();
    table.clear();
    table.rec().InvoiceID = invoice;
    if (table.setPrefix(data::APDETAIL::KeyInvoiceID, 1) != 0)
        return lines;
    while (table.next() == 0) {
        const data::APDETAIL::Record& line = table.rec();
        lines.push_back({line.DetailType.str(), line.AccountDisplay.str(), line.Amount.toString(2),
                         line.UnitCost.toString(2), line.Quantity.toString(4), line.GLTID});
    }
    return lines;
}

// Each ledger line has another subsidiary letter, which decides the type of the rebuilt line and
// the fields its display text is made of: "N" gives a G/L account, "J" a job, "E" equipment and
// "I" inventory.
TEST(PriorVersionPayablesRepairsTest, APostedInvoiceWithoutLinesGetsOneLinePerLedgerLineOfItsKind)
{
    RecalculationCompany company;
    company.addInvoice(1, 7, [](data::APINV::Record& invoice) {
        invoice.Type = "T";
        invoice.Posted = 1;
        invoice.Description = "Lumber";
    });
    // A credit comes back as a negative amount, 120.00 as -120.00. Without a quantity the unit
    // cost is 0.00, so nothing is divided by zero.
    addLedgerLine(company, 11, 1, [](data::GLTRANS::Record& line) {
        line.SubsidiaryID = "N";
        line.AccountNumber = "2000";
        line.CreditDebit = "C";
        line.Amount = money("120.00"); // the liability: a credit without quantity
    });
    // The unit cost is the amount over the quantity: 90.00 / 3 = 30.00. The display text joins the
    // job and the combined code.
    addLedgerLine(company, 12, 1, [](data::GLTRANS::Record& line) {
        line.SubsidiaryID = "J";
        line.JobID = "J-7";
        line.CodeTypeGroup = "0100M";
        line.CreditDebit = "D";
        line.Amount = money("90.00");
        line.SubsidiaryQuantity = money("3");
        line.SubsidiaryUnit = "EA";
    });
    addLedgerLine(company, 13, 1, [](data::GLTRANS::Record& line) {
        line.SubsidiaryID = "E";
        line.EquipmentID = "TRUCK";
        line.CostCategory = "FUEL";
        line.CreditDebit = "D";
        line.Amount = money("20.00");
    });
    // Here 10.00 / 4 gives a unit cost of 2.50. The spaces between item, location and bin in the
    // expected display are part of the compared text.
    addLedgerLine(company, 14, 1, [](data::GLTRANS::Record& line) {
        line.SubsidiaryID = "I";
        line.ItemID = "NAIL";
        line.LocationID = "YARD";
        line.BinID = "B1";
        line.CreditDebit = "D";
        line.Amount = money("10.00");
        line.SubsidiaryQuantity = money("4");
    });
    company.messages().expect("rebuild AP Invoices which have lost their detail", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRebuildInvoiceLinesRepair(), nullptr), RepairOutcome::Completed);
    const std::vector<RebuiltLine> lines = linesOf(company, 1);
    // An ASSERT, because the loop below indexes the list by the expected positions and would run
    // past its end if a line were missing.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<RebuiltLine> expected{
        {"G/L Account", "2000", "-120.00", "0.00", "0.0000", 11},
        {"Job", "J-7 0100M", "90.00", "30.00", "3.0000", 12},
        {"Equipment", "TRUCK FUEL", "20.00", "0.00", "0.0000", 13},
        {"Inventory", "NAIL  YARD   B1", "10.00", "2.50", "4.0000", 14},
    };
    for (std::size_t at = 0; at < expected.size(); ++at) {
        SCOPED_TRACE(expected[at].type);
        EXPECT_EQ(lines[at].type, expected[at].type);
        EXPECT_EQ(lines[at].display, expected[at].display);
        EXPECT_EQ(lines[at].amount, expected[at].amount);
        EXPECT_EQ(lines[at].unitCost, expected[at].unitCost);
        EXPECT_EQ(lines[at].quantity, expected[at].quantity);
        EXPECT_EQ(lines[at].ledgerLine, expected[at].ledgerLine);
    }
}

// An invoice is touched only if it is of type "T", posted and without lines. Then its ledger lines
// decide: with some it is rebuilt, with none it is deleted.
TEST(PriorVersionPayablesRepairsTest, OnlyPostedInvoicesOfTypeTWithoutLinesAreRebuiltOrDeleted)
{
    RecalculationCompany company;
    // The line count and the survival of the invoice are held apart, because an invoice can
    // rightly end with no lines and still be there, as the unposted one does.
    struct Case {
        const char* type;
        std::uint8_t posted;
        bool hasLine;
        bool hasLedger;
        std::size_t linesAfter;
        bool kept;
    };
    const std::vector<Case> cases{
        {"T", 1, false, false, 0, false}, // nothing to rebuild from: deleted
        {"T", 1, true, true, 1, true},    // has its line already
        {"T", 0, false, true, 0, true},   // not posted
        {"S", 1, false, true, 0, true},   // another kind
        {"T", 1, false, true, 1, true},   // rebuilt
    };
    std::uint32_t id = 0;
    for (const Case& invoice : cases) {
        company.addInvoice(++id, 7, [&](data::APINV::Record& row) {
            row.Type = invoice.type;
            row.Posted = invoice.posted;
        });
        // The line is given nothing but its invoice number: its mere presence has to keep the
        // repair away.
        if (invoice.hasLine)
            company.add<data::APDETAIL>([&](data::APDETAIL::Record& line) { line.InvoiceID = id; });
        // Numbers from 100 upwards keep one ledger line apart from the next, and each invoice gets
        // at most one.
        if (invoice.hasLedger)
            addLedgerLine(company, static_cast<std::int32_t>(100 + id), static_cast<std::int32_t>(id),
                          [](data::GLTRANS::Record& line) { line.SubsidiaryID = "N"; });
    }
    company.messages().expect("lost their detail", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRebuildInvoiceLinesRepair(), nullptr), RepairOutcome::Completed);
    data::Table<data::APINV>& invoices = company.session().access<data::APINV>();
    id = 0;
    for (const Case& invoice : cases) {
        ++id;
        SCOPED_TRACE(id);
        EXPECT_EQ(linesOf(company, id).size(), invoice.linesAfter);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        // A fetch by key returns 0 when the invoice is found, so any other result counts as
        // deleted.
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID) == 0, invoice.kept);
    }
}

// Invoice 1 has no ledger line and would be deleted, invoice 2 has one and would be rebuilt.
// Refusing the commit has to undo both kinds of change.
TEST(PriorVersionPayablesRepairsTest, AFailedCommitAddsNoLineAndDeletesNoInvoice)
{
    RecalculationCompany company;
    for (std::uint32_t id : {1u, 2u}) {
        company.addInvoice(id, 7, [](data::APINV::Record& row) {
            row.Type = "T";
            row.Posted = 1;
        });
    }
    addLedgerLine(company, 50, 2, [](data::GLTRANS::Record& line) { line.SubsidiaryID = "N"; });
    // The closing "Process Complete" is not expected here; the notice that nothing was changed
    // takes its place.
    company.messages().expect("lost their detail", "Yes").expect("Nothing was changed.", "OK");
    // The fault is aimed at the company store and not at a table, since a commit covers the store
    // as a whole. It is armed only once the test data is in place.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Commit, "", data::Store::Company, 1});
    EXPECT_EQ(runRepair(company.session(), priorRebuildInvoiceLinesRepair(), nullptr), RepairOutcome::NotSaved);
    data::disarmFault();
    // Both invoices are still there and no line was added, so neither half of the repair got
    // through.
    EXPECT_EQ(company.session().access<data::APINV>().records(), 2);
    EXPECT_EQ(company.session().access<data::APDETAIL>().records(), 0);
}

// A subcontract invoice keeps its figure only while a line of an unposted "R" invoice of the same
// vendor points to it. A posted payer, or one of another vendor, does not count.
TEST(PriorVersionPayablesRepairsTest, RetentionToBePostedStaysOnlyWhileAnUnpostedRetentionInvoicePaysIt)
{
    RecalculationCompany company;
    struct Case {
        std::uint32_t invoice;
        const char* type;
        std::uint8_t posted;
        std::int32_t pays; // the subcontract invoice a line of it pays; 0 none
    };
    // Vendor 7: subcontract 1 is paid by unposted retention invoice 2; subcontract 3 only by the
    // posted retention invoice 4. Vendor 8: subcontract 5 paid by an unposted "R" of vendor 7.
    const std::vector<Case> invoices{{1, "S", 1, 0}, {2, "R", 0, 1}, {3, "S", 1, 0}, {4, "R", 1, 3}, {5, "S", 1, 0},
                                     {6, "R", 0, 5}};
    for (const Case& invoice : invoices) {
        // Invoice 5 alone belongs to vendor 8, which sets it apart from its payer, invoice 6 of
        // vendor 7.
        company.addInvoice(invoice.invoice, invoice.invoice == 5 ? 8 : 7, [&](data::APINV::Record& row) {
            row.Type = invoice.type;
            row.Posted = invoice.posted;
            row.RetentionToBePosted = money("25.00");
        });
        // The link runs from a line of the paying invoice to the invoice it pays, so only "R"
        // invoices get a line here.
        if (invoice.pays != 0)
            company.add<data::APDETAIL>([&](data::APDETAIL::Record& line) {
                line.InvoiceID = invoice.invoice;
                line.RecInvID = invoice.pays;
            });
    }
    company.messages().expect("clear the API:RetentionToBePosted field", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRetentionToBePostedRepair(), nullptr), RepairOutcome::Completed);
    // Invoice 1 keeps 25.00 through the unposted invoice 2. Invoice 3 drops to 0.00 because
    // invoice 4 is posted, and invoice 5 because invoice 6 has another vendor. The "R" invoices
    // keep their own figures.
    const std::vector<std::string> expected{"25.00", "25.00", "0.00", "25.00", "0.00", "25.00"};
    for (std::uint32_t id = 1; id <= expected.size(); ++id)
        EXPECT_EQ(company.row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id)
                      .RetentionToBePosted.toString(2),
                  expected[id - 1])
            << id;
}

// Every line has the same job J-1, cost code 0100 and cost type L; a case varies the group and the
// two fields built from these parts. Mind the order of the arguments: the full code comes first,
// then the combined code, then the group.
void addJobLine(RecalculationCompany& company, std::int32_t id, const char* subsidiary, const char* code,
                const char* combined, const char* group)
{
    addLedgerLine(company, id, 0, [&](data::GLTRANS::Record& line) {
        line.SubsidiaryID = subsidiary;
        line.JobID = "J-1";
        line.CostCode = "0100";
        line.CostType = "L";
        line.GroupCode = group;
        line.SubsidiaryCode = code;
        line.CodeTypeGroup = combined;
    });
}

// Lists the full code, the combined code and the group of each ledger line. The brackets make
// blanks and padding visible in a failed comparison.
std::vector<std::string> jobFields(RecalculationCompany& company)
{
    std::vector<std::string> fields;
    data::Table<data::GLTRANS>& table = company.session().access<data::GLTRANS>();
    table.clear();
    table.setStored();
    while (table.next() == 0)
        fields.push_back("[" + table.rec().SubsidiaryCode.str() + "][" + table.rec().CodeTypeGroup.str() + "][" +
                         table.rec().GroupCode.str() + "]");
    return fields;
}

// The full code pads the job and the cost code to ten characters each and then adds type and
// group. The combined code has no padding: 0100, L and A1 give 0100LA1. The "N" line is not a job
// line and keeps even its wrong code.
TEST(PriorVersionPayablesRepairsTest, TheJobCodeFieldsOfJobLedgerLinesAreRebuiltFromTheirParts)
{
    RecalculationCompany company;
    addJobLine(company, 1, "J", "", "0100XYZ", "A1");
    addJobLine(company, 2, "N", "", "WRONG", "A1");
    company.messages().expect("rebuild the GLT:CodeTypeGroup and GLT:SubsidiaryCode", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRebuildJobCodesRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(jobFields(company), (std::vector<std::string>{"[J-1       0100      LA1][0100LA1][A1]", "[][WRONG][A1]"}));
}

// The argument 4 is the length of the cost code, so the type is looked for in the fifth character.
// 0100LA1 has its L there; 0100XA1 has an X and the padded code a blank, so both are rebuilt as
// 0100LA1. The full code stays blank throughout.
TEST(PriorVersionPayablesRepairsTest, TheCombinedCodeIsRebuiltWhereTheCostTypeIsNotAfterTheCostCode)
{
    RecalculationCompany company;
    addJobLine(company, 1, "J", "", "0100LA1", "A1");        // the type right after a 4-character code: kept
    addJobLine(company, 2, "J", "", "0100XA1", "A1");        // another letter there: rebuilt
    addJobLine(company, 3, "J", "", "0100      LA1", "A1"); // stored at the full width: rebuilt
    addJobLine(company, 4, "N", "", "0100XA1", "A1");        // not a job line
    company.messages().expect("CodeTypeGroup field if it is not stored properly", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), priorRebuildCombinedCodeRepair(4), nullptr, &tally), RepairOutcome::Completed);
    EXPECT_EQ(jobFields(company), (std::vector<std::string>{"[][0100LA1][A1]", "[][0100LA1][A1]", "[][0100LA1][A1]",
                                                            "[][0100XA1][A1]"}));
    // Two lines were rebuilt; the one already right and the one outside a job are not counted.
    EXPECT_EQ(tally.fixed, 2);
}

// The last two characters of the full code are the group. In the first line B2 replaces A1 and the
// combined code follows as 0100LB2. In the second the group already agrees, so the line is passed
// over and even the text STAYS survives.
TEST(PriorVersionPayablesRepairsTest, TheGroupCodeComesFromTheEndOfTheFullCode)
{
    RecalculationCompany company;
    addJobLine(company, 1, "J", "J-1       0100      LB2", "0100LA1", "A1"); // takes B2
    addJobLine(company, 2, "J", "J-1       0100      LA1", "STAYS", "A1");   // the same: left
    company.messages().expect("CodeTypeGroup field if it is not stored properly", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorRebuildGroupCodeRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(jobFields(company), (std::vector<std::string>{"[J-1       0100      LB2][0100LB2][B2]",
                                                            "[J-1       0100      LA1][STAYS][A1]"}));
}

// Only period 4 is described. The line of period 5 keeps OLD: unlike the repair of button 3, this
// one does not fall back to the nearest lower period.
TEST(PriorVersionPayablesRepairsTest, LedgerLinesTakeTheLabelOfTheirDescribedPeriodOnly)
{
    RecalculationCompany company;
    company.add<data::GLFISCAL>([](data::GLFISCAL::Record& period) {
        period.FiscalPeriod = 4;
        period.Label = "APR26";
    });
    for (const auto& [id, period] : std::vector<std::pair<std::int32_t, int>>{{1, 4}, {2, 5}}) {
        addLedgerLine(company, id, 0, [&](data::GLTRANS::Record& line) {
            // A ledger line holds its period as a decimal while the period table takes a whole
            // number, so the repair has to match across the two types.
            line.FiscalPeriod = Decimal(period);
            line.FiscalPeriodLabel = "OLD";
        });
    }
    company.messages().expect("force currently stored Fiscal Period labels", "Yes").expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), priorPeriodLabelsRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, 1)
                  .FiscalPeriodLabel.str(),
              "APR26");
    EXPECT_EQ(company.row<data::GLTRANS>(data::GLTRANS::KeyRecordID, &data::GLTRANS::Record::RecordID, 2)
                  .FiscalPeriodLabel.str(),
              "OLD");
}

} // namespace prior_version_payables_test
} // namespace corlane::cormisc::testing
