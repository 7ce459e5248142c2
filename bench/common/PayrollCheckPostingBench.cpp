// A printed payroll check run posted by PRCheckPosting (its ACH entries and reports as the
// library holds them, the end of the run up to the commit), and its baseline through the data
// layer alone.

#include "bench/common/PayrollCheckPostingBench.h"
#include "bench/common/BenchLedgerSetup.h"
#include "bench/common/BenchPostingSession.h"
#include "bench/common/BenchRunControl.h"
#include "bench/common/BenchTableRows.h"
#include "bench/common/PayrollBenchCompany.h"
#include "bench/common/TableChanges.h"

#include "cordata/tables/CHECKLOG.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POSTERR.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRPRIORD.h"
#include "cordata/tables/PRPRIORL.h"
#include "cordata/tables/PRPRIORS.h"
#include "cordata/tables/PRTDED.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/tables/USERFILE.h"
#include "cormisc/posting/sources/payroll/checks/PRCheckPosting.h"

#include <cstdio>
#include <exception>
#include <string>
#include <tuple>

namespace corlane::cormisc::bench {
namespace {

using corlane::bench::check;

// Every table a payroll check posting writes.
using PayrollCheckTables =
    TableSetChanges<data::GLTRANS, data::GLBAL, data::GLMASTER, data::SYSTEMS, data::PRTRANS, data::PREMP,
                    data::PREMPS, data::PREMPL, data::PREMPD, data::PRPRIOR, data::PRPRIORS, data::PRPRIORL,
                    data::PRPRIORD, data::PRDDEP, data::PLDDEP, data::POSTLOG, data::POSTERR, data::CHECKLOG>;

constexpr const char* PaperChecksAccount = "1000";
constexpr const char* DepositsAccount = "1020";

class PayrollCheckCompany : public PayrollBenchCompany {
public:
    PayrollCheckCompany(const std::filesystem::path& root, int checks, int directDeposits)
        : PayrollBenchCompany(root, checks, 0, false)
    {
        preparePostingSession(globals_, context_, module_, root, folders_, PostType::PayrollChecks, PostedPeriod,
                              LastPeriod);
        globals_.MULTIPLEPOSTINGS = 1;
        globals_.SEPARATEPOSTINGREPORTS = 1;
        globals_.ACCOUNTFIELD = PaperChecksAccount;
        globals_.DDCASHACCOUNT = DepositsAccount;
        globals_.GLOBALDATE = makeDate(11, 8, 2024);
        globals_.OFFSETDATE = makeDate(11, 8, 2024);
        check(session_->logout(5, data::allTables()) == 0, "starting the check run");
        addPeriods();
        addUser();
        addAccount(DepositsAccount);
        addBank();
        for (int employee = 1; employee <= checks; ++employee)
            addPrintedCheck(static_cast<std::uint32_t>(employee), employee <= directDeposits);
        check(session_->commit() == 0, "committing the check run");
    }

    double post()
    {
        check(session_->access<data::SYSTEMS>().setStored() == 0 && session_->access<data::SYSTEMS>().tryNext() == 0,
              "reading the setup");
        PostingRun run(*session_, module_);
        BenchRunControl control;
        const BenchClock::time_point start = BenchClock::now();
        PRCheckPosting(run, control);
        const double seconds = secondsBetween(start, BenchClock::now());
        if (globals_.POSTTYPE != PostType::Committed || runLogLines(*session_).size() > 2) {
            std::fprintf(stderr, "payroll check posting: the run log holds more than its first and last lines\n");
            printRunLog();
        }
        check(globals_.POSTTYPE == PostType::Committed, "committing the run");
        return seconds;
    }

private:
    // Twelve open periods of a year starting September 1, 2024.
    void addPeriods()
    {
        data::Table<data::GLFISCAL>& periods = ready<data::GLFISCAL>();
        for (int period = 1; period <= LastPeriod; ++period) {
            const int month = 8 + period;
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate((month - 1) % 12 + 1, 1, 2024 + (month - 1) / 12);
            periods.rec().Label = benchPeriodLabel(period);
            periods.rec().Status = "O";
            check(periods.tryInsert() == 0, "inserting into GLFISCAL");
        }
    }

    void addUser()
    {
        data::Table<data::USERFILE>& users = ready<data::USERFILE>();
        users.clear();
        users.rec().UserID = "ABC";
        users.rec().FullName = "Baker, Ann";
        check(users.tryInsert() == 0, "inserting into USERFILE");
        // The check-run log row the check printing opened for the run.
        data::Table<data::CHECKLOG>& log = ready<data::CHECKLOG>();
        log.clear();
        log.rec().RecordID = 1;
        log.rec().Type = "PR";
        log.rec().Date = context_.today();
        log.rec().UserID = "ABC";
        log.rec().Warning = 1;
        check(log.tryInsert() == 0, "adding the check-run log row");
    }

    void addBank()
    {
        data::Table<data::GLMASTER>& accounts = ready<data::GLMASTER>();
        for (const auto& [account, nextCheck, nextVoucher] :
             {std::tuple{PaperChecksAccount, 100001, 0}, std::tuple{DepositsAccount, 0, 1}}) {
            accounts.clear();
            accounts.rec().AccountNumber = account;
            check(accounts.tryFetch(data::GLMASTER::KeyAccount) == 0, "reading a checking account");
            accounts.rec().CheckingAccount = 1;
            accounts.rec().NextCheckNo = Decimal(nextCheck);
            accounts.rec().NextDDNo = Decimal(nextVoucher);
            check(accounts.tryUpdate() == 0, "writing a checking account");
        }
        data::Table<data::GLBANK>& banks = ready<data::GLBANK>();
        banks.clear();
        data::GLBANK::Record& bank = banks.rec();
        bank.Account = DepositsAccount;
        bank.Type = "G";
        bank.BankName = "Benchmark Bank";
        bank.CompanyIDPrefix = "1";
        bank.BankAccountNumber = "40012345";
        bank.RoutingNumber = "091000019";
        bank.DestinationRouting = "091000019";
        bank.Origin = "1123456789";
        bank.OffsetEntry = 1;
        bank.EFTFolder = (folders_.data / "bank").string();
        bank.OriginatingDFI = "09100001";
        bank.ReferenceCode = "PAYROLL";
        bank.CompanyName = "Benchmark Contracting";
        bank.CompanyID = "12-3456789";
        check(banks.tryInsert() == 0, "adding the bank row");
        data::Table<data::SYSTEMS>& systems = ready<data::SYSTEMS>();
        systems.clear();
        check(systems.setStored() == 0 && systems.tryNext() == 0, "reading the setup");
        systems.rec().FedTaxID = "12-3456789";
        check(systems.tryUpdate() == 0, "writing the setup");
    }

    // One printed check of the employee with a detail line; a direct deposit goes to the
    // employee's checking account.
    void addPrintedCheck(std::uint32_t employee, bool directDeposit)
    {
        data::Table<data::PREMP>& employees = ready<data::PREMP>();
        employees.clear();
        employees.rec().EmployeeID = employee;
        check(employees.tryFetch(data::PREMP::KeyEmployeeID) == 0, "reading an employee");
        employees.rec().CheckPending = 1;
        employees.rec().MTDFiscalPeriod = PostedPeriod;
        if (directDeposit) {
            data::Table<data::PRDDEP>& accounts = ready<data::PRDDEP>();
            accounts.clear();
            accounts.rec().RecordID = static_cast<std::int32_t>(employee);
            accounts.rec().EmployeeID = static_cast<std::int32_t>(employee);
            accounts.rec().RoutingNumber = employee % 2 == 0 ? "071000013" : "111000025";
            accounts.rec().AccountNumber = std::to_string(55500000 + employee);
            accounts.rec().AccountType = "C";
            check(accounts.tryInsert() == 0, "adding a bank account");
            employees.rec().DirectDeposit = 1;
            employees.rec().DDStatus = 1;
            employees.rec().DDAccountID = std::to_string(employee);
        }
        check(employees.tryUpdate() == 0, "writing an employee");

        data::Table<data::PRTRANS>& checks = ready<data::PRTRANS>();
        checks.clear();
        data::PRTRANS::Record& paycheck = checks.rec();
        paycheck.TransID = employee;
        paycheck.EmployeeID = static_cast<std::int32_t>(employee);
        paycheck.Paid = 2;
        paycheck.CHECKNO = directDeposit ? "DD" + std::to_string(employee) : std::to_string(100000 + employee);
        paycheck.CHECKDATE = makeDate(11, 8, 2024);
        paycheck.GROSSPAY = Decimal::fromScaled(100000 + employee % 997, 2);
        paycheck.NETPAY = Decimal::fromScaled(80000 + employee % 997, 2);
        paycheck.FEDERAL = Decimal::fromScaled(20000, 2);
        check(checks.tryInsert() == 0, "adding a check");

        data::Table<data::PRDETAIL>& details = ready<data::PRDETAIL>();
        details.clear();
        details.rec().DetailID = employee;
        details.rec().TransID = employee;
        details.rec().EmployeeID = static_cast<std::int32_t>(employee);
        details.rec().Date = makeDate(11, 6, 2024);
        details.rec().DetailType = "G/L Account";
        check(details.tryInsert() == 0, "adding a detail line");
    }
};

} // namespace

int measurePayrollCheckPosting(int checks, int directDeposits, PayrollCheckPostingRun& result)
{
    result = PayrollCheckPostingRun{};
    result.checks = checks;
    result.directDeposits = directDeposits;
    corlane::bench::TemporaryFolder postingFolder;
    corlane::bench::TemporaryFolder baselineFolder;
    PayrollCheckCompany posting(postingFolder.path(), checks, directDeposits);
    PayrollCheckCompany baseline(baselineFolder.path(), checks, directDeposits);
    PayrollCheckTables changes(posting.session());
    try {
        result.totalSeconds = posting.post();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "payroll check posting: the run stopped: %s\n", failure.what());
        return 1;
    }
    changes.takeAfter(posting.session());
    result.journalLines = static_cast<int>(storedRows<data::GLTRANS>(posting.session()).size());
    result.baselineSeconds = baseline.writeChanges(changes);
    return 0;
}

} // namespace corlane::cormisc::bench
