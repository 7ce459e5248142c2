/*
 * Fills the figures in four reads: the job's name, the cost line, the change order's description,
 * and the sums over the invoices of the same job and cost code. Each read finds its records by the
 * invoice's own fields, so none depends on another's result. A record that is not there counts as
 * no error and leaves its figures at their defaults. The first real failure ends the sequence,
 * with the figures filled up to that point.
 */
#include "cormisc/overview/payables/SubcontractInvoiceFigures.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace subcontract_invoice_figures_detail {

// Found, or nothing there: no failure.
bool subcontractFiguresReadFailed(int code)
{
    // Both codes for nothing there are let through, since a fetch and the end of a walk both pass
    // their code to this test.
    return code != 0 && code != data::ErrorCode::RecordNotFound && code != data::ErrorCode::RecordNotAvailable;
}

int readJobName(data::Session& session, const data::APINV::Record& invoice, SubcontractInvoiceFigures& figures)
{
    data::Table<data::JCHEADER>& jobs = readyTable<data::JCHEADER>(session);
    jobs.clear();
    jobs.rec().JobID = invoice.JobID;
    const int code = jobs.tryFetch(data::JCHEADER::KeyJobID);
    if (code == 0)
        figures.jobName = clip(jobs.rec().JobName.str());
    return subcontractFiguresReadFailed(code) ? code : 0;
}

// The invoice's cost code holds the line's code with its type and group, as the line's entry
// mask does ("06-100S").
int readCostLine(data::Session& session, const data::APINV::Record& invoice, SubcontractInvoiceFigures& figures)
{
    data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session);
    lines.clear();
    lines.rec().JobID = invoice.JobID;
    int code = lines.setPrefix(data::JCCOST::KeyJobID, 1);
    while (code == 0 && (code = lines.tryNext()) == 0) {
        const data::JCCOST::Record& line = lines.rec();
        // The entry mask is not part of the prefix, so the job's lines are walked and compared one
        // by one, trailing blanks aside. The first match is taken and ends the walk.
        if (clip(line.EntryMask.str()) != clip(invoice.CostCode.str()))
            continue;
        figures.costDescription = clip(line.Description.str());
        figures.originalContract = line.OriginalContract;
        figures.currentContract = line.CurrentBudget;
        figures.changeOrders = line.ChangeOrders;
        figures.invoicedToDate = line.CostToDate;
        // Goes negative once the cost passes the budget: 10,000 less 12,500 gives -2,500.
        figures.remainingToInvoice = line.CurrentBudget - line.CostToDate;
        return 0;
    }
    // Reaching the end without a match arrives here as RecordNotAvailable and is answered with 0,
    // the contract figures staying zero.
    return subcontractFiguresReadFailed(code) ? code : 0;
}

// Goes in two steps, from the invoice's CODID to the change order line and from that line's COID
// to the change order, which holds the description. Either one missing leaves the description
// blank.
int readChangeOrder(data::Session& session, const data::APINV::Record& invoice, SubcontractInvoiceFigures& figures)
{
    data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session);
    lines.clear();
    lines.rec().CODID = invoice.CODID;
    int code = lines.tryFetch(data::JCCOD::KeyCODID);
    if (code != 0)
        return subcontractFiguresReadFailed(code) ? code : 0;
    data::Table<data::JCCOH>& orders = readyTable<data::JCCOH>(session);
    orders.clear();
    // The line's buffer still holds the record fetched above; this has to come before any further
    // read on that table.
    orders.rec().COID = lines.rec().COID;
    code = orders.tryFetch(data::JCCOH::KeyCOID);
    if (code == 0)
        figures.changeOrderDescription = clip(orders.rec().DESCRIPTION.str());
    return subcontractFiguresReadFailed(code) ? code : 0;
}

// The retention and payments of the job's cost line's subcontract and retention invoices, the
// voided ones left out; read through the second invoice buffer, so the viewer's stays as it is.
int addCostLineInvoices(data::Session& session, const data::APINV::Record& invoice, SubcontractInvoiceFigures& figures)
{
    data::Table<data::APINVALIAS>& others = readyTable<data::APINVALIAS>(session);
    others.clear();
    others.rec().JobID = invoice.JobID;
    others.rec().CostCode = invoice.CostCode;
    // Both parts of the key are set, so only invoices of this job and this cost code are walked.
    int code = others.setPrefix(data::APINVALIAS::KeyJobCostCode, 2);
    while (code == 0 && (code = others.tryNext()) == 0) {
        const data::APINV::Record& other = others.rec();
        // Leaves out type "T" and any voided invoice; every other type on this job and cost code
        // is added in.
        if (clip(other.Type.str()) == "T" || other.Voided != 0)
            continue;
        // The invoice being viewed lies under the same key, so once on file and not voided its own
        // retention and payments are in the sums too.
        figures.retainedToDate += other.Retention;
        figures.payments += other.Payments;
    }
    return subcontractFiguresReadFailed(code) ? code : 0;
}

} // namespace subcontract_invoice_figures_detail

int readSubcontractInvoiceFigures(data::Session& session, const data::APINV::Record& invoice, bool changeOrdersKept,
                                  SubcontractInvoiceFigures& figures)
{
    using namespace subcontract_invoice_figures_detail;
    // Cleared first, because the reads set only what they find and the last one adds to what is
    // there; figures of an earlier invoice would otherwise remain.
    figures = {};
    if (const int code = readJobName(session, invoice, figures); code != 0)
        return code;
    if (const int code = readCostLine(session, invoice, figures); code != 0)
        return code;
    // A CODID of 0 means the invoice has no change order, so no lookup is made.
    if (changeOrdersKept && invoice.CODID != 0)
        if (const int code = readChangeOrder(session, invoice, figures); code != 0)
            return code;
    return addCostLineInvoices(session, invoice, figures);
}

} // namespace corlane::cormisc
