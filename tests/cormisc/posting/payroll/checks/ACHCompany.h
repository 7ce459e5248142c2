#pragma once
// A company for the direct-deposit file of payroll check runs: the run-end company with the
// payroll cash account 1010 and its bank settings, the company's federal id, employees with their
// bank accounts, and a driver that plays the check posting's calls of the file's steps for one
// employee at a time, then completes the file as a committed run does and reads "ACH.TXT".

#include "cormisc/posting/engine/RunEndCompany.h"

#include "cordata/tables/GLBANK.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/BankFileCompletion.h"
#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"

#include <string>

namespace corlane::cormisc::testing {

inline constexpr const char* PayrollCash = "1010";

// What one employee's checks left for the file: the deposits the posting booked.
struct ACHEmployeeRun {
    std::uint32_t employeeId = 0;
    Decimal checking;
    Decimal savings;
    Decimal remainingPay;
};

class ACHCompany : public RunEndCompany {
public:
    ACHCompany()
    {
        addAccount(PayrollCash, "Payroll Cash");
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.FedTaxID = "37-1234567";
        setup.ACHDestination = "999999999";
        setup.ACHDestinationName = "Setup Destination";
        setup.ACHOrigin = "9999999999";
        EXPECT_EQ(systems.tryUpdate(), 0);
        addBank();
        startRunLog();
    }

    // The bank settings of 1010: First Builders Bank, offset entry `offset` from its routing
    // number, the file into the export folder.
    void addBank(std::uint8_t offset = 1)
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        ASSERT_EQ(banks.tryOpen(), 0);
        banks.clear();
        data::GLBANK::Record& bank = banks.rec();
        bank.Account = PayrollCash;
        bank.Type = "G";
        bank.BankName = "First Builders Bank";
        bank.CompanyIDPrefix = "1";
        bank.BankAccountNumber = "40012345";
        bank.RoutingNumber = "091000019";
        bank.Origin = "1371234567";
        bank.NameArrangement = 0;
        bank.OffsetEntry = offset;
        bank.EFTFolder = exportFolder().string();
        bank.OriginatingDFI = "09100001";
        bank.CompanyName = "Test Contracting Payroll";
        ASSERT_EQ(banks.tryInsert(), 0);
    }

    // Changes the bank row of 1010 through `change`.
    template <typename Change>
    void changeBank(Change change)
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = PayrollCash;
        ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
        change(banks.rec());
        ASSERT_EQ(banks.tryUpdate(), 0);
    }

    void removeBank()
    {
        data::Table<data::GLBANK>& banks = session().access<data::GLBANK>();
        banks.clear();
        banks.rec().Account = PayrollCash;
        ASSERT_EQ(banks.tryFetch(data::GLBANK::KeyAccount), 0);
        ASSERT_EQ(banks.tryRemove(), 0);
    }

    void addEmployee(std::uint32_t id, const char* first, const char* last, const char* middle,
                     std::uint8_t ddStatus = 1)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        data::PREMP::Record& employee = employees.rec();
        employee.EmployeeID = id;
        employee.FirstName = first;
        employee.LastName = last;
        employee.Middle = middle;
        std::string full = std::string(first) + " " + (*middle ? std::string(middle) + " " : std::string()) + last;
        employee.FullName = full;
        employee.DirectDeposit = ddStatus != 0 ? 1 : 0;
        employee.DDStatus = ddStatus;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    // A bank account of the employee with this run's deposit.
    void addAccount(std::uint32_t employeeId, const char* routing, const char* account, const char* type,
                    const char* current)
    {
        data::Table<data::PRDDEP>& deposits = session().access<data::PRDDEP>();
        ASSERT_EQ(deposits.tryOpen(), 0);
        deposits.clear();
        data::PRDDEP::Record& row = deposits.rec();
        row.RecordID = ++lastDepositId_;
        row.EmployeeID = static_cast<std::int32_t>(employeeId);
        row.RoutingNumber = routing;
        row.AccountNumber = account;
        row.AccountType = type;
        row.CurrentDeposit = dec(current);
        ASSERT_EQ(deposits.tryInsert(), 0);
    }
    using PostingCompany::addAccount;

    // The run values of a check run on the payroll cash account, dated 13 December 2024.
    void startRun(bool forcePaychecks = false)
    {
        payroll::resetACHRunValues(*run, ach, String<12>(PayrollCash), makeDate(12, 13, 2024), forcePaychecks);
    }

    // The check posting's step 5 for one employee: the employee in the PREMP buffer, the run's
    // totals as the posting keeps them.
    payroll::ACHEmployeeResult employeeEntries(const ACHEmployeeRun& employee)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = employee.employeeId;
        EXPECT_EQ(employees.tryFetch(data::PREMP::KeyEmployeeID), 0);
        const bool prenote = payroll::ACHEmployeeInPrenote(*run, ach);
        if (prenote)
            prenoteTotal += employee.remainingPay;
        payroll::ACHEmployeeActivity activity;
        activity.CheckingDeposit = employee.checking;
        activity.SavingsDeposit = employee.savings;
        activity.RemainingPay = employee.remainingPay;
        activity.RunDirectDepositTotal = depositTotal;
        activity.RunPrenoteTotal = prenoteTotal;
        payroll::ACHEmployeeResult result;
        if (!(employee.checking + employee.savings + prenoteTotal).isZero()) {
            payroll::ACHStartFile(*run, ach, activity);
            result = payroll::ACHEmployeeEntries(*run, ach, activity);
        }
        depositTotal += employee.checking + employee.savings - result.CheckingNotSent - result.SavingsNotSent;
        return result;
    }

    // The end of the employee loop, and the completion of a committed run: "ACH.TXT" as the bank
    // receives it, empty when the completion failed or had nothing to complete.
    std::string finishRun()
    {
        payroll::ACHEndEntries(*run, ach);
        payroll::ACHRestoreBankRow(*run, ach);
        if (run->ACHEntryCount == 0)
            return {};
        BankFileCompletion completion(*run, BankFileKind::ACH);
        if (const PostingStepResult prepared = completion.prepare(); prepared.failed()) {
            ADD_FAILURE() << "the completion failed: " << prepared.text;
            return {};
        }
        EXPECT_FALSE(completion.publish([](data::Session&, const std::filesystem::path&) { return PostingStepResult{}; }).failed());
        return testsupport::readBytes(exportFolder() / "ACH.TXT");
    }

    // Some line of the run log holds `text`.
    bool logHolds(const std::string& text)
    {
        for (const std::string& line : runLog())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    payroll::ACHRunValues ach;
    Decimal depositTotal;
    Decimal prenoteTotal;

private:
    std::int32_t lastDepositId_ = 0;
};

} // namespace corlane::cormisc::testing
