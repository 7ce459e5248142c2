/*
 * Reads one fiscal period's ledger lines into rows, then works on those rows in memory: running
 * balances with posting marks, a search for postings that do not come to zero, and a lookup by
 * record number. Both balance passes take a posting as neighbouring rows with the same journal id
 * and number, so the row order decides their result. Loading leaves balances and marks at their
 * defaults; markTransactionList has to follow it, and to run again after the rows are reordered.
 */
#include "cormisc/overview/accounting/TransactionList.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

#include <algorithm>

namespace corlane::cormisc {

namespace transaction_list_detail {

// The line that stands for a posting in the scan's message: its period, journal and balance.
std::string postingLine(const TransactionListRow& row, const Decimal& balance)
{
    // The tabs keep period, journal and balance in the column order of the heading in
    // outOfBalanceMessage.
    return "(" + std::to_string(row.fiscalPeriod) + ") " + left(row.fiscalPeriodLabel, 5) + "\t" +
           left(row.journalId, 3) + " " + std::to_string(row.journalNo) + "\t" + format(balance, "@n-15.2");
}

// A loaded row has at most one side filled: a debit of 80 gives 80, a credit of 80 gives -80, and
// a row with neither gives 0.
Decimal signedAmount(const TransactionListRow& row)
{
    return row.credit.isZero() ? row.debit : -row.credit;
}

} // namespace transaction_list_detail

int loadTransactionList(data::Session& session, std::uint16_t period, bool salesOnly,
                        std::vector<TransactionListRow>& rows)
{
    rows.clear();
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    // Both tables are opened before the view that joins them; the first failure returns with rows
    // already emptied.
    for (const data::TableDef* table : {&GLTRANS, &data::GLMASTER::def()})
        if (const int code = session.manager(*table).tryOpen(); code != 0)
            return code;
    data::View view(session, GLTRANS);
    // The outer join keeps a line whose account is not in GLMASTER; an inner join would drop it
    // from the list.
    view.join(data::GLMASTER::def(), data::GLMASTER::KeyAccount, {{&GLTRANS, data::GLTRANS::F::AccountNumber}},
              data::JoinKind::Outer);
    view.setOrder(data::GLTRANS::KeyFiscalPeriod);
    view.setRange({data::FieldValue(static_cast<std::int64_t>(period))});
    const data::GLTRANS::Record& line = session.rec<data::GLTRANS>();
    const data::GLMASTER::Record& account = session.rec<data::GLMASTER>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        const std::string type = clip(account.AccountType.str());
        if (salesOnly && type != "S")
            continue;
        TransactionListRow row;
        row.recordId = line.RecordID;
        row.fiscalPeriod = static_cast<std::int32_t>(line.FiscalPeriod.toInt());
        row.fiscalPeriodLabel = line.FiscalPeriodLabel.str();
        row.transDate = line.TransDate;
        row.journalId = line.JournalID.str();
        row.journalNo = line.JournalNo.toInt();
        row.account = line.AccountNumber.str();
        row.subsidiaryCode = line.SubsidiaryCode.str();
        const std::string side = upper(clip(line.CreditDebit.str()));
        if (side == "D")
            row.debit = line.Amount;
        else if (side == "C")
            row.credit = line.Amount;
        row.accountType = type;
        rows.push_back(std::move(row));
    }
    view.close();
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The balance runs through the whole list and does not restart at a posting. Rows of +100 and -100
// in one posting and +50 in the next get balances 100, 0, 50 and marks 0, 1, 0: the last row has
// no successor and stays unmarked.
void markTransactionList(std::vector<TransactionListRow>& rows)
{
    Decimal running;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        running += transaction_list_detail::signedAmount(rows[i]);
        rows[i].runningBalance = running;
        rows[i].outBalance = 0;
        if (i + 1 < rows.size() &&
            (rows[i + 1].journalId != rows[i].journalId || rows[i + 1].journalNo != rows[i].journalNo))
            rows[i].outBalance = 1;
    }
}

Message outOfBalanceMessage(const std::vector<TransactionListRow>& rows)
{
    using namespace transaction_list_detail;
    int count = 0;
    std::string report;
    Decimal balance;
    const TransactionListRow* last = nullptr;
    // Reports the posting that ends at last if its balance is not zero, then clears the balance in
    // either case so the next posting starts from nothing.
    const auto closeGroup = [&] {
        if (last != nullptr && !balance.isZero()) {
            report += "|" + postingLine(*last, balance);
            ++count;
        }
        balance = Decimal();
    };
    for (const TransactionListRow& row : rows) {
        // A posting is one journal id and number: two journals that share a number are two.
        if (last != nullptr && (row.journalId != last->journalId || row.journalNo != last->journalNo))
            closeGroup();
        balance += signedAmount(row);
        last = &row;
    }
    // No later row closes the final posting, so it is closed here; with no rows at all last is
    // still null and nothing is reported.
    closeGroup();

    Message message;
    const std::string heading = "||Fiscal Period\tJournal\t\tRunning Balance";
    if (count == 0) {
        message.caption = "Not Found";
        message.text = "No Out of Balance Postings were found.";
        return message;
    }
    message.icon = MessageIcon::Exclamation;
    message.caption = count == 1 ? "Out of Balance Posting Found!" : "Out of Balance Postings Found!";
    // Up to 20 postings are listed one by one; from 21 on the collected lines are dropped and only
    // the fact is told.
    if (count == 1)
        message.text = "The following posting is out of balance:" + heading + report;
    else if (count <= 20)
        message.text = "The following " + std::to_string(count) + " postings are out of balance:" + heading + report;
    else
        message.text = "More than 20 postings were found which are out of balance.";
    return message;
}

std::optional<std::size_t> findRecordNumber(const std::vector<TransactionListRow>& rows, std::int32_t recordId)
{
    // Searched row by row, since the rows may be in any order.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].recordId == recordId)
            return i;
    return std::nullopt;
}

Message recordNotFoundMessage(std::int32_t recordId)
{
    Message message;
    message.caption = "Record Not Found";
    message.icon = MessageIcon::Information;
    message.text = "Record number " + std::to_string(recordId) + " does not exist in this fiscal period.";
    return message;
}

} // namespace corlane::cormisc
