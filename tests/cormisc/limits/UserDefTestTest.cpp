// USERDEFTEST: a record passes the user-defined-field conditions of one kind in one limit; the
// patterns' rules (equality, prefix, suffix, both, the lone asterisk) case by case, conditions
// joined by AND, and the rows of other kinds, limits and tables left out.

#include "LimitsCompany.h"

#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/limits/UserDefTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace userdeftest {

// The limit the tests ask about; LimitId + 1, which is 8, serves as a foreign limit.
constexpr std::uint32_t LimitId = 7;

struct PatternCase {
    const char* pattern;
    const char* value;
    bool passes;
};

// GoogleTest prints a parameter through this operator, so a failing case names its pattern and
// value instead of showing raw bytes.
std::ostream& operator<<(std::ostream& out, const PatternCase& c)
{
    return out << "pattern '" << c.pattern << "', value '" << c.value << "'";
}

// A fresh company is built for each case, so a case sees just the one condition it added itself.
class UserDefTestPattern : public ::testing::TestWithParam<PatternCase> {
protected:
    LimitsCompany limits;
};

// The vendor in the buffer has the value in its third user-defined field; the limit holds one
// condition on that field.
TEST_P(UserDefTestPattern, PassesTheVendorWhoseFieldMatches)
{
    // The last argument is the field number: 3 ties the condition to UD3, which the next line
    // fills. The vendor is never inserted, because the test is made on the record buffer and not
    // on a stored row.
    limits.addListRow("APLimits", LimitId, "APVendorUD", GetParam().pattern, 3);
    limits.session().rec<data::APVENDOR>().UD3 = GetParam().value;
    EXPECT_EQ(USERDEFTEST(limits.session(), "APVendorUD", LimitId, "APLimits"), GetParam().passes ? 1 : 0);
}

// Some cases need a second look. "a*a" takes "a" because one letter may serve as prefix and suffix
// at once. In "a*b*" the first asterisk splits the pattern and the second is plain text, so a
// value must end in "b*": "ab*" passes and "abc" fails. Blanks before a value spoil equality ("
// abc") but not a prefix ("   able"), and blanks after it do not count.
INSTANTIATE_TEST_SUITE_P(
    Patterns, UserDefTestPattern,
    ::testing::Values(PatternCase{"abc", "ABC", true}, PatternCase{"abc", "abc", true},
                      PatternCase{"abc", "abc   ", true}, PatternCase{"abc", "abcd", false},
                      PatternCase{"abc", " abc", false}, PatternCase{"ab*", "ABLE", true},
                      PatternCase{"ab*", "XAB", false}, PatternCase{"ab*", "   able", true},
                      PatternCase{"*son", "Johnson", true}, PatternCase{"*son", "Sons", false},
                      PatternCase{"*son", "", false}, PatternCase{"*", "anything", true}, PatternCase{"*", "", true},
                      PatternCase{"a*a", "a", true}, PatternCase{"a*a", "ab", false}, PatternCase{"", "", true},
                      PatternCase{"", "x", false}, PatternCase{"a*b*", "ab*", true},
                      PatternCase{"a*b*", "abc", false},
                      // Leading blanks of a pattern do not count: the prefix is still the text
                      // before the asterisk.
                      PatternCase{"  ab*", "able", true}, PatternCase{"  ab*", "xab", false}));

class UserDefTestLimit : public ::testing::Test {
protected:
    // Fixes the limit and its table, so that a test varies just the kind of condition.
    std::uint8_t test(const char* kind = "APVendorUD") { return USERDEFTEST(limits.session(), kind, LimitId, "APLimits"); }

    LimitsCompany limits;
};

// Both rows belong to the limit asked about but have another kind. With no condition left to fail,
// the answer is 1.
TEST_F(UserDefTestLimit, PassesEveryRecordOfALimitWithoutConditionsOfTheKind)
{
    limits.addListRow("APLimits", LimitId, "VendorID", "", 12);
    limits.addListRow("APLimits", LimitId, "JCHeaderUD", "zzz", 1);
    EXPECT_EQ(test(), 1);
}

TEST_F(UserDefTestLimit, JoinsTwoConditionsOnOneFieldByAnd)
{
    limits.addListRow("APLimits", LimitId, "APVendorUD", "a*", 2);
    limits.addListRow("APLimits", LimitId, "APVendorUD", "*z", 2);
    data::APVENDOR::Record& vendor = limits.session().rec<data::APVENDOR>();
    // "abz" meets both patterns, "ab" fails "*z" and "bz" fails "a*", so each condition is shown
    // to refuse a value by itself.
    for (const auto& [value, passes] : std::vector<std::pair<const char*, int>>{{"abz", 1}, {"ab", 0}, {"bz", 0}}) {
        vendor.UD2 = value;
        EXPECT_EQ(test(), passes) << value;
    }
}

// Uses the two ends of the field range, 1 and 15. Changing UD15 alone turns the answer from 1 to 0
// while the condition on UD1 still holds.
TEST_F(UserDefTestLimit, TestsEveryConditionOfTheKindOnItsOwnField)
{
    limits.addListRow("APLimits", LimitId, "APVendorUD", "concrete", 1);
    limits.addListRow("APLimits", LimitId, "APVendorUD", "IL", 15);
    data::APVENDOR::Record& vendor = limits.session().rec<data::APVENDOR>();
    vendor.UD1 = "Concrete";
    vendor.UD15 = "IL";
    EXPECT_EQ(test(), 1);
    vendor.UD15 = "WI";
    EXPECT_EQ(test(), 0);
}

// Each row differs from the question in one part of its key, the first in the limit's id (8) and
// the second in the table. Either would refuse "Concrete" if it were read, so an answer of 1 shows
// that both were passed over.
TEST_F(UserDefTestLimit, LeavesOutTheConditionsOfOtherLimitsTablesAndIds)
{
    limits.addListRow("APLimits", LimitId + 1, "APVendorUD", "never", 1);
    limits.addListRow("GLLimits", LimitId, "APVendorUD", "never", 1);
    limits.session().rec<data::APVENDOR>().UD1 = "Concrete";
    EXPECT_EQ(test(), 1);
}

// The kind decides which buffer is read: JCHeaderUD looks at UD4 of the job, and a new value there
// counts at the next call with no table access between.
TEST_F(UserDefTestLimit, TestsTheJobInTheJobBufferForJobConditions)
{
    limits.addListRow("APLimits", LimitId, "JCHeaderUD", "North*", 4);
    limits.session().rec<data::JCHEADER>().UD4 = "North yard";
    EXPECT_EQ(test("JCHeaderUD"), 1);
    limits.session().rec<data::JCHEADER>().UD4 = "South yard";
    EXPECT_EQ(test("JCHeaderUD"), 0);
}

// No equipment record is filled here, and "never" would refuse a blank field; the answer is still
// 1.
TEST_F(UserDefTestLimit, PassesEquipmentWhateverItsConditionsSay)
{
    limits.addListRow("APLimits", LimitId, "EQHeaderUD", "never", 1);
    EXPECT_EQ(test("EQHeaderUD"), 1);
}

// There is no field 16, so "x" is compared with a blank and fails. UD1 holds "x" to show that the
// number does not fall back on the first field.
TEST_F(UserDefTestLimit, ComparesAFieldNumberOutsideOneToFifteenWithABlankValue)
{
    limits.addListRow("APLimits", LimitId, "APVendorUD", "x", 16);
    limits.session().rec<data::APVENDOR>().UD1 = "x";
    EXPECT_EQ(test(), 0);
}

} // namespace userdeftest
} // namespace corlane::cormisc::testing
