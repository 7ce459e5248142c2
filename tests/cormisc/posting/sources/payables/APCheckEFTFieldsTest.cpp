// The fields of an AP check run's EFT entries as the bank receives them: a vendor's name, routing
// number or account number that the file cannot carry as it stands refuses the vendor's entry
// with an error in the run log, so that the run is undone or finished only with the override,
// and the file then goes without the entry; a name with accents reaches the bank folded.

#include "APCheckCompany.h"
#include "APCheckNachaReader.h"

#include "cormisc/posting/engine/NachaFieldCases.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PostingUsers.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

// Zenith Electric, paid 1500.00 by EFT into its checking account.
constexpr std::uint32_t Payee = 502;

const char* fieldName(NachaPayeeField field)
{
    switch (field) {
    case NachaPayeeField::Name:
        return "APV:VendorName";
    case NachaPayeeField::Routing:
        return "PRDD:RoutingNumber";
    case NachaPayeeField::Account:
        return "PRDD:AccountNumber";
    }
    return "";
}

void setPayeeField(APCheckCompany& company, const NachaFieldCase& c)
{
    if (c.field == NachaPayeeField::Name) {
        data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
        vendors.clear();
        vendors.rec().VendorID = Payee;
        ASSERT_EQ(vendors.tryFetch(data::APVENDOR::KeyVendorID), 0);
        vendors.rec().VendorName = c.value;
        ASSERT_EQ(vendors.tryUpdate(), 0);
        return;
    }
    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    deposits.clear();
    deposits.rec().VendorID = Payee;
    ASSERT_EQ(deposits.tryFetch(data::PRDDEP::KeyVendorID), 0);
    if (c.field == NachaPayeeField::Routing)
        deposits.rec().RoutingNumber = c.value;
    else
        deposits.rec().AccountNumber = c.value;
    ASSERT_EQ(deposits.tryUpdate(), 0);
}

std::vector<std::string> linesWith(const std::vector<std::string>& log, const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

// The run's user may finish with errors only with another's consent, so the run with errors is
// undone; SUP, who may finish with them, is there for a second posting.
void undoOnErrors(APCheckCompany& company)
{
    company.setFinishRight(MayFinishWithConsent);
    addUser(company.session(), {"SUP", "Sue", "", "Park", "Park, Sue", MayFinishWithErrors, "pear"});
    company.port().expect("with ERROR(S)", "Undo");
    company.port().expect("MUST| BE DESTROYED", 1);
}

TEST(APCheckEFTFields, AFieldTheBankCannotTakeRefusesTheVendorsEntryAndTheFileWaitsForTheOverride)
{
    for (const NachaFieldCase& c : nachaFieldCases()) {
        SCOPED_TRACE(c.name);
        APCheckCompany company;
        company.addCheckRun();
        setPayeeField(company, c);
        const fs::path eft = company.exportFolder() / "EFT.TXT";

        if (c.refusal == nullptr) {
            company.port().expect(APCheckCompleted, "Finish");
            company.postChecks();
            ASSERT_TRUE(fs::exists(eft)) << company.runLog().back();
            const std::string bytes = testsupport::readBytes(eft);
            EXPECT_EQ(NachaReader(bytes).problems(), std::vector<std::string>{});
            EXPECT_NE(bytes.find("000015000036-111111      " + std::string(c.nameInFile)), std::string::npos)
                << bytes;
            continue;
        }

        const std::vector<std::string> before = company.checkTables();
        undoOnErrors(company);

        company.postChecks();

        const std::string refusal = fieldName(c.field) + std::string(c.refusal);
        const std::vector<std::string> lines = linesWith(company.runLog(), refusal);
        ASSERT_EQ(lines.size(), 1u) << refusal;
        EXPECT_NE(lines[0].find("EFT Entry Error, vendor 502 "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(", APCheckPosting60"), std::string::npos) << lines[0];
        EXPECT_FALSE(fs::exists(eft));
        EXPECT_EQ(company.checkTables(), before);

        // Posted again and finished with the consent of a user who may: the file goes to the bank
        // without the refused entry, and every routing number in it is one the rows hold.
        company.port().expect("with ERROR(S)", "Finish").expect("Did you backup", "Yes");
        company.checkEndings.attempts.push_back({"SUP", "pear", OverrideAttempt::Close::Ok});

        company.postChecks();

        EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
        ASSERT_TRUE(fs::exists(eft));
        const std::string bytes = testsupport::readBytes(eft);
        const NachaReader reader(bytes);
        EXPECT_EQ(reader.problems(), std::vector<std::string>{});
        EXPECT_EQ(reader.entryCount(), 3u) << "the savings payment, the prenotification and the offset";
        EXPECT_EQ(bytes.find("0000150000"), std::string::npos) << "no entry of the refused 1500.00";
        EXPECT_EQ(bytes.find("07100001"), std::string::npos) << "no check digit made up";
        EXPECT_EQ(company.port().remaining(), 0u);
    }
}

// A type of account the file cannot carry is refused like the other fields, not sent as checking.
TEST(APCheckEFTFields, AnAccountTypeTheFileCannotCarryRefusesTheVendorsEntry)
{
    APCheckCompany company;
    company.addCheckRun();
    data::Table<data::PRDDEP>& deposits = company.session().access<data::PRDDEP>();
    deposits.clear();
    deposits.rec().VendorID = Payee;
    ASSERT_EQ(deposits.tryFetch(data::PRDDEP::KeyVendorID), 0);
    deposits.rec().AccountType = "X";
    ASSERT_EQ(deposits.tryUpdate(), 0);
    const std::vector<std::string> before = company.checkTables();
    undoOnErrors(company);

    company.postChecks();

    const std::vector<std::string> lines =
        linesWith(company.runLog(), "PRDD:AccountType X is neither C (checking) nor S (savings)");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("EFT Entry Error, vendor 502 "), std::string::npos) << lines[0];
    EXPECT_FALSE(fs::exists(company.exportFolder() / "EFT.TXT"));
    EXPECT_EQ(company.checkTables(), before);
    EXPECT_EQ(company.port().remaining(), 0u);
}

// The names of the file and batch headers reach the bank folded as the entries' do, every record
// its 94 characters; a name without a fold refuses the file.
TEST(APCheckEFTFields, TheHeadersNamesReachTheBankFoldedOrRefuseTheFile)
{
    const struct {
        const char* companyName;
        const char* inFile; // blank: the file is refused
    } cases[] = {
        {"Compa\u00f1\u00eda Constru\u00e7\u00e3o", "Compania Construcao"},
        {"\u5317 Builders", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.companyName);
        APCheckCompany company;
        company.addCheckRun();
        data::Table<data::GLBANK>& banks = company.session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = "1000";
        ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
        banks.rec().CompanyName = c.companyName;
        ASSERT_EQ(banks.tryUpdate(), 0);
        const fs::path eft = company.exportFolder() / "EFT.TXT";
        if (*c.inFile != '\0') {
            company.port().expect(APCheckCompleted, "Finish");
            company.postChecks();
            ASSERT_TRUE(fs::exists(eft)) << company.runLog().back();
            const std::string bytes = testsupport::readBytes(eft);
            EXPECT_EQ(NachaReader(bytes).problems(), std::vector<std::string>{});
            EXPECT_NE(bytes.find(c.inFile), std::string::npos) << bytes;
            continue;
        }
        undoOnErrors(company);
        company.postChecks();
        const std::vector<std::string> lines = linesWith(company.runLog(), "EFT File Error: the ");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("which a bank file cannot carry"), std::string::npos) << lines[0];
        EXPECT_FALSE(fs::exists(eft));
        EXPECT_EQ(company.port().remaining(), 0u);
    }
}

// The bank's own routing number for the offset entry: a wrong check digit is a warning and the
// file goes without the offset, rather than with a check digit made up.
TEST(APCheckEFTFields, AnOffsetRoutingNumberWithAWrongCheckDigitGetsNoOffsetEntry)
{
    APCheckCompany company;
    company.addCheckRun();
    data::Table<data::GLBANK>& banks = company.session().access<data::GLBANK>();
    banks.clear();
    banks.rec().Account = "1000";
    ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
    banks.rec().DestinationRouting = "091000018";
    ASSERT_EQ(banks.tryUpdate(), 0);
    company.port().expect("with a Warning", "Finish");

    company.postChecks();

    EXPECT_EQ(linesWith(company.runLog(),
                        "EFT Offset Account Warning, 1000 has incorrect Routing #091000018, APCheckPosting56")
                  .size(),
              1u);
    const std::string bytes = testsupport::readBytes(company.exportFolder() / "EFT.TXT");
    EXPECT_EQ(NachaReader(bytes).entryCount(), 3u);
    EXPECT_EQ(bytes.find("\n627"), std::string::npos) << bytes;
}

} // namespace
} // namespace corlane::cormisc::testing
