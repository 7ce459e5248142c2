// The company steps of the start-up wizard: the digits, the Next check of the default accounts,
// the state tax id and the company list's rename.

#include "cormisc/wizard/CompanySetup.h"

#include "cormisc/wizard/WizardCompany.h"

#include "cordata/tables/COMPANY.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace company_setup_test {

using Setup = data::SYSTEMS::Record;

// Every required default account filled but those the case names.
void fillDefaultAccounts(WizardCompany& company, const std::vector<String<12> Setup::*>& leftEmpty)
{
    // Only the record in memory is changed; nothing is written back. Reading SYSTEMS again between
    // this helper and the check would lose the accounts set here.
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    Setup& setup = company.session().access<data::SYSTEMS>().rec();
    for (String<12> Setup::*field :
         {&Setup::RetainedEarnings, &Setup::CurrentEarnings, &Setup::MissingAccounts, &Setup::AccountsPayable,
          &Setup::DiscountsEarned, &Setup::APChecking, &Setup::AccountsReceivableTrade, &Setup::ARCash,
          &Setup::SalesIncome, &Setup::DiscountsAllowed, &Setup::SalesTaxPayable, &Setup::SubcontractsPayable,
          &Setup::RetentionPayable, &Setup::RetentionReceivable, &Setup::JobIncome, &Setup::LaborOpen,
          &Setup::MaterialOpen, &Setup::SubcontractOpen, &Setup::EquipmentOpen, &Setup::GeneralOpen})
        setup.*field = "1000";
    // Runs after all twenty fields are filled, so a case has to name only the accounts it wants
    // missing.
    for (String<12> Setup::*field : leftEmpty)
        setup.*field = "";
}

// The optional accounts are not touched by the helper. The number "1000" is never added to the
// chart here, so the check is passed by fields that are filled in.
TEST(CheckDefaultAccounts, PassesWhenEveryRequiredAccountIsThereAndTheOptionalOnesAreNot)
{
    WizardCompany company;
    fillDefaultAccounts(company, {});
    EXPECT_TRUE(CheckDefaultAccounts(company.session()));
    EXPECT_TRUE(company.messages().shown().empty());
}

TEST(CheckDefaultAccounts, NamesTheOneMissingAccount)
{
    WizardCompany company;
    fillDefaultAccounts(company, {&Setup::APChecking});
    company.messages().expect("", "OK");
    EXPECT_FALSE(CheckDefaultAccounts(company.session()));
    ASSERT_EQ(company.messages().shown().size(), 1u);
    // One missing account gives the singular caption and sentence; the next test expects the
    // plural of both.
    EXPECT_EQ(company.messages().shown()[0].caption, "Account Not Specified");
    EXPECT_EQ(company.messages().shown()[0].text,
              "You have not entered a valid GL Account|for the following category:|      AP Checking|"
              "You must do so before proceeding.");
}

TEST(CheckDefaultAccounts, ListsSeveralMissingAccountsInTheWizardsOrder)
{
    WizardCompany company;
    // The fields are named in the reverse of the expected order, so the order in the message must
    // come from the check and not from the order in which they were emptied.
    fillDefaultAccounts(company, {&Setup::GeneralOpen, &Setup::RetainedEarnings});
    company.messages().expect("", "OK");
    EXPECT_FALSE(CheckDefaultAccounts(company.session()));
    ASSERT_EQ(company.messages().shown().size(), 1u);
    EXPECT_EQ(company.messages().shown()[0].caption, "Accounts Not Specified");
    EXPECT_EQ(company.messages().shown()[0].text,
              "You have not entered valid GL Accounts|for the following categories:|      Retained Earnings"
              "|      General - Open Jobs|You must do so before proceeding.");
}

struct DigitsCase {
    int typed;
    int stored;
};

class ClampedDigitsTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(ClampedDigitsTest, KeepsDigitsWithinOneToTen)
{
    EXPECT_EQ(clampedDigits(GetParam().typed), GetParam().stored);
}

// Values outside the range move to its nearer end: 0 and -3 become 1, and 15 becomes 10. Both 6
// and the upper limit 10 stay as they are.
INSTANTIATE_TEST_SUITE_P(Digits, ClampedDigitsTest,
                         ::testing::Values(DigitsCase{0, 1}, DigitsCase{-3, 1}, DigitsCase{6, 6}, DigitsCase{10, 10},
                                           DigitsCase{15, 10}));

TEST(SetAccountDigits, GivesTheFirstSegmentAllDigitsWhileTheChartIsEmpty)
{
    WizardCompany company;
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    // A second segment is set beforehand so that its return to zero can be seen.
    company.session().access<data::SYSTEMS>().rec().AccountSegment2Length = 2;
    // The 15 typed is brought down to 10 before it is stored, so the session's lengths become 10,
    // 0, 0.
    EXPECT_TRUE(SetAccountDigits(company.session(), 15));
    EXPECT_EQ(company.session().globals().ACCNUMLEN, (std::array<std::uint8_t, 3>{10, 0, 0}));
    // Reads the record again so that the next two checks see what was stored and not what was left
    // in memory.
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    EXPECT_EQ(company.session().access<data::SYSTEMS>().rec().AccountSegment1Length, 10);
    EXPECT_EQ(company.session().access<data::SYSTEMS>().rec().AccountSegment2Length, 0);
}

// Six digits would be a valid length, so only the existing account can cause the refusal. The
// session must keep 4, 2, 0 and the stored first segment must stay 0.
TEST(SetAccountDigits, ChangesNothingOnceAccountsExist)
{
    WizardCompany company;
    company.addAccount("1000", "D");
    company.session().globals().ACCNUMLEN = {4, 2, 0};
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    EXPECT_FALSE(SetAccountDigits(company.session(), 6));
    EXPECT_EQ(company.session().globals().ACCNUMLEN, (std::array<std::uint8_t, 3>{4, 2, 0}));
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    EXPECT_EQ(company.session().access<data::SYSTEMS>().rec().AccountSegment1Length, 0);
}

void addState(WizardCompany& company, const char* state)
{
    company.add<data::PRSTATE>([&](data::PRSTATE::Record& row) { row.StateID = state; });
}

// The record is cleared before the key is set, so an id left in memory by the save cannot pass for
// one that was read from the row.
std::string stateTaxId(WizardCompany& company, const char* state)
{
    data::Table<data::PRSTATE>& states = company.session().access<data::PRSTATE>();
    states.clear();
    states.rec().StateID = state;
    EXPECT_EQ(states.fetch(data::PRSTATE::KeyStateID), 0);
    return states.rec().StateTaxID.str();
}

// The last field is what the VA row must hold afterwards, also when the default state is another
// one.
struct StateTaxCase {
    const char* name;
    const char* defaultState;
    const char* typed;
    const char* storedInVa;
};

class SaveStateTaxIDTest : public ::testing::TestWithParam<StateTaxCase> {};

TEST_P(SaveStateTaxIDTest, StoresTheIdInTheDefaultStatesRowOnly)
{
    const StateTaxCase& c = GetParam();
    WizardCompany company;
    addState(company, "VA");
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    // The default state is set only in the SYSTEMS record in memory, which is where SaveStateTaxID
    // must find it.
    company.session().access<data::SYSTEMS>().rec().DEFAULTSTATE = c.defaultState;
    SaveStateTaxID(company.session(), c.typed);
    EXPECT_EQ(stateTaxId(company, "VA"), c.storedInVa);
    EXPECT_TRUE(company.messages().shown().empty());
}

// MD has no PRSTATE row: the id is then dropped without a message, and the VA row must not receive
// it instead.
INSTANTIATE_TEST_SUITE_P(
    States, SaveStateTaxIDTest,
    ::testing::Values(StateTaxCase{"DefaultStateRow", "VA", "12-3456", "12-3456"},
                      StateTaxCase{"NoDefaultState", "", "12-3456", ""},
                      StateTaxCase{"NothingTyped", "VA", "", ""},
                      StateTaxCase{"StateWithoutRow", "MD", "12-3456", ""}),
    [](const ::testing::TestParamInfo<StateTaxCase>& caseInfo) { return std::string(caseInfo.param.name); });

void addListedCompany(WizardCompany& company, const char* name, const std::string& folder)
{
    company.add<data::COMPANY>([&](data::COMPANY::Record& row) {
        row.CompanyName = name;
        row.DataPath = folder;
    });
}

// Lists the names in stored order, not by a key, so the expected list follows the order in which
// the test added the companies.
std::vector<std::string> listedNames(WizardCompany& company)
{
    std::vector<std::string> names;
    data::Table<data::COMPANY>& companies = company.session().access<data::COMPANY>();
    EXPECT_EQ(companies.setStored(), 0);
    while (companies.tryNext() == 0)
        names.push_back(companies.rec().CompanyName.str());
    return names;
}

// The first row lies in another folder and the second already has the new name, so both are passed
// over. The third is renamed and the search ends there, which is why "Older Name" stays although
// its folder matches too. The session's COMPANYNAME follows the new name.
TEST(RenameCompany, RenamesTheFirstRowOfThisFolderWhoseNameDiffers)
{
    WizardCompany company;
    // This folder is compared with each row's DataPath to tell which rows belong to the open
    // company.
    company.session().globals().DATAPATH = "/data/startup";
    addListedCompany(company, "Other Firm", "/data/other");
    addListedCompany(company, "New Name", "/data/startup");
    addListedCompany(company, "Old Name", "/data/startup");
    addListedCompany(company, "Older Name", "/data/startup");
    ASSERT_EQ(ReadSystemsRecord(company.session()), 0);
    company.session().access<data::SYSTEMS>().rec().CompanyName = "New Name";
    RenameCompany(company.session());
    EXPECT_EQ(listedNames(company), (std::vector<std::string>{"Other Firm", "New Name", "New Name", "Older Name"}));
    EXPECT_EQ(company.session().globals().COMPANYNAME, "New Name");
}

} // namespace company_setup_test
} // namespace corlane::cormisc::testing
