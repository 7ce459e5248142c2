#include "cormisc/posting/sources/payroll/checks/ACHEntries.h"
#include "cormisc/posting/sources/payroll/checks/ACHWorkFiles.h"

#include "cordata/Session.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/POST2.h"
#include "cormisc/posting/engine/NachaFieldCheck.h"
#include "cormisc/posting/engine/NachaRecords.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc::payroll {

namespace {

void writeSortedEntries(PostingRun& run, ACHRunValues& ach, data::TextTable& post2)
{
    // Entries of one sort name keep the order they were added in: by employee, then bank account.
    std::stable_sort(run.ACHsortQ.begin(), run.ACHsortQ.end(), [](const ACHSortEntry& a, const ACHSortEntry& b) {
        return a.SortKey.str() < b.SortKey.str();
    });
    for (const ACHSortEntry& sorted : run.ACHsortQ) {
        ++ach.EntrySequence;
        std::string body = sorted.Body.str();
        body.resize(87, ' ');
        writeACHRecord(run, ach, post2, nachaEntryRecord(body, ach.EntrySequence), "57");
    }
    run.ACHsortQ.clear();
}

bool eightDigits(std::string_view routing)
{
    return routing.size() == 8 && routing.find_first_not_of("0123456789") == std::string_view::npos;
}

// The routing of the offset entry: the bank's routing number (offset 1) or the originating bank
// (2), its first eight characters. Empty, after a warning, when no offset entry can be written.
std::string offsetRouting(PostingRun& run)
{
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    const bool fromRouting = bank.OffsetEntry == 1;
    const std::string source = fromRouting ? bank.RoutingNumber.str() : run.ACHPayrollOriginDFI.str();
    const std::string routing = clip(achFirst(source, 8));
    const std::string warning = "ACH Offset Account Warning, " + clip(bank.Account.clip());
    // A routing number that carries its check digit must carry the right one: the offset never
    // goes to a number whose check digit the file would make up.
    const std::string whole = achTrimmed(source);
    const bool wrongCheckDigit = whole.size() > 8 && !nachaRoutingNumberHolds(whole);
    if (!eightDigits(routing) || wrongCheckDigit) {
        logACHWarning(run,
                      warning + (fromRouting ? " has incorrect Routing #" : " has incorrect Bank #") +
                          (wrongCheckDigit ? whole : routing),
                      fromRouting ? "58" : "59");
        return {};
    }
    if (bank.Type.str() != "G") {
        logACHWarning(run, warning + " is not Type G", "60");
        return {};
    }
    if (bank.BankAccountNumber.empty()) {
        logACHWarning(run, warning + " is missing GLBK:BankAccountNumber", "61");
        return {};
    }
    return routing;
}

// The debit of the batch's credits to the company's own account, when the bank settings ask for it.
void writeOffsetEntry(PostingRun& run, ACHRunValues& ach, data::TextTable& post2)
{
    if (!ach.BankSettings || !readACHBankRow(run, ach.DDCashAccount))
        return;
    const data::GLBANK::Record& bank = run.session.rec<data::GLBANK>();
    if (bank.OffsetEntry != 1 && bank.OffsetEntry != 2)
        return;
    const std::string routing = offsetRouting(run);
    if (routing.empty())
        return;
    ++run.ACHEntryCount;
    run.ACHEntryHash = Decimal(run.ACHEntryHash) + Decimal(nachaRoutingValue(routing));
    ++ach.EntrySequence;
    run.ACHTotalDebit = Decimal(run.ACHTotalDebit) + ach.BatchCreditSum;
    NachaEntry entry{.transactionCode = Decimal(run.ACHTotalDebit).isZero() ? "28" : "27"};
    entry.receivingRouting = routing;
    entry.accountNumber = achTrimmed(bank.BankAccountNumber.clip());
    entry.amount = ach.BatchCreditSum;
    entry.identification = run.ACHCompanyID.str();
    // Folded as the batch header's company name is (that name refuses the file when it cannot be).
    entry.receiverName = nachaFoldedText(ach.CompanyName.str()).value_or(ach.CompanyName.str());
    entry.originatingBank = run.ACHPayrollOriginDFI.str();
    writeACHRecord(run, ach, post2, nachaEntryRecord(nachaEntryBody(entry), ach.EntrySequence), "45");
}

} // namespace

void ACHEndEntries(PostingRun& run, ACHRunValues& ach)
{
    ACHCloseWorkLines(run, ach);
    if (!ach.FileStarted || run.runState > RunState::WentThrough)
        return;
    run.ACHTotalCredit = ach.BatchCreditSum;
    if (run.ACHsortQ.empty())
        return; // no employee entry: no offset either, and the completion has nothing to send
    data::TextTable post2(data::POST2::def(), achWorkFile(run, 2));
    if (const int code = openACHWorkFile(post2, true)) {
        logACHError(run, "ACH - Post2 Write Error" + std::to_string(code), "57");
        return;
    }
    writeSortedEntries(run, ach, post2);
    writeOffsetEntry(run, ach, post2);
    if (const int code = post2.close())
        logACHError(run, "ACH - Post2 Write Error" + std::to_string(code), "57");
}

} // namespace corlane::cormisc::payroll
