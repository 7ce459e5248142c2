#include "cormisc/posting/engine/BankFileCompletion.h"

#include "cormisc/posting/engine/BankWorkFiles.h"
#include "cormisc/posting/engine/PostingPdfNames.h"
#include "cormisc/posting/engine/RunLog.h"

#include "cordata/CompanyPaths.h"
#include "cordata/ErrorCodes.h"
#include "cordata/FileIo.h"
#include "cordata/TextTable.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/PLDDEP.h"
#include "cordata/tables/POST2.h"
#include "runtime/DescriptorIo.h"
#include "runtime/SharedFileModes.h"
#include "runtime/Strings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace corlane::cormisc {

namespace fs = std::filesystem;

// The step tags and texts that tell an AP file's steps from a payroll file's.
struct BankFileSteps {
    std::string_view name;         // "EFT", "ACH"
    std::string_view bankFileName; // "EFT.TXT"
    int batchControlTag, fileControlTag, fillerTag;
    int primeTag, insertTag;       // PLDDEP rows
    int printCopyTag;              // Post3.TXT
    int bankCopyTag;               // the bank's file
    int post1RemoveTag, post2RemoveTag, post3RemoveTag; // 0: a failure is not reported
};

namespace {

// The work files Post1 to Post3 are their owner's alone and go at the end of the work; the
// bank's file stays in the bank folder for the office to hand on, so it is the group's too.
constexpr mode_t OwnerOnly = OwnerOnlyFileMode;

const BankFileSteps EftSteps{"EFT", "EFT.TXT", 27, 28, 29, 31, 32, 33, 34, 30, 35, 36};
const BankFileSteps AchSteps{"ACH", "ACH.TXT", 15, 16, 17, 37, 38, 25, 20, 0, 0, 0};

std::string rollbackCommitTag(int step) { return ", RollbackCommit" + std::to_string(step); }

int readFileBytes(const fs::path& file, std::string& bytes)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return data::fileErrorCode(errno);
    const std::error_code error = corlane::readAll(fd, bytes);
    ::close(fd);
    return data::fileErrorCode(error);
}

// The lines of a text table's file, in order, without their trailing blanks.
int readTextLines(data::TextTable& table, std::vector<std::string>& lines)
{
    int code = table.open(data::TextAccess::Read);
    while (code == 0 && (code = table.next()) == 0)
        lines.push_back(table.field().str());
    table.close();
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// Deletes a work file; a file that is not there is no failure.
int removeWorkFile(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
    return data::fileErrorCode(error);
}

} // namespace

BankFileCompletion::BankFileCompletion(PostingRun& run, BankFileKind kind)
    : run_(run), kind_(kind), steps_(kind == BankFileKind::EFT ? EftSteps : AchSteps)
{
}

BankFileCompletion::~BankFileCompletion()
{
    if (staged_ >= 0)
        run_.files.withdraw(staged_);
}

fs::path BankFileCompletion::bankFile() const
{
    return bankFolder() / steps_.bankFileName;
}

// The folder as the bank row names it, inside the company's own data folder when it lies there.
fs::path BankFileCompletion::bankFolder() const
{
    return data::companyPathOf(run_.session, run_.ACHFolder.clip());
}

NachaBatchTotals BankFileCompletion::totals() const
{
    NachaBatchTotals totals;
    totals.serviceClass = run_.ACHServiceClass.str();
    totals.entryCount = run_.ACHEntryCount;
    totals.entryHash = run_.ACHEntryHash;
    totals.totalDebit = run_.ACHTotalDebit;
    totals.totalCredit = run_.ACHTotalCredit;
    totals.companyIdPrefix = run_.ACHCompanyIDPrefix.str();
    totals.companyId = run_.ACHCompanyID.str();
    totals.originDfi = kind_ == BankFileKind::EFT ? run_.ACHOriginDFI.str() : run_.ACHPayrollOriginDFI.str();
    return totals;
}

// `reason` is a copy: logging the line changes the session's error text.
PostingStepResult BankFileCompletion::failed(int code, const std::string& line, std::string reason)
{
    logError(run_, line);
    return {code, reason.empty() ? line : line + ": " + reason};
}

PostingStepResult BankFileCompletion::prepare()
{
    prepared_ = false;
    if (PostingStepResult appended = appendControlRecords(); appended.failed())
        return appended;
    if (kind_ == BankFileKind::ACH)
        if (PostingStepResult completed = completePayrollLines(); completed.failed())
            return completed;

    data::TextTable post2(data::POST2::def(), bankWorkFile(run_, 2));
    std::vector<std::string> lines;
    if (const int code = readTextLines(post2, lines))
        return failed(code, std::string(steps_.name) + " - Post2 Write Error" + std::to_string(code) +
                                rollbackCommitTag(steps_.batchControlTag));
    if (PostingStepResult kept = keepLines(lines); kept.failed())
        return kept;

    std::string bytes;
    if (const int code = readFileBytes(post2.file(), bytes))
        return failed(code, copyErrorLine(code));
    if (PostingStepResult copied = copyForPrinting(bytes); copied.failed())
        return copied;
    if (PostingStepResult staged = stageBankFile(bytes); staged.failed())
        return staged;
    prepared_ = true;
    return {};
}

// The batch control, file control and filler records after the entries of "Post2.TXT".
PostingStepResult BankFileCompletion::appendControlRecords()
{
    const std::string writeError = std::string(steps_.name) + " - Post2 Write Error";
    const NachaBatchTotals batch = totals();
    if (const std::optional<std::string> problem = nachaTotalsProblem(batch))
        return failed(data::ErrorCode::ValueDoesNotFit,
                      writeError + std::to_string(data::ErrorCode::ValueDoesNotFit) + rollbackCommitTag(steps_.batchControlTag),
                      *problem);

    const bool upperCase = run_.session.rec<data::GLBANK>().UpperCase == 1;
    std::vector<std::pair<std::string, int>> records{
        {nachaBatchControlRecord(batch, upperCase), steps_.batchControlTag},
        {nachaFileControlRecord(batch, nachaBlockCount(batch.entryCount)), steps_.fileControlTag}};
    for (std::string& filler : nachaFillerRecords(batch.entryCount))
        records.emplace_back(std::move(filler), steps_.fillerTag);

    data::TextTable post2(data::POST2::def(), bankWorkFile(run_, 2));
    post2.setKeepTrailingBlanks(true); // "CLIP=off": the file control record ends in blanks
    if (const int code = post2.open(data::TextAccess::ReadAppend))
        return failed(code, writeError + std::to_string(code) + rollbackCommitTag(steps_.batchControlTag));
    for (const auto& [record, step] : records) {
        post2.field() = record;
        if (const int code = post2.add())
            return failed(code, writeError + std::to_string(code) + rollbackCommitTag(step));
    }
    if (const int code = post2.close())
        return failed(code, writeError + std::to_string(code) + rollbackCommitTag(steps_.fillerTag));
    return {};
}

// A payroll file's header may end in eight asterisks where the bank expects blanks, and a line
// written without its trailing blanks is padded: every line reaches the bank 94 characters long.
PostingStepResult BankFileCompletion::completePayrollLines()
{
    const std::string writeError = "ACH - Post2 Write Error";
    data::TextTable post2(data::POST2::def(), bankWorkFile(run_, 2));
    std::vector<std::string> lines;
    if (const int code = readTextLines(post2, lines))
        return failed(code, writeError + std::to_string(code) + rollbackCommitTag(39));
    constexpr std::string_view Stars = "********";
    if (!lines.empty() && lines.front().size() >= Stars.size() &&
        lines.front().compare(lines.front().size() - Stars.size(), Stars.size(), Stars) == 0)
        lines.front().replace(lines.front().size() - Stars.size(), Stars.size(), Stars.size(), ' ');

    post2.setKeepTrailingBlanks(true);
    int code = post2.create(data::TextFileMode::OwnerOnly);
    if (code == 0)
        code = post2.open(data::TextAccess::ReadAppend);
    for (std::size_t line = 0; code == 0 && line < lines.size(); ++line) {
        post2.field() = lines[line];
        code = post2.add();
    }
    if (code == 0)
        code = post2.close();
    if (code != 0)
        return failed(code, writeError + std::to_string(code) + rollbackCommitTag(39));
    return {};
}

// Every line of the file, from the first, as a PLDDEP row of the run's confirmation number.
PostingStepResult BankFileCompletion::keepLines(const std::vector<std::string>& lines)
{
    data::Table<data::PLDDEP>& kept = run_.session.access<data::PLDDEP>();
    const std::string autoIncrementError = "Error AutoIncrementing PLDDep" + rollbackCommitTag(steps_.primeTag);
    const std::string insertError = "Error Inserting PLDDep record" + rollbackCommitTag(steps_.insertTag);
    if (const int code = kept.tryOpen())
        return failed(code, autoIncrementError, run_.session.errorText());
    const std::string confirmationNo = confirmationFileText(run_.globals().CONFIRMATIONNO);
    for (const std::string& line : lines) {
        kept.clear();
        data::PLDDEP::Record& row = kept.rec();
        row.ConfirmationNo = confirmationNo;
        row.DataString = line;
        row.ModifiedDate = 0;
        row.ModifiedBy = "";
        row.Generated = 1;
        if (const int code = kept.tryPrimeAutoInc())
            return failed(code, autoIncrementError, run_.session.errorText());
        if (const int code = kept.tryInsert())
            return failed(code, insertError, run_.session.errorText());
    }
    return {};
}

// "Post3.TXT", the copy that PrintACH prints, in place of any earlier one.
PostingStepResult BankFileCompletion::copyForPrinting(const std::string& bytes)
{
    const int code = data::replaceFile(
        bankWorkFile(run_, 3), [&bytes](int fd) { return data::writeAll(fd, bytes); }, OwnerOnly);
    if (code != 0)
        return failed(code, std::string(steps_.name) + " - Post2 Copy to Post3 Error" + std::to_string(code) +
                                rollbackCommitTag(steps_.printCopyTag));
    return {};
}

// The bank's file, staged beside its final name with the run's files; publish() puts it in place.
PostingStepResult BankFileCompletion::stageBankFile(const std::string& bytes)
{
    std::error_code missing;
    if (run_.ACHFolder.empty() || !fs::is_directory(bankFolder(), missing))
        return failed(data::ErrorCode::PathNotFound, copyErrorLine(data::ErrorCode::PathNotFound),
                      "the bank account's export folder does not exist");
    if (staged_ >= 0)
        run_.files.withdraw(staged_);
    RunFile file;
    file.final = bankFile();
    // An "EFT.TXT" of an earlier run may not have reached the bank yet: it goes aside, not away.
    // The payroll file replaces an earlier "ACH.TXT".
    file.placing = kind_ == BankFileKind::EFT ? FilePlacing::KeepEarlier : FilePlacing::Replace;
    file.description = "the " + std::string(steps_.name) + " file";
    std::string errorText;
    if (const int code = run_.files.stage(std::move(file), bytes, staged_, errorText))
        return failed(code, copyErrorLine(code), errorText);
    return {};
}

std::string BankFileCompletion::copyErrorLine(int code) const
{
    return std::string(steps_.name) + ": Post2 Copy Error" + std::to_string(code) + ", from " +
           bankWorkFile(run_, 2).string() + " to " + bankFile().string() + " - RollbackCommit" +
           std::to_string(steps_.bankCopyTag);
}

PostingStepResult BankFileCompletion::publish(const BankFilePrinter& printBankFile)
{
    if (!prepared_)
        return {};
    prepared_ = false;
    PostingStepResult first;
    const auto keepFirst = [&first](PostingStepResult result) {
        if (result.failed() && !first.failed())
            first = std::move(result);
    };

    if (staged_ >= 0) {
        const PlacedFile placed = run_.files.place(staged_);
        staged_ = -1;
        const fs::path bank = bankFile();
        if (!placed.inPlace()) {
            const int code = placed.error ? data::fileErrorCode(placed.error) : data::ErrorCode::PathNotFound;
            keepFirst(failed(code, copyErrorLine(code), placed.reason()));
        } else if (!placed.earlierKeptAs.empty()) {
            logWarning(run_, "Warning: an earlier " + bank.filename().string() + " was kept as " +
                                 placed.earlierKeptAs.string() + " before this run's file took its name.");
        } else if (placed.outcome == PlacedFile::Outcome::PlacedBeside) {
            logWarning(run_, "Warning: " + bank.string() + " of an earlier run could not be moved aside; this run's "
                                 "file is " + placed.placedAs.string() + ".");
        }
    }

    const auto removeAndLog = [&](int number, int step) {
        const int code = removeWorkFile(bankWorkFile(run_, number));
        if (code != 0 && step != 0)
            keepFirst(failed(code, std::string(steps_.name) + " - Post" + std::to_string(number) + " Remove Error" +
                                       std::to_string(code) + rollbackCommitTag(step)));
    };
    removeAndLog(1, steps_.post1RemoveTag);
    removeAndLog(2, steps_.post2RemoveTag);
    if (PostingStepResult printed = printBankFile(run_.session, bankWorkFile(run_, 3)); printed.failed())
        keepFirst(failed(printed.code, "PrintACH Error" + std::to_string(printed.code), printed.text));
    removeAndLog(3, steps_.post3RemoveTag);
    return first;
}

} // namespace corlane::cormisc
