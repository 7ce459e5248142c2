// A paycheck is voided once. A void request that names a missing check or row, a row already
// voided or itself the reversal of another, a check that no check run has posted, a check whose
// voided number would not fit, or no kind of void, is refused with an error line naming why; it
// stays in its batch, and nothing of the check changes: no reversing row, no "Void Check" line.

#include "PaycheckVoidCompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

struct RefusalCase {
    const char* name;
    // Makes the request (and whatever it needs) on a company whose batch 1 is posted and whose
    // hourly check 1001 is paid; answers the request's id.
    std::function<std::uint32_t(PaycheckVoidCompany&, std::uint32_t hourlyCheck)> request;
    const char* reason;
};

// A case is named by its name in test output.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

const RefusalCase Refusals[] = {
    {"CheckNotFound", [](PaycheckVoidCompany& c, std::uint32_t) { return c.addCheckVoid(HourlyEmployee, "9999", "B"); },
     "Check# 9999 of Emp#101 not found"},
    {"CheckOfAnotherEmployee",
     [](PaycheckVoidCompany& c, std::uint32_t) { return c.addCheckVoid(SalariedEmployee, "1001", "C"); },
     "Check# 1001 of Emp#102 not found"},
    {"RowNotFound", [](PaycheckVoidCompany& c, std::uint32_t) { return c.addTimesheetVoid(HourlyEmployee, 4711, "N"); },
     "PRTrans Read Error"},
    {"RowOfAnotherEmployee",
     [](PaycheckVoidCompany& c, std::uint32_t check) { return c.addTimesheetVoid(SalariedEmployee, check, "N"); },
     "is not a paycheck of Emp#102"},
    {"NoKindOfVoid",
     [](PaycheckVoidCompany& c, std::uint32_t) { return c.addCheckVoid(HourlyEmployee, "1001", "X"); },
     "Void type \"V\" with option \"X\" names no kind of void"},
    {"VoidedNumberTooLong",
     [](PaycheckVoidCompany& c, std::uint32_t check) {
         c.renumberCheck(check, "123456789012345");
         return c.addCheckVoid(HourlyEmployee, "123456789012345", "C");
     },
     "its voided number would pass 15 characters"},
    {"PrintedButNotPosted",
     [](PaycheckVoidCompany& c, std::uint32_t check) {
         c.changeCheck(check, [](data::PRTRANS::Record& row) { row.Paid = 2; });
         return c.addCheckVoid(HourlyEmployee, "1001", "B");
     },
     "has not been posted by a check run"},
    {"AlreadyVoided",
     [](PaycheckVoidCompany& c, std::uint32_t check) {
         c.changeCheck(check, [&](data::PRTRANS::Record& row) { row.VoidLinkID = static_cast<std::int32_t>(check) + 5; });
         return c.addCheckVoid(HourlyEmployee, "1001", "B");
     },
     "was already voided by PRTR:TransID="},
    {"ItselfAReversal",
     [](PaycheckVoidCompany& c, std::uint32_t check) {
         // The salaried employee's check, posted after the hourly one, taken for its reversal.
         const std::uint32_t later = c.unpaidCheckOf(SalariedEmployee);
         c.changeCheck(later, [&](data::PRTRANS::Record& row) { row.VoidLinkID = static_cast<std::int32_t>(check); });
         return c.addTimesheetVoid(SalariedEmployee, later, "N");
     },
     "is itself the void of PRTR:TransID="},
};

class PaycheckVoidRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PaycheckVoidRefusalTest, TheRequestIsRefusedAndStaysInItsBatch)
{
    const RefusalCase& c = GetParam();
    PaycheckVoidCompany company;
    company.postTimesheets();
    const std::uint32_t hourly = company.unpaidCheckOf(HourlyEmployee);
    company.payCheck(HourlyEmployee, "1001");
    const std::uint32_t request = c.request(company, hourly);
    const std::vector<data::PRTRANS::Record> checksBefore = company.checks();
    const std::size_t linesBefore = company.journalLines().size();

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.asked);
    const std::vector<std::string> refused = company.logged("the void request stays in batch 2");
    ASSERT_EQ(refused.size(), 1u) << ::testing::PrintToString(company.runLog());
    EXPECT_NE(refused.front().find(c.reason), std::string::npos) << refused.front();
    EXPECT_NE(refused.front().find("PRTH:TimesheetID=" + std::to_string(request)), std::string::npos);
    const std::vector<data::PRTIMHD::Record> left = company.timesheetsOfBatch("2");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front().TimesheetID, request);
    EXPECT_EQ(company.logged("its void request was refused").size(), 1u);
    EXPECT_EQ(company.checks().size(), checksBefore.size());
    EXPECT_TRUE(company.linesDescribed("Void Check").empty());
    // The void run wrote no line, not even a summary line.
    EXPECT_EQ(company.journalLines().size(), linesBefore);
}

INSTANTIATE_TEST_SUITE_P(Requests, PaycheckVoidRefusalTest, ::testing::ValuesIn(Refusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& refusal) { return std::string(refusal.param.name); });

// Two requests for one check in one run: the first voids it, the second is refused; a request
// in a later run is refused as well.
TEST(PaycheckVoidTwice, ASecondRequestForAVoidedCheckIsRefused)
{
    PaycheckVoidCompany company;
    company.postTimesheets();
    const std::uint32_t hourly = company.unpaidCheckOf(HourlyEmployee);
    company.payCheck(HourlyEmployee, "1001");
    company.addCheckVoid(HourlyEmployee, "1001", "B");
    const std::uint32_t second = company.addCheckVoid(HourlyEmployee, "1001", "B");

    company.postVoids();

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_EQ(company.checks().size(), 3u);
    EXPECT_EQ(company.linesDescribed("Void Check").size(), 1u);
    const std::vector<std::string> refused = company.logged("was already voided by PRTR:TransID=");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("PRTH:TimesheetID=" + std::to_string(second)), std::string::npos);
    ASSERT_EQ(company.timesheetsOfBatch("2").size(), 1u);
    EXPECT_EQ(company.timesheetsOfBatch("2").front().TimesheetID, second);

    // The next run: a timesheet void of the voided row, and one of its reversing row.
    const std::uint32_t reversing = static_cast<std::uint32_t>(company.checkById(hourly).VoidLinkID);
    company.addTimesheetVoid(HourlyEmployee, hourly, "N");
    company.addTimesheetVoid(HourlyEmployee, reversing, "N");

    company.postVoids();

    EXPECT_EQ(company.checks().size(), 3u);
    EXPECT_EQ(company.logged("is itself the void of PRTR:TransID=" + std::to_string(hourly)).size(), 1u);
    EXPECT_EQ(company.timesheetsOfBatch("2").size(), 3u);
}

} // namespace
} // namespace corlane::cormisc::testing
