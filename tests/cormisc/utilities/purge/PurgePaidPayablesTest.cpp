// The removal of fully paid payables invoices under date, vendor and period limits: only paid
// invoices within every limit that is switched on go, with what hangs on them and their journal
// links; the audit row names the limits; Undo keeps everything.

#include "cormisc/utilities/purge/PurgeCompany.h"

#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/utilities/purge/PurgePaidPayables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace purge_paid_payables_test {

// One row of test data, from which keptAfter() makes an APINV record and a single APDETAIL line
// with the same invoice id.
struct PaidInvoice {
    std::uint32_t id;
    const char* status;
    std::int32_t vendor;
    Date date;
    std::uint16_t period;
};

// Each row differs from 401 in what one limit looks at: 402 in date and period, 403 in vendor (and
// in date, still within January), 404 only in its status, so nothing but the status can keep 404
// when no limits are set.
const PaidInvoice paidInvoices[] = {
    {401, "P", 5, makeDate(1, 10, 2027), 2}, {402, "P", 5, makeDate(2, 10, 2027), 3},
    {403, "P", 9, makeDate(1, 20, 2027), 2}, {404, "O", 5, makeDate(1, 10, 2027), 2},
};

std::vector<std::uint32_t> keptAfter(const PaidPayablesLimits& limits, const char* answer, std::string* audit = nullptr)
{
    PurgeCompany company;
    company.add<data::APVENDOR>([](data::APVENDOR::Record& vendor) {
        vendor.VendorID = 5;
        vendor.VendorName = "Lakeside Concrete Supply";
    });
    for (const PaidInvoice& row : paidInvoices) {
        company.add<data::APINV>([&](data::APINV::Record& invoice) {
            invoice.InvoiceID = row.id;
            invoice.PayStatusFlag = row.status;
            invoice.VendorID = static_cast<std::uint32_t>(row.vendor);
            invoice.INVOICEDATE = row.date;
            invoice.FPPosted = row.period;
        });
        company.add<data::APDETAIL>([&](data::APDETAIL::Record& line) { line.InvoiceID = row.id; });
    }
    company.add<data::GLTRANS>([](data::GLTRANS::Record& journal) {
        journal.RecordID = 80;
        journal.APInvoiceID = 401;
    });
    company.messages().expect("Accounts Payable Invoice Removal has been completed.", answer);
    PurgePaidPayables removal(limits);
    UtilityProgress progress;
    PurgeCounters counters;
    runPurgeModule(company.session(), PurgeSettings{}, removal, progress, counters);
    std::vector<std::uint32_t> kept;
    auto& invoices = company.session().access<data::APINV>();
    invoices.setStored();
    while (invoices.tryNext() == 0)
        kept.push_back(invoices.rec().InvoiceID);
    auto& lines = company.session().access<data::APDETAIL>();
    // Every invoice was given one detail line, so equal counts show that lines went with their
    // invoices.
    EXPECT_EQ(static_cast<std::size_t>(lines.records()), kept.size());
    if (audit != nullptr) {
        const auto texts = company.auditTexts();
        *audit = texts.empty() ? "" : texts.back();
        auto& journal = company.session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = 80;
        EXPECT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
        EXPECT_EQ(journal.rec().APInvoiceID, 0);
    }
    return kept;
}

TEST(PurgePaidPayablesTest, OnlyPaidInvoicesWithinEveryLimitSwitchedOnGo)
{
    // The limits are filled by position in threes: switch, from, to, first for dates, then
    // vendors, then periods. In "vendor" the range 9 to 9 takes only 403; in "periods" 3 to 3
    // takes only 402.
    const struct {
        const char* name;
        PaidPayablesLimits limits;
        std::vector<std::uint32_t> kept;
    } cases[] = {
        {"no limits", {}, {404}},
        {"dates", {1, makeDate(1, 1, 2027), makeDate(1, 31, 2027)}, {402, 404}},
        {"vendor", {0, 0, 0, 1, 9, 9}, {401, 402, 404}},
        {"periods", {0, 0, 0, 0, 0, 0, 1, 3, 3}, {401, 403, 404}},
        {"all three", {1, makeDate(1, 1, 2027), makeDate(1, 31, 2027), 1, 5, 5, 1, 1, 2}, {402, 403, 404}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptAfter(c.limits, "&OK"), c.kept) << c.name;
}

// With all three limits on, only 401 passes: 402 fails on date and period, 403 on vendor, 404 on
// status.
TEST(PurgePaidPayablesTest, TheAuditRowNamesTheLimitsAndUndoKeepsEveryInvoice)
{
    std::string audit;
    EXPECT_EQ(keptAfter({1, makeDate(1, 1, 2027), makeDate(1, 31, 2027), 1, 5, 5, 1, 1, 2}, "&OK", &audit),
              (std::vector<std::uint32_t>{402, 403, 404}));
    EXPECT_EQ(audit, "G: Removed paid AP invoices for vendor (5)Lakeside Concrete Supply, fiscal periods 1 to 2, "
                     "dates 01/01/27 to 01/31/27.");
    // The same empty limits that remove three invoices in the test above remove none after Undo.
    EXPECT_EQ(keptAfter({}, "&Undo"), (std::vector<std::uint32_t>{401, 402, 403, 404}));
}

} // namespace purge_paid_payables_test
} // namespace corlane::cormisc::testing
