/*
 * Builds the electronic payment side of an AP check run and writes the opening records of its
 * NACHA file. Header values and running totals live on the PostingRun, so the order of calls
 * matters: resetEFTValues blanks them, prepareEFTFile fills them, addEFTEntry queues an entry per
 * accepted check, and writeEFTFileStart sorts and writes the queue. Several steps read the GLBANK
 * row from its shared buffer, which is why readBankRow is called again before the buffer is relied
 * on. A vendor that cannot be paid this way is logged and skipped, while a work file that cannot
 * be opened stops the run.
 */
#include "cormisc/posting/sources/payables/APCheckEFT.h"
#include "cormisc/posting/sources/payables/APCheckTags.h"

#include "cordata/Session.h"
#include "cordata/TextTable.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/POST2.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/BankFileNames.h"
#include "cormisc/posting/engine/BankWorkFiles.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/NachaFieldCheck.h"
#include "cormisc/posting/engine/NachaRecords.h"
#include "cormisc/posting/engine/RunLog.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <string>

namespace corlane::cormisc {

namespace {

// Drops punctuation, so a tax id kept as "12-3456789" becomes "123456789". Text without digits
// gives an empty string.
std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

// Keeps letters as well as digits, because a company id set on the bank row may hold both. The
// tests are plain ASCII ranges, so accented letters are dropped.
std::string lettersAndDigitsOf(std::string_view text)
{
    std::string kept;
    for (const char c : text)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            kept += c;
    return kept;
}

// Text that is empty or all blanks gives an empty string. The test for npos is needed because
// substr would throw on it.
std::string leftJustified(std::string_view text)
{
    const std::string clipped = clip(text);
    const std::size_t first = clipped.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : clipped.substr(first);
}

// The GLMASTER and GLBANK rows of the run's checking account, in their buffers; false when
// either is missing.
bool readBankRow(PostingRun& run)
{
    // FindAccount runs first because it leaves the GLMASTER row in its buffer, and
    // writeOffsetEntry later reads CheckingAccount from there.
    const String<12>& account = run.globals().ACCOUNTFIELD;
    if (FindAccount(run, account) != 0)
        return false;
    data::Table<data::GLBANK>& banks = run.session.access<data::GLBANK>();
    if (banks.tryOpen() != 0)
        return false;
    // Clearing before the key is set keeps values of an earlier row out of the buffer. After a
    // failed fetch the buffer must not be taken for a bank row.
    banks.clear();
    banks.rec().Account = account;
    return banks.tryFetch(data::GLBANK::KeyAccount) == 0;
}

// Reads whatever GLBANK row is in the buffer, so the run's bank row has to be loaded before a
// record is written.
bool upperCaseRecords(PostingRun& run) { return run.session.rec<data::GLBANK>().UpperCase == 1; }

std::string asWritten(PostingRun& run, const std::string& record)
{
    return upperCaseRecords(run) ? upper(record) : record;
}

// The offset entry's routing: the destination's (offset 1) or the originating bank's (2), its
// first eight characters, leading blanks dropped. Empty, after a warning, when no offset entry
// can be written.
std::string offsetRouting(PostingRun& run)
{
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    // The caller has already turned away 0, so anything other than 1 takes the originating bank's
    // number.
    const bool destination = bank.OffsetEntry == 1;
    const std::string source = destination ? std::string(bank.DestinationRouting.clip()) : run.ACHOriginDFI.str();
    // The cut to eight comes before leading blanks go. "123456780" gives "12345678", but "
    // 12345678" gives the seven characters "1234567" and is refused by the length test below.
    const std::string routing = clip(leftJustified(source.substr(0, std::min<std::size_t>(8, source.size()))));
    const std::string prefix = "EFT Offset Account Warning, " + std::string(bank.Account.clip());
    // A routing number that carries its check digit must carry the right one: the offset never
    // goes to a number whose check digit the file would make up.
    const std::string whole = leftJustified(source);
    // Only a number longer than eight characters carries a check digit to test. For "123456780"
    // the weights 3, 7, 1 sum to 150, a multiple of 10, so it holds. The originating number was
    // cut to eight in prepareEFTFile, so this test bears on the destination's number only.
    const bool wrongCheckDigit = whole.size() > 8 && !nachaRoutingNumberHolds(whole);
    if (routing.size() != 8 || wrongCheckDigit) {
        const char* step = destination ? "56" : "57";
        logAPCheckWarning(run,
                          prefix + (destination ? " has incorrect Routing #" : " has incorrect Bank #") +
                              (wrongCheckDigit ? whole : routing) + ", APCheckPosting" + step,
                          apCheckTag(step));
        // An empty answer makes writeOffsetEntry return before it touches a count, hash or total,
        // so a refused offset leaves the run's figures as they were.
        return {};
    }
    if (bank.Type.str() != "G") {
        logAPCheckWarning(run, prefix + " is not Type G, APCheckPosting58", apCheckTag("58"));
        return {};
    }
    if (bank.BankAccountNumber.empty()) {
        logAPCheckWarning(run, prefix + " is missing GLBK:BankAccountNumber, APCheckPosting59", apCheckTag("59"));
        return {};
    }
    return routing;
}

// A failed write is logged under the caller's step and the run goes on to the next record; nothing
// is returned, so callers cannot tell that it failed.
void writeRecord(PostingRun& run, data::TextTable& post2, const std::string& record, const std::string& failure,
                 const char* step)
{
    post2.field() = asWritten(run, record);
    if (const int code = post2.add())
        logError(run, failure + std::to_string(code) + ", APCheckPosting" + step, apCheckTag(step));
}

// Adds one debit equal to the sum of the run's EFT payments, so that the file's debits and credits
// balance. It must follow the vendor entries, whose sequence numbers it continues.
void writeOffsetEntry(PostingRun& run, data::TextTable& post2)
{
    const Decimal credits = run.EFTCreditTotal;
    // A run of prenotifications alone has zero credits and gets no offset. The row is read again
    // last, after the cheap tests, and this also reloads the GLMASTER row used below.
    if (run.session.rec<data::GLBANK>().OffsetEntry == 0 || credits.isZero() || !readBankRow(run))
        return;
    const std::string routing = offsetRouting(run);
    if (routing.empty())
        return;
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    // The offset is an entry like the others, so it counts in the entry count and the hash as well
    // as in the debit total.
    ++run.ACHEntryCount;
    run.ACHEntryHash = Decimal(run.ACHEntryHash) + Decimal(nachaRoutingValue(routing));
    ++run.EFTEntrySequence;
    run.ACHTotalDebit = Decimal(run.ACHTotalDebit) + credits;
    NachaEntry entry;
    // In NACHA files 27 debits a checking account and 37 a savings account. The choice rests on
    // the GLMASTER row that readBankRow loaded.
    entry.transactionCode = run.session.rec<data::GLMASTER>().CheckingAccount != 0 ? "27" : "37";
    entry.receivingRouting = routing;
    entry.accountNumber = bank.BankAccountNumber.str();
    entry.amount = credits;
    entry.identification = run.ACHCompanyID.str();
    // Folded as the batch header's company name is (that name refuses the file when it cannot be).
    entry.receiverName = nachaFoldedText(run.ACHCompanyName.str()).value_or(run.ACHCompanyName.str());
    entry.originatingBank = run.ACHOriginDFI.str();
    writeRecord(run, post2, nachaEntryRecord(nachaEntryBody(entry), run.EFTEntrySequence), "EFT - Post2 Write Error",
                "54");
}

} // namespace

// Has to run before prepareEFTFile, which sets several of these values again; called after it, the
// company id, originating bank and folder would be lost.
void resetEFTValues(PostingRun& run)
{
    run.ACHsortQ.clear();
    // prepareEFTFile sets this only when there is a bank row, so without one the blank given here
    // stays in force for the whole run.
    run.ACHOriginDFI = "";
    run.ACHCompanyID = "";
    run.ACHCompanyIDPrefix = "";
    run.ACHEntryCount = 0;
    run.ACHEntryHash = Decimal(0);
    run.EFTCreditTotal = Decimal(0);
    run.ACHTotalDebit = Decimal(0);
    run.ACHTotalCredit = Decimal(0);
    run.EFTEntrySequence = 0;
    run.ACHFolder = "";
}

void prepareEFTFile(PostingRun& run)
{
    const data::SYSTEMS::Record& setup = run.session.rec<data::SYSTEMS>();
    // Default company id: the digits of the federal tax id, replaced further down when the bank
    // row has an id of its own.
    run.ACHCompanyID = digitsOf(setup.FedTaxID.clip());
    run.ACHCompanyName = setup.CompanyName.str();
    // The company's ACH destination and origin serve a checking account without a bank row.
    run.ACHDestination = setup.ACHDestination.str();
    // These SYSTEMS values are defaults. They are set before the bank row is looked up, so the
    // early return below leaves a full set behind.
    run.ACHOrigin = setup.ACHOrigin.str();
    run.ACHDestinationName = setup.ACHDestinationName.str();
    run.ACHOriginName = run.ACHCompanyName.str();
    // Service class 200 means a batch of mixed debits and credits; 220, chosen below, means
    // credits only.
    run.ACHServiceClass = "200";
    if (!readBankRow(run)) {
        // No bank row names an EFT folder: "EFT.TXT" goes to the data folder, beside "Post2.TXT",
        // with no reference code, company id prefix or originating bank.
        run.session.access<data::GLBANK>().clear();
        run.ACHFolder = run.globals().DATAPATH.str();
        return;
    }
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    // The company name must be settled before bankFileNames is called, since that call takes it as
    // an argument.
    if (!bank.CompanyName.empty())
        run.ACHCompanyName = bank.CompanyName.str();
    run.ACHDestination = bank.DestinationRouting.str();
    run.ACHOrigin = bank.Origin.str();
    const std::string originating(bank.OriginatingDFI.clip());
    // Cut to the eight characters that identify a bank without its check digit: "123456780" is
    // kept as "12345678".
    run.ACHOriginDFI = clip(originating.substr(0, std::min<std::size_t>(8, originating.size())));
    if (const std::optional<BankFileNames> names = bankFileNames(bank, run.ACHCompanyName.str())) {
        run.ACHDestinationName = names->destination;
        run.ACHOriginName = names->origin;
    }
    run.ACHFolder = bank.EFTFolder.str();
    // Without an offset entry the batch holds no debit, so it is declared as credits only.
    if (bank.OffsetEntry == 0)
        run.ACHServiceClass = "220";
    if (!bank.CompanyID.empty())
        run.ACHCompanyID = lettersAndDigitsOf(bank.CompanyID.clip());
}

// Works in two halves: every check that can refuse the entry comes first, then the PRDDEP row, the
// totals and the queue are changed. A new refusal belongs in the first half, or a refused vendor
// would leave a changed deposit row or total behind.
void addEFTEntry(PostingRun& run, std::uint8_t eftKind, const Decimal& amount)
{
    const data::APVENDOR::Record& vendor = run.session.rec<data::APVENDOR>();
    data::Table<data::PRDDEP>& deposits = run.session.access<data::PRDDEP>();
    int code = deposits.tryOpen();
    if (code == 0) {
        deposits.clear();
        deposits.rec().VendorID = static_cast<std::int32_t>(vendor.VendorID);
        code = deposits.tryFetch(data::PRDDEP::KeyVendorID);
    }
    // A table that cannot be opened and a vendor without a row end the same way, with an error and
    // no entry.
    if (code != 0) {
        logError(run, "PRDDep Read Error" + std::to_string(code) + ", APCheckPosting47 - No EFT setup found for " +
                          std::string(vendor.VendorName.clip()),
                 apCheckTag("47"));
        return;
    }
    const bool payment = eftKind == 1;
    data::PRDDEP::Record& deposit = deposits.rec();
    // A type the file cannot carry is refused, not sent as a checking account.
    const std::string accountType = clip(deposit.AccountType.str());
    // The test is case-sensitive, and a blank type passes and is treated as checking.
    if (accountType != "S" && accountType != "C" && !accountType.empty()) {
        logError(run, "EFT Entry Error, vendor " + std::to_string(vendor.VendorID) + " " +
                          nachaShownText(vendor.VendorName.clip()) + ": PRDD:AccountType " +
                          nachaShownText(accountType) +
                          " is neither C (checking) nor S (savings); no EFT entry, APCheckPosting60",
                 apCheckTag("60"));
        return;
    }
    const bool savings = accountType == "S";
    NachaEntry entry;
    // A prenotification goes out with a zero amount; the check's real amount is used only in the
    // log text and in CurrentDeposit.
    entry.amount = payment ? amount : Decimal(0);
    // The first digit tells checking (2) from savings (3), the second a payment (2) from a
    // prenotification (3). A savings payment is "32", a checking prenotification "23".
    entry.transactionCode = savings ? (payment ? "32" : "33") : (payment ? "22" : "23");
    entry.receivingRouting = deposit.RoutingNumber.str();
    entry.accountNumber = deposit.AccountNumber.str();
    const std::string federalId(vendor.FederalID.clip());
    entry.identification = federalId.substr(0, std::min<std::size_t>(9, federalId.size()));
    const bool dba = vendor.DBA != 0;
    entry.receiverName = dba ? leftJustified(vendor.DBAName.clip()) + " DBA " + leftJustified(vendor.VendorName.clip())
                             : std::string(vendor.VendorName.clip());
    entry.originatingBank = run.ACHOriginDFI.str();
    // Judges the entry's amount rather than the check's, so a prenotification is tested on its
    // zero.
    if (!nachaEntryAmount(entry.amount)) {
        logError(run, "EFT amount " + amount.toString(2) + " of " + std::string(vendor.VendorName.clip()) +
                          " cannot be sent to the bank, APCheckPosting49",
                 apCheckTag("49"));
        return;
    }
    // A value the bank cannot take as the rows hold it refuses the entry: the check is paid,
    // but nothing reaches the vendor's bank, and the run's error asks for the override.
    const NachaEntryFieldNames names{"PRDD:RoutingNumber", "PRDD:AccountNumber", "APV:FederalID",
                                     dba ? "APV:DBAName and APV:VendorName" : "APV:VendorName"};
    if (const std::optional<std::string> refusal = nachaEntryRefusal(entry, names)) {
        logError(run, "EFT Entry Error, vendor " + std::to_string(vendor.VendorID) + " " +
                          nachaShownText(vendor.VendorName.clip()) + ": " + *refusal +
                          "; no EFT entry, APCheckPosting60",
                 apCheckTag("60"));
        return;
    }
    // The name is cut to the 22 characters of its field only after the refusal check, which
    // therefore sees the full name, including the part that will not be sent.
    entry.receiverName = entry.receiverName.substr(0, std::min<std::size_t>(22, entry.receiverName.size()));
    // CurrentDeposit is set for prenotifications too, while the running DepositToDate grows only
    // with real payments.
    deposit.CurrentDeposit = amount;
    if (payment)
        deposit.DepositToDate = Decimal(deposit.DepositToDate) + amount;
    // A failed update is logged but does not hold back the entry: it is still counted and queued
    // below.
    if (const int written = deposits.tryUpdate())
        logError(run, "PRDDep Write Error" + std::to_string(written) + ", APCheckPosting48", apCheckTag("48"));

    ++run.ACHEntryCount;
    // The hash sums the routing values of all entries, prenotifications included, in step with the
    // entry count.
    run.ACHEntryHash = Decimal(run.ACHEntryHash) + Decimal(nachaRoutingValue(entry.receivingRouting));
    if (payment)
        run.EFTCreditTotal = Decimal(run.EFTCreditTotal) + amount;
    ACHSortEntry sorted;
    // The key is upper-cased so that "acme" and "ACME" sort together, whatever case the bank wants
    // its records in.
    sorted.SortKey = upper(clip(entry.receiverName));
    sorted.Body = nachaEntryBody(entry);
    run.ACHsortQ.push_back(sorted);
}

void writeEFTFileStart(PostingRun& run)
{
    // Set before the early return, so the credit total is carried over even when the queue is
    // empty.
    run.ACHTotalCredit = run.EFTCreditTotal;
    if (run.ACHsortQ.empty())
        return;
    // Other work on the GLBANK buffer may have moved it since prepareEFTFile. The header fields
    // and the upper-case choice in writeRecord both depend on this row.
    readBankRow(run);
    data::TextTable post2(data::POST2::def(), bankWorkFile(run, 2));
    // NACHA records have a fixed width of 94 characters, so blanks at the end of a record are part
    // of it and must not be trimmed.
    post2.setKeepTrailingBlanks(true);
    (void)post2.remove(); // an earlier run's file, when there is one
    int code = post2.create(data::TextFileMode::OwnerOnly);
    if (code == 0)
        code = post2.open(data::TextAccess::ReadAppend);
    // Without the file no payment could reach the bank, so this failure sets the run state to
    // Stopped instead of only logging.
    if (code != 0) {
        logError(run, "OPEN Post2 Error" + std::to_string(code) + ": EFT Failed");
        run.runState = RunState::Stopped;
        run.HaltText = "OPEN Post2: EFT Failed.|";
        return;
    }
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    NachaFileHeader header;
    header.immediateDestination = run.ACHDestination.str();
    header.immediateOrigin = run.ACHOrigin.str();
    header.creationDate = run.today();
    header.creationTime = run.now();
    header.destinationName = run.ACHDestinationName.str();
    header.originName = run.ACHOriginName.str();
    header.referenceCode = bank.ReferenceCode.str();
    // The prefix is a single character, with a blank standing in when the bank row has none, so
    // the company id behind it keeps its column.
    run.ACHCompanyIDPrefix = bank.CompanyIDPrefix.empty() ? std::string(" ") : bank.CompanyIDPrefix.str().substr(0, 1);
    NachaBatchHeader batch;
    batch.serviceClass = run.ACHServiceClass.str();
    batch.companyName = run.ACHCompanyName.str();
    // The names the headers carry are folded as the entries' are, or refuse the file.
    if (const std::optional<std::string> refusal = nachaHeaderRefusal(
            header, batch, {"the destination name", "the origin name", "the company name"})) {
        // The check runs before the first record is written, and the new file is closed and
        // removed, so no partial file stays behind. Unlike a failed open, this does not change the
        // run state.
        logError(run, "EFT File Error: " + *refusal + "; no EFT file, APCheckPosting50", apCheckTag("50"));
        (void)post2.close();
        (void)post2.remove();
        return;
    }
    writeRecord(run, post2, nachaFileHeaderRecord(header), "ACH - Post2 Write Error", "50");

    batch.discretionaryData = bank.DiscretionaryData.str();
    batch.companyIdPrefix = run.ACHCompanyIDPrefix.str();
    batch.companyId = run.ACHCompanyID.str();
    batch.entryClass = "CCD";
    batch.entryDescription = "Payables";
    batch.effectiveDate = run.module.EFFECTIVEDATE;
    batch.descriptiveDate = run.module.EFFECTIVEDATE - 1;
    batch.originatingBank = run.ACHOriginDFI.str();
    writeRecord(run, post2, nachaBatchHeaderRecord(batch), "ACH - Post2 Write Error", "51");

    // Entries are numbered in sorted order, not in the order the checks were queued, so numbering
    // starts here.
    run.EFTEntrySequence = 0;
    // A stable sort keeps entries with the same name in the order their checks were added, so a
    // vendor paid by two checks keeps their sequence.
    std::stable_sort(run.ACHsortQ.begin(), run.ACHsortQ.end(), [](const ACHSortEntry& a, const ACHSortEntry& b) {
        return a.SortKey.str() < b.SortKey.str();
    });
    for (const ACHSortEntry& sorted : run.ACHsortQ) {
        ++run.EFTEntrySequence;
        std::string body = sorted.Body.str();
        // Pads the body back to its full 87 characters in case trailing blanks were lost in
        // storage. The seven-digit sequence number then ends at column 94.
        body.resize(87, ' ');
        writeRecord(run, post2, nachaEntryRecord(body, run.EFTEntrySequence), "ACH - Post2 Write Error", "53");
    }
    writeOffsetEntry(run, post2);
    // Closing can still report a write failure, so its code is logged like that of a failed
    // record.
    if (const int closed = post2.close())
        logError(run, "ACH - Post2 Write Error" + std::to_string(closed) + ", APCheckPosting53", apCheckTag("53"));
}

void restoreBankRow(PostingRun& run)
{
    // Clearing on failure keeps the values of another account's bank, or a half-filled key, from
    // being read as this account's.
    if (!readBankRow(run))
        run.session.access<data::GLBANK>().clear();
}

} // namespace corlane::cormisc
