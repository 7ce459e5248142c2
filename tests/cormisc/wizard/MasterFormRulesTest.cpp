// The account and job forms' checks of a typed number.

#include "cormisc/wizard/MasterFormRules.h"

#include "cormisc/wizard/WizardCompany.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corlane::cormisc::testing {
namespace master_form_rules_test {

// Checks what the account and job forms do with a typed number, and how an employee's full name is
// put together. The number checks run on a WizardCompany, because the allowed lengths come from
// the session's globals and a refusal shows a message. Expected messages have to be queued before
// the call, and a remaining count of zero afterwards proves they were shown. The name check is a
// plain function and needs no company.
struct AccountCase {
    const char* name;
    const char* typed;
    const char* stored; // nullptr: refused
};

class CheckedAccountNumberTest : public ::testing::TestWithParam<AccountCase> {};

TEST_P(CheckedAccountNumberTest, FitsTheNumberToSegmentsOfFourTwoAndNone)
{
    const AccountCase& c = GetParam();
    WizardCompany company;
    // Segments of four, two and no digits, so a complete number has six.
    company.session().globals().ACCNUMLEN = {4, 2, 0};
    if (c.stored == nullptr)
        company.messages().expect("does not conform to the account number structure", "OK");
    const std::optional<std::string> stored = CheckedAccountNumber(company.session(), c.typed);
    EXPECT_EQ(company.messages().remaining(), 0u);
    if (c.stored == nullptr) {
        EXPECT_FALSE(stored.has_value());
        // The queued message matches on a part of its text only, so the caption is checked here by
        // itself.
        EXPECT_EQ(company.messages().shown().at(0).caption, "Incorrect Account Number Format");
    } else {
        EXPECT_EQ(stored, std::optional<std::string>(c.stored));
    }
}

// Plain digits are made to fit six places: "1000" is filled with zeros at its end and "1000000"
// loses its last digit. Text with a dash is not reshaped: "10-00", five characters, is kept as
// typed, while "10-0000", with seven, is refused.
INSTANTIATE_TEST_SUITE_P(Accounts, CheckedAccountNumberTest,
                         ::testing::Values(AccountCase{"Padded", "1000", "100000"},
                                           AccountCase{"Cut", "1000000", "100000"},
                                           AccountCase{"ShortTextPasses", "10-00", "10-00"},
                                           AccountCase{"LongTextRefused", "10-0000", nullptr}),
                         [](const ::testing::TestParamInfo<AccountCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

struct JobCase {
    const char* typed;
    bool accepted;
};

class CheckJobNumberTest : public ::testing::TestWithParam<JobCase> {};

TEST_P(CheckJobNumberTest, WantsExactlyTheJobNumbersLength)
{
    WizardCompany company;
    company.session().globals().JOBIDLEN = 5;
    if (!GetParam().accepted)
        company.messages().expect("You must enter a 5 digit job number.", 1);
    EXPECT_EQ(CheckJobNumber(company.session(), GetParam().typed), GetParam().accepted);
    EXPECT_EQ(company.messages().remaining(), 0u);
}

// The length must match exactly, with no filling or cutting as for accounts. It counts characters,
// so the dash in "12-34" is one of the five.
INSTANTIATE_TEST_SUITE_P(Jobs, CheckJobNumberTest,
                         ::testing::Values(JobCase{"1234", false}, JobCase{"123456", false}, JobCase{"12-34", true},
                                           JobCase{"12345", true}));

struct FullNameCase {
    const char* last;
    const char* first;
    const char* initial;
    const char* full;
};

class EmployeeFullNameTest : public ::testing::TestWithParam<FullNameCase> {};

TEST_P(EmployeeFullNameTest, BuildsLastCommaFirstAndInitial)
{
    const FullNameCase& c = GetParam();
    // The last argument is the full name already there; it comes back unchanged when there is no
    // last name to build from.
    EXPECT_EQ(startupEmployeeFullName(c.last, c.first, c.initial, "Kept"), c.full);
}

// Only the first letter of the initial is used, in the case it was typed, with a period after it:
// "quincy" gives "q.". Without a first name the initial is left out too, so no comma is left
// hanging after "Smith".
INSTANTIATE_TEST_SUITE_P(Names, EmployeeFullNameTest,
                         ::testing::Values(FullNameCase{"Smith", "John", "quincy", "Smith, John q."},
                                           FullNameCase{"Smith", "", "quincy", "Smith"},
                                           FullNameCase{"Smith", "John", "", "Smith, John"},
                                           FullNameCase{"", "John", "q", "Kept"}));

} // namespace master_form_rules_test
} // namespace corlane::cormisc::testing
