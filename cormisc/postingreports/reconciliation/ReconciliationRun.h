#pragma once
// The account reconciliation file run of a check register: the file of issued checks that a
// company hands its bank, one per checking account whose layout asks for it at the end of every
// check run. The register drives it in four steps:
//
//   ReconciliationRun run(session, ReconciliationSource::Payables, preview);
//   run.startPayables(journalNo);            // before the first check: the layouts of the run
//   run.addPayablesCheck(...);               // as each check prints: its detail line
//                                            // (payablesReconciliationCheck, ReconciliationChecks.h)
//   run.writeFiles();                        // after the last check: the files, staged
//   ... the posting commits ...
//   run.publish(desktop);                    // the files in place, shown
//
// The export of posted check runs (ReconciliationSource::Export) uses the same run for one
// account: startExport(), addExportCheck() for each check, writeFiles() and publish() at once,
// since the checks are posted already.
//
// The posting keeps the run until its end: publish() after the commit, or the run destroyed
// after a rollback. The run's state (the field lists, the detail lines, each account's figures)
// lives in the object. Files are built in a private work folder and staged beside their final
// names with the posting run's files (RunFiles.h), whose record is committed with the posting;
// only publish() puts them in place (or, after a stop between the commit and publish(), the next
// open of the company), so a run that is rolled back, or a preview, leaves the bank no file. An account whose file cannot be written whole (a number too long for its field, no
// bank data, a file name outside its folder) gets no file and a message naming it; the other
// accounts' files are written. Every failure is shown in a message box and the run goes on.

#include "cormisc/postingreports/reconciliation/ReconciliationLayout.h"
#include "cormisc/postingreports/reconciliation/ReconciliationRecord.h"

#include "cordata/tables/JCLIMITS.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::fw {
class DesktopOpener;
}

namespace corlane::cormisc {

class RunFiles;

enum class ReconciliationSource { Payables, Payroll, Export };

// One check as the register prints it.
struct ReconciliationCheck {
    std::string checkingAccount; // the account the check draws on
    std::string checkNo;
    Date checkDate = 0;
    Decimal amount;              // payables: the check's ledger amount, negative for a debit
    std::string payee;           // payablesCheckPayee / payrollCheckPayee
    std::string secondPayee;     // payablesSecondPayee; blank for payroll checks
};

// Whether a payables payment of kind `handCheck` (APINVPMT:HandCheck) enters the file: a printed
// check (0) always; a handwritten check (1) when the layout includes handwritten checks and its
// number is not "Card"; other kinds (EFT payments, other hand-entered payments) never.
bool reconciliationPaymentEnters(int handCheck, bool handwrittenIncluded, std::string_view checkNo);

class ReconciliationRun {
public:
    // `files`: the posting run's files, with which the files are staged; none: files of the
    // reconciliation run's own.
    ReconciliationRun(data::Session& session, ReconciliationSource source, bool preview, RunFiles* files = nullptr);
    ~ReconciliationRun(); // abandons staged files and removes the work folder
    ReconciliationRun(const ReconciliationRun&) = delete;
    ReconciliationRun& operator=(const ReconciliationRun&) = delete;

    // Payables: the accounts that carry a check number among the journal's ledger lines, in
    // the order they first occur, and the layouts among them that make a file.
    void startPayables(const Decimal& journalNo);
    // Payroll: the first layout of the run's one checking account, when it makes a file.
    void startPayroll(std::string_view checkingAccount);
    // Export: the file of `account` by its layout `row` (found by the caller), whatever the
    // row's "Generate at the End of Each Check Run" says.
    void startExport(std::string_view account, const data::JCLIMITS::Record& row);
    // Whether at least one account of the run gets a file.
    bool hasFiles() const { return hasFiles_; }

    // A payables check, with the ledger account of its line and the kind of payment (0 printed,
    // 1 handwritten, others never enter). A handwritten check enters when its layout includes
    // handwritten checks and its number is not "Card".
    void addPayablesCheck(std::string_view ledgerAccount, int handCheck, const ReconciliationCheck& check);
    // A payroll check: a direct deposit's number gains " (DDep)" (within its 15 characters), as
    // the register prints it; a number that begins with "DD" never enters.
    void addPayrollCheck(bool directDeposit, ReconciliationCheck& check);

    // Export: a check the caller chose, as it stands.
    void addExportCheck(const ReconciliationCheck& check);

    // Builds each account's file and stages it; a preview builds and checks but writes nothing.
    void writeFiles();
    // After the commit: each staged file in place, its archive copy beside it, then shown.
    void publish(fw::DesktopOpener& desktop);

    // The files staged by writeFiles(), in order.
    std::vector<std::filesystem::path> stagedFiles() const;
    // The detail lines built so far for `account`.
    std::vector<std::string> detailLines(std::string_view account) const;

private:
    struct AccountLayout {
        std::string account;       // the general-ledger account (12 characters)
        bool hasRow = false;
        data::JCLIMITS::Record row{};
        bool makesFile = false;
    };
    struct AccountFigures {
        Decimal total;
        std::int64_t count = 0;
        ReconciliationValues lastCheck;
    };
    struct DetailLine {
        std::string account;
        std::string line;
    };

    void clear();
    AccountLayout* layoutOf(std::string_view account);
    void takeLayout(AccountLayout& layout, data::JCLIMITS::Record row, ReconciliationParse parse,
                    bool everyRunOnly = true);
    std::vector<data::JCLIMITS::Record> layoutRows();
    void addDetail(const AccountLayout& layout, std::optional<std::string_view> entries,
                   const ReconciliationCheck& check);
    void refuse(const std::string& account, const std::string& reason);
    const ReconciliationBank& bankOf(const std::string& account);
    // The layout's file; a name the company stores inside its data folder is the one inside the
    // folder it is open in (cordata/CompanyPaths.h).
    std::filesystem::path layoutFileName(const data::JCLIMITS::Record& row);
    bool buildFile(const AccountLayout& layout, std::vector<std::string>& lines);
    void stageFile(const AccountLayout& layout, const std::vector<std::string>& lines);
    bool writeWorkFile(const std::vector<std::string>& lines, std::filesystem::path& workFile);
    std::string workbookBytes(const std::filesystem::path& workFile, const std::string& target, bool& ok);
    const std::filesystem::path& workFolder();
    void show(const std::string& text);

    // A file staged for an account: the file and, for a text file, its dated copy (indexes among
    // the run's files; -1 for none).
    struct StagedAccountFile {
        std::filesystem::path target;
        int file = -1;
        int archive = -1;
    };
    void withdrawStaged();

    data::Session& session_;
    ReconciliationSource source_;
    bool preview_;
    std::unique_ptr<RunFiles> ownFiles_;
    RunFiles& files_;
    bool hasFiles_ = false;
    std::vector<AccountLayout> layouts_;      // each account of the run, in order
    std::set<std::string> filedAccounts_;     // the accounts that get a file
    ReconciliationFieldLists lists_;
    std::vector<DetailLine> details_;
    std::map<std::string, AccountFigures> figures_;
    std::map<std::string, std::string> refusals_; // the first reason an account gets no file
    std::map<std::string, ReconciliationBank> banks_; // each account's bank data, read once
    std::vector<StagedAccountFile> staged_;
    std::filesystem::path workFolder_;
};

// The checking account of a payroll check run: that of the journal's first PRTRANS row (by
// paid journal number), or with `firstNonBlank` the first that is not blank.
std::string payrollRunCheckingAccount(data::Session& session, std::int32_t paidJournalNo, bool firstNonBlank);

} // namespace corlane::cormisc
