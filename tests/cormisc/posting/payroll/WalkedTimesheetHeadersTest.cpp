// The headers the payroll posting's count walked stand in for a read of them only while the
// header table has had no write since the walk began: a header written since, or any other
// header written since, sends every read back to the table.

#include "PayrollCompany.h"

#include "cordata/tables/PRTIMHD.h"
#include "cormisc/posting/payroll/WalkedTimesheetHeaders.h"

#include <functional>
#include <string>

namespace corlane::cormisc::testing {
namespace {

using payroll::KeptRow;
using payroll::WalkedTimesheetHeaders;

// Every header of the company walked and kept, as the count walks them.
void walkHeaders(PayrollCompany& company, WalkedTimesheetHeaders& walked)
{
    data::Table<data::PRTIMHD>& headers = company.session().access<data::PRTIMHD>();
    walked.begin(company.session());
    headers.clear();
    ASSERT_EQ(headers.set(data::PRTIMHD::KeyEmployeeID), 0);
    while (headers.tryNext() == 0)
        walked.keep(headers);
}

void rewriteNote(PayrollCompany& company, std::uint32_t timesheet, const char* note)
{
    data::Table<data::PRTIMHD>& headers = company.session().access<data::PRTIMHD>();
    headers.clear();
    headers.rec().TimesheetID = timesheet;
    ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
    headers.rec().VoidNote = note;
    ASSERT_EQ(headers.tryUpdate(), 0);
}

TEST(WalkedTimesheetHeaders, AHeaderStandsInForItsReadOnlyWhileTheTableHasNoWriteSinceTheWalk)
{
    struct Case {
        const char* name;
        std::function<void(PayrollCompany&)> afterTheWalk;
        bool given;
    };
    const Case cases[] = {
        {"NothingWritten", [](PayrollCompany&) {}, true},
        {"TheHeaderWritten", [](PayrollCompany& c) { rewriteNote(c, c.hourlyTimesheet, "moved"); }, false},
        {"AnotherHeaderWritten", [](PayrollCompany& c) { rewriteNote(c, c.salariedTimesheet, "moved"); }, false},
        {"TheHeaderWrittenInAnUndoneTransaction",
         [](PayrollCompany& c) {
             ASSERT_EQ(c.session().logout(1, {&data::PRTIMHD::def()}), 0);
             rewriteNote(c, c.hourlyTimesheet, "moved");
             ASSERT_EQ(c.session().rollback(), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayrollCompany company;
        rewriteNote(company, company.hourlyTimesheet, "as walked");
        WalkedTimesheetHeaders walked;
        walkHeaders(company, walked);
        c.afterTheWalk(company);

        const KeptRow<data::PRTIMHD>* header = walked.find(company.session(), company.hourlyTimesheet);

        ASSERT_EQ(header != nullptr, c.given);
        if (header == nullptr)
            continue;
        data::Table<data::PRTIMHD>& headers = company.session().access<data::PRTIMHD>();
        headers.clear();
        headers.rec().TimesheetID = company.hourlyTimesheet;
        ASSERT_EQ(headers.tryFetch(data::PRTIMHD::KeyTimesheetID), 0);
        EXPECT_EQ(header->rowId, headers.rowId());
        EXPECT_EQ(header->row.TimesheetID, company.hourlyTimesheet);
        EXPECT_EQ(header->row.EmployeeID, static_cast<std::uint32_t>(HourlyEmployee));
        EXPECT_EQ(header->row.VoidNote.str(), "as walked");
    }
}

} // namespace
} // namespace corlane::cormisc::testing
