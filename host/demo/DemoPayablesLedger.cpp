/*
 * Writes balanced general ledger journals for a fixed list of payables invoices that were inserted
 * as rows. The setup supplies default accounts and the fiscal period, and a scan of the existing
 * ledger lines supplies the starting numbers. Each invoice is then fetched, completed and updated,
 * and gets a journal of up to three lines. The first error ends the run, and its code is returned.
 */
#include "host/demo/DemoPayablesLedger.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Decimal.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace corlane::host::demopayablesledger {

using namespace corlane::data;

// The invoices written as rows, with the account their cost went to.
struct LedgerInvoice {
    std::uint32_t id;
    const char* costAccount;
};

// Each id must already have an APINV row, or its fetch ends the run. Invoice 910 is the retention
// billing, so its debit goes to account 2020 where the others debit 5020 or 5030.
constexpr LedgerInvoice Invoices[] = {
    {20, "5020"},  {21, "5020"},  {22, "5020"},  {23, "5020"},  {90, "5020"},  {91, "5020"},
    {901, "5020"}, {902, "5020"}, {903, "5020"}, {904, "5020"}, {905, "5020"},
    {906, "5020"}, {907, "5020"}, {908, "5020"}, {909, "5030"}, {910, "2020"},
};

struct Setup {
    std::string trade, subcontracts, retention;
    int period = 0;
    std::string label;
};

// Takes the first SYSTEMS row in stored order. An empty table gives the code of next(), so nothing
// is journaled without a setup.
int readSetup(Session& session, Setup& setup)
{
    auto& systems = session.access<SYSTEMS>();
    if (int code = systems.open())
        return code;
    systems.setStored();
    if (int code = systems.next())
        return code;
    setup.trade = systems.rec().AccountsPayable.clip();
    setup.subcontracts = systems.rec().SubcontractsPayable.clip();
    setup.retention = systems.rec().RetentionPayable.clip();
    setup.period = static_cast<int>(systems.rec().CurrentFiscalPeriod.toInt());
    setup.label = systems.rec().CurrentFPLabel.clip();
    return 0;
}

class Journal {
public:
    explicit Journal(Session& session) : session_(session) {}

    // The journals are numbered after the highest of the demonstration's.
    int start()
    {
        // Reads the whole ledger to find the highest record id and journal number. It has to run
        // before the first line is written, as new ids continue from these values. Both start at
        // 0, so an empty ledger begins at 1.
        auto& lines = session_.access<GLTRANS>();
        if (int code = lines.open())
            return code;
        lines.setStored();
        for (;;) {
            const int code = lines.tryNext();
            if (code == ErrorCode::RecordNotAvailable)
                break;
            if (code != 0)
                return code;
            lastId_ = std::max(lastId_, lines.rec().RecordID);
            lastJournal_ = std::max(lastJournal_, static_cast<std::int32_t>(lines.rec().JournalNo.toInt()));
        }
        return 0;
    }

    // One line of the invoice's journal; an amount of nothing writes none.
    int line(const APINV::Record& invoice, const std::string& account, bool debit, const Decimal& amount)
    {
        if (amount.isZero())
            return 0;
        auto& lines = session_.access<GLTRANS>();
        auto& GLT = lines.rec();
        lines.clear();
        GLT.RecordID = ++lastId_;
        GLT.AccountNumber = account;
        GLT.FiscalPeriod = Decimal(invoice.FPPosted);
        GLT.FiscalPeriodLabel = invoice.FPPostedLabel.str();
        GLT.JournalID = "A/P";
        GLT.JournalNo = Decimal(journal_);
        GLT.LineNo = Decimal(++lineNo_);
        GLT.TransDate = invoice.INVOICEDATE;
        GLT.PostingDate = invoice.INVOICEDATE;
        GLT.Posted = 1;
        GLT.ClearedStatus = "N";
        GLT.SubsidiaryID = "N";
        GLT.Description = "Accounts Payable";
        GLT.CreditDebit = debit ? "D" : "C";
        // The amount is stored without its sign and a negative one changes sides: a debit of
        // -640.00 is written as a credit of 640.00.
        GLT.Amount = amount.isNegative() ? -amount : amount;
        if (amount.isNegative())
            GLT.CreditDebit = debit ? "C" : "D";
        GLT.VendorID = static_cast<std::int32_t>(invoice.VendorID);
        GLT.APInvoiceID = static_cast<std::int32_t>(invoice.InvoiceID);
        GLT.UserID = "DEM";
        return lines.insert();
    }

    void nextJournal()
    {
        // Called once before an invoice's lines, so that they share one journal number and count
        // from 1. The number is used up even if every amount turns out to be zero.
        journal_ = ++lastJournal_;
        lineNo_ = 0;
    }

private:
    Session& session_;
    std::int32_t lastId_ = 0;
    std::int32_t lastJournal_ = 0;
    std::int32_t journal_ = 0;
    std::int32_t lineNo_ = 0;
};

int journalInvoice(Session& session, const Setup& setup, Journal& journal, const LedgerInvoice& item)
{
    auto& invoices = session.access<APINV>();
    auto& API = invoices.rec();
    invoices.clear();
    API.InvoiceID = item.id;
    if (int code = invoices.fetch(APINV::KeyInvoiceID))
        return code;
    const std::string type(API.Type.clip());
    // A blank type becomes "T", and the test below reads the field again to see that default. Any
    // type other than "T" is treated as a subcontract and uses SPAccount.
    if (type.empty())
        API.Type = "T";
    const bool trade = API.Type.clip() == "T";
    if (trade && API.APAccount.clip().empty())
        API.APAccount = setup.trade;
    if (!trade && API.SPAccount.clip().empty())
        API.SPAccount = setup.subcontracts;
    // Period and label are filled together, so a row that already has a period keeps its own
    // label.
    if (API.FPPosted == 0) {
        API.FPPosted = static_cast<decltype(API.FPPosted)>(setup.period);
        API.FPPostedLabel = setup.label;
    }
    // The row is saved before its journal is written. The copy below is taken after the defaults
    // are in, so the lines carry the completed accounts and period.
    if (int code = invoices.update())
        return code;
    const APINV::Record invoice = API;
    // Invoice 909, approved at 18,500.00 with 1,850.00 retention and nothing paid or discounted,
    // leaves 16,650.00 open.
    const Decimal open = Decimal(invoice.ApprovedAmount) - Decimal(invoice.Retention) - Decimal(invoice.Payments) -
                         Decimal(invoice.DiscountTaken);
    // The invoice's posting held back its whole retention; a retention invoice's own lines take
    // off what it released later.
    const Decimal held = Decimal(invoice.Retention);
    const std::string payable(trade ? invoice.APAccount.clip() : invoice.SPAccount.clip());
    journal.nextJournal();
    // The debit is the sum of the two credits that follow, which keeps the journal in balance. For
    // invoice 909 it is 16,650.00 + 1,850.00 = 18,500.00. What has been paid or taken as a
    // discount is in neither side.
    if (int code = journal.line(invoice, item.costAccount, true, open + held))
        return code;
    if (int code = journal.line(invoice, payable, false, open))
        return code;
    return journal.line(invoice, setup.retention, false, held);
}

} // namespace corlane::host::demopayablesledger

namespace corlane::host {

int fillDemoPayablesLedger(data::Session& session)
{
    namespace ledger = demopayablesledger;
    ledger::Setup setup;
    if (int code = ledger::readSetup(session, setup))
        return code;
    ledger::Journal journal(session);
    if (int code = journal.start())
        return code;
    for (const ledger::LedgerInvoice& item : ledger::Invoices)
        if (int code = ledger::journalInvoice(session, setup, journal, item))
            return code;
    return 0;
}

} // namespace corlane::host
