/*
 * Sums the dashboard's job, payroll, equipment and purchase order figures, each in one filtered
 * walk over its own table. The session's record is bound once before a walk and shows the current
 * row after each step. Equipment first looks up the fiscal period to learn its year, and purchase
 * orders need a second round of reads for the lines of partly reconciled orders. Payroll resets
 * its figures itself; the other three add to what the caller passes in.
 */
#include "cormisc/overview/company/OverviewOperations.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cordata/View.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/POMASTER.h"
#include "cordata/tables/PRPRIOR.h"

namespace corlane::cormisc {

namespace overview_operations_detail {

// Every read below is in the order of the rows' ids: a key whose first part is unique lets each
// page of a read start where the last one ended, and the sums do not depend on the order.
int endOfOperationsRead(int code)
{
    // Running out of rows is how a complete walk ends, so it must not reach the caller as an
    // error.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// The reconciled amounts of an order's lines.
int reconciledOf(data::Session& session, std::uint32_t order, Decimal& reconciled)
{
    using namespace data::filter;
    const data::TableDef& PODETAIL = data::PODETAIL::def();
    data::View lines(session, PODETAIL);
    lines.setOrder(data::PODETAIL::KeyPOID);
    // The key is narrowed to a single order, so the walk ends by itself after that order's last
    // line.
    lines.setRange({data::FieldValue(static_cast<std::int64_t>(order))});
    const data::PODETAIL::Record& line = session.rec<data::PODETAIL>();
    int code = lines.open();
    while (code == 0 && (code = lines.next()) == 0)
        reconciled += line.AmountReconciled;
    lines.close();
    return endOfOperationsRead(code);
}

} // namespace overview_operations_detail

using namespace overview_operations_detail;

int computeJobs(data::Session& session, OverviewFigures& figures)
{
    using namespace data::filter;
    const data::TableDef& JCHEADER = data::JCHEADER::def();
    data::View view(session, JCHEADER);
    view.setOrder(data::JCHEADER::KeyRecordID);
    // A job has to pass both tests: one that is not closed but also not active stays out of all
    // the totals.
    view.setFilter(field(JCHEADER, "Closed") == 0 && field(JCHEADER, "Active") == 1);
    const data::JCHEADER::Record& job = session.rec<data::JCHEADER>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        figures.TotalJobCosts += job.TotalCostToDate;
        figures.TotalJobContracts += job.CurrentContract;
        figures.TotalBilled += job.Billed;
        figures.TotalReceived += job.Received;
        figures.TotalRetained += job.Retained;
    }
    view.close();
    // Both differences start from the contract total: contracts of 1000 with 400 billed and 300
    // received leave 600 to bill and 700 to receive. They are set after the walk because they need
    // the finished sums.
    figures.ToBeBilled = figures.TotalJobContracts - figures.TotalBilled;
    figures.ToBeReceived = figures.TotalJobContracts - figures.TotalReceived;
    return endOfOperationsRead(code);
}

int computePayroll(data::Session& session, Date today, OverviewFigures& figures)
{
    using namespace data::filter;
    const data::TableDef& PRPRIOR = data::PRPRIOR::def();
    data::View view(session, PRPRIOR);
    view.setOrder(data::PRPRIOR::KeyRecordID);
    view.setFilter(field(PRPRIOR, "EarningsYear") == yearOf(today));
    const data::PRPRIOR::Record& prior = session.rec<data::PRPRIOR>();
    // Zeroed here, so a second call replaces the payroll figures and does not double them.
    figures.PayrollQuarters = {};
    figures.YTDPayroll = Decimal(0);
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        figures.PayrollQuarters[0] += prior.Q1FEDGROSSUSER + prior.Q1OTHERPAYUSER;
        figures.PayrollQuarters[1] += prior.Q2FEDGROSSUSER + prior.Q2OTHERPAYUSER;
        figures.PayrollQuarters[2] += prior.Q3FEDGROSSUSER + prior.Q3OTHERPAYUSER;
        figures.PayrollQuarters[3] += prior.Q4FEDGROSSUSER + prior.Q4OTHERPAYUSER;
        // The year's total comes from the year-to-date fields of the row and not from adding up
        // the four quarters above.
        figures.YTDPayroll += prior.YTDFEDGROSSUSER + prior.YTDOTHERPAYUSER;
    }
    view.close();
    return endOfOperationsRead(code);
}

int computeEquipment(data::Session& session, int fiscalPeriod, OverviewFigures& figures)
{
    using namespace data::filter;
    data::Table<data::GLFISCAL>& periods = readyTable<data::GLFISCAL>(session);
    periods.clear();
    periods.rec().FiscalPeriod = static_cast<std::uint16_t>(fiscalPeriod);
    // Without the period's row there is no year to filter by, so the equipment costs stay as they
    // were and the caller gets 0.
    if (periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp) != 0)
        return 0; // an unknown period has no year of its own
    // The end date decides: a period from 15 December 2023 to 14 January 2024 takes the costs of
    // 2024.
    const int year = yearOf(periods.rec().EndDate);

    const data::TableDef& EQPRIORC = data::EQPRIORC::def();
    data::View view(session, EQPRIORC);
    view.setOrder(data::EQPRIORC::KeyRecordID);
    view.setFilter(field(EQPRIORC, "Year") == year);
    const data::EQPRIORC::Record& cost = session.rec<data::EQPRIORC>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0)
        figures.EquipmentCosts += cost.AMOUNT;
    view.close();
    return endOfOperationsRead(code);
}

int computeOpenPOs(data::Session& session, OverviewFigures& figures)
{
    using namespace data::filter;
    const data::TableDef& POMASTER = data::POMASTER::def();
    data::View view(session, POMASTER);
    view.setOrder(data::POMASTER::KeyPOID);
    view.setFilter(field(POMASTER, "Reconciled") < 2);
    const data::POMASTER::Record& order = session.rec<data::POMASTER>();
    // The partly reconciled orders' lines are read after the walk, which their reads would move.
    std::vector<std::uint32_t> partlyReconciled;
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // The whole amount goes in first, and the reconciled part comes off below: an order of
        // 1000 with 300 reconciled ends as 700 open. Orders at 0 need no second read.
        figures.OpenPOs += order.POAmount;
        if (order.Reconciled == 1)
            partlyReconciled.push_back(order.POID);
    }
    view.close();
    // This has to come before the loop: the code that ended the walk would otherwise stop every
    // read of the lines.
    code = endOfOperationsRead(code);
    for (std::uint32_t id : partlyReconciled) {
        Decimal reconciled;
        // After an error no more lines are read; the remaining orders subtract a fresh zero, and
        // the first error is the one returned.
        if (code == 0)
            code = reconciledOf(session, id, reconciled);
        figures.OpenPOs -= reconciled;
    }
    return code;
}

} // namespace corlane::cormisc
