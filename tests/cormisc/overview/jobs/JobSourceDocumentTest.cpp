// "View Source Document": the viewer of the document behind a job's ledger line, or the message
// that says why none opens (missing invoice or check, no wage right, an executive's check).

#include "cormisc/overview/jobs/JobSourceDocument.h"

#include "JobOverviewCompany.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/USERFILE.h"

#include <gtest/gtest.h>

namespace corlane::cormisc {
namespace {

using testing::JobOverviewCompany;

// Runs locateJobSourceDocument on a ledger line that may carry an AP invoice, an AR invoice and a
// payroll check id, and compares the viewer it names or the refusal it gives. Each case is one
// record of ids, user rights and expected texts, with 0 for an id that the line does not have. The
// test body stores the same few documents for every case, so the ids in a case decide whether its
// document exists. Viewer and refusal exclude each other: where one is filled, the case expects
// the other to be empty.
struct SourceCase {
    const char* name;
    std::int32_t apInvoice;
    std::int32_t arInvoice;
    std::int32_t check;
    std::uint8_t viewWages;
    std::uint8_t executiveRight;
    const char* viewer;
    const char* caption;
    const char* text;
};

class JobSourceDocuments : public ::testing::TestWithParam<SourceCase> {};

// Runs once per SourceCase with a new company, so rights and records of one case can't reach the
// next.
TEST_P(JobSourceDocuments, OpenTheirViewerOrSayWhyNot)
{
    const SourceCase& c = GetParam();
    JobOverviewCompany company;
    // The refusals quote this user id, so it has to agree with "ann" in the expected texts below.
    company.company.globals.USERID = "ann";
    company.add<data::APINV>([](data::APINV::Record& invoice) { invoice.InvoiceID = 11; });
    company.add<data::ARINV>([](data::ARINV::Record& invoice) { invoice.InvoiceID = 21; });
    company.add<data::PREMP>([](data::PREMP::Record& employee) {
        employee.EmployeeID = 5;
        employee.Executive = 1;
    });
    company.add<data::PREMP>([](data::PREMP::Record& employee) { employee.EmployeeID = 6; });
    // Check 31 belongs to the executive, 32 to an ordinary employee, and 33 to employee 7, who has
    // no PREMP record.
    for (const auto& [trans, employee] : {std::pair{31u, 5u}, std::pair{32u, 6u}, std::pair{33u, 7u}})
        company.add<data::PRTRANS>([&](data::PRTRANS::Record& check) {
            check.TransID = trans;
            check.EmployeeID = employee;
        });
    // The rights are set in the session's current user record and are not stored in a table, so
    // this must come before the call that reads them.
    data::USERFILE::Record& user = company.session().rec<data::USERFILE>();
    user.ViewWages = c.viewWages;
    user.PRExecutive = c.executiveRight;
    data::GLTRANS::Record line{};
    line.APInvoiceID = c.apInvoice;
    line.ARInvoiceID = c.arInvoice;
    line.PRTransIID = c.check;
    const JobSourceDocument found = locateJobSourceDocument(company.session(), line);
    EXPECT_EQ(found.viewer, c.viewer);
    EXPECT_EQ(found.refusal.caption, c.caption);
    EXPECT_EQ(found.refusal.text, c.text);
}

constexpr const char* NoInvoiceAP = "The invoice associated with this transaction no longer |exists in the AP Invoice file.";
// The wage right is checked before the check is looked up: with check 99, which does not exist, a
// user without the right gets this text and not the "not found" one. The executive right does not
// make up for it.
constexpr const char* NoWages = "User ann is not authorized to view|employee wage information.";
constexpr const char* NoExecutive = "User ann is not authorized to view|executive employee information.";

// The ids are tried in the order AP invoice, AR invoice, check, and the first one set decides.
// "APInvoiceGone" also carries the existing AR invoice 21, yet it is refused and does not fall
// back to it. "ARInvoice" opens its invoice although check 31 is set too, and needs no wage right.
// A check whose employee can't be found is refused like an executive's.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobSourceDocuments,
    ::testing::Values(
        SourceCase{"APInvoice", 11, 0, 0, 0, 0, "OVViewAPInv", "", ""},
        SourceCase{"APInvoiceGone", 12, 21, 0, 0, 0, "", "Invoice Not Found", NoInvoiceAP},
        SourceCase{"ARInvoice", 0, 21, 31, 0, 0, "OVViewARInv", "", ""},
        SourceCase{"ARInvoiceGone", 0, 22, 0, 0, 0, "", "Invoice Not Found",
                   "The invoice associated with this transaction no longer |exists in the AR Invoice file."},
        SourceCase{"CheckWithoutTheWageRight", 0, 0, 99, 0, 1, "", "Not Authorized", NoWages},
        SourceCase{"CheckGone", 0, 0, 99, 1, 0, "", "Invoice Not Found",
                   "The timesheet associated with this transaction no longer |exists in the PR Timeseheet file."},
        SourceCase{"ExecutivesCheck", 0, 0, 31, 1, 0, "", "Not Authorized", NoExecutive},
        SourceCase{"ExecutivesCheckWithTheRight", 0, 0, 31, 1, 1, "OVViewPRTrans", "", ""},
        SourceCase{"AnotherEmployeesCheck", 0, 0, 32, 1, 0, "OVViewPRTrans", "", ""},
        SourceCase{"CheckOfAnEmployeeNotFound", 0, 0, 33, 1, 0, "", "Not Authorized", NoExecutive},
        SourceCase{"NoDocument", 0, 0, 0, 1, 1, "", "No Document Found",
                   "No source document could be located for this transaction.|Source documents include the "
                   "following:|   Accounts Payable Invoice|   Accounts Receivable Invoice|   Payroll Timesheet"}),
    testing::CaseName());

} // namespace
} // namespace corlane::cormisc
