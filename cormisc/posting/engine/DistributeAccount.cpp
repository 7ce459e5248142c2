// DistributeAccount: what a run's journal posted to distribution accounts moves on to their
// sub-accounts, by the percentages of GLSUBACT; DistributeJournals does it for every journal of
// a run that writes several.

#include "cormisc/posting/engine/AccountKinds.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/frame/PlainNumber.h"

#include "cordata/ErrorCodes.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSUBACT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/Money.h"
#include "cormisc/posting/engine/RunLog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

std::string opposite(const FixedText& creditDebit) { return creditDebit == "D" ? "C" : "D"; }

// The highest record id a run's distribution lines were written with (0: none yet).
struct WrittenLines {
    std::int32_t highestRecordId = 0;
};

// Whether every line of the journal in the GLTRANS buffer is one the run wrote through
// PostGLTransLine, and none of them names a distribution or missing account. The accounts are
// looked up in the order the lines first name them, which is the order of the journal's walk
// (its lines in the order written), so the GLMASTER buffer ends as the walk would leave it.
bool journalConcernsNoDistribution(PostingRun& run, AccountKinds& accounts)
{
    const WrittenJournalAccounts::Journal* written = run.writtenAccounts.find(run.DistributionJournal);
    if (written == nullptr)
        return false;
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    if (journal.prefixEntries(data::GLTRANS::KeyJournalNo, 1) != written->lines)
        return false;
    for (const std::string& account : written->accounts)
        if (accounts.of(run, String<12>(account)).concernsDistribution())
            return false;
    return true;
}

// Step 2: the journal's lines on distribution accounts, summed per account and period on the
// side of the first line. The walk leaves the journal's last line in the GLTRANS buffer, over
// which the new lines are built. A journal with nothing to distribute is not walked: the walk
// is only stood at its end, on its last line, as the whole walk would have ended.
void collectDistributionLines(PostingRun& run, AccountKinds& accounts)
{
    data::Table<data::GLTRANS>& journal = run.session.access<data::GLTRANS>();
    data::GLTRANS::Record& line = journal.rec();
    if (journal.tryOpen() != 0)
        return;
    line.JournalNo = Decimal(run.DistributionJournal);
    if (journalConcernsNoDistribution(run, accounts)) {
        if (journal.setPrefix(data::GLTRANS::KeyJournalNo, 1) == 0 && journal.tryPrevious() == 0)
            journal.tryNext();
        return;
    }
    if (journal.setPrefix(data::GLTRANS::KeyJournalNo, 1) != 0)
        return;
    while (journal.tryNext() == 0) {
        const AccountKinds::Kind& kind = accounts.of(run, line.AccountNumber);
        if (kind.code != 0) {
            logError(run, "GLMaster Read Error" + std::to_string(kind.code) + " on account " +
                              line.AccountNumber.str() + ", DistributeAccount01");
            continue;
        }
        if (!kind.distribution)
            continue;
        const std::int32_t period = static_cast<std::int32_t>(line.FiscalPeriod.toInt());
        auto entry = std::find_if(run.PDistbQue.begin(), run.PDistbQue.end(), [&](const PDistbEntry& e) {
            return e.Account == line.AccountNumber && e.FiscalPeriod == period;
        });
        if (entry == run.PDistbQue.end()) {
            PDistbEntry added;
            added.Account = line.AccountNumber;
            added.FiscalPeriod = period;
            added.FiscalPeriodLabel = line.FiscalPeriodLabel;
            added.Amount = line.Amount;
            added.Quantity = line.SubsidiaryQuantity;
            added.Unit = line.SubsidiaryUnit;
            added.JournalID = line.JournalID;
            added.CreditDebit = line.CreditDebit;
            run.PDistbQue.push_back(added);
        } else if (line.CreditDebit == entry->CreditDebit) {
            entry->Amount = entry->Amount.value() + line.Amount;
            entry->Quantity = entry->Quantity.value() + line.SubsidiaryQuantity;
        } else {
            entry->Amount = entry->Amount.value() - line.Amount;
            entry->Quantity = entry->Quantity.value() - line.SubsidiaryQuantity;
        }
    }
}

// Step 3.3: the shares of the entry's sub-accounts into SubAccountQue.
void shareAmongSubAccounts(PostingRun& run, const PDistbEntry& entry)
{
    const String<12> missingAccounts = run.session.rec<data::SYSTEMS>().MissingAccounts;
    data::Table<data::GLSUBACT>& subAccounts = run.session.access<data::GLSUBACT>();
    const data::GLSUBACT::Record& row = subAccounts.rec();
    if (subAccounts.tryOpen() != 0)
        return;
    subAccounts.rec().Account = entry.Account;
    if (subAccounts.setPrefix(data::GLSUBACT::KeyAccount, 1) != 0)
        return;
    while (subAccounts.tryNext() == 0) {
        const Decimal percent = row.Percent;
        if (percent <= Decimal(0))
            continue;
        if (percent > run.RemainingPercent.value()) {
            run.RemainingPercent = run.RemainingPercent.value() - percent;
            continue;
        }
        String<12> target = row.SubAccount;
        if (const int code = FindAccount(run, row.SubAccount)) {
            logError(run, "Error" + std::to_string(code) + " - " + row.SubAccount.str() +
                              " is not in GLMaster; Used: " + missingAccounts.str() + ", DistributeAccount03");
            target = missingAccounts;
        } else if (run.session.rec<data::GLMASTER>().DistributionAccount != 0) {
            logError(run, "Error - " + row.SubAccount.str() +
                              " is designated as a distribution account and must not be used as a "
                              "sub-account (under account# " + entry.Account.str() + "), DistributeAccount04");
        }

        Decimal share;
        Decimal quantityShare;
        if (percent != run.RemainingPercent.value()) {
            share = (run.RemainingAmount.value() * percent / run.RemainingPercent.value()).round(Cent);
            run.RemainingAmount = run.RemainingAmount.value() - share;
            quantityShare = run.RemainingQuantity.value() * percent / run.RemainingPercent.value();
            run.RemainingQuantity = run.RemainingQuantity.value() - quantityShare;
        } else {
            share = run.RemainingAmount;
            quantityShare = run.RemainingQuantity;
            run.RemainingAmount = Decimal(0);
            run.RemainingQuantity = Decimal(0);
        }

        auto found = std::find_if(run.SubAccountQue.begin(), run.SubAccountQue.end(),
                                  [&](const SubAccountEntry& e) { return e.Account == target; });
        if (found == run.SubAccountQue.end()) {
            run.SubAccountQue.push_back(SubAccountEntry{target, {}, {}, {}});
            found = run.SubAccountQue.end() - 1;
        }
        found->Amount = found->Amount.value() + share;
        found->Quantity = found->Quantity.value() + quantityShare;
        found->Percent = found->Percent.value() + percent;
        run.RemainingPercent = run.RemainingPercent.value() - percent;
    }
}

// Step 3.6: one line over the previous one in the GLTRANS buffer, inserted and, when written,
// added to the balances.
void writeDistributionLine(PostingRun& run, WrittenLines& written, const PDistbEntry& entry,
                           const FixedText& account, const Decimal& amount, std::string_view creditDebit,
                           std::string_view description, std::string_view failureTag)
{
    data::Globals& globals = run.globals();
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.AccountNumber = account;
    line.Amount = amount;
    line.CreditDebit = creditDebit;
    line.Description = description;
    line.JournalNo = Decimal(run.DistributionJournal);
    line.FiscalPeriod = Decimal(entry.FiscalPeriod);
    line.FiscalPeriodLabel = entry.FiscalPeriodLabel;
    line.TransDate = run.module.EFFECTIVEDATE;
    line.UserID = globals.USERID;
    line.SubsidiaryUnit = entry.Unit;
    line.JournalID = entry.JournalID;
    line.SubsidiaryID = "";
    line.Posted = globals.POSTTYPE == PostType::GeneralLedger ? 2 : 1;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.ClearedStatus = "N";
    line.CostCategory = "";
    line.JobID = "";
    line.SubsidiaryQuantity = Decimal(0);
    line.CostCode = "";
    line.VendorID = 0;
    line.CodeTypeGroup = "";
    line.EquipmentID = "";
    line.SubsidiaryCode = "";
    line.CostType = "";
    line.APInvoiceID = 0;
    line.ARInvoiceID = 0;
    line.ReferenceText1 = "";
    line.ReferenceText2 = "";
    line.ReferenceText3 = "";
    line.ReferenceText4 = "";
    line.ReferenceDate = 0;
    line.LineNo = line.LineNo + Decimal(1);
    line.RecordID += 1;
    if (const int code = PostGLTransLine(run))
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", Account# " + account.str() + " - " +
                          std::string(failureTag));
    else
        written.highestRecordId = std::max(written.highestRecordId, line.RecordID);
}

// Steps 3.1 to 3.5 for one entry.
void distributeEntry(PostingRun& run, WrittenLines& written, PDistbEntry entry)
{
    if (entry.Amount.value().isNegative()) {
        entry.CreditDebit = opposite(entry.CreditDebit);
        entry.Amount = -entry.Amount.value();
    }
    run.RemainingAmount = entry.Amount;
    run.RemainingQuantity = entry.Quantity;
    run.RemainingPercent = Decimal(100);
    run.SubAccountQue.clear();
    shareAmongSubAccounts(run, entry);

    if (run.RemainingPercent.value().isNegative()) {
        logError(run, "Error - Percentages in Sub-Accounts under distribution account " + entry.Account.str() +
                          " exceed 100%, Total=" + plainNumberText(Decimal(100) - run.RemainingPercent.value()) +
                          "%");
        return;
    }
    // What percentages under 100 leave stays on the distribution account.
    const Decimal distributed = entry.Amount.value() - run.RemainingAmount.value();
    const Decimal distributedQuantity = entry.Quantity.value() - run.RemainingQuantity.value();
    if (distributed.isZero() && distributedQuantity.isZero())
        return;
    writeDistributionLine(run, written, entry, entry.Account, distributed, opposite(entry.CreditDebit),
                          "Distribution Reversal", "DistributeAccount05");
    for (const SubAccountEntry& share : run.SubAccountQue) {
        if (share.Amount.value().isZero() && share.Quantity.value().isZero())
            continue;
        writeDistributionLine(run, written, entry, share.Account, share.Amount, entry.CreditDebit.str(),
                              plainNumberText(share.Percent) + "% from Acc# " + entry.Account.padded(),
                              "DistributeAccount06");
    }
}

// The journal of the GLTRANS buffer. Its new lines are built over the journal's last line;
// `recordIdFloor` lifts their record ids above every line of the run, where that last line is
// not the run's last.
void distributeJournal(PostingRun& run, AccountKinds& accounts, WrittenLines& written, std::int32_t recordIdFloor)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    run.DistributionJournal = static_cast<std::int32_t>(line.JournalNo.toInt());
    run.PDistbQue.clear();
    run.SubAccountQue.clear();
    collectDistributionLines(run, accounts);
    if (!run.PDistbQue.empty() && line.RecordID < recordIdFloor)
        line.RecordID = recordIdFloor;
    for (const PDistbEntry& entry : run.PDistbQue)
        distributeEntry(run, written, entry);
    run.PDistbQue.clear();
}

} // namespace

void DistributeAccount(PostingRun& run)
{
    AccountKinds accounts;
    WrittenLines written;
    distributeJournal(run, accounts, written, 0);
}

void DistributeJournals(PostingRun& run, const std::vector<std::int64_t>& journals)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const std::int64_t bufferJournal = line.JournalNo.toInt();
    AccountKinds accounts;
    WrittenLines written;
    distributeJournal(run, accounts, written, 0);
    // The highest id in the ledger is read once; after that only the distribution lines raise it.
    std::int32_t highestInLedger = 0;
    bool ledgerRead = false;
    for (const std::int64_t journalNo : journals) {
        if (journalNo == bufferJournal)
            continue;
        if (!ledgerRead) {
            LastGLRecordId(run, highestInLedger); // none read: the lines keep the ids they would take
            ledgerRead = true;
        }
        line.JournalNo = Decimal(journalNo);
        distributeJournal(run, accounts, written, std::max(highestInLedger, written.highestRecordId));
    }
}

} // namespace corlane::cormisc
