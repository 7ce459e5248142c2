/*
 * Builds the cash forecast: open receivables and payables spread over five due-date columns, with
 * open retention kept apart. The user's job selection is stored in a JCLIMITS record, with its job
 * list in LIMLIST; receivablesFilter and payablesFilter turn the two into a condition for the
 * loaders. The loaders read invoices through a view, compute their figures, and add them to the
 * side's totals. cashSummary then sets the two sides' totals against each other. The selection
 * must be read before it is saved or its job list loaded, since both need its limit id.
 */
#include "cormisc/overview/statements/CashManagement.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/LIMLIST.h"
#include "runtime/Picture.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace cash_management_detail {

int endOfCashRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The whole open amount goes into one column and the other four stay 0, so adding up the columns
// of a row gives its open amount once.
CashDueFigures placed(const Decimal& open, const Decimal& retention, Date dueDate, Date today)
{
    CashDueFigures figures;
    figures.due[cashDueColumn(dueDate, today)] = open;
    figures.openRetention = retention;
    return figures;
}

// The totals are built from the same figures the rows show, column by column, so the two cannot
// drift apart.
void addTo(CashDueFigures& totals, const CashDueFigures& row)
{
    for (std::size_t column = 0; column < totals.due.size(); ++column)
        totals.due[column] += row.due[column];
    totals.openRetention += row.openRetention;
}

// The job condition of one side: a range, or the saved list, on that side's job field.
data::Predicate jobCondition(const data::TableDef& table, const CashSelection& selection,
                             const std::vector<std::string>& jobs, bool& any)
{
    using namespace data::filter;
    // The flag tells the caller whether the returned predicate holds a condition; when it is false
    // the predicate is empty and must not be combined with another.
    any = false;
    if (selection.selectedJobs == 1) {
        const std::string from = corlane::clip(selection.jobFrom);
        const std::string to = corlane::clip(selection.jobTo);
        // A range with both ends blank means no limit on jobs, not a search for blank job ids.
        if (from.empty() && to.empty())
            return {};
        any = true;
        if (from == to)
            return field(table, "JobID") == from;
        return field(table, "JobID") >= from && field(table, "JobID") <= to;
    }
    // Choosing the saved list while it is empty leaves the jobs unrestricted.
    if (selection.selectedJobs == 2 && !jobs.empty()) {
        any = true;
        std::vector<data::Operand> values;
        for (const std::string& job : jobs)
            values.emplace_back(corlane::upper(corlane::clip(job)));
        // A job id of 0 always passes, as the saved list's filter has always let it.
        values.emplace_back("0");
        // Both the field and the listed values are clipped and put in upper case, so " case" and
        // trailing blanks do not decide a match: a saved "a100" finds "A100".
        return inList(clip(upper(field(table, "JobID"))), values);
    }
    return {};
}

} // namespace cash_management_detail

// Columns are tested from the earliest date on, so each test needs only its upper limit. Counting
// from today, an invoice due in 7 days falls in Due1To7, in 8 days in Due8To14 and in 22 days in
// Due22Plus. Overdue invoices and those without a due date (0) count as due now.
CashDueColumn cashDueColumn(Date dueDate, Date today)
{
    if (dueDate == 0 || dueDate <= today)
        return DueNow;
    if (dueDate <= today + 7)
        return Due1To7;
    if (dueDate <= today + 14)
        return Due8To14;
    if (dueDate <= today + 21)
        return Due15To21;
    return Due22Plus;
}

// For 1,000 approved with 100 retention, 20 discount taken and 300 paid, 580 is open. If 40 of the
// retention has been billed, 60 remains as open retention, which appears in no due column.
CashDueFigures payableDueFigures(const PayableAmounts& invoice, Date dueDate, Date today)
{
    return cash_management_detail::placed(invoice.approved - invoice.retention - invoice.discountTaken - invoice.payments,
                                          invoice.retention - invoice.retentionBillingsApplied, dueDate, today);
}

// Retention already billed moves from the retention figure to the due amount. For an invoice of
// 1,000 with 100 retention, 300 reconciled, 40 of retention billed and 10 of retention reconciled,
// 640 is due and 50 is open retention.
CashDueFigures receivableDueFigures(const ReceivableAmounts& invoice, Date dueDate, Date today)
{
    return cash_management_detail::placed(
        invoice.amount - invoice.retention - invoice.amountReconciled + invoice.retentionBillingsApplied,
        invoice.retention - invoice.retentionBillingsApplied - invoice.retentionReconciled, dueDate, today);
}

// Finds the record by report and title and creates it on first use, so on success the selection
// carries a limit id that saveCashSelection can fetch. A read can therefore write to the table.
int readCashSelection(data::Session& session, CashSelection& selection)
{
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    int code = limits.manager().isOpen() ? 0 : limits.tryOpen();
    if (code != 0)
        return code;
    limits.clear();
    limits.rec().Report = CashManagementReport;
    limits.rec().ReportTitle = CashManagementTitle;
    code = limits.set(data::JCLIMITS::KeyReport);
    if (code == 0)
        code = limits.tryNext();
    // The keyed read can land on a neighbouring record, so report and title are both compared
    // before the record is taken as this window's own.
    const bool found = code == 0 && corlane::clip(limits.rec().Report.str()) == CashManagementReport &&
                       corlane::clip(limits.rec().ReportTitle.str()) == CashManagementTitle;
    if (!found) {
        // The buffer may hold another report's record at this point; clearing it keeps those
        // values out of the new one. The id is primed before the names are set and the record is
        // inserted.
        limits.clear();
        if ((code = limits.tryPrimeAutoInc()) != 0)
            return code;
        limits.rec().Report = CashManagementReport;
        limits.rec().ReportTitle = CashManagementTitle;
        if ((code = limits.tryInsert()) != 0)
            return code;
    }
    selection.limitId = limits.rec().LimitID;
    selection.selectedJobs = limits.rec().SELECTEDJOBS;
    selection.jobFrom = corlane::clip(limits.rec().JobFrom.str());
    selection.jobTo = corlane::clip(limits.rec().JobTo.str());
    return 0;
}

// The stored record is fetched before its three selection fields are changed, so its other fields
// are written back as they were. The saved job list is not touched here.
int saveCashSelection(data::Session& session, const CashSelection& selection)
{
    data::Table<data::JCLIMITS>& limits = session.access<data::JCLIMITS>();
    int code = limits.manager().isOpen() ? 0 : limits.tryOpen();
    if (code != 0)
        return code;
    limits.clear();
    limits.rec().LimitID = selection.limitId;
    if ((code = limits.tryFetch(data::JCLIMITS::KeyLimitID)) != 0)
        return code;
    limits.rec().SELECTEDJOBS = selection.selectedJobs;
    limits.rec().JobFrom = selection.jobFrom;
    limits.rec().JobTo = selection.jobTo;
    return limits.tryUpdate();
}

// The list is emptied first and filled directly, so after an error it holds the jobs read up to
// then.
int readCashJobList(data::Session& session, std::uint32_t limitId, std::vector<std::string>& jobs)
{
    using namespace data::filter;
    jobs.clear();
    const data::TableDef& LIMLIST = data::LIMLIST::def();
    data::View view(session, LIMLIST);
    view.setOrder(data::LIMLIST::KEYSTRING);
    // The limit id alone does not pick out the list: rows are also told apart by the file they
    // belong to and by the kind of value they hold.
    view.setFilter(field(LIMLIST, "LimitFile") == "JCLimits" && field(LIMLIST, "LimitID") == static_cast<long long>(limitId) &&
                   field(LIMLIST, "LimitType") == "JobID");
    const data::LIMLIST::Record& row = session.rec<data::LIMLIST>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        jobs.push_back(corlane::clip(row.StringValue.str()));
    view.close();
    return cash_management_detail::endOfCashRead(code);
}

data::Predicate receivablesFilter(const CashSelection& selection, const std::vector<std::string>& jobs)
{
    using namespace data::filter;
    const data::TableDef& ARINV = data::ARINV::def();
    const data::Predicate base = upper(field(ARINV, "PayStatusFlag")) == "O";
    bool any = false;
    const data::Predicate jobs_ = cash_management_detail::jobCondition(ARINV, selection, jobs, any);
    // The job condition is added only when there is one; otherwise the open invoices of all jobs
    // pass.
    return any ? base && jobs_ : base;
}

data::Predicate payablesFilter(const CashSelection& selection, const std::vector<std::string>& jobs)
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    // The two status tests are joined into one predicate first, so the job condition added below
    // applies to both O and R invoices.
    const data::Predicate base =
        upper(field(APINV, "PayStatusFlag")) == "O" || upper(field(APINV, "PayStatusFlag")) == "R";
    bool any = false;
    const data::Predicate jobs_ = cash_management_detail::jobCondition(APINV, selection, jobs, any);
    return any ? base && jobs_ : base;
}

// The side is reset before reading, so a failed load does not keep the earlier contents: it holds
// the rows and totals gathered before the error.
int loadCashReceivables(data::Session& session, const data::Predicate& filter, CashSide& side)
{
    side = {};
    const data::TableDef& ARINV = data::ARINV::def();
    data::View view(session, ARINV);
    // The outer join keeps an invoice whose customer record does not exist; an inner join would
    // drop its amount from the totals.
    view.join(data::ARCUST::def(), data::ARCUST::KeyCustomerID, {{&ARINV, data::ARINV::F::CustomerID}},
              data::JoinKind::Outer);
    view.setOrder(data::ARINV::KeyInvoiceID);
    view.setFilter(filter);
    const data::ARINV::Record& invoice = session.rec<data::ARINV>();
    const data::ARCUST::Record& customer = session.rec<data::ARCUST>();
    // The date is taken once, so a load running past midnight still ages its rows against the same
    // day.
    const Date today = session.context().today();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        CashInvoiceRow row;
        row.invoiceId = invoice.InvoiceID;
        row.partyId = invoice.CustomerID;
        // A row id of 0 means the join found no customer, and the name is then left empty instead
        // of being taken from the buffer.
        row.partyName = view.rowId(data::ARCUST::def()) == 0 ? std::string() : corlane::clip(customer.CustomerName.str());
        row.jobId = corlane::clip(invoice.JobID.str());
        row.invoiceNo = corlane::clip(invoice.InvoiceNo.str());
        row.invoiceDate = invoice.InvoiceDate;
        row.dueDate = invoice.DueDate;
        // The amounts are passed by position, so their order must follow the fields of
        // ReceivableAmounts.
        row.figures = receivableDueFigures({invoice.Amount, invoice.Retention, invoice.AmountReconciled,
                                            invoice.RetentionBillingsApplied, invoice.RetentionReconciled},
                                           invoice.DueDate, today);
        // The figures are added before the row is moved into the list, as a moved row should no
        // longer be read.
        cash_management_detail::addTo(side.totals, row.figures);
        side.rows.push_back(std::move(row));
    }
    view.close();
    return cash_management_detail::endOfCashRead(code);
}

// Works as loadCashReceivables does, with vendors in place of customers, and also carries the
// invoice's attachments value into the row.
int loadCashPayables(data::Session& session, const data::Predicate& filter, CashSide& side)
{
    side = {};
    const data::TableDef& APINV = data::APINV::def();
    data::View view(session, APINV);
    view.join(data::APVENDOR::def(), data::APVENDOR::KeyVendorID, {{&APINV, data::APINV::F::VendorID}},
              data::JoinKind::Outer);
    view.setOrder(data::APINV::KeyInvoiceID);
    view.setFilter(filter);
    const data::APINV::Record& invoice = session.rec<data::APINV>();
    const data::APVENDOR::Record& vendor = session.rec<data::APVENDOR>();
    const Date today = session.context().today();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        CashInvoiceRow row;
        row.invoiceId = invoice.InvoiceID;
        row.partyId = invoice.VendorID;
        row.partyName = view.rowId(data::APVENDOR::def()) == 0 ? std::string() : corlane::clip(vendor.VendorName.str());
        row.jobId = corlane::clip(invoice.JobID.str());
        row.invoiceNo = corlane::clip(invoice.InvoiceNo.str());
        row.invoiceDate = invoice.INVOICEDATE;
        row.dueDate = invoice.DueDate;
        row.attachments = invoice.Attachments;
        row.figures = payableDueFigures({invoice.ApprovedAmount, invoice.Retention, invoice.DiscountTaken,
                                         invoice.Payments, invoice.RetentionBillingsApplied},
                                        invoice.DueDate, today);
        cash_management_detail::addTo(side.totals, row.figures);
        side.rows.push_back(std::move(row));
    }
    view.close();
    return cash_management_detail::endOfCashRead(code);
}

std::vector<CashSummaryRow> cashSummary(const CashDueFigures& receivables, const CashDueFigures& payables, Date today)
{
    const auto date = [](Date day) { return corlane::clip(format(Decimal(day), "@d01")); };
    // The captions must stay in the column order of cashDueColumn and repeat its limits, because
    // they are matched to the amounts by index alone. With today the 3rd, next week runs from the
    // 11th to the 17th, which is today + 8 to today + 14. The first row also takes in overdue and
    // undated invoices.
    const std::array<std::string, 5> frames{
        "Due Today (" + date(today) + ")",
        "Coming Due This Week (" + date(today + 1) + " - " + date(today + 7) + ")",
        "Coming Due Next Week (" + date(today + 8) + " - " + date(today + 14) + ")",
        "Coming Due The Following Week (" + date(today + 15) + " - " + date(today + 21) + ")",
        "Coming Due Thereafter (After " + date(today + 21) + ")"};
    std::vector<CashSummaryRow> rows;
    // Only the due columns are added here; openRetention is left out, as the caption says.
    CashSummaryRow total{"Total of All Receivables & Payables (Excluding Retention)", {}, {}, {}};
    for (std::size_t column = 0; column < frames.size(); ++column) {
        // The difference is incoming less outgoing: 500 receivable against 800 payable gives -300,
        // a shortfall for that time frame.
        CashSummaryRow row{frames[column], receivables.due[column], payables.due[column],
                           receivables.due[column] - payables.due[column]};
        total.incoming += row.incoming;
        total.outgoing += row.outgoing;
        total.difference += row.difference;
        rows.push_back(std::move(row));
    }
    rows.push_back(std::move(total));
    return rows;
}

// Only a count of exactly 1 takes the singular, so an empty list reads "0 Records".
std::string cashRecordCountText(std::size_t count)
{
    const std::string number = corlane::clip(left(format(Decimal(static_cast<long long>(count)), "@n20"), 20));
    return number + (count == 1 ? " Record" : " Records");
}

} // namespace corlane::cormisc
