/*
 * Collects the checks of a payables posting, a payroll run or an export into lines per checking
 * account, and turns each account's lines into a bank reconciliation file. A start method clears
 * the run and picks the layouts, the matching add method builds one detail line per check,
 * writeFiles() frames the lines and stages the files, and publish() puts them in place and opens
 * them. The calls must come in that order, because the add methods do nothing until a layout that
 * makes a file has been taken. Lines, counts, totals, bank data and refusals are kept by account,
 * so one account's refusal does not stop another's file. Whatever is still staged when the run is
 * cleared or destroyed is withdrawn.
 */
#include "cormisc/postingreports/reconciliation/ReconciliationRun.h"

#include "cormisc/postingreports/reconciliation/ReconciliationFileName.h"
#include "cormisc/posting/runfiles/RunFiles.h"

#include "cordata/CompanyPaths.h"
#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMPORT.h"
#include "cordata/tables/PRTRANS.h"
#include "framework/DesktopOpener.h"
#include "framework/kits/XlsxWorkbook.h"
#include "runtime/DescriptorIo.h"
#include "runtime/MessagePort.h"
#include "runtime/Strings.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace corlane::cormisc {

namespace fs = std::filesystem;

namespace {

constexpr int RunAccountWidth = 12;
// A line of the work file holds at most this many characters; a longer line cannot reach the
// bank whole, so its account gets no file.
constexpr std::size_t RunRecordWidth = 1024;
constexpr std::size_t RunCheckNoWidth = 15;
constexpr std::string_view RunDefaultDateFormat = "mm-dd-yyyy";

// Keeps a table's record buffer as the caller left it while the run reads other rows.
template <typename T>
class RunKeptBuffer {
public:
    // The copy is taken on construction, so the guard must exist before the first clear() or
    // fetch. It puts back the record alone, not the key or prefix of a walk.
    explicit RunKeptBuffer(data::Table<T>& table) : table_(table), kept_(table.rec()) {}
    ~RunKeptBuffer() { table_.rec() = kept_; }
    // A copied guard would write the kept record back twice, the second time over whatever the
    // caller had done since.
    RunKeptBuffer(const RunKeptBuffer&) = delete;
    RunKeptBuffer& operator=(const RunKeptBuffer&) = delete;

private:
    data::Table<T>& table_;
    typename T::Record kept_;
};

// Figures, bank data and filed accounts are looked up by exact string, so a check's account is
// brought to this one form before each lookup.
std::string runAccountPart(std::string_view account)
{
    return clip(sub(account, 1, RunAccountWidth));
}

// `ok` tells whether the file could be opened; an empty file gives an empty string with `ok` true.
std::string runReadWholeFile(const fs::path& file, bool& ok)
{
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A line of the file: its trailing blanks removed, blanks added up to the record length, cut at
// the work file's 1,024 characters.
std::string runRecordOfLength(std::string_view line, std::uint32_t recordLength)
{
    // The record length only pads and never cuts: with a length of 80, a line of 72 characters
    // gains 8 blanks and one of 95 stays 95. A length of 0 adds nothing.
    std::string record = clip(line);
    if (record.size() < recordLength)
        record.resize(recordLength, ' ');
    if (record.size() > RunRecordWidth)
        record.resize(RunRecordWidth);
    return record;
}

// The bank data of `account`, read without disturbing the GLBANK row that the check posting
// left in the buffer for its EFT file.
ReconciliationBank runReadBank(data::Session& session, const std::string& account)
{
    ReconciliationBank bank;
    data::Table<data::GLBANK>& banks = session.access<data::GLBANK>();
    if (banks.tryOpen() != 0)
        return bank;
    // Made before clear(), which would otherwise wipe the row to be kept; the row returns when the
    // function ends, whether or not the fetch finds the account.
    const RunKeptBuffer<data::GLBANK> keptBank(banks);
    banks.clear();
    banks.rec().Account = account;
    // A missing row is no error here: `found` stays false, and a line is refused later only if its
    // layout asks for a bank field.
    if (banks.tryFetch(data::GLBANK::KeyAccount) == 0) {
        bank.found = true;
        bank.routingNumber = banks.rec().RoutingNumber.str();
        bank.accountNumber = banks.rec().BankAccountNumber.str();
    }
    return bank;
}

std::string runLineTooLong(const std::string& subject, std::size_t length)
{
    return subject + ": its line of " + std::to_string(length) + " characters is longer than the " +
           std::to_string(RunRecordWidth) + " a line can hold";
}

// The opening of each message about a file that is given up; the caller adds the reason and the
// full stop.
std::string runNotWritten(const std::string& account)
{
    return "The account reconciliation file of checking account " + account + " is not written: ";
}

} // namespace

// A payment with `handCheck` 0 enters whatever its number. One with 1 enters if the layout
// includes handwritten checks and its number is not "Card". A payment with another value stays
// out.
bool reconciliationPaymentEnters(int handCheck, bool handwrittenIncluded, std::string_view checkNo)
{
    return handCheck == 0 || (handCheck == 1 && handwrittenIncluded && clip(checkNo) != "Card");
}

// With no `files` given the run creates and owns its own set; otherwise it borrows the caller's,
// which must outlive the run because the destructor still withdraws from it. `files_` is bound to
// `*ownFiles_`, so `ownFiles_` has to be declared before it in the class.
ReconciliationRun::ReconciliationRun(data::Session& session, ReconciliationSource source, bool preview,
                                     RunFiles* files)
    : session_(session), source_(source), preview_(preview),
      ownFiles_(files == nullptr ? std::make_unique<RunFiles>(session) : nullptr),
      files_(files == nullptr ? *ownFiles_ : *files)
{
}

// Files that were staged but never published are withdrawn here, so a run that is abandoned leaves
// none of them behind. The private folder goes with its contents, and a failure to remove it is
// ignored since a destructor has nobody to tell.
ReconciliationRun::~ReconciliationRun()
{
    withdrawStaged();
    if (!workFolder_.empty()) {
        std::error_code ignored;
        fs::remove_all(workFolder_, ignored);
    }
}

// Each start method begins here, so one object can serve several runs. The source, the preview
// flag and the private folder carry over.
void ReconciliationRun::clear()
{
    hasFiles_ = false;
    layouts_.clear();
    filedAccounts_.clear();
    lists_.clear();
    details_.clear();
    figures_.clear();
    refusals_.clear();
    banks_.clear();
    withdrawStaged();
}

// Files staged and not put in place go (a committed posting's stay for the next open).
void ReconciliationRun::withdrawStaged()
{
    // A negative number means nothing was staged: a spreadsheet has no dated copy, so its
    // `archive` stays negative.
    for (const StagedAccountFile& staged : staged_) {
        if (staged.file >= 0)
            files_.withdraw(staged.file);
        if (staged.archive >= 0)
            files_.withdraw(staged.archive);
    }
    staged_.clear();
}

// Gives null when the account has no layout. The pointer refers into `layouts_`, so it must not be
// held across a clear().
ReconciliationRun::AccountLayout* ReconciliationRun::layoutOf(std::string_view account)
{
    for (AccountLayout& layout : layouts_)
        if (comparePadded(layout.account, account) == 0)
            return &layout;
    return nullptr;
}

// Every "AP Check Export" row, in the order of their key.
std::vector<data::JCLIMITS::Record> ReconciliationRun::layoutRows()
{
    // The rows are copied out before any is used, because takeLayout() fetches and updates rows of
    // this same table and would disturb a walk in progress. If the table cannot be opened the list
    // is empty and the run makes no files.
    std::vector<data::JCLIMITS::Record> rows;
    data::Table<data::JCLIMITS>& limits = session_.access<data::JCLIMITS>();
    const RunKeptBuffer<data::JCLIMITS> keptLimits(limits);
    if (limits.tryOpen() != 0)
        return rows;
    limits.clear();
    limits.rec().Report = ReconciliationLayoutReport;
    limits.setPrefix(data::JCLIMITS::KeyReport, 1);
    while (limits.tryNext() == 0)
        rows.push_back(limits.rec());
    return rows;
}

// Ties a layout row to an account. `hasRow` is set even when the row makes no file, so that a
// later row for the account is not taken in its place. `row` is a copy, and the defaults filled in
// below change that copy.
void ReconciliationRun::takeLayout(AccountLayout& layout, data::JCLIMITS::Record row, ReconciliationParse parse,
                                   bool everyRunOnly)
{
    layout.hasRow = true;
    // A row without a file name makes no file. A row whose PRINTAMOUNTS is 0 makes none in a
    // posting, but does in an export, which passes `everyRunOnly` as false.
    if ((row.PRINTAMOUNTS != 0 || !everyRunOnly) && !row.NameFrom.empty()) {
        if (row.ORIENTATION.empty()) {
            // A layout saved without a file type is a fixed-length one, and is kept so.
            row.ORIENTATION = "F";
            // The stored row is fetched again by its LimitID so that the update changes the file
            // type alone. If the update fails the user is told, and this run still goes on with
            // "F".
            data::Table<data::JCLIMITS>& limits = session_.access<data::JCLIMITS>();
            const RunKeptBuffer<data::JCLIMITS> keptLimits(limits);
            limits.clear();
            limits.rec().LimitID = row.LimitID;
            if (limits.tryFetch(data::JCLIMITS::KeyLimitID) == 0) {
                limits.rec().ORIENTATION = "F";
                if (limits.tryUpdate() != 0)
                    show(session_.errorText() + " Saving JCLimits");
            }
        }
        // Unlike the file type, the default date format is not saved to the table.
        if (row.ACCOUNTFROM.empty())
            row.ACCOUNTFROM = RunDefaultDateFormat;
        // `makesFile` belongs to this account, while `hasFiles_` tells the add methods and
        // writeFiles() that at least one account has work to do.
        layout.makesFile = true;
        hasFiles_ = true;
        ParseReconciliationLayout(row, lists_, parse);
        filedAccounts_.insert(layout.account);
    }
    // Stored even when no file is made, because addPayablesCheck() reads TYPES from the row of the
    // ledger account, which may be another account than the one filed.
    layout.row = row;
}

// Works in two passes: the journal's lines that carry a check number give the accounts, then the
// layout rows are matched to them. A layout for an account without checks in this journal is
// passed over.
void ReconciliationRun::startPayables(const Decimal& journalNo)
{
    clear();
    data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
    const RunKeptBuffer<data::GLTRANS> keptLine(lines);
    if (lines.tryOpen() == 0) {
        lines.clear();
        lines.rec().JournalNo = journalNo;
        // The accounts of the journal's checks: their number and account are all it reads.
        static constexpr std::array<int, 2> Fields = {data::GLTRANS::F::CheckNo, data::GLTRANS::F::AccountNumber};
        if (lines.setPrefix(data::GLTRANS::KeyJournalNo, 1) == 0) {
            (void)lines.narrowWalk(Fields); // else the walk reads whole rows
            (void)lines.readWholePages();
        }
        // An account enters once however many checks it has: five checks on two accounts give two
        // layouts.
        while (lines.tryNext() == 0)
            if (!lines.rec().CheckNo.empty() && layoutOf(lines.rec().AccountNumber) == nullptr)
                layouts_.push_back({lines.rec().AccountNumber.str()});
    }
    // Rows come in key order, so when two name the same account the first one counts.
    for (data::JCLIMITS::Record& row : layoutRows()) {
        AccountLayout* layout = layoutOf(runAccountPart(row.NameTo));
        // One layout per account: a second row for the same account would mix two layouts in
        // one line.
        if (layout != nullptr && !layout->hasRow)
            takeLayout(*layout, row, ReconciliationParse::Payables);
    }
}

// A payroll run has one checking account, hence one layout. The first row that matches ends the
// search even if that row makes no file; no later row is tried.
void ReconciliationRun::startPayroll(std::string_view checkingAccount)
{
    clear();
    layouts_.push_back({runAccountPart(checkingAccount)});
    for (data::JCLIMITS::Record& row : layoutRows())
        if (comparePadded(runAccountPart(row.NameTo), layouts_.front().account) == 0) {
            takeLayout(layouts_.front(), row, ReconciliationParse::Payroll);
            break;
        }
}

// The caller supplies the row, so there is no search, and the final `false` lets a row with
// PRINTAMOUNTS 0 make its file too.
void ReconciliationRun::startExport(std::string_view account, const data::JCLIMITS::Record& row)
{
    clear();
    layouts_.push_back({runAccountPart(account)});
    takeLayout(layouts_.front(), row, ReconciliationParse::Payroll, false);
}

// The line is filed under the check's own checking account, and buildFile() picks lines by the
// layout's account, so the two must agree for the check to reach the file.
void ReconciliationRun::addExportCheck(const ReconciliationCheck& check)
{
    if (hasFiles_)
        addDetail(layouts_.front(), std::nullopt, check);
}

// Two accounts play a part. The checking account decides whether there is a file and whose lines
// the check joins; the ledger account decides which layout and which field entries shape the line.
void ReconciliationRun::addPayablesCheck(std::string_view ledgerAccount, int handCheck,
                                         const ReconciliationCheck& check)
{
    if (!hasFiles_)
        return;
    const AccountLayout* layout = layoutOf(clip(ledgerAccount));
    // Read before the fallback below, so a hand check whose ledger account has no row stays out,
    // even if the checking account's own layout includes handwritten checks.
    const bool handwrittenIncluded = layout != nullptr && layout->hasRow && layout->row.TYPES == 1;
    const bool enters = reconciliationPaymentEnters(handCheck, handwrittenIncluded, check.checkNo);
    const std::string account = runAccountPart(check.checkingAccount);
    if (!enters || filedAccounts_.count(account) == 0)
        return;
    // This cannot give null: an account gets into `filedAccounts_` only from an entry of
    // `layouts_`.
    if (layout == nullptr || !layout->hasRow)
        layout = layoutOf(account);
    addDetail(*layout, clip(ledgerAccount), check);
}

// The check number is changed in the caller's own object, and before the test for files, so the
// caller sees the marked number even when no file is made.
void ReconciliationRun::addPayrollCheck(bool directDeposit, ReconciliationCheck& check)
{
    if (directDeposit) {
        check.checkNo = clip(check.checkNo) + " (DDep)";
        // The mark adds 7 characters: "12345678" becomes "12345678 (DDep)", exactly 15, while
        // "123456789" would make 16 and loses its closing bracket.
        if (check.checkNo.size() > RunCheckNoWidth)
            check.checkNo.resize(RunCheckNoWidth);
    }
    // Tests the start of the number only, so the " (DDep)" added above does not make a check count
    // as a transfer.
    const bool transfer = check.checkNo.rfind("DD", 0) == 0; // a direct-deposit transfer, never a check
    if (!hasFiles_ || transfer || filedAccounts_.count(runAccountPart(check.checkingAccount)) == 0)
        return;
    addDetail(layouts_.front(), std::nullopt, check);
}

// Builds the line first and adds to the figures only once it is accepted, so a refused check
// leaves neither a line nor an amount. Later checks of that account are still collected, but
// buildFile() will give up the file.
void ReconciliationRun::addDetail(const AccountLayout& layout, std::optional<std::string_view> entries,
                                  const ReconciliationCheck& check)
{
    const std::string account = runAccountPart(check.checkingAccount);
    AccountFigures& figures = figures_[account];
    ReconciliationValues values;
    values.checkNo = check.checkNo;
    values.checkDate = check.checkDate;
    values.amount = check.amount;
    values.payee = check.payee;
    values.secondPayee = check.secondPayee;
    values.bank = bankOf(account);
    // A count or total in a detail line gives the account's checks before this one.
    values.count = figures.count;
    // After checks of 100.00 and 250.00, a third of 75.00 carries count 2 and total 350.00; the
    // figures then move on to 3 and 425.00.
    values.total = figures.total;
    values.fileDate = session_.context().today();

    const ReconciliationLayoutSettings settings{reconciliationFileType(layout.row.ORIENTATION),
                                                layout.row.ACCOUNTFROM.str()};
    ReconciliationLine line = WriteReconciliationRecord(lists_[ReconciliationRecordKind::Detail], entries, settings,
                                                        values, "check " + clip(check.checkNo));
    if (!line.refusal.empty()) {
        refuse(account, line.refusal);
        return;
    }
    // Checked here because runRecordOfLength() would cut the line without a word.
    if (line.text.size() > RunRecordWidth) {
        refuse(account, runLineTooLong("check " + clip(check.checkNo), line.text.size()));
        return;
    }
    details_.push_back({account, std::move(line.text)});
    figures.total += check.amount;
    ++figures.count;
    // The header and total records take their check fields from the last accepted check. This must
    // stay the last use of `values`, which is moved from.
    figures.lastCheck = std::move(values);
}

// Read once per account and run: every line of an account carries the same bank data.
const ReconciliationBank& ReconciliationRun::bankOf(const std::string& account)
{
    // An account without bank data is remembered too, so it is not looked up again for each check.
    auto found = banks_.find(account);
    if (found == banks_.end())
        found = banks_.emplace(account, runReadBank(session_, account)).first;
    return found->second;
}

// emplace() leaves an existing entry alone, so the user is shown the first reason for an account
// and not the latest.
void ReconciliationRun::refuse(const std::string& account, const std::string& reason)
{
    refusals_.emplace(account, reason);
}

// Called after the last check has been added. Accounts are handled one by one, and one that fails
// is skipped after its message.
void ReconciliationRun::writeFiles()
{
    withdrawStaged(); // a second call stages the files afresh
    if (!hasFiles_)
        return;
    for (const AccountLayout& layout : layouts_) {
        if (!layout.makesFile)
            continue;
        std::vector<std::string> lines;
        // buildFile() runs first even in a preview, so the user sees the same refusals as in a
        // real run, but nothing is staged.
        if (!buildFile(layout, lines) || preview_)
            continue;
        stageFile(layout, lines);
    }
}

fs::path ReconciliationRun::layoutFileName(const data::JCLIMITS::Record& row)
{
    return data::companyPathOf(session_, row.NameFrom.clip());
}

// The records of one account's file in their order: transmission header, file header, the
// account's detail lines, account total, file total; each framing record when the layout
// includes it. Its counts and totals are the account's own.
bool ReconciliationRun::buildFile(const AccountLayout& layout, std::vector<std::string>& lines)
{
    const data::JCLIMITS::Record& row = layout.row;
    // The file name is tested before the refusals, and either one ends the build, so the user gets
    // a single message per account.
    if (const std::optional<std::string> problem = reconciliationFileNameProblem(layoutFileName(row).string())) {
        show(runNotWritten(layout.account) + "its file name \"" + row.NameFrom.str() + "\" " + *problem + ".");
        return false;
    }
    if (const auto refused = refusals_.find(layout.account); refused != refusals_.end()) {
        show(runNotWritten(layout.account) + refused->second + ".");
        return false;
    }

    // An account without accepted checks gets zero figures here, and its file then holds just the
    // framing records its layout includes.
    const AccountFigures& figures = figures_[layout.account];
    ReconciliationValues values = figures.lastCheck;
    values.bank = bankOf(layout.account);
    values.count = figures.count;
    values.total = figures.total;
    values.fileDate = session_.context().today();
    const ReconciliationLayoutSettings settings{reconciliationFileType(row.ORIENTATION), row.ACCOUNTFROM.str()};
    // In a payables run `lists_` holds the entries of several accounts, so they are narrowed to
    // this one; the other sources load a single layout and use all of it.
    const std::optional<std::string_view> entries =
        source_ == ReconciliationSource::Payables ? std::optional<std::string_view>(layout.account) : std::nullopt;

    // Returns true for a record the layout leaves out, since that is no reason to stop. False
    // means the file is given up, and the lines gathered so far are dropped by writeFiles().
    const auto frame = [&](ReconciliationRecordKind kind, std::uint8_t included, const char* name) {
        if (included == 0)
            return true;
        ReconciliationLine line = WriteReconciliationRecord(lists_[kind], entries, settings, values, name);
        if (line.refusal.empty() && line.text.size() > RunRecordWidth)
            line.refusal = runLineTooLong(name, line.text.size());
        if (!line.refusal.empty()) {
            show(runNotWritten(layout.account) + line.refusal + ".");
            return false;
        }
        lines.push_back(std::move(line.text));
        return true;
    };
    if (!frame(ReconciliationRecordKind::TransmissionHeader, row.TYPEG, "the transmission header record") ||
        !frame(ReconciliationRecordKind::FileHeader, row.TYPEE, "the file header record"))
        return false;
    for (const DetailLine& detail : details_)
        if (detail.account == layout.account)
            lines.push_back(detail.line);
    return frame(ReconciliationRecordKind::AccountTotal, row.TYPEL, "the account total record") &&
           frame(ReconciliationRecordKind::FileTotal, row.TYPEM, "the file total record");
}

// Takes the lines through the work file to the bytes of the final file and stages them. Nothing
// appears under the final name until publish().
void ReconciliationRun::stageFile(const AccountLayout& layout, const std::vector<std::string>& lines)
{
    const data::JCLIMITS::Record& row = layout.row;
    std::vector<std::string> records;
    for (const std::string& line : lines)
        records.push_back(runRecordOfLength(line, row.REFFROM));
    fs::path workFile;
    if (!writeWorkFile(records, workFile))
        return;

    const std::string what = "the account reconciliation file of checking account " + layout.account;
    RunFile file;
    file.description = what;
    RunFile copy;
    copy.placing = FilePlacing::NewName;
    copy.description = "the dated copy of " + what;
    bool archived = false;
    std::string bytes;
    bool read = false;
    // A spreadsheet replaces both the .xlsx and an older .xls of the same base name and gets no
    // dated copy; the text types keep the name as given and get one.
    if (reconciliationFileType(row.ORIENTATION) == ReconciliationFileType::Spreadsheet) {
        const std::string base = reconciliationWorkbookBase(layoutFileName(row).string());
        file.final = base + ".xlsx";
        file.removes = base + ".xls";
        bytes = workbookBytes(workFile, file.final.string(), read);
    } else {
        file.final = layoutFileName(row);
        archived = true;
        copy.final = reconciliationArchiveName(file.final.parent_path(), session_.context().today(),
                                               session_.context().clock());
        bytes = runReadWholeFile(workFile, read);
        if (!read)
            show(std::error_code(errno, std::generic_category()).message() + " Copying File to " +
                 file.final.string());
    }
    // Removed before the result is looked at, so it goes after a failed read as well. It holds
    // bank account numbers, and the next account uses the same name.
    std::error_code ignored;
    fs::remove(workFile, ignored);
    if (!read)
        return;

    StagedAccountFile staged;
    staged.target = file.final;
    std::string failure;
    if (files_.stage(file, bytes, staged.file, failure) != 0) {
        show(failure + " Copying File to " + staged.target.string());
        return;
    }
    // The dated copy waits beside the file: putting it in place is a link that cannot fail for
    // want of space and never replaces another file.
    if (archived && files_.stage(copy, bytes, staged.archive, failure) != 0) {
        show(failure + " Copying File to " + copy.final.string());
        files_.withdraw(staged.file);
        return;
    }
    staged_.push_back(staged);
}

// The work file "Import.txt", one record a line, in the run's private folder: it holds bank
// account numbers, so only its owner may read it.
bool ReconciliationRun::writeWorkFile(const std::vector<std::string>& records, fs::path& workFile)
{
    const fs::path& folder = workFolder();
    workFile = folder / data::IMPORT::def().fileName;
    // An empty folder means workFolder() could not create one; nothing is opened then, and the
    // message reports a permission error because no errno belongs to this case.
    const int fd = folder.empty() ? -1 : ::open(workFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        show(std::error_code(folder.empty() ? EACCES : errno, std::generic_category()).message() + " Creating File " +
             workFile.string());
        return false;
    }
    // The records go out in blocks of many lines rather than one write each.
    constexpr std::size_t BlockBytes = 64 * 1024;
    std::string block;
    // A block is written once it reaches 65,536 bytes, so it can pass that by at most one record
    // of 1,024 and its line end of 2. Reserving this much spares a reallocation, as long as
    // records come from runRecordOfLength().
    block.reserve(BlockBytes + RunRecordWidth + 2);
    const auto writeBlock = [&] {
        if (const std::error_code error = writeAll(fd, block))
            show(error.message() + " Adding Import to " + workFile.string());
        block.clear();
    };
    for (const std::string& record : records) {
        block += record;
        block += "\r\n";
        if (block.size() >= BlockBytes)
            writeBlock();
    }
    if (!block.empty())
        writeBlock();
    ::close(fd);
    return true;
}

// The work file loaded into a new workbook: the n-th line fills row n, its pieces between tabs
// the columns from A; text after a line's last tab (the blanks up to the record length) is not
// written. The workbook is made in the private folder and its bytes handed back.
std::string ReconciliationRun::workbookBytes(const fs::path& workFile, const std::string& target, bool& ok)
{
    // Stays false on the early return below, which is how stageFile() knows that the empty string
    // is not a workbook.
    ok = false;
    const fs::path book = workFolder() / "Reconciliation.xlsx";
    {
        // The inner block makes sure the workbook and the table are finished with before the
        // book's bytes are read.
        kits::XlsxWorkbook workbook(book, workFolder());
        data::TextTable work(data::IMPORT::def(), workFile);
        int code = work.open(data::TextAccess::Read);
        for (int row = 1; code == 0 && (code = work.next()) == 0; ++row) {
            const std::string line = work.field().str();
            int column = 1;
            // Each piece is written when its closing tab is found: "1001", tab, "250.00", tab and
            // blanks gives 1001 in column 1 and 250.00 in column 2. Two tabs in a row still move
            // on a column.
            for (std::size_t start = 0, tab = line.find('\t'); tab != std::string::npos;
                 start = tab + 1, tab = line.find('\t', start))
                workbook.writeText(row, column++, std::string_view(line).substr(start, tab - start));
        }
        work.close();
        workbook.selectCell(1, 1);
        // Running out of records is the normal end of the walk. Any other code is a read failure,
        // and the workbook is then not closed as a good one.
        if (code != data::ErrorCode::RecordNotAvailable || !workbook.close()) {
            show((workbook.lastError().empty() ? session_.errorText() : workbook.lastError()) + " Copying File to " +
                 target);
            return "";
        }
    }
    std::string bytes = runReadWholeFile(book, ok);
    std::error_code ignored;
    fs::remove(book, ignored);
    if (!ok)
        show("The workbook cannot be read Copying File to " + target);
    return bytes;
}

// Created on first need and shared by all accounts of the run. mkdtemp() replaces the X's in place
// and gives access to the owner alone. If it fails the path stays empty, and the next call tries
// again.
const fs::path& ReconciliationRun::workFolder()
{
    if (workFolder_.empty()) {
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error)
            base = "/tmp";
        std::string folder = (base / "corlane-reconciliation-XXXXXX").string();
        if (::mkdtemp(folder.data()) != nullptr)
            workFolder_ = folder;
    }
    return workFolder_;
}

// The list is taken over first, so that the destructor or a later clear() does not withdraw files
// already handled here.
void ReconciliationRun::publish(fw::DesktopOpener& desktop)
{
    const std::vector<StagedAccountFile> staged = std::move(staged_);
    staged_.clear();
    for (const StagedAccountFile& file : staged) {
        const PlacedFile placed = files_.place(file.file);
        // Without the file itself its dated copy has no use and is withdrawn; the other accounts
        // go on.
        if (!placed.inPlace()) {
            show(placed.reason() + " Copying File to " + file.target.string());
            if (file.archive >= 0)
                files_.withdraw(file.archive);
            continue;
        }
        if (!placed.failure.empty())
            show(placed.failure); // a workbook of the other format that stayed
        if (file.archive >= 0) {
            // A dated copy that cannot be placed is reported, but the main file stays and is still
            // opened.
            const PlacedFile copied = files_.place(file.archive);
            if (!copied.inPlace())
                show(copied.reason() + " Copying File to " +
                     (copied.failedFile.empty() ? files_.file(file.archive).final : copied.failedFile).string());
        }
        if (!desktop.open(file.target.string()))
            show("No program associated with this file|" + file.target.string());
    }
}

// Lists where the files will go, without the dated copies. After publish() the list is empty.
std::vector<fs::path> ReconciliationRun::stagedFiles() const
{
    std::vector<fs::path> files;
    for (const StagedAccountFile& file : staged_)
        files.push_back(file.target);
    return files;
}

// Gives the lines as built, before the padding to the record length and without headers or totals.
std::vector<std::string> ReconciliationRun::detailLines(std::string_view account) const
{
    std::vector<std::string> lines;
    for (const DetailLine& detail : details_)
        if (comparePadded(detail.account, account) == 0)
            lines.push_back(detail.line);
    return lines;
}

// The messages only inform: whatever the user answers is not used.
void ReconciliationRun::show(const std::string& text)
{
    Message message;
    message.text = text;
    session_.context().messages().ask(message);
}

// With `firstNonBlank` the rows are read until one names an account; without it the first row
// decides, even if its account is blank. The result is also blank when there are no rows or the
// table cannot be opened. The PRTRANS buffer is not restored, so a caller must not count on its
// earlier row.
std::string payrollRunCheckingAccount(data::Session& session, std::int32_t paidJournalNo, bool firstNonBlank)
{
    data::Table<data::PRTRANS>& transactions = session.access<data::PRTRANS>();
    if (transactions.tryOpen() != 0)
        return "";
    transactions.clear();
    transactions.rec().PaidJournalNo = paidJournalNo;
    transactions.setPrefix(data::PRTRANS::KeyPaidJournalNo, 1);
    while (transactions.tryNext() == 0) {
        std::string account = transactions.rec().CheckingAccount.str();
        if (!firstNonBlank || !account.empty())
            return account;
    }
    return "";
}

} // namespace corlane::cormisc
