// Buttons 28 and 30: vendors' remit-to fields cleared but for a zip naming one of the vendor's
// own ship-to rows; trade invoices whose lines fall short get one line for the difference.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARSHIPTO.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/support/PayablesRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::cormisc::testing {
namespace vendor_distribution_repairs_test {

// Runs two payables repairs through the shared runner against small test companies and reads the
// tables back afterwards. For the remit-to repair, each case pairs a vendor and the zip it starts
// with against the zip expected to remain, and every other remit-to field must end blank. For the
// distribution repair, each invoice is compared with the list of its line totals after two runs.
// The replies to the runner's messages have to be queued before each run.
struct RemitCase {
    const char* what;
    std::int32_t vendor;
    const char* zip;
    const char* zipAfter;
};

TEST(VendorAndDistributionRepairsTest, RemitToFieldsAreClearedButAZipNamingTheVendorsOwnShipTo)
{
    RecalculationCompany company;
    // Ship-to 41 belongs to vendor 1 and 42 to vendor 2. The zip field is checked against these
    // record ids, so a match needs both the id and the owner.
    company.add<data::ARSHIPTO>([](data::ARSHIPTO::Record& shipTo) {
        shipTo.RecordID = 41;
        shipTo.VendorID = 1;
    });
    company.add<data::ARSHIPTO>([](data::ARSHIPTO::Record& shipTo) {
        shipTo.RecordID = 42;
        shipTo.VendorID = 2;
    });
    // Zip "42" names an existing ship-to, but it is vendor 2's and not vendor 3's, so it is
    // cleared just like "99", which names none. An ordinary postal code such as "75001-2" is
    // cleared as well.
    const std::vector<RemitCase> cases{
        {"own ship-to", 1, "41", "41"},
        {"another vendor's ship-to", 3, "42", ""},
        {"no such ship-to", 4, "99", ""},
        {"a real zip", 5, "75001-2", ""},
    };
    for (const RemitCase& item : cases) {
        company.addVendor(item.vendor, "Vendor");
        data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
        // The reference is to the table's current record: the fields are set in place, and the
        // update below writes that same record. Reading another vendor in between would change
        // what gets written.
        data::APVENDOR::Record& vendor =
            company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, item.vendor);
        vendor.RemitAddress = "12 Junk Road";
        vendor.RemitAddress2 = "Suite 4";
        vendor.RemitCity = "Nowhere";
        vendor.RemitState = "TX";
        vendor.RemitPhone = "555-0100";
        vendor.RemitZip = item.zip;
        ASSERT_EQ(vendors.update(), 0);
    }
    // This repair shows two completion messages after the one confirmation, and the last of them
    // carries the caption "Note".
    company.messages()
        .expect("unwanted data in APVendor", "Yes")
        .expect("Process Complete", "OK")
        .expect("Process Complete", "OK");
    EXPECT_EQ(runRepair(company.session(), vendorRemitToRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().back().caption, "Note");
    for (const RemitCase& item : cases) {
        const data::APVENDOR::Record& vendor =
            company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, item.vendor);
        EXPECT_EQ(vendor.RemitZip.clip(), item.zipAfter) << item.what;
        for (const std::string_view field : {vendor.RemitAddress.clip(), vendor.RemitAddress2.clip(),
                                         vendor.RemitCity.clip(), vendor.RemitState.clip(), vendor.RemitPhone.clip()})
            EXPECT_EQ(field, "") << item.what;
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The check for an empty vendor table comes before the confirmation, so the single box has only OK
// to answer. The outcome is the same as for a refusal.
TEST(VendorAndDistributionRepairsTest, WithoutVendorsTheRemitToRepairTellsSoAndAsksNothing)
{
    RecalculationCompany company;
    company.messages().expect("There are no records in the APVendor File.", "OK");
    EXPECT_EQ(runRepair(company.session(), vendorRemitToRepair(), nullptr), RepairOutcome::Declined);
    EXPECT_EQ(company.messages().shown().back().caption, "No Records Available");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// Lists the totals of one invoice's lines as text with two decimals. The invoice id is set in a
// cleared record and the walk is limited to the first part of the key, so next() ends at the last
// line of that invoice. If the prefix cannot be set, the list is empty.
std::vector<std::string> lineTotals(RecalculationCompany& company, std::uint32_t invoiceId)
{
    std::vector<std::string> totals;
    data::Table<data::APDETAIL>& lines = company.session().access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = invoiceId;
    if (lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1) != 0)
        return totals;
    while (lines.next() == 0)
        totals.push_back(Decimal(lines.rec().TotalAmount).toString(2));
    return totals;
}

TEST(VendorAndDistributionRepairsTest, TradeInvoicesWhoseLinesFallShortGetALineForTheDifference)
{
    RecalculationCompany company;
    // The account for generated lines comes from this setting; the checks at the end look for it
    // on the new line.
    company.add<data::SYSTEMS>([](data::SYSTEMS::Record& systems) { systems.MissingAccounts = "9999"; });
    struct InvoiceCase {
        std::uint32_t id;
        const char* type;
        const char* status;
        const char* amount;
        std::vector<const char*> lines;
        std::vector<std::string> expected;
    };
    // Invoice 1 has 300.00 of 500.00 and gets 200.00; invoice 2 has no lines and gets one for the
    // full 120.00. Invoice 3 adds up to 80.00 and is left alone. Invoice 4 lacks 90.00 but is of
    // type "S", so it is passed over.
    const std::vector<InvoiceCase> cases{
        {1, "T", "O", "500.00", {"300.00"}, {"300.00", "200.00"}},
        {2, "T", "P", "120.00", {}, {"120.00"}},
        {3, "T", "O", "80.00", {"50.00", "30.00"}, {"50.00", "30.00"}},
        {4, "S", "O", "90.00", {}, {}},
    };
    for (const InvoiceCase& item : cases) {
        company.addInvoice(item.id, 7, [&](data::APINV::Record& invoice) {
            invoice.Type = item.type;
            invoice.PayStatusFlag = item.status;
            invoice.ApprovedAmount = money(item.amount);
        });
        for (const char* total : item.lines)
            company.add<data::APDETAIL>([&](data::APDETAIL::Record& line) {
                line.InvoiceID = item.id;
                line.TotalAmount = money(total);
            });
    }
    // The second run must add nothing, since the lines now add up to the invoice amounts. A
    // repeated line would show as an extra total in the lists below.
    for (int run = 0; run < 2; ++run) {
        company.messages().expect("corresponding |APDetail file records", "Yes").expect("Process Complete", "OK");
        EXPECT_EQ(runRepair(company.session(), missingDistributionLinesRepair(), nullptr), RepairOutcome::Completed);
    }
    for (const InvoiceCase& item : cases)
        EXPECT_EQ(lineTotals(company, item.id), item.expected) << item.id;
    data::Table<data::APDETAIL>& lines = company.session().access<data::APDETAIL>();
    lines.clear();
    lines.rec().InvoiceID = 2;
    // Invoice 2 started without lines, so the first line read here is the one the repair made.
    ASSERT_EQ(lines.setPrefix(data::APDETAIL::KeyInvoiceID, 1), 0);
    ASSERT_EQ(lines.next(), 0);
    EXPECT_EQ(lines.rec().ControlAccount.clip(), "9999");
    // The display form of the account is filled along with the control account, not left for a
    // later step.
    EXPECT_EQ(lines.rec().AccountDisplay.clip(), "9999");
    EXPECT_EQ(lines.rec().DetailType.clip(), "G/L Account");
    EXPECT_EQ(Decimal(lines.rec().Payments).toString(2), "120.00"); // the invoice is paid
    EXPECT_EQ(lines.rec().Description.clip(), "Created by Utility Program 03/15/27");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace vendor_distribution_repairs_test
} // namespace corlane::cormisc::testing
