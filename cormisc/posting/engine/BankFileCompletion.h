#pragma once
// The completion of a check run's direct-deposit (ACH) or EFT file. While a payroll or AP check
// run posts, it writes the NACHA file's header, batch header and entry records into the work
// file "Post2.TXT" in the run's own work folder (BankWorkFiles.h) and counts the batch in the
// run frame. When the run is finished, the completion appends the batch control, file control
// and filler records, keeps every line of the file in PLDDEP under the run's confirmation
// number, hands the file to the bank as "EFT.TXT" or "ACH.TXT" in the bank account's export
// folder, prints it with the printer it is handed (PrintACH) and removes the work files.
//
// It works in two steps around the commit, so that a file that cannot be completed stops the
// run before anything is committed, and the bank never receives a file of a run that was not:
//
//   BankFileCompletion completion(run, BankFileKind::ACH);
//   if (PostingStepResult prepared = completion.prepare(); prepared.failed())
//       ... tell the user, do not commit
//   commit
//   completion.publish(PrintACH);
//
// prepare() writes the PLDDEP rows inside the run's transaction and stages the bank's file beside
// its final name with the run's files (RunFiles.h), whose record is committed with the run;
// publish() puts it in place. A completion that is destroyed without publish() leaves no bank
// file behind, unless the run was committed: then the next open of the company puts it in place.
// Every file it writes holds bank account numbers and is readable by its owner only.

#include "cormisc/posting/engine/BankWorkFiles.h"
#include "cormisc/posting/engine/NachaControlRecords.h"
#include "cormisc/posting/engine/PostingRun.h"
#include "cormisc/posting/engine/PostingStepResult.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

struct BankFileSteps; // the step tags and texts of one kind of file

// What prints the completed file (the run's "Post3.TXT", which it is handed) into the posting's
// PDF: PrintACH in the program. The report lives above the engine, so the end of the run hands
// it in.
using BankFilePrinter = std::function<PostingStepResult(data::Session&, const std::filesystem::path& file)>;

enum class BankFileKind {
    EFT, // an AP check run's EFT payments: "EFT.TXT", from ACHOriginDFI
    ACH, // a payroll check run's direct deposits: "ACH.TXT", from ACHPayrollOriginDFI
};

class BankFileCompletion {
public:
    BankFileCompletion(PostingRun& run, BankFileKind kind);
    ~BankFileCompletion(); // abandons a bank file that was not published
    BankFileCompletion(const BankFileCompletion&) = delete;
    BankFileCompletion& operator=(const BankFileCompletion&) = delete;

    // Before the commit: completes "Post2.TXT" (a payroll file's header loses its closing
    // "********" and every line is padded to 94 characters), adds its lines to PLDDEP, copies it
    // to "Post3.TXT" for PrintACH and writes the bank's file beside its final name. The first
    // failure is logged in the run log with its step tag ("EFT - Post2 Write Error2,
    // RollbackCommit27" ...) and answered.
    PostingStepResult prepare();

    // After the commit: the bank's file takes its name (an "EFT.TXT" that is there already, which
    // the bank may not have taken yet, is kept beside it under a name of its own, with a warning
    // in the run log), the work files "Post1.TXT" and "Post2.TXT" go, `printBankFile` prints
    // "Post3.TXT", which goes too. The run is committed by then, so failures are only logged (the
    // AP file's removals too; the payroll file's are not); the first is answered. Does nothing
    // unless prepare() succeeded.
    PostingStepResult publish(const BankFilePrinter& printBankFile);

    // The bank's file: the export folder ACHFolder and "EFT.TXT" or "ACH.TXT". A folder the
    // company stores inside its data folder is the one inside the folder it is open in
    // (cordata/CompanyPaths.h).
    std::filesystem::path bankFile() const;

private:
    PostingStepResult failed(int code, const std::string& line, std::string reason = {});
    PostingStepResult appendControlRecords();
    PostingStepResult completePayrollLines();
    PostingStepResult keepLines(const std::vector<std::string>& lines);
    PostingStepResult copyForPrinting(const std::string& bytes);
    PostingStepResult stageBankFile(const std::string& bytes);
    std::string copyErrorLine(int code) const;
    std::filesystem::path bankFolder() const;
    NachaBatchTotals totals() const;

    PostingRun& run_;
    BankFileKind kind_;
    const BankFileSteps& steps_;
    int staged_ = -1; // the bank's file among the run's files
    bool prepared_ = false;
};

} // namespace corlane::cormisc
