// The checks "Proceed With Purge" makes of a module's settings, and the cut-off phrases of the
// audit texts.

#include "cormisc/utilities/purge/PurgePhrases.h"
#include "cormisc/utilities/purge/PurgeSettings.h"

#include "cordata/TestCompany.h"
#include "cordata/tables/GLFISCAL.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corlane::cormisc::testing {
namespace purge_settings_test {

// Runs checkPurgeSettings over a table of filled-in settings and compares the caption and focus of
// the problem it returns, then tests the reset of the settings, the question about open invoices
// and the two functions that append a cut-off phrase to a text. Each table row fills a fresh
// PurgeSettings through its own function, so the rows share no state and may run in any order. The
// period phrase needs a company with a filled GLFISCAL table, because it quotes the label of the
// period; the other tests work on plain values.
struct CheckCase {
    // Becomes part of the generated test's name, so it must be unique in the table, not empty, and
    // made of letters and digits.
    const char* name;
    // Gets default-constructed settings; whatever it leaves alone is checked with its default
    // value.
    std::function<void(PurgeSettings&)> fill;
    const char* caption; // blank: the settings pass
    // Compared for failing cases only; blank there means that the problem must name no control.
    const char* focus;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

class PurgeSettingsCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PurgeSettingsCheckTest, TheFirstFailedCheckNamesItsCaptionAndFocus)
{
    PurgeSettings settings;
    GetParam().fill(settings);
    const std::optional<PurgeProblem> problem = checkPurgeSettings(settings, 0);
    if (std::string(GetParam().caption).empty()) {
        // The message is evaluated only when the expectation fails, which is exactly when
        // `problem` holds a value to dereference.
        EXPECT_FALSE(problem) << problem->caption;
        return;
    }
    // ASSERT, not EXPECT: the lines below dereference the optional, so the test must stop here if
    // it is empty.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->caption, GetParam().caption);
    EXPECT_EQ(problem->focus, GetParam().focus);
}

// The cut-off date is filled in so that a problem can only come from the range: without it,
// Accounts Payable fails with "Missing Cutoff".
void vendors(PurgeSettings& s, int from, int to)
{
    s.fileToPurge = "Accounts Payable";
    s.selectVendors = 1;
    s.vendorFrom = from;
    s.vendorTo = to;
    s.dateTo = makeDate(1, 31, 2027);
}

void equipment(PurgeSettings& s, const char* from, const char* to)
{
    s.fileToPurge = "Equipment Logs";
    s.selectEquipment = 1;
    s.equipmentFrom = from;
    s.equipmentTo = to;
    s.fpTo = 2;
}

// The range cases also fix the order of the checks. Vendors 5 to 0 must name ?VENDORTO, so a
// missing last value has to be noticed before the order is compared, since 5 > 0 would name
// ?VENDORFROM. Equipment IDs compare as text: "D9" to "D10" is reversed because '9' sorts after
// '1', and a last ID of one space counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurgeSettingsCheckTest,
    ::testing::Values(
        CheckCase{"VendorsFiveToThree", [](PurgeSettings& s) { vendors(s, 5, 3); }, "Invalid Range of Vendors",
                  "?VENDORFROM"},
        CheckCase{"VendorsZeroToThree", [](PurgeSettings& s) { vendors(s, 0, 3); }, "Invalid Range of Vendors",
                  "?VENDORFROM"},
        CheckCase{"VendorsFiveToZero", [](PurgeSettings& s) { vendors(s, 5, 0); }, "Invalid Range of Vendors",
                  "?VENDORTO"},
        CheckCase{"VendorsThreeToFive", [](PurgeSettings& s) { vendors(s, 3, 5); }, "", ""},
        CheckCase{"EquipmentD9ToD10", [](PurgeSettings& s) { equipment(s, "D9", "D10"); },
                  "Invalid Range of Equipment", "?EQUIPMENTFROM"},
        CheckCase{"EquipmentD1ToD9", [](PurgeSettings& s) { equipment(s, "D1", "D9"); }, "", ""},
        CheckCase{"EquipmentBlankLast", [](PurgeSettings& s) { equipment(s, "D1", " "); },
                  "Invalid Range of Equipment", "?EQUIPMENTTO"},
        CheckCase{"PayablesWithoutCutoff", [](PurgeSettings& s) { s.fileToPurge = "Accounts Payable"; },
                  "Missing Cutoff", "?FPTO"},
        CheckCase{"PayablesWithADate",
                  [](PurgeSettings& s) {
                      s.fileToPurge = "Accounts Payable";
                      s.dateTo = makeDate(1, 31, 2027);
                  },
                  "", ""},
        CheckCase{"LedgerWithoutPeriod", [](PurgeSettings& s) { s.fileToPurge = "General Ledger"; },
                  "Missing Fiscal Period", "?FPTO"},
        CheckCase{"LedgerAccountsReversed",
                  [](PurgeSettings& s) {
                      s.fileToPurge = "General Ledger";
                      // Gets past "Missing Fiscal Period", so that the reversed accounts are the
                      // problem reported.
                      s.fpTo = 2;
                      s.selectAccounts = 1;
                      s.accountFrom = "2000";
                      s.accountTo = "1000";
                  },
                  "Invalid Range of Accounts", "?ACCOUNTFROM"},
        CheckCase{"EmployeesReversed",
                  [](PurgeSettings& s) {
                      // No period or date is set here, yet the reversed range, 9 to 5, is what
                      // must be reported.
                      s.fileToPurge = "Payroll";
                      s.selectEmployees = 1;
                      s.employeeFrom = 9;
                      s.employeeTo = 5;
                  },
                  "Invalid Range of Employees", "?EMPLOYEEFROM"},
        CheckCase{"SingleJobBlank",
                  [](PurgeSettings& s) {
                      s.fileToPurge = "Job Costs";
                      s.fpTo = 2;
                  },
                  "Missing Job Number", ""},
        CheckCase{"EmptyJobList",
                  [](PurgeSettings& s) {
                      s.fileToPurge = "Job Costs";
                      s.fpTo = 2;
                      s.jobLimitType = "L";
                  },
                  "Missing Job Number", ""},
        CheckCase{"ActivityWithoutDate", [](PurgeSettings& s) { s.fileToPurge = "Activity Log"; },
                  "Missing Cutoff Date", "?DATETO"},
        CheckCase{"PostingLogWithoutFolder",
                  [](PurgeSettings& s) {
                      s.fileToPurge = "Posting Log";
                      s.dateTo = makeDate(1, 31, 2027);
                  },
                  "Posting Reports Must Be Extracted!", ""},
        CheckCase{"NoModule", [](PurgeSettings&) {}, "Select File", ""}),
    [](const ::testing::TestParamInfo<CheckCase>& caseInfo) { return std::string(caseInfo.param.name); });

// Gives non-default values both to fields that are cleared and to fields that are kept, so a reset
// that does too much fails as well as one that does too little. The vendor and equipment ranges
// go, while the account range stays.
TEST(PurgeSettingsTest, ResetKeepsTheModuleTheJobsTheAccountsAndTheSwitches)
{
    PurgeSettings settings;
    settings.fileToPurge = "General Ledger";
    settings.fpTo = 3;
    settings.dateTo = 9;
    settings.selectVendors = 1;
    settings.vendorFrom = 4;
    settings.equipmentFrom = "D1";
    settings.accountFrom = "1000";
    settings.purgeJobID = "J100";
    settings.deleteEmployees = 1;
    resetPurgeSettings(settings);
    EXPECT_EQ(settings.fpTo, 0);
    EXPECT_EQ(settings.dateTo, 0);
    EXPECT_EQ(settings.selectVendors, 0);
    EXPECT_EQ(settings.vendorFrom, 0);
    EXPECT_EQ(settings.equipmentFrom, "");
    EXPECT_EQ(settings.fileToPurge, "General Ledger");
    EXPECT_EQ(settings.accountFrom, "1000");
    EXPECT_EQ(settings.purgeJobID, "J100");
    EXPECT_EQ(settings.deleteEmployees, 1);
}

TEST(PurgeSettingsTest, OpenInvoicesAreAskedAboutWithTheirModulesHistory)
{
    EXPECT_NE(openInvoicesConfirmationText("Accounts Receivable").find("AR Invoice History"), std::string::npos);
    EXPECT_NE(openInvoicesConfirmationText("Accounts Payable").find("AP Invoice History"), std::string::npos);
    // A module without open invoices of its own gives an empty text.
    EXPECT_EQ(openInvoicesConfirmationText("Payroll"), "");
}

TEST(PurgePhrasesTest, ThePeriodPhraseNamesThePeriodByNumberAndLabel)
{
    data::testing::TestCompany company;
    data::Table<data::GLFISCAL>& calendar = company.session().access<data::GLFISCAL>();
    ASSERT_EQ(calendar.open(), 0);
    const char* labels[] = {"START", "JAN27", "FEB27"};
    for (std::uint16_t period = 1; period <= 3; ++period) {
        calendar.clear();
        calendar.rec().FiscalPeriod = period;
        calendar.rec().Label = labels[period - 1];
        ASSERT_EQ(calendar.insert(), 0);
    }
    // With periods 1 to 3 on file, the wording depends on where the cut-off lies: 1 is the first
    // and stands alone, 2 has a period before it and gets "through", 3 is the last and becomes
    // "all fiscal periods". 0 means no cut-off and adds no phrase.
    const struct {
        std::uint16_t period;
        const char* text;
    } cases[] = {{0, "Purged for"},
                 {1, "Purged for fiscal period (1)START,"},
                 {2, "Purged for through fiscal period (2)JAN27,"},
                 {3, "Purged for all fiscal periods,"}};
    for (const auto& c : cases) {
        // The surplus blanks are deliberate: they must be trimmed, leaving one before the phrase,
        // or none when nothing is added.
        std::string text = "Purged for   ";
        appendCutoffPeriodPhrase(company.session(), text, c.period);
        EXPECT_EQ(text, c.text) << c.period;
    }
}

TEST(PurgePhrasesTest, TheDatePhraseEndsWithTheDateAndAFullStop)
{
    std::string text = "Purged Activity Log Entries for ";
    appendCutoffDatePhrase(text, makeDate(2, 5, 2027));
    EXPECT_EQ(text, "Purged Activity Log Entries for dates through 02/05/27.");
    std::string none = "Purged ";
    // A date of 0 adds neither phrase nor full stop, but still trims the trailing blank.
    appendCutoffDatePhrase(none, 0);
    EXPECT_EQ(none, "Purged");
}

} // namespace purge_settings_test
} // namespace corlane::cormisc::testing
