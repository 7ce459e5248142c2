#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"
#include "cormisc/posting/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/POST1.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/engine/NachaFieldCheck.h"
#include "cormisc/posting/engine/NachaRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// The individual identification of every employee entry.
constexpr std::string_view NoIdentification = "000000000";

struct EmployeeAccount {
    std::int32_t recordId = 0;
    std::string routing;
    std::string accountNumber;
    std::string accountType;
    Decimal amount;
};

// The sort name of the employee's entries: last, first and middle name in capitals, folded as
// the entries' names are when the fold is unambiguous, so that "Álvarez" sorts among the A's.
std::string sortName(const data::PREMP::Record& employee)
{
    const std::string name =
        clip(employee.LastName.clip()) + " " + clip(employee.FirstName.clip()) + " " + employee.Middle.str();
    return achFirst(upper(nachaFoldedText(name).value_or(name)), 30);
}

// "22,routing,account,amount,000-00-0000,"name"": the work line of one entry, with the fields
// as the entry carries them.
std::string workLine(std::string_view code, const NachaEntry& entry)
{
    return std::string(code) + "," + entry.receivingRouting + "," + entry.accountNumber + "," +
           achTrimmed(format(entry.amount, "@N_12.2")) + "," + format(NoIdentification, "@P###-##-####P") + ",\"" +
           entry.receiverName + "\"";
}

// The employee's bank accounts in key order.
std::vector<EmployeeAccount> employeeAccounts(PostingRun& run, std::uint32_t employeeId)
{
    std::vector<EmployeeAccount> accounts;
    data::Table<data::PRDDEP>& deposits = run.session.access<data::PRDDEP>();
    int code = deposits.tryOpen();
    if (code == 0) {
        deposits.clear();
        deposits.rec().EmployeeID = static_cast<std::int32_t>(employeeId);
        code = deposits.setPrefix(data::PRDDEP::KeyEmployeeID, 1);
    }
    while (code == 0 && (code = deposits.tryNext()) == 0) {
        const data::PRDDEP::Record& row = deposits.rec();
        accounts.push_back({row.RecordID, row.RoutingNumber.str(), row.AccountNumber.str(), row.AccountType.str(),
                            row.CurrentDeposit});
    }
    if (code != 0 && code != data::ErrorCode::RecordNotAvailable)
        logACHError(run, "PRDDep Read Error" + std::to_string(code) + " Emp# " + std::to_string(employeeId), "64");
    return accounts;
}

class EmployeeEntries {
public:
    EmployeeEntries(PostingRun& run, ACHRunValues& ach)
        : run_(run), ach_(ach), employee_(run.session.rec<data::PREMP>()), prenote_(ACHEmployeeInPrenote(run, ach))
    {
    }

    ACHEmployeeResult add()
    {
        data::TextTable* workLines = openWorkLines();
        for (const EmployeeAccount& account : employeeAccounts(run_, employee_.EmployeeID))
            addAccount(account, workLines);
        return result_;
    }

private:
    // "Post1.TXT" as the employees before left it open, or opened now; nullptr (logged) when it
    // cannot be opened, which the next employee tries again.
    data::TextTable* openWorkLines()
    {
        if (ach_.WorkLines != nullptr && ach_.WorkLines->isOpen())
            return ach_.WorkLines.get();
        auto workLines = std::make_shared<data::TextTable>(data::POST1::def(), achWorkFile(run_, 1));
        if (const int opened = openACHWorkFile(*workLines, false)) {
            logACHError(run_, "DDep - Post1 Write Error" + std::to_string(opened), "25");
            return nullptr;
        }
        ach_.WorkLines = std::move(workLines);
        return ach_.WorkLines.get();
    }

    std::string employeeText() const { return std::to_string(employee_.EmployeeID); }

    void notSent(const EmployeeAccount& account)
    {
        if (account.amount.isZero())
            return;
        if (account.accountType == "C")
            result_.CheckingNotSent += account.amount;
        else if (account.accountType == "S")
            result_.SavingsNotSent += account.amount;
        result_.NotSent.push_back({account.recordId, account.accountType, account.amount});
    }

    // The entry of the account, its fields as the employee's rows hold them.
    NachaEntry entryOf(const EmployeeAccount& account) const
    {
        const bool savings = account.accountType == "S";
        NachaEntry entry;
        entry.transactionCode = savings ? (prenote_ ? "33" : "32") : (prenote_ ? "23" : "22");
        entry.receivingRouting = account.routing;
        entry.accountNumber = account.accountNumber;
        entry.amount = prenote_ ? Decimal(0) : account.amount;
        entry.identification = std::string(NoIdentification);
        entry.receiverName = employee_.FullName.clip();
        entry.originatingBank = run_.ACHPayrollOriginDFI.str();
        return entry;
    }

    // True, after the run-log line that says why, when the account can get no entry. The
    // entry's fields are left as the record is to carry them.
    bool refused(const EmployeeAccount& account, NachaEntry& entry)
    {
        if (account.accountType != "C" && account.accountType != "S") {
            logError(run_, "Direct Deposit Error2: Missing type (savings or checking) for Emp# " + employeeText());
            return true;
        }
        const NachaEntryFieldNames names{"PRDD:RoutingNumber", "PRDD:AccountNumber", "identification",
                                         "PRE:FULLNAME"};
        if (const std::optional<std::string> refusal = nachaEntryRefusal(entry, names)) {
            logACHError(run_, "Direct Deposit Error: Emp# " + employeeText() + " " +
                                  nachaShownText(employee_.FullName.clip()) + ": " + *refusal + "; nothing sent",
                        "65");
            return true;
        }
        if (!prenote_ && (account.amount.isNegative() || !nachaEntryAmount(account.amount))) {
            logACHError(run_, "Direct Deposit Error: the deposit of " + account.amount.toString(2) + " for Emp# " +
                                  employeeText() + " cannot be sent to the bank",
                        "67");
            return true;
        }
        // A deposit of exactly one cent gets no entry: it stays on the paper check.
        if (!prenote_ && account.amount == Decimal::fromScaled(1, 2)) {
            logACHError(run_, "Direct Deposit Error: the deposit of 0.01 for Emp# " + employeeText() + " into account " +
                                  clip(account.accountNumber) + " is not deposited",
                        "68");
            return true;
        }
        return false;
    }

    void addAccount(const EmployeeAccount& account, data::TextTable* workLines)
    {
        // An account of an employee out of prenote gets an entry when it receives money.
        if (!prenote_ && account.amount.isZero())
            return;
        NachaEntry entry = entryOf(account);
        if (refused(account, entry)) {
            notSent(account);
            return;
        }
        // A prenote announces the account and carries no amount: a deposit into it cannot go.
        if (prenote_ && !account.amount.isZero()) {
            logACHError(run_, "Direct Deposit Error: Emp# " + employeeText() + " is in prenote; the deposit of " +
                                  account.amount.toString(2) + " into account " + clip(account.accountNumber) +
                                  " is not sent",
                        "66");
            notSent(account);
        }
        const bool savings = account.accountType == "S";
        if (workLines != nullptr) {
            workLines->field() = workLine(entry.transactionCode, entry);
            if (const int written = workLines->add())
                logACHError(run_, "DDep - Post1 Write Error" + std::to_string(written), savings ? "26" : "25");
        }

        ++run_.ACHEntryCount;
        run_.ACHEntryHash = Decimal(run_.ACHEntryHash) + Decimal(nachaRoutingValue(entry.receivingRouting));
        ach_.BatchCreditSum += entry.amount;
        ++result_.Entries;

        ACHSortEntry sorted;
        sorted.SortKey = sortName(employee_);
        sorted.Body = nachaEntryBody(entry);
        run_.ACHsortQ.push_back(sorted);
    }

    PostingRun& run_;
    ACHRunValues& ach_;
    const data::PREMP::Record& employee_;
    bool prenote_;
    ACHEmployeeResult result_;
};

} // namespace

void ACHCloseWorkLines(PostingRun& run, ACHRunValues& ach)
{
    const std::shared_ptr<data::TextTable> workLines = std::exchange(ach.WorkLines, nullptr);
    if (workLines == nullptr || !workLines->isOpen())
        return;
    if (const int code = workLines->close())
        logACHError(run, "DDep - Post1 Write Error" + std::to_string(code), "25");
}

ACHEmployeeResult ACHEmployeeEntries(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity)
{
    ACHStartFile(run, ach, activity);
    if (!ach.FileStarted) {
        // No file for the run (it has been stopped): nothing reaches the bank.
        ACHEmployeeResult result;
        result.CheckingNotSent = activity.CheckingDeposit;
        result.SavingsNotSent = activity.SavingsDeposit;
        return result;
    }
    return EmployeeEntries(run, ach).add();
}

} // namespace corlane::cormisc::payroll
