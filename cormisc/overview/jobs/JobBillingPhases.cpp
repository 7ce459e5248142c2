/*
 * Builds the billing phase list of one job in two stages. PhaseBuilder reads the cost lines,
 * phases, billing codes and change orders into flat work rows, heads and details alike, takes
 * costs from the job calculation, and sorts the rows. PhaseWriter then goes through them once and
 * writes titles, rows, subtotals and section totals, adding up as it goes. The writer relies on
 * the sorted order to know when a section ends. The caller's list and totals are replaced only
 * after both stages have finished.
 */
#include "cormisc/overview/jobs/JobBillingPhases.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/JCBILLCODE.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCPHASE.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace corlane::cormisc {

namespace {

// One group head or detail before the list is written.
struct PhaseWork {
    // Selects the section in PhaseWriter and is the first sort key; 'B' is less than 'C', so the
    // base contract comes before the change orders.
    char kind = 'B';   // 'B' base contract, 'C' change order
    std::string group; // the phase id, the change-order number or "ZZZZ"
    int sort = 0;
    // A head brings the contract and billed amounts, a detail the budget and cost; the other two
    // stay zero, so adding up both kinds counts nothing twice.
    bool detail = false;
    std::string code;
    std::string description;
    Decimal contract;
    Decimal billed;
    Decimal budget;
    Decimal cost;
};

// The calculated cost of one cost code and the share of it due to change orders, which is
// subtracted where the base contract is shown.
struct PhaseCalc {
    Decimal cost;
    Decimal changeOrderCost;
};

std::string phaseStatus(const data::JCCOH::Record& order)
{
    return corlane::clip(sub(order.Status.str(), 1, 8));
}

class PhaseBuilder {
public:
    // Job ids are compared without regard to case or trailing blanks, whereas the cost codes used
    // as map keys keep their case. If a code comes twice, emplace keeps the first entry.
    PhaseBuilder(data::Session& session, std::string jobId, const JobCalculation& calculation, bool internalInBase)
        : session_(session), jobId_(std::move(jobId)), internalInBase_(internalInBase)
    {
        for (const data::JobCostCalcEntry& entry : calculation.entries())
            if (upper(corlane::clip(entry.job.str())) == upper(jobId_))
                calc_.emplace(corlane::clip(entry.costCode.str()),
                              PhaseCalc{Decimal(entry.costToDate), Decimal(entry.changeOrderCost)});
    }

    // The order of the steps matters. The cost lines come first because the later steps look up
    // codes in them, and the phases come before the change orders because addChangeOrders searches
    // the work rows for heads that addPhases has made. The first error skips the steps after it.
    int build(std::vector<PhaseWork>& work)
    {
        int code = readCostLines();
        if (code == 0)
            code = addPhases(work);
        if (code == 0)
            code = addUnallocated(work);
        if (code == 0)
            code = addChangeOrders(work);
        std::stable_sort(work.begin(), work.end(), [](const PhaseWork& a, const PhaseWork& b) {
            // The head of a phase and its codes share group and sort number, so `detail` decides
            // between them: false comes before true and the head stands on top. Its codes follow
            // in the order of their text.
            return std::tie(a.kind, a.group, a.sort, a.detail, a.code) <
                   std::tie(b.kind, b.group, b.sort, b.detail, b.code);
        });
        return code;
    }

private:
    // A walk that has run out of rows ends in RecordNotAvailable, which counts as success here;
    // other codes pass through as errors.
    static int ended(int code) { return code == data::ErrorCode::RecordNotAvailable ? 0 : code; }

    // Keeps copies of the rows, as the buffer changes with each step. costLine hands out pointers
    // into this vector, so nothing may be added to it once the walk is done.
    int readCostLines()
    {
        data::Table<data::JCCOST>& lines = readyTable<data::JCCOST>(session_);
        lines.clear();
        lines.rec().JobID = jobId_;
        int code = lines.setPrefix(data::JCCOST::KeyJobCodeType, 1);
        while (code == 0 && (code = lines.tryNext()) == 0)
            lines_.emplace_back(corlane::clip(lines.rec().EntryMask.str()), lines.rec());
        return ended(code);
    }

    const data::JCCOST::Record* costLine(const std::string& mask) const
    {
        for (const auto& [shown, line] : lines_)
            if (shown == mask)
                return &line;
        return nullptr;
    }

    // A code that the calculation doesn't hold costs zero, and the callers need no test for it.
    PhaseCalc calculated(const std::string& mask) const
    {
        const auto found = calc_.find(mask);
        return found != calc_.end() ? found->second : PhaseCalc{};
    }

    // The prefix fixes both job and code, so a single row found is enough to answer.
    bool billed(const std::string& mask)
    {
        data::Table<data::JCBILLCODE>& codes = readyTable<data::JCBILLCODE>(session_);
        codes.clear();
        codes.rec().JobID = jobId_;
        codes.rec().Code = mask;
        return codes.setPrefix(data::JCBILLCODE::KeyJobCode, 2) == 0 && codes.tryNext() == 0;
    }

    // The budget and cost of a billed code: the internal change orders kept in the budget and
    // the approved ones' cost taken out, or the calculated change-order cost taken out.
    void adjustForChangeOrders(const std::string& mask, PhaseWork& row)
    {
        // Without internal orders in the base, the whole change-order share leaves the row: a cost
        // of 900 with 150 from change orders shows 750.
        if (!internalInBase_) {
            row.cost -= calculated(mask).changeOrderCost;
            return;
        }
        data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session_);
        lines.clear();
        lines.rec().JOBID = jobId_;
        lines.rec().CostCode = mask;
        if (lines.setPrefix(data::JCCOD::KeyJobCostCode, 2) != 0 || lines.tryNext() != 0)
            return;
        const data::JCCOD::Record line = lines.rec();
        data::Table<data::JCCOH>& orders = readyTable<data::JCCOH>(session_);
        orders.clear();
        orders.rec().COID = line.COID;
        if (orders.tryFetch(data::JCCOH::KeyCOID) != 0)
            return;
        // The first order line found for the code decides. An internal order raises the budget by
        // its revision, an approved one takes that line's own cost out, and under another status
        // the row stays as it is.
        const std::string status = phaseStatus(orders.rec());
        if (status == "Internal")
            row.budget += Decimal(line.BUDGETREVISIONAMT);
        else if (status == "Approved")
            row.cost -= Decimal(line.CostToDate);
    }

    int addPhases(std::vector<PhaseWork>& work)
    {
        data::Table<data::JCPHASE>& phases = readyTable<data::JCPHASE>(session_);
        phases.clear();
        phases.rec().JobID = jobId_;
        std::vector<data::JCPHASE::Record> read;
        int code = phases.setPrefix(data::JCPHASE::KeyJobID, 1);
        while (code == 0 && (code = phases.tryNext()) == 0)
            read.push_back(phases.rec());
        if ((code = ended(code)) != 0)
            return code;
        // The phases were read to the end before this loop, so the reads made for each phase don't
        // run inside an open walk of the phase table.
        for (const data::JCPHASE::Record& phase : read) {
            PhaseWork head;
            head.description = corlane::clip(phase.Description.str());
            head.contract = Decimal(phase.ContractAmount);
            head.billed = Decimal(phase.BilledToDate);
            // A phase that stands for a change order gives only a head in the 'C' section, with
            // its contract and billed amounts. Its billing codes aren't read here; the details of
            // that section come from addChangeOrderLines.
            if (phase.ChangeOrderPhase == 1) {
                head.kind = 'C';
                head.group = corlane::clip(sub(phase.ChangeOrderID.str(), 1, 10));
                work.push_back(head);
                continue;
            }
            head.group = corlane::clip(sub(phase.PhaseID.str(), 1, 10));
            head.sort = phase.SortNumber;
            work.push_back(head);
            if ((code = addPhaseCodes(phase, head, work)) != 0)
                return code;
        }
        return 0;
    }

    int addPhaseCodes(const data::JCPHASE::Record& phase, const PhaseWork& head, std::vector<PhaseWork>& work)
    {
        data::Table<data::JCBILLCODE>& codes = readyTable<data::JCBILLCODE>(session_);
        codes.clear();
        codes.rec().JCPRecordID = phase.RecordID;
        std::vector<std::string> masks;
        int code = codes.setPrefix(data::JCBILLCODE::KeyJCPRecord, 1);
        while (code == 0 && (code = codes.tryNext()) == 0)
            masks.push_back(corlane::clip(codes.rec().Code.str()));
        if ((code = ended(code)) != 0)
            return code;
        for (const std::string& mask : masks) {
            PhaseWork row;
            // Group and sort number are copied from the head so that sorting keeps the code under
            // its phase.
            row.group = head.group;
            row.sort = head.sort;
            row.detail = true;
            row.code = mask;
            // A billing code without a cost line still gets a row, with a blank description and a
            // budget that starts at zero.
            if (const data::JCCOST::Record* line = costLine(mask)) {
                row.description = corlane::clip(line->Description.str());
                row.budget = Decimal(line->OriginalBudget);
            }
            row.cost = calculated(mask).cost;
            adjustForChangeOrders(mask, row);
            work.push_back(row);
        }
        return 0;
    }

    int addUnallocated(std::vector<PhaseWork>& work)
    {
        bool headAdded = false;
        for (const auto& [mask, line] : lines_) {
            if (billed(mask))
                continue;
            // The head is made when the first unbilled cost line turns up, so a job whose codes
            // are all billed gets no empty group. "ZZZZ" sorts after numeric phase ids and is the
            // mark by which PhaseWriter::baseHead knows this group.
            if (!headAdded) {
                PhaseWork head;
                head.group = "ZZZZ";
                head.sort = 9999;
                head.description = "Unallocated Cost Codes";
                work.push_back(head);
                headAdded = true;
            }
            PhaseWork row;
            row.group = "ZZZZ";
            row.sort = 9999;
            row.detail = true;
            row.code = mask;
            row.description = corlane::clip(line.Description.str());
            row.budget = Decimal(line.OriginalBudget);
            // The change-order share is taken out here whatever internalInBase_ says, as
            // adjustForChangeOrders isn't called for these rows.
            row.cost = calculated(mask).cost - calculated(mask).changeOrderCost;
            work.push_back(row);
        }
        return 0;
    }

    // Goes from the code to its billing row and by that row's JCPRecordID to the phase. Both have
    // to be found; the phase itself isn't used.
    bool phaseOfCode(const std::string& mask)
    {
        data::Table<data::JCBILLCODE>& codes = readyTable<data::JCBILLCODE>(session_);
        codes.clear();
        codes.rec().JobID = jobId_;
        codes.rec().Code = mask;
        if (codes.setPrefix(data::JCBILLCODE::KeyJobCode, 2) != 0 || codes.tryNext() != 0)
            return false;
        data::Table<data::JCPHASE>& phases = readyTable<data::JCPHASE>(session_);
        phases.clear();
        phases.rec().RecordID = codes.rec().JCPRecordID;
        return phases.tryFetch(data::JCPHASE::KeyRecordID) == 0;
    }

    int addChangeOrders(std::vector<PhaseWork>& work)
    {
        data::Table<data::JCCOH>& orders = readyTable<data::JCCOH>(session_);
        orders.clear();
        orders.rec().JOBID = jobId_;
        std::vector<data::JCCOH::Record> read;
        int code = orders.setPrefix(data::JCCOH::KeyJobID, 1);
        while (code == 0 && (code = orders.tryNext()) == 0)
            read.push_back(orders.rec());
        if ((code = ended(code)) != 0)
            return code;
        for (const data::JCCOH::Record& order : read) {
            const std::string status = phaseStatus(order);
            // Pending and rejected orders add nothing in this step. An internal one is left out
            // when it belongs to the base, where adjustForChangeOrders puts its revision into the
            // budget; otherwise it is listed like an approved order.
            if (status == "Pending" || status == "Rejected" || (status == "Internal" && internalInBase_))
                continue;
            const std::string number = corlane::clip(sub(order.CHANGEORDERID.str(), 1, 10));
            const int sort = static_cast<int>(std::strtol(number.c_str(), nullptr, 10));
            // addPhases cuts its change-order ids to ten characters as well, so the two numbers
            // compare equal and an order with a phase of its own gets no second head.
            const bool headed = std::any_of(work.begin(), work.end(), [&](const PhaseWork& row) {
                return row.kind == 'C' && !row.detail && row.group == number;
            });
            if (!headed) {
                PhaseWork head;
                head.kind = 'C';
                head.group = number;
                head.sort = sort;
                head.description = corlane::clip(order.DESCRIPTION.str());
                // The contract comes from the order itself. Billed stays zero, since only a phase
                // carries a billed amount.
                head.contract = Decimal(order.APPROVEDAMT);
                work.push_back(head);
            }
            if ((code = addChangeOrderLines(order, number, work)) != 0)
                return code;
        }
        return 0;
    }

    int addChangeOrderLines(const data::JCCOH::Record& order, const std::string& number, std::vector<PhaseWork>& work)
    {
        data::Table<data::JCCOD>& lines = readyTable<data::JCCOD>(session_);
        lines.clear();
        lines.rec().COID = order.COID;
        std::vector<data::JCCOD::Record> read;
        int code = lines.setPrefix(data::JCCOD::KeyCOID, 1);
        while (code == 0 && (code = lines.tryNext()) == 0)
            read.push_back(lines.rec());
        if ((code = ended(code)) != 0)
            return code;
        for (const data::JCCOD::Record& line : read) {
            const std::string mask = corlane::clip(line.CostCode.str());
            const data::JCCOST::Record* costLineOfCode = costLine(mask);
            if (costLineOfCode == nullptr || !phaseOfCode(mask))
                continue; // a line whose cost line, billing code or phase is missing is left out
            PhaseWork row;
            row.kind = 'C';
            row.group = number;
            row.detail = true;
            row.code = mask;
            row.description = corlane::clip(costLineOfCode->Description.str());
            row.budget = Decimal(line.BUDGETREVISIONAMT);
            row.cost = calculated(mask).changeOrderCost;
            work.push_back(row);
        }
        return 0;
    }

    data::Session& session_;
    const std::string jobId_;
    const bool internalInBase_;
    std::map<std::string, PhaseCalc> calc_;
    std::vector<std::pair<std::string, data::JCCOST::Record>> lines_;
};

struct PhaseSums {
    Decimal contract;
    Decimal billed;
    Decimal budget;
    Decimal cost;
};

// Profit is what the contract leaves over the budget, not over the cost so far. Contract 1,000,
// billed 500, budget 800 and cost 200 give a profit of 200, 50 percent billed, 20 percent profit
// and 25 percent complete.
BillingPhaseRow phaseSumRow(const std::string& code, const std::string& description, const PhaseSums& sums)
{
    BillingPhaseRow row;
    row.code = code;
    row.description = description;
    row.contract = sums.contract;
    row.billed = sums.billed;
    row.budget = sums.budget;
    row.cost = sums.cost;
    row.profit = sums.contract - sums.budget;
    row.percentBilled = billingPhasePercent(sums.billed, sums.contract);
    row.percentProfit = billingPhasePercent(row.profit, sums.contract);
    row.percentComplete = billingPhasePercent(sums.cost, sums.budget);
    return row;
}

// Writes the sorted work rows as the list shows them, with the subtotals and section totals.
class PhaseWriter {
public:
    explicit PhaseWriter(std::vector<BillingPhaseRow>& rows) : rows_(rows) {}

    // Needs the rows in the order build left them, since a section's totals are written when a
    // head of the other kind arrives.
    void take(const PhaseWork& work)
    {
        if (work.detail)
            detail(work);
        else if (work.kind == 'B')
            baseHead(work);
        else
            changeHead(work);
    }

    // A group or section is otherwise closed by the head that follows it, so the last ones have to
    // be closed here, the group first so that its total stands above the section's.
    void finish()
    {
        closeGroup();
        closeSection();
    }

    // The totals of the whole job, which add fills and nothing resets; the caller reads them after
    // the last row.
    PhaseSums job;

private:
    void baseHead(const PhaseWork& work)
    {
        // The section is empty only before the first head, so the title is written once.
        if (section_.empty())
            title("Base Contract");
        section_ = "Phase";
        // The previous phase has to be closed before openGroup, because closing clears the group
        // sums to which openGroup adds this head's amounts.
        closeGroup();
        const bool unallocated = work.group == "ZZZZ";
        BillingPhaseRow row;
        row.type = unallocated ? "Unallocated" : "Billing Phase";
        row.code = unallocated ? "" : work.group;
        row.description = unallocated ? "Not assigned to billing phase" : work.description;
        row.contract = work.contract;
        row.billed = work.billed;
        openGroup(work, unallocated ? "Unallocated Cost Codes" : "Phase " + work.group + " " + work.description, "");
        rows_.push_back(row);
    }

    void changeHead(const PhaseWork& work)
    {
        // The last phase's subtotal and the base totals belong above the "Change Orders" title.
        // closeSection takes its caption from section_, so section_ may change only after this.
        if (section_ == "Phase") {
            closeGroup();
            closeSection();
        }
        if (section_ != "Change") {
            title("Change Orders");
            groupOpen_ = false;
        }
        section_ = "Change";
        closeGroup();
        BillingPhaseRow row;
        row.type = "Change Order";
        row.code = work.group;
        row.description = work.description;
        row.contract = work.contract;
        row.billed = work.billed;
        row.changeOrder = work.group;
        openGroup(work, "Change Order " + work.group, work.group);
        rows_.push_back(row);
    }

    void detail(const PhaseWork& work)
    {
        BillingPhaseRow row;
        row.code = work.code;
        row.description = work.description;
        row.budget = work.budget;
        row.cost = work.cost;
        row.percentComplete = billingPhasePercent(work.cost, work.budget);
        // Set by the latest head: the order's number under a change order, blank under a phase.
        row.changeOrder = changeOrder_;
        add(PhaseSums{{}, {}, work.budget, work.cost});
        rows_.push_back(row);
    }

    void openGroup(const PhaseWork& work, std::string subtotalText, std::string changeOrder)
    {
        groupOpen_ = true;
        subtotalText_ = std::move(subtotalText);
        changeOrder_ = std::move(changeOrder);
        // Only contract and billed are added for a head; detail adds budget and cost for each
        // code.
        add(PhaseSums{work.contract, work.billed, {}, {}});
    }

    void add(const PhaseSums& amounts)
    {
        // Each amount goes into all three sums at once, so the subtotals never have to be added up
        // again. closeGroup and closeSection each clear their own sum and leave the wider ones
        // running.
        for (PhaseSums* sums : {&group_, &sectionSums_, &job}) {
            sums->contract += amounts.contract;
            sums->billed += amounts.billed;
            sums->budget += amounts.budget;
            sums->cost += amounts.cost;
        }
    }

    void closeGroup()
    {
        if (!groupOpen_)
            return;
        rows_.push_back(phaseSumRow("     Total", subtotalText_, group_));
        // An empty row sets the next group apart.
        rows_.push_back({});
        group_ = {};
        groupOpen_ = false;
    }

    void closeSection()
    {
        if (section_.empty())
            return;
        rows_.push_back(phaseSumRow("", section_ == "Phase" ? "Base Contract Totals:" : "Change Order Totals:",
                                    sectionSums_));
        rows_.push_back({});
        // Cleared so that the change orders don't start from the base contract's sums.
        sectionSums_ = {};
    }

    void title(const char* text)
    {
        BillingPhaseRow row;
        row.description = text;
        rows_.push_back(row);
    }

    std::vector<BillingPhaseRow>& rows_;
    std::string section_;
    bool groupOpen_ = false;
    std::string subtotalText_;
    std::string changeOrder_;
    PhaseSums group_;
    PhaseSums sectionSums_;
};

} // namespace

// The cast drops the fraction instead of rounding: 2 of 3 gives 66. A zero whole answers 0, so a
// phase without a contract shows 0 percent and not a failed division.
std::int64_t billingPhasePercent(const Decimal& part, const Decimal& whole)
{
    if (whole.isZero())
        return 0;
    return static_cast<std::int64_t>(part.toDouble() / whole.toDouble() * 100.0);
}

int BuildBillingPhaseList(data::Session& session, std::string_view jobId, const JobCalculation& calculation,
                          bool internalInBase, std::vector<BillingPhaseRow>& rows, BillingPhaseTotals& totals)
{
    std::vector<PhaseWork> work;
    // The trailing blanks come off the id once here; the constructor compares jobId_ as it stands
    // with the clipped ids of the calculation.
    PhaseBuilder builder(session, corlane::clip(std::string(jobId)), calculation, internalInBase);
    if (const int code = builder.build(work); code != 0)
        return code;
    std::vector<BillingPhaseRow> written;
    PhaseWriter writer(written);
    for (const PhaseWork& each : work)
        writer.take(each);
    BillingPhaseTotals sums;
    // A job with nothing to list gets no total rows, and its totals are zero.
    if (!written.empty()) {
        writer.finish();
        sums.contract = writer.job.contract;
        sums.billed = writer.job.billed;
        sums.budget = writer.job.budget;
        sums.cost = writer.job.cost;
        sums.profit = sums.contract - sums.budget;
        // The percentages are worked out from the job's sums, since those of the single rows can't
        // be added up.
        sums.percentBilled = billingPhasePercent(sums.billed, sums.contract);
        sums.percentProfit = billingPhasePercent(sums.profit, sums.contract);
        sums.percentComplete = billingPhasePercent(sums.cost, sums.budget);
    }
    rows = std::move(written);
    totals = sums;
    return 0;
}

} // namespace corlane::cormisc
