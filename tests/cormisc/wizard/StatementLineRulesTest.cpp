// The members of a statement line: the refusals on OK by the line's type, and the members added
// one by one, an empty account and a line that would hold itself refused.

#include "cormisc/wizard/StatementLineRules.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/tables/GLGRPMEM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace statement_line_rules_test {

// The members are only type letters, "A" for an account and "I" for another line, because the
// rules look at what kinds of member there are and how many, not at which ones.
struct MembersCase {
    const char* name;
    const char* type;
    const char* description;
    std::vector<std::string> members;
    const char* caption; // "" : accepted
};

class StatementLineMembersTest : public ::testing::TestWithParam<MembersCase> {};

TEST_P(StatementLineMembersTest, RefusesWhatTheLineTypeCannotHold)
{
    const MembersCase& row = GetParam();
    // An accepted line returns no message, which is turned into an empty string so that one
    // comparison covers both outcomes.
    const std::optional<Message> refusal = statementLineMembersRefusal(row.type, row.description, row.members);
    EXPECT_EQ(refusal ? refusal->caption : std::string(), row.caption);
}

// The cases fix which rule speaks. A master line with {"A", "I"} has its account, so it is refused
// for the "I" and not for a lack of accounts. A description of one blank counts as none for type
// M, while type S is accepted with an empty one. With no type chosen nothing is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, StatementLineMembersTest,
    ::testing::Values(MembersCase{"HeadingAlone", "H", "Assets", {}, ""},
                      MembersCase{"HeadingWithAMember", "H", "Assets", {"A"}, "Incorrect Entries in Accounts/Items List"},
                      MembersCase{"SingleWithoutAccount", "S", "", {}, "Account Not Specified"},
                      MembersCase{"SingleWithTwo", "S", "", {"A", "A"}, "Too Many Member Accounts"},
                      MembersCase{"SingleWithALine", "S", "", {"I"}, "Incorrect Entries in Accounts/Items List"},
                      MembersCase{"SingleWithOne", "S", "", {"A"}, ""},
                      MembersCase{"MasterWithoutAccount", "M", "Cash", {}, "Account(s) Not Specified"},
                      MembersCase{"MasterWithALine", "M", "Cash", {"A", "I"}, "Incorrect Entries in Accounts/Items List"},
                      MembersCase{"MasterWithoutDescription", "M", " ", {"A"}, "No Description"},
                      MembersCase{"MasterWithAccounts", "M", "Cash", {"A", "A"}, ""},
                      MembersCase{"TotalWithoutItems", "T", "Total", {}, "Item(s) Not Specified"},
                      MembersCase{"TotalWithAnAccount", "T", "Total", {"I", "A"}, "Incorrect Entries in Accounts/Items List"},
                      MembersCase{"TotalWithItems", "T", "Total", {"I", "I"}, ""},
                      MembersCase{"NoTypeChosen", "", "", {"A"}, ""}),
    [](const ::testing::TestParamInfo<MembersCase>& param) { return std::string(param.param.name); });

class StatementLineMemberRowsTest : public ::testing::Test {
protected:
    // Reads the stored members in record order as "group type account+line", the last two joined
    // without a space. A failed setFirst gives an empty list.
    std::vector<std::string> rows()
    {
        std::vector<std::string> found;
        data::Table<data::GLGRPMEM>& members = company.session().access<data::GLGRPMEM>();
        if (members.setFirst(data::GLGRPMEM::KeyRecordID) == 0)
            while (members.tryNext() == 0)
                found.push_back(std::to_string(members.rec().GroupID) + " " + members.rec().Type.str() + " " +
                                members.rec().MemberAccount.str() + std::to_string(members.rec().MemberGroupID));
        return found;
    }

    WizardCompany company;
};

// Each refused call uses up one of the three queued messages, so they must be queued before the
// calls.
TEST_F(StatementLineMemberRowsTest, ALineThatWouldHoldItselfIsRefused)
{
    // Line 3 totals line 2, which totals line 1.
    ASSERT_TRUE(AddStatementLineMember(company.session(), 2, 1));
    ASSERT_TRUE(AddStatementLineMember(company.session(), 3, 2));
    company.messages().expect("A line item cannot include itself.", 1);
    company.messages().expect("A line item cannot include itself.", 1);
    company.messages().expect("A line item cannot include itself.", 1);
    EXPECT_FALSE(AddStatementLineMember(company.session(), 1, 3)); // 1 in 3 in ... in 1
    EXPECT_FALSE(AddStatementLineMember(company.session(), 2, 3));
    EXPECT_FALSE(AddStatementLineMember(company.session(), 4, 4));
    // Depth alone is no reason to refuse: 4 holds 3, 2 and 1, and none of them holds 4.
    EXPECT_TRUE(AddStatementLineMember(company.session(), 4, 3));
    EXPECT_EQ(rows(), (std::vector<std::string>{"2 I 1", "3 I 2", "4 I 3"}));
    EXPECT_EQ(company.messages().remaining(), 0U);
}

// An account number of blanks counts as empty and stores no row.
TEST_F(StatementLineMemberRowsTest, AnEmptyAccountNumberIsRefused)
{
    company.messages().expect("An account without a number cannot be included.", 1);
    EXPECT_FALSE(AddStatementAccountMember(company.session(), 5, "   "));
    EXPECT_TRUE(AddStatementAccountMember(company.session(), 5, "1000"));
    // The text ends in account 1000 followed by line number 0, as an account member names no line.
    EXPECT_EQ(rows(), (std::vector<std::string>{"5 A 10000"}));
    EXPECT_EQ(company.messages().remaining(), 0U);
}

} // namespace statement_line_rules_test
} // namespace corlane::cormisc::testing
