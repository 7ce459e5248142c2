#include "cormisc/posting/sources/receivables/BatchARInvRecord.h"

#include "cordata/RecordCopy.h"
#include "cordata/Session.h"
#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/RunLog.h"
#include "cormisc/posting/sources/course/OwnerRecords.h"
#include "cormisc/posting/sources/course/PostedSchedules.h"
#include "cormisc/posting/sources/receivables/ReceivablesRecords.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// " - ARI:InvoiceID=40 (12)": the posted invoice and its batch copy, as the messages name them.
std::string batchCopyText(std::int32_t postedId, std::int32_t batchId)
{
    return " - ARI:InvoiceID=" + std::to_string(postedId) + " (" + std::to_string(batchId) + ")";
}

// The income account the batch invoice takes: the posted invoice's own, its progress income
// account, the job's income control account, or the company's sales income.
std::string batchIncomeAccount(data::Session& session, const data::ARINV::Record& invoice)
{
    if (!invoice.IncomeAccount.empty())
        return invoice.IncomeAccount.str();
    if (!invoice.ProgressIncomeAccount.empty())
        return invoice.ProgressIncomeAccount.str();
    if (!invoice.JobID.empty()) {
        data::Table<data::JCHEADER>& jobs = session.access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = invoice.JobID;
        if (jobs.tryFetch(data::JCHEADER::KeyJobID) == 0)
            return jobs.rec().IncomeControl.str();
    }
    return session.rec<data::SYSTEMS>().SalesIncome.str();
}

void handCommissionsBack(PostingRun& run, std::int32_t postedId, std::int32_t batchId)
{
    data::Table<data::ARINVC>& commissions = run.session.access<data::ARINVC>();
    std::vector<std::int32_t> ids;
    commissions.clear();
    commissions.rec().INVOICEID = postedId;
    if (commissions.setPrefix(data::ARINVC::KeyInvoiceID, 1) == 0)
        while (commissions.tryNext() == 0)
            ids.push_back(commissions.rec().COMMISSIONID);
    for (const std::int32_t commissionId : ids) {
        commissions.clear();
        commissions.rec().COMMISSIONID = commissionId;
        int code = commissions.tryFetch(data::ARINVC::KeyCommissionID);
        if (code == 0) {
            commissions.rec().INVOICEID = batchId;
            commissions.rec().InvoicePosted = 0;
            code = commissions.tryUpdate();
        }
        if (code != 0)
            logError(run, "ARInvC Write Error" + std::to_string(code) + ", BatchARInvRecord03 - ARI:InvoiceID=" +
                              std::to_string(postedId));
    }
}

// The job-cost lines that the posted invoice billed, from the bound on (the same lines that the
// move to the posted tables marked), are handed to the batch invoice.
void handBilledLinesBack(PostingRun& run, const data::ARINV::Record& invoice, std::int32_t batchId)
{
    if (invoice.BillingStartID == 0)
        return;
    const std::int32_t postedId = static_cast<std::int32_t>(invoice.InvoiceID);
    for (const std::int32_t recordId : billedJobLines(run.session, invoice.JobID.str(), postedId))
        if (recordId >= invoice.BillingStartID)
            if (const int code = rebillJobLine(run.session, recordId, 2, batchId))
                logError(run, "GLTransAlias Write Error" + std::to_string(code) + ", BatchARInvRecord04" +
                                  batchCopyText(postedId, batchId));
}

// The posted schedules of the voided invoice are unposted and follow it into the batch, so that
// posting the batch invoice links them again; an unposted schedule keeps its invoice.
void handSchedulesBack(PostingRun& run, std::int32_t voidedId, std::int32_t batchId)
{
    unpostInvoiceSchedules(
        run.session, ScheduleInvoice::Receivables, voidedId,
        [&](data::GLAMORT::Record& schedule) { schedule.ARInvoiceID = batchId; },
        [&](int code, const data::GLAMORT::Record&) {
            if (code != 0)
                logError(run, "GLAmort Write Error " + std::to_string(code) + ", BatchARInvRecord5" +
                                  batchCopyText(voidedId, batchId));
        });
}

} // namespace

void BatchARInvRecord(PostingRun& run, std::int32_t batchNo)
{
    data::Session& session = run.session;
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    const data::ARBATCH::Record& targetBatch = session.rec<data::ARBATCH>();
    data::Table<data::ARINVB>& batchInvoices = session.access<data::ARINVB>();
    data::ARINVB::Record& batch = batchInvoices.rec();

    batchInvoices.clear();
    if (batchInvoices.tryPrimeAutoInc() != 0)
        logError(run, "Error AutoIncrementing ARInvB, BatchARInvRecord01");
    const auto batchInvoiceId = batch.InvoiceID;
    // Every entered field of the posted invoice under the same name; what only posting and
    // receipts fill has no namesake in the batch row.
    // The fields are paired by name once for every invoice of every void.
    static const data::RecordCopyPlan invoiceCopy(data::ARINV::def(), data::ARINVB::def());
    invoiceCopy.copy(&invoice, &batch);
    batch.InvoiceID = batchInvoiceId;
    batch.BatchNo = std::to_string(batchNo);
    batch.InvoiceNo = targetBatch.Repeating != 0 && targetBatch.NumberInvoices != 0 ? takeNextInvoiceNumber(run)
                                                                                     : invoice.InvoiceNo.str();
    batch.IncomeAccount = batchIncomeAccount(session, invoice);
    batch.CashAccount = invoice.CashAccount.empty() ? session.rec<data::SYSTEMS>().ARCash.str()
                                                    : invoice.CashAccount.str();
    if (batchInvoices.tryInsert() != 0)
        logError(run, "Error Inserting ARInvB record, BatchARInvRecord02");

    const std::int32_t postedId = static_cast<std::int32_t>(invoice.InvoiceID);
    const std::int32_t batchId = static_cast<std::int32_t>(batch.InvoiceID);
    const std::string owner = batchCopyText(postedId, batchId);
    if (const int code = moveAttachments(session, "ARInv", postedId, "ARInvB", batchId))
        logError(run, "Images Write Error" + std::to_string(code) + ", BatchARInvRecord06" + owner);
    const NoteMove notes = moveNotes(session, "ARInv", postedId, "ARInvB", batchId);
    if (notes.code != 0)
        logError(run, std::string(notes.readFailed ? "Notes Read Error" : "Notes Write Error") +
                          std::to_string(notes.code) + ", BatchARInvRecord07" + owner);
    if (invoice.OrderID != 0)
        relinkOrderShipments(session, invoice.OrderID, postedId, batchId, [&](int code) {
            logError(run, "ORAsHd Write Error" + std::to_string(code) + ", BatchARInvRecord05" + owner);
        });
    handCommissionsBack(run, postedId, batchId);
    handBilledLinesBack(run, invoice, batchId);
    handSchedulesBack(run, postedId, batchId);
}

} // namespace corlane::cormisc
