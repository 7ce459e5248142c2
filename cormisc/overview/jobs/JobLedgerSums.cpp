/*
 * Each sum is computed by a database view restricted to one job, so the code here only combines
 * totals and never walks single ledger lines. The paid-out path runs three reads one after the
 * other, and each adds to the same running amount. The committed path overwrites its fields in
 * JobFigures instead and needs the unspent subcontract budget to be there beforehand. Payroll and
 * purchase orders share one rule: the letter behind a cost code's digits tells the cost type. The
 * first failing read ends a path with its code.
 */
#include "cormisc/overview/jobs/JobLedgerSums.h"

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETPMT.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTRANS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <array>
#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// The type letter of a cost code as shown: the character after the cost code's digits.
char ledgerSumsTypeLetter(data::Session& session, const std::string& codeAsShown)
{
    // With COSTCODELEN at 5, "01500L" gives 'L', while "01500" has no character at that position
    // and gives a blank, which matches none of the six cost types.
    const std::size_t at = session.globals().COSTCODELEN;
    return at < codeAsShown.size() ? codeAsShown[at] : ' ';
}

// Adds the payments and the paid retention of the job's type "S" invoices. Only the field is put
// in upper case, so jobId has to arrive in upper case to match.
int addSubcontractPayments(data::Session& session, const std::string& jobId, Decimal& paidOut)
{
    using namespace data::filter;
    const data::TableDef& APINV = data::APINV::def();
    data::View view(session, APINV);
    view.join(data::APINVPMT::def(), data::APINVPMT::KeyInvoiceID, {{&APINV, data::APINV::F::InvoiceID}});
    view.setFilter(upper(field(APINV, "JobID")) == jobId && field(APINV, "Type") == "S");
    const data::TableDef& APINVPMT = data::APINVPMT::def();
    std::vector<data::ViewSums> sums;
    if (const int code = view.sums({{&APINVPMT, data::APINVPMT::F::AMOUNTPAID}, {&APINVPMT, data::APINVPMT::F::RETENTIONPAID}},
                                   {}, sums))
        return code;
    // Without grouping columns the sums come back as one entry, in the order the columns were
    // asked for: amount paid, then retention paid. Nothing is added when the read fails.
    paidOut += sums[0].sums[0] + sums[0].sums[1];
    return 0;
}

// Sums payments per invoice line rather than per invoice, because the job is matched on the line:
// an invoice split over two jobs adds to each only what was paid on its own lines. Payments whose
// Posted is not 1 are left out.
int addInvoiceLinePayments(data::Session& session, const std::string& jobId, Decimal& paidOut)
{
    using namespace data::filter;
    const data::TableDef& APDETAIL = data::APDETAIL::def();
    data::View view(session, APDETAIL);
    view.join(data::APDETPMT::def(), data::APDETPMT::KeyDetailID, {{&APDETAIL, data::APDETAIL::F::DetailID}});
    const data::TableDef& APDETPMT = data::APDETPMT::def();
    view.setFilter(upper(field(APDETAIL, "JobID")) == jobId && field(APDETPMT, "Posted") == 1);
    std::vector<data::ViewSums> sums;
    if (const int code = view.sums({{&APDETPMT, data::APDETPMT::F::Amount}}, {}, sums))
        return code;
    paidOut += sums[0].sums[0];
    return 0;
}

// An employer cost counts as paid out to the job when its setting distributes it, or charges
// it to a cost code of one of the six cost types.
bool burdenCountsForJob(data::Session& session, const std::string& setting)
{
    // This test comes first because the word is no cost code; read as one, it would give a letter
    // or a blank depending on COSTCODELEN.
    if (clip(setting) == "Distribute")
        return true;
    const char letter = ledgerSumsTypeLetter(session, setting);
    return letter != ' ' && std::string_view("LMSEGB").find(letter) != std::string_view::npos;
}

int addPaidPayroll(data::Session& session, const std::string& jobId, bool systemsRead, Decimal& paidOut)
{
    // All five start as false, so without the SYSTEMS row only the gross amounts are added. The
    // positions must stay in step with `items` in the loop below: 1 employer taxes, 2
    // unemployment, 3 workers compensation, 4 labor, 5 fringes.
    std::array<bool, 5> counts{};
    if (systemsRead) {
        const data::SYSTEMS::Record& systems = session.rec<data::SYSTEMS>();
        counts = {burdenCountsForJob(session, systems.BurdenDistribution1.str()),
                  burdenCountsForJob(session, systems.BurdenDistribution2.str()),
                  burdenCountsForJob(session, systems.BurdenDistribution3.str()),
                  burdenCountsForJob(session, systems.BurdenDistribution4.str()),
                  burdenCountsForJob(session, systems.BurdenDistribution5.str())};
    }
    using namespace data::filter;
    const data::TableDef& PRDETAIL = data::PRDETAIL::def();
    const data::TableDef& PRTRANS = data::PRTRANS::def();
    data::View view(session, PRDETAIL);
    view.join(PRTRANS, data::PRTRANS::KeyTransID, {{&PRDETAIL, data::PRDETAIL::F::TransID}});
    view.setOrder(data::PRDETAIL::KeyJobID);
    view.setRange({data::FieldValue(jobId)});
    view.setFilter(field(PRTRANS, "Paid") == 1);
    // The employer's social security and Medicare are reals rounded to the cent line by line: the
    // lines are summed in groups of equal reals, each group's rounded figure counted once a line.
    using F = data::PRDETAIL::F;
    // These names index each group's sums, so their order must equal the column order in the call
    // below. A column added in one place only would shift the figures behind it.
    enum Sum { Amount, FederalUnemployment, StateUnemployment, WorkersCompensation, Labor, Fringes };
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&PRDETAIL, F::AMOUNT},
                                    {&PRDETAIL, F::FEDUNEMPACCR},
                                    {&PRDETAIL, F::STATEUNEMPACCR},
                                    {&PRDETAIL, F::WorkComp},
                                    {&PRDETAIL, F::LBEMPLR},
                                    {&PRDETAIL, F::FRTOTAL}},
                                   {{&PRDETAIL, F::SocialSecurity}, {&PRDETAIL, F::EmployerMedicare}}, groups))
        return code;
    for (const data::ViewSums& group : groups) {
        const std::vector<Decimal>& sum = group.sums;
        paidOut += sum[Amount];
        // Rounding comes before multiplying. Three lines of 6.203 and 1.451 each make 7.654,
        // rounded to 7.65, times 3 = 22.95; rounding the sum of 22.962 would give 22.96 and differ
        // from the lines by a cent.
        const Decimal employerTaxes =
            Decimal::fromDouble(data::toReal(group.values[0]) + data::toReal(group.values[1]), 2) * Decimal(group.count);
        const std::array<Decimal, 5> items = {employerTaxes, sum[FederalUnemployment] + sum[StateUnemployment],
                                              sum[WorkersCompensation], sum[Labor], sum[Fringes]};
        // The gross amount above is added for every group; these employer costs only where their
        // setting counts. With only the first setting on, a group adds its amount and its employer
        // taxes.
        for (std::size_t item = 0; item < items.size(); ++item)
            if (counts[item])
                paidOut += items[item];
    }
    return 0;
}

} // namespace

// Adds to paidOut without clearing it, so the caller sets the starting value. When a later read
// fails, the parts added before it stay in paidOut; the amount is complete only when the answer is
// 0.
int addJobPaidOut(data::Session& session, const std::string& jobId, bool systemsRead, Decimal& paidOut)
{
    if (const int code = addSubcontractPayments(session, jobId, paidOut))
        return code;
    if (const int code = addInvoiceLinePayments(session, jobId, paidOut))
        return code;
    return addPaidPayroll(session, jobId, systemsRead, paidOut);
}

int sumJobCommitted(data::Session& session, const std::string& jobId, JobFigures& figures)
{
    // The old figures are cleared before the read, so calling again for the same job does not
    // count lines twice. After a failed read the types hold zero, except subcontract, which holds
    // its starting value.
    figures.committedHours = 0;
    for (JobTypeSums& type : figures.types)
        type.committed = 0;
    // unspentSubcontractBudget must be computed before this call. Purchase-order lines with an S
    // cost code are added on top of it in the loop.
    figures.types[static_cast<int>(JobCostType::Subcontract)].committed = figures.unspentSubcontractBudget;
    using namespace data::filter;
    const data::TableDef& PODETAIL = data::PODETAIL::def();
    data::View view(session, PODETAIL);
    view.setFilter(field(PODETAIL, "Reconciliation") < 2 && field(PODETAIL, "DetailType") == "Job" &&
                   field(PODETAIL, "JobID") == jobId);
    // Summed by cost code: the code's type letter decides where its lines count.
    using F = data::PODETAIL::F;
    enum Sum { Total, Reconciled, Ordered, QuantityReconciled };
    std::vector<data::ViewSums> byCode;
    if (const int code = view.sums({{&PODETAIL, F::TotalAmount},
                                    {&PODETAIL, F::AmountReconciled},
                                    {&PODETAIL, F::QtyOrdered},
                                    {&PODETAIL, F::QuantityReconciled}},
                                   {{&PODETAIL, F::CostCode}}, byCode))
        return code;
    for (const data::ViewSums& group : byCode) {
        const int type = jobCostTypeIndex(ledgerSumsTypeLetter(session, data::toText(group.values[0])));
        // A code with no letter, or with one outside the six types, has no figure to go to, so its
        // lines appear in no committed sum.
        if (type < 0)
            continue;
        // Only what is still open counts: an L group with a total of 500 and 200 reconciled adds
        // 300 to labor. If 40 were ordered and 10 reconciled, it also adds 30 to the committed
        // hours.
        figures.types[static_cast<std::size_t>(type)].committed += group.sums[Total] - group.sums[Reconciled];
        if (type == static_cast<int>(JobCostType::Labor))
            figures.committedHours += group.sums[Ordered] - group.sums[QuantityReconciled];
    }
    return 0;
}

// Adds the approved amounts to `total` and leaves it untouched when the read fails. The caller
// provides the starting value.
int sumApprovedChangeOrders(data::Session& session, const std::string& jobId, Decimal& total)
{
    using namespace data::filter;
    const data::TableDef& JCCOH = data::JCCOH::def();
    data::View view(session, JCCOH);
    view.setOrder(data::JCCOH::KeyJobID);
    view.setRange({data::FieldValue(jobId)});
    view.setFilter(field(JCCOH, "Status") == "Approved");
    std::vector<data::ViewSums> sums;
    if (const int code = view.sums({{&JCCOH, data::JCCOH::F::APPROVEDAMT}}, {}, sums))
        return code;
    total += sums[0].sums[0];
    return 0;
}

} // namespace corlane::cormisc
