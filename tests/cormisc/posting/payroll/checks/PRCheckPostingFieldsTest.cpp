// The fields of a payroll check run's direct-deposit entries as the bank receives them: an
// employee's name, routing number or account number that the file cannot carry as it stands
// refuses the entry with an error in the run log (the pay stays on the employee's paper check),
// so that the run is undone or finished only with the override, and "ACH.TXT" then goes without
// the entry; a name with accents reaches the bank folded.

#include "NachaFileChecker.h"
#include "PRCheckPostingCompany.h"

#include "cormisc/posting/engine/NachaFieldCases.h"
#include "cormisc/posting/engine/OverridePermission.h"
#include "cormisc/posting/engine/PostingUsers.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

namespace fs = std::filesystem;

const Date FieldsCheckDate = makeDate(11, 15, 2024);
const Date FieldsWorkDate = makeDate(11, 12, 2024);

const char* fieldName(NachaPayeeField field)
{
    switch (field) {
    case NachaPayeeField::Name:
        return "PRE:FULLNAME";
    case NachaPayeeField::Routing:
        return "PRDD:RoutingNumber";
    case NachaPayeeField::Account:
        return "PRDD:AccountNumber";
    }
    return "";
}

void setPayeeField(PRCheckPostingCompany& company, std::int32_t bankAccount, const NachaFieldCase& c)
{
    if (c.field == NachaPayeeField::Name) {
        company.changeEmployee(HourlyEmployee, [&c](data::PREMP::Record& row) { row.FullName = c.value; });
        return;
    }
    data::Table<data::PRDDEP>& accounts = company.session().access<data::PRDDEP>();
    accounts.clear();
    accounts.rec().RecordID = bankAccount;
    ASSERT_EQ(accounts.tryFetch(data::PRDDEP::KeyRecordID), 0);
    if (c.field == NachaPayeeField::Routing)
        accounts.rec().RoutingNumber = c.value;
    else
        accounts.rec().AccountNumber = c.value;
    ASSERT_EQ(accounts.tryUpdate(), 0);
}

std::vector<std::string> linesWith(const std::vector<std::string>& log, const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    return found;
}

// Hank Hale's 800.00 and Sara Soto's 600.00, both by direct deposit into checking accounts at
// different banks.
std::int32_t addDirectDeposits(PRCheckPostingCompany& company)
{
    company.addBankSettings();
    const std::int32_t payee = company.addBankAccount(HourlyEmployee, "C");
    company.giveDirectDeposit(HourlyEmployee, 1, payee);
    const std::int32_t other = company.addBankAccount(SalariedEmployee, "C");
    company.giveDirectDeposit(SalariedEmployee, 1, other);
    data::Table<data::PRDDEP>& accounts = company.session().access<data::PRDDEP>();
    accounts.clear();
    accounts.rec().RecordID = other;
    EXPECT_EQ(accounts.tryFetch(data::PRDDEP::KeyRecordID), 0);
    accounts.rec().RoutingNumber = "021000021";
    EXPECT_EQ(accounts.tryUpdate(), 0);
    company.addPrintedCheck(HourlyEmployee, "DD1057", "800.00", FieldsCheckDate, FieldsWorkDate);
    company.addPrintedCheck(SalariedEmployee, "DD1058", "600.00", FieldsCheckDate, FieldsWorkDate);
    return payee;
}

TEST(PRCheckPostingFields, AFieldTheBankCannotTakeRefusesTheEmployeesEntryAndTheFileWaitsForTheOverride)
{
    for (const NachaFieldCase& c : nachaFieldCases()) {
        SCOPED_TRACE(c.name);
        PRCheckPostingCompany company;
        const std::int32_t payee = addDirectDeposits(company);
        setPayeeField(company, payee, c);
        const fs::path ach = company.exportFolder() / "ACH.TXT";

        if (c.refusal == nullptr) {
            company.port().expect(PRCheckCompleted, "Finish");
            company.postChecks();
            ASSERT_TRUE(fs::exists(ach)) << company.runLog().back();
            const std::string bytes = testsupport::readBytes(ach);
            const NachaFileChecker file(bytes);
            EXPECT_TRUE(file.problems().empty()) << file.report();
            ASSERT_EQ(file.entries().size(), 2u);
            EXPECT_EQ(file.entries().front().name, c.nameInFile);
            continue;
        }

        company.setFinishRight(MayFinishWithConsent);
        addUser(company.session(), {"SUP", "Sue", "", "Park", "Park, Sue", MayFinishWithErrors, "pear"});
        const std::vector<std::string> before = company.checkTables();
        company.port().expect("with ERROR(S)", "Undo");
        company.port().expect("MUST| BE DESTROYED", 1);

        company.postChecks();

        const std::string refusal = fieldName(c.field) + std::string(c.refusal);
        const std::vector<std::string> lines = linesWith(company.runLog(), refusal);
        ASSERT_EQ(lines.size(), 1u) << refusal;
        EXPECT_NE(lines[0].find("Direct Deposit Error: Emp# 101 "), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(", PRCheckPosting65"), std::string::npos) << lines[0];
        EXPECT_FALSE(fs::exists(ach));
        EXPECT_EQ(company.checkTables(), before);

        // Posted again and finished with the consent of a user who may: the pay goes on the paper
        // check and the file reaches the bank with the other employee's entry alone.
        company.port().expect("with ERROR(S)", "Finish").expect("Did you backup", "Yes");
        company.checkEndings.attempts.push_back({"SUP", "pear", OverrideAttempt::Close::Ok});

        company.postChecks();

        EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
        const std::vector<std::string> journal = company.journalTexts();
        EXPECT_NE(std::find(journal.begin(), journal.end(), "1000 C 800.00 Payroll Check DD1057"), journal.end());
        ASSERT_TRUE(fs::exists(ach));
        const NachaFileChecker file(testsupport::readBytes(ach));
        EXPECT_TRUE(file.problems().empty()) << file.report();
        ASSERT_EQ(file.entries().size(), 1u);
        EXPECT_EQ(file.entries().front().routing, "021000021");
        EXPECT_EQ(file.entries().front().cents, 60000);
        EXPECT_EQ(company.port().remaining(), 0u);
    }
}

// The bank's own routing number for the offset entry: a wrong check digit is a warning and the
// file goes without the offset, rather than with a check digit made up.
TEST(PRCheckPostingFields, AnOffsetRoutingNumberWithAWrongCheckDigitGetsNoOffsetEntry)
{
    PRCheckPostingCompany company;
    addDirectDeposits(company);
    data::Table<data::GLBANK>& banks = company.session().access<data::GLBANK>();
    banks.clear();
    banks.rec().Account = "1020";
    ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
    banks.rec().OffsetEntry = 1;
    banks.rec().BankAccountNumber = "40012345";
    banks.rec().RoutingNumber = "091000018";
    ASSERT_EQ(banks.tryUpdate(), 0);
    company.port().expect("with a Warning", "Finish");

    company.postChecks();

    EXPECT_EQ(linesWith(company.runLog(),
                        "ACH Offset Account Warning, 1020 has incorrect Routing #091000018, PRCheckPosting58")
                  .size(),
              1u);
    const std::string bytes = testsupport::readBytes(company.exportFolder() / "ACH.TXT");
    EXPECT_NE(bytes.find("\n622"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("\n627"), std::string::npos) << bytes;
}

} // namespace
} // namespace corlane::cormisc::testing
