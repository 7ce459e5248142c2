/*
 * Builds ledger lines for an AR invoice in the session's GLTRANS buffer and inserts them. A caller
 * primes the buffer first, then sets account, amount and job fields, and adds the line last;
 * priming later would wipe what the setters wrote. The buffer also carries the numbering from one
 * line to the next.
 */
#include "cormisc/posting/sources/receivables/ARInvoiceLine.h"

#include "cordata/Session.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/engine/RunLog.h"

#include <string>

namespace corlane::cormisc {

namespace {

constexpr std::uint32_t ReceivablesIntegrityFlag = 2U;

} // namespace

void primeARInvoiceLine(PostingRun& run, std::string_view journalId)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    const std::int32_t recordId = line.RecordID;
    const Decimal lineNo = line.LineNo;
    const Decimal journalNo = line.JournalNo;
    // The fresh record blanks whatever the previous line left behind. The three saved values go
    // back in because addARInvoiceLine counts on from the record id and line number found here.
    line = data::GLTRANS::Record();
    line.RecordID = recordId;
    line.LineNo = lineNo;
    line.JournalNo = journalNo;
    line.FiscalPeriod = Decimal(static_cast<int>(run.PostingPeriod));
    line.FiscalPeriodLabel = run.globals().SELECTEDFPLABEL;
    line.Posted = 1;
    line.PostingDate = run.today();
    line.PostingTime = run.now();
    line.UserID = run.globals().USERID;
    line.ClearedStatus = "N";
    line.JournalID = journalId;
    line.TransDate = invoice.InvoiceDate != 0 ? invoice.InvoiceDate : invoice.EntryDate;
}

void setARHeaderJobFields(PostingRun& run)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    const data::ARINV::Record& invoice = run.session.rec<data::ARINV>();
    line.SubsidiaryID = "J";
    line.JobID = invoice.JobID;
    line.CostCode = invoice.CostCode;
    String<10> job(invoice.JobID);
    // The job is padded to its full ten characters, so the cost code starts at the same position
    // for short and long jobs.
    line.SubsidiaryCode = job.padded() + invoice.CostCode.str();
    line.CustomerID = static_cast<std::int32_t>(invoice.CustomerID);
    line.CodeTypeGroup = "";
    line.CostType = "";
    line.CostCategory = "";
    line.EquipmentID = "";
    line.SubsidiaryUnit = "";
    line.SubsidiaryQuantity = Decimal(0);
}

void setARLineAmount(PostingRun& run, const Decimal& amount)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    // An amount of -25.00 becomes 'D' with 25.00; zero takes the other branch and becomes 'C' with
    // 0.
    if (amount.isNegative()) {
        line.CreditDebit = "D";
        line.Amount = -amount;
    } else {
        line.CreditDebit = "C";
        line.Amount = amount;
    }
}

int addARInvoiceLine(PostingRun& run, std::string_view tag)
{
    data::GLTRANS::Record& line = run.session.rec<data::GLTRANS>();
    line.RecordID += 1;
    line.LineNo = line.LineNo + Decimal(1);
    const int code = PostAndCountGLTransLine(run);
    if (code != 0) {
        logError(run, "GLTrans Write Error" + std::to_string(code) + ", " + std::string(tag), tag);
        return code;
    }
    // Or-ing keeps the other test flags: 5 becomes 7, and a value that already holds the flag
    // stays unchanged.
    if (line.ARInvoiceID != 0)
        run.session.rec<data::SYSTEMS>().DataIntegrityTests |= ReceivablesIntegrityFlag;
    return 0;
}

} // namespace corlane::cormisc
