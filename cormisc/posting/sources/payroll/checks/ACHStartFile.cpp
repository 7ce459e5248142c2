/*
 * Turns the SYSTEMS and GLBANK settings into header values, checks that they are complete, makes
 * the two work files and writes the file header and batch header into the second. Each step runs
 * only when the one before it succeeded; missing settings or a work file that cannot be made stop
 * the run. The values travel in the ACH run values, in the run frame and in the GLBANK buffer,
 * which must still hold the cash account's row when the headers are written.
 */
#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"
#include "cormisc/posting/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/POST1.h"
#include "cordata/tables/POST2.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/BankFileNames.h"
#include "cormisc/posting/engine/NachaFieldCheck.h"
#include "cormisc/posting/engine/NachaRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <optional>
#include <vector>

namespace corlane::cormisc::payroll {

namespace {

// Drops separators from an identification: "12-3456789" becomes "123456789". Text without a digit
// gives an empty string, which missingSettings then reports for the company identification.
std::string digitsOnly(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// The SYSTEMS defaults, then the bank settings of the cash account over them when it has them.
void takeHeaderValues(PostingRun& run, ACHRunValues& ach)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    run.ACHCompanyID = digitsOnly(setup.FedTaxID.clip());
    ach.ImmediateDestination = setup.ACHDestination.str();
    ach.ImmediateOrigin = setup.ACHOrigin.str();
    ach.DestinationName = setup.ACHDestinationName.str();
    run.ACHServiceClass = "200";

    // On success this leaves the cash account's row in the GLBANK buffer, which the code below and
    // writeHeaders read without fetching it again.
    ach.BankSettings = readACHBankRow(run, ach.DDCashAccount);
    if (!ach.BankSettings)
        return;
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    ach.CompanyName = bank.CompanyName.empty() ? achTrimmed(setup.CompanyName.clip()) : bank.CompanyName.str();
    // Routing number and origin are taken over even when blank. A SYSTEMS default therefore cannot
    // stand in for a missing bank setting, and missingSettings sees the gap.
    ach.ImmediateDestination = bank.RoutingNumber.str();
    ach.ImmediateOrigin = bank.Origin.str();
    // Only the first eight characters are kept, so a nine-digit routing number loses its check
    // digit: "123456789" gives "12345678". Entries and batch header both take the originating bank
    // from here.
    run.ACHPayrollOriginDFI = clip(achFirst(bank.OriginatingDFI.clip(), 8));
    // When no names come back, the destination name stays the SYSTEMS one and the origin name
    // stays as the reset left it.
    if (const std::optional<BankFileNames> names = bankFileNames(bank, ach.CompanyName.str())) {
        ach.DestinationName = names->destination;
        ach.OriginName = names->origin;
    }
    run.ACHFolder = bank.EFTFolder.str();
    // In the NACHA format 220 announces a batch of credits only and 200 one that mixes debits and
    // credits. Without an offset entry there is no debit, so the class changes from the default
    // 200 to 220.
    if (bank.OffsetEntry == 0)
        run.ACHServiceClass = "220";
    // A blank company identification keeps the digits of the federal tax ID set above.
    if (!bank.CompanyID.empty())
        run.ACHCompanyID = digitsOnly(bank.CompanyID.clip());
    // A blank prefix becomes one explicit space, so the value handed to the batch header is one
    // character long either way.
    run.ACHCompanyIDPrefix = bank.CompanyIDPrefix.empty() ? std::string(" ") : achFirst(bank.CompanyIDPrefix.clip(), 1);
    ach.UpperCase = bank.UpperCase == 1;
}

// The settings a bank cannot do without, named when they are blank.
std::string missingSettings(const PostingRun& run, const ACHRunValues& ach)
{
    // Every gap is collected before reporting, so one log line names them all: a blank routing
    // number and a blank originating bank give "routing number, originating bank".
    std::vector<std::string> missing;
    if (ach.ImmediateDestination.empty())
        missing.emplace_back("routing number");
    if (ach.ImmediateOrigin.empty())
        missing.emplace_back("immediate origin");
    if (run.ACHPayrollOriginDFI.empty())
        missing.emplace_back("originating bank");
    if (run.ACHCompanyID.empty())
        missing.emplace_back("company identification");
    std::string text;
    for (const std::string& setting : missing)
        text += (text.empty() ? "" : ", ") + setting;
    return text;
}

void stopRun(PostingRun& run, const std::string& haltText)
{
    // This state also makes ACHStartFile return at once for the employees that follow, so a failed
    // start is not tried and logged again for each of them.
    run.runState = RunState::Stopped;
    run.HaltText = achFirst(haltText, 80);
}

// A cash account without bank settings would give the bank a file it cannot place: the run stops.
bool bankSettingsComplete(PostingRun& run, const ACHRunValues& ach)
{
    const std::string account = clip(ach.DDCashAccount.clip());
    // Tested before the single settings, because without a bank row the values still hold the
    // SYSTEMS defaults and the list of gaps would mislead.
    if (!ach.BankSettings) {
        logACHError(run,
                    "Direct Deposit Error: cash account " + account +
                        " has no bank settings (GLMaster and GLBank rows); no direct-deposit file can be made",
                    "62");
        stopRun(run, "Direct Deposit: no bank settings for account " + account + ".|");
        return false;
    }
    const std::string missing = missingSettings(run, ach);
    if (missing.empty())
        return true;
    logACHError(run, "Direct Deposit Error: the bank settings of cash account " + account + " lack the " + missing, "63");
    stopRun(run, "Direct Deposit: incomplete bank settings for account " + account + ".|");
    return false;
}

// POST1 or POST2 made anew, empty and readable by its owner only; a failure stops the run.
bool makeWorkFile(PostingRun& run, int number, const data::TableDef& def)
{
    data::TextTable file(def, achWorkFile(run, number));
    (void)file.remove(); // an earlier run's file, when there is one
    // The first code that is not 0 skips the remaining steps and is the one logged. Opening and
    // closing the new file here shows that it can be used before any record depends on it.
    int code = file.create(data::TextFileMode::OwnerOnly);
    if (code == 0)
        code = openACHWorkFile(file, number == 2);
    if (code == 0)
        code = file.close();
    if (code == 0)
        return true;
    const std::string name = number == 1 ? "Post1" : "Post2";
    logError(run, "OPEN " + name + " Error" + std::to_string(code) + ": Direct Deposit Failed for " +
                      (number == 1 ? "DDep-xxx.TXT" : "ACH-xxx.TXT"));
    stopRun(run, "OPEN " + name + ": Direct Deposit Failed.|");
    return false;
}

void writeHeaders(PostingRun& run, const ACHRunValues& ach)
{
    // Appends to the file that makeWorkFile has just left empty, so the file header becomes its
    // first record and the batch header its second.
    data::TextTable post2(data::POST2::def(), achWorkFile(run, 2));
    if (const int code = openACHWorkFile(post2, true)) {
        logACHError(run, "ACH - Post2 Write Error" + std::to_string(code), "37");
        return;
    }
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    NachaFileHeader header;
    header.immediateDestination = ach.ImmediateDestination.str();
    header.immediateOrigin = ach.ImmediateOrigin.str();
    header.creationDate = run.today();
    header.creationTime = run.now();
    header.destinationName = ach.DestinationName.str();
    header.originName = ach.OriginName.str();
    // Eight blanks at the end of a line would be lost to the text file: the completion turns
    // the stars back into blanks.
    header.referenceCode = bank.ReferenceCode.empty() ? std::string("********") : bank.ReferenceCode.str();
    // Only the service class and the name are filled in before the check. Both headers are checked
    // before either is written, so a refused name cannot leave a file header without its batch
    // header.
    NachaBatchHeader batch;
    batch.serviceClass = run.ACHServiceClass.str();
    batch.companyName = ach.CompanyName.str();
    // The names the headers carry are folded as the entries' are, or refuse the file.
    if (const std::optional<std::string> refusal = nachaHeaderRefusal(
            header, batch, {"the destination name", "the origin name", "the company name"})) {
        logACHError(run, "Direct Deposit Error: " + *refusal + "; nothing sent", "37");
        (void)post2.close();
        return;
    }
    writeACHRecord(run, ach, post2, nachaFileHeaderRecord(header), "37");

    // The field holds 20 characters: a longer value keeps its first 20.
    batch.discretionaryData = achFirst(achTrimmed(bank.DiscretionaryData.clip()), 20);
    batch.companyIdPrefix = run.ACHCompanyIDPrefix.str();
    batch.companyId = run.ACHCompanyID.str();
    batch.entryClass = "PPD";
    batch.entryDescription = "Payroll";
    batch.descriptiveDate = ach.EffectiveDate - 1;
    batch.effectiveDate = ach.EffectiveDate;
    batch.originatingBank = run.ACHPayrollOriginDFI.str();
    writeACHRecord(run, ach, post2, nachaBatchHeaderRecord(batch), "38");
    if (const int code = post2.close())
        logACHError(run, "ACH - Post2 Write Error" + std::to_string(code), "38");
}

} // namespace

void ACHStartFile(PostingRun& run, ACHRunValues& ach, const ACHEmployeeActivity& activity)
{
    if (ach.FileStarted || run.runState > RunState::WentThrough)
        return;
    // Prenote entries carry no money, so an employee with zero deposits still starts the file when
    // in prenote.
    const bool depositing = !(activity.CheckingDeposit + activity.SavingsDeposit).isZero();
    if (!depositing && !ACHEmployeeInPrenote(run, ach))
        return;
    takeHeaderValues(run, ach);
    if (!bankSettingsComplete(run, ach))
        return;
    // Reached only with complete settings, since making the files removes those of an earlier run.
    if (!makeWorkFile(run, 1, data::POST1::def()) || !makeWorkFile(run, 2, data::POST2::def()))
        return;
    ach.EntrySequence = 0;
    // Set before the headers are written, so a later employee's call returns at the first test and
    // cannot remove and recreate files that already hold records.
    ach.FileStarted = true;
    writeHeaders(run, ach);
}

} // namespace corlane::cormisc::payroll
