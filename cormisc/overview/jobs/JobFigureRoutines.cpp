/*
 * Turns a job's cost lines, header amounts and ledgers into the figures and lists of the overview.
 * ComputeJobFigures does the full pass: it clears the sums, walks the lines with their calculation
 * entries, picks the estimate, derives the rest and fills the two lists. ChooseJobEstimate and
 * EnterWhatIfEstimate only swap the estimate and derive again from the sums that pass left in
 * JobFigures, so they need it to have run before. A routine that stops on a read error answers its
 * code and leaves the figures half filled.
 */
#include "cormisc/overview/jobs/JobFigureRoutines.h"

#include "cordata/ErrorCodes.h"
#include "cordata/ReadRun.h"
#include "cordata/Session.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/frame/CompanyRecords.h"
#include "cormisc/overview/jobs/JobLedgerSums.h"
#include "runtime/Strings.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

namespace {

// The figures derived from the sums and the other ledgers; `systemsRead`: the pass has read the
// company's SYSTEMS row into the session's buffer.
int deriveJobFigures(data::Session& session, const data::JCHEADER::Record& job, bool systemsRead, JobFigures& f);

Decimal jobFiguresWhole(const Decimal& value)
{
    return value.roundedTo(0);
}

Decimal jobFiguresMoney(const Decimal& value)
{
    return value.roundedTo(2);
}

// Used where just the excess counts: 300 stays 300 and -50 becomes 0.
Decimal jobFiguresNotNegative(const Decimal& value)
{
    return value.isNegative() ? Decimal(0) : value;
}


// The calculation entry of each cost line, for the walk of the job's lines. A calculation
// loaded from the same walk of the job's key lists its entries in the walk's order: each line
// then takes the next entry, found without a search. At the first line that does not meet its
// entry there, the entries are put in a map by their clipped ids (the first of equal ids
// wins) and every later line is looked up in it. Both ways give each line the same entry: the
// lines' ids are a unique key, so the entries taken in order before a line belong to other ids.
class JobCalculationLookup {
public:
    explicit JobCalculationLookup(const JobCalculation& calculation) : entries_(calculation.entries()) {}

    const data::JobCostCalcEntry* find(std::string_view lineId)
    {
        if (inOrder_) {
            if (next_ < entries_.size() && entries_[next_].costLineId.clip() == lineId)
                return &entries_[next_++];
            // The switch is one way. With entries A, B, C and lines A, X, C, line A takes the
            // first entry, X builds the map and finds nothing, and C is found through the map.
            // Running past the last entry switches as well.
            inOrder_ = false;
            byLine_.reserve(entries_.size());
            for (const data::JobCostCalcEntry& entry : entries_)
                byLine_.emplace(entry.costLineId.clip(), &entry);
        }
        const auto found = byLine_.find(lineId);
        return found == byLine_.end() ? nullptr : found->second;
    }

private:
    // Held by reference, and find answers pointers into it, so the calculation must outlive the
    // lookup.
    const std::vector<data::JobCostCalcEntry>& entries_;
    std::size_t next_ = 0;
    bool inOrder_ = true;
    // The keys are the entries' own clipped ids: the calculation stays unchanged meanwhile.
    std::unordered_map<std::string_view, const data::JobCostCalcEntry*> byLine_;
};

// Adds one cost line at a time to the figures it refers to. It never resets them, so clearJobSums
// has to run before the first line.
class JobLineSums {
public:
    JobLineSums(JobFigures& figures, bool unspentCommitted) : f_(figures), unspentCommitted_(unspentCommitted) {}

    void add(const data::JCCOST::Record& line, const data::JobCostCalcEntry& calc)
    {
        const Decimal& budget = line.CurrentBudget;
        const Decimal& original = line.OriginalBudget;
        const Decimal& cost = line.CostToDate;
        const std::string_view letter = line.CostType.clip();
        // A blank or unknown letter gives -1. Such a line still counts in the job totals and the
        // graph but in no type, so the types can add up to less than the job: its projected cost
        // reaches calculatedCostEstimate but not totalProjected, which is summed from the types.
        const int type = letter.empty() ? -1 : jobCostTypeIndex(letter[0]);
        if (type >= 0) {
            JobTypeSums& sums = f_.types[static_cast<std::size_t>(type)];
            sums.budget += budget;
            sums.originalBudget += original;
            // The type's cost is taken from the line itself, while totalCost below is taken from
            // the calculation entry.
            sums.actual += cost;
            sums.projected += calc.projectedCost;
            sums.currentVariance += calc.currentVariance;
            sums.projectedVariance += calc.projectedVariance;
            // Hours are summed from the units of labor lines only; units of other types reach just
            // the graph rows.
            if (type == static_cast<int>(JobCostType::Labor)) {
                f_.budgetHours += line.CurrentUnitBudget;
                f_.hoursToDate += line.UnitsToDate;
            }
            // Counted only when the company setting is on. The difference keeps its sign, so a
            // line with budget 1000 and cost 1200 takes 200 off the sum.
            if (type == static_cast<int>(JobCostType::Subcontract) && unspentCommitted_)
                f_.unspentSubcontractBudget += budget - cost;
        }
        f_.calculatedCostEstimate += calc.projectedCost;
        f_.totalCost += calc.costToDate;
        f_.totalVar += calc.currentVariance;
        f_.totalProjectedVariance += calc.projectedVariance;
        f_.totalBudget += budget;
        f_.totalOrigBudget += original;
        // The change is what the current budget has beyond the original: 12000 against 10000 adds
        // 2000.
        f_.totalBudgetChangeOrders += budget - original;
        addGraphRow(line, calc);
    }

private:
    // The row is made in its place in the list: a row copied in would copy its three texts.
    void addGraphRow(const data::JCCOST::Record& line, const data::JobCostCalcEntry& calc)
    {
        JobCostCodeGraphRow& row = f_.costCodeGraph.emplace_back();
        // Taken after the row is in the list, so numbering starts at 1.
        row.number = static_cast<int>(f_.costCodeGraph.size());
        row.costCode = line.EntryMask.clip();
        row.description = line.Description.clip();
        row.budget = line.CurrentBudget;
        row.costToDate = line.CostToDate;
        row.projected = calc.projectedCost;
        row.budgetUnits = jobFiguresMoney(line.CurrentUnitBudget);
        row.unitsToDate = jobFiguresMoney(line.UnitsToDate);
        row.unit = line.UnitName.clip();
        row.costPercent = jobPercentOfBudget(row.costToDate, row.budget);
        row.projectedPercent = jobPercentOfBudget(row.projected, row.budget);
    }

    JobFigures& f_;
    bool unspentCommitted_;
};

// Reads the job's lines in key order and hands each to the sums with its entry. The key field is
// set before the prefix, and the prefix before the walk is narrowed. A code other than 0 stops the
// walk with the lines read so far already summed.
int walkJobLines(data::Session& session, const std::string& jobId, const JobCalculation& calculation,
                 bool unspentCommitted, JobFigures& figures)
{
    JobCalculationLookup byLine(calculation);
    // One graph row per line of the calculation, as a rule one per line of the job.
    figures.costCodeGraph.reserve(calculation.entries().size());
    JobLineSums sums(figures, unspentCommitted);
    data::Table<data::JCCOST>& lines = session.access<data::JCCOST>();
    if (const int code = lines.tryOpen())
        return code;
    lines.clear();
    lines.rec().JobID = jobId;
    // The fields the sums and the graph rows read: the walk reads no other column of the wide line.
    using F = data::JCCOST::F;
    // A further field used by JobLineSums must be added here too, since its column is not read
    // otherwise. RecordID is listed for the entry lookup alone.
    static constexpr std::array<int, 10> Fields = {F::RecordID,   F::CostType,          F::OriginalBudget,
                                                   F::CurrentBudget, F::CostToDate,     F::CurrentUnitBudget,
                                                   F::UnitsToDate, F::EntryMask,        F::Description,
                                                   F::UnitName};
    if (const int code = lines.setPrefix(data::JCCOST::KeyJobID, 1))
        return code;
    if (const int code = lines.narrowWalk(Fields))
        return code;
    // Every line of the job is read: in full pages from the first.
    if (const int code = lines.readWholePages())
        return code;
    // Stands in for a line the calculation has no entry for, so its own budget and cost still
    // count.
    const data::JobCostCalcEntry none{};
    int code = 0;
    while ((code = lines.tryNext()) == 0) {
        const data::JobCostCalcEntry* found = byLine.find(lines.rec().RecordID.clip());
        sums.add(lines.rec(), found == nullptr ? none : *found);
    }
    // Running out of lines is the normal end and becomes 0; other codes go to the caller.
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

// A name of blanks counts as not set and gives way to the fallback.
std::string jobCostTypeName(const String<12>& userName, const char* fallback)
{
    const std::string name = clip(userName.str());
    return name.empty() ? fallback : name;
}

// Rows run Labor, Man Hours, Material to Burden, then the totals. The rows copy committed amounts
// and percentages, so the derivation must be done before. The remaining column stops at 0: budget
// 1000 with cost 1200 shows 0, not -200.
void fillJobCostInformation(data::Session& session, JobFigures& f)
{
    const data::Globals& g = session.globals();
    const std::array<std::string, 6> names = {jobCostTypeName(g.UDCOSTTYPEL, "Labor"),     jobCostTypeName(g.UDCOSTTYPEM, "Material"),
                                              jobCostTypeName(g.UDCOSTTYPES, "Subcontract"), jobCostTypeName(g.UDCOSTTYPEE, "Equipment"),
                                              jobCostTypeName(g.UDCOSTTYPEG, "General"),   jobCostTypeName(g.UDCOSTTYPE, "Burden")};
    f.typeNames = names;
    f.costInformation.clear();
    const auto typeRow = [&](int type) {
        const JobTypeSums& s = f.types[static_cast<std::size_t>(type)];
        f.costInformation.push_back({names[static_cast<std::size_t>(type)], s.budget, s.committed, s.actual,
                                     jobFiguresNotNegative(s.budget - s.actual), s.percentComplete, s.projected,
                                     s.currentVariance});
    };
    typeRow(0);
    f.costInformation.push_back({"Man Hours", f.budgetHours, f.committedHours, f.hoursToDate,
                                 jobFiguresNotNegative(f.budgetHours - f.hoursToDate), f.hoursPercent.toDouble(), Decimal(0),
                                 Decimal(0)});
    for (int type = 1; type < JobCostTypeCount; ++type)
        typeRow(type);
    f.costInformation.push_back({"      Totals:", f.totalBudget, f.totalCommitted, f.totalCost,
                                 jobFiguresNotNegative(f.totalBudget - f.totalCost), f.totalPercent.toDouble(), f.totalProjected,
                                 f.totalVar});
}

void fillJobBreakdown(data::Session& session, JobFigures& f)
{
    // Here the first five names are fixed short words; only the sixth can come from the globals.
    const std::array<std::string, 6> names = {"Labor", "Material", "Sub", "Equip", "General",
                                              jobCostTypeName(session.globals().UDCOSTTYPE, "Burden")};
    f.breakdown.clear();
    for (int type = 0; type < JobCostTypeCount; ++type) {
        const JobTypeSums& s = f.types[static_cast<std::size_t>(type)];
        f.breakdown.push_back({names[static_cast<std::size_t>(type)], s.percentComplete, s.percentOfBudget,
                               s.originalBudget, s.budget, s.actual, s.projected, s.currentVariance,
                               s.currentVariancePercent, s.projectedVariance, s.projectedVariancePercent});
    }
    // The percentage fields of the totals row are not set and keep their initial values.
    JobBreakdownRow totals;
    totals.name = "      Totals:";
    totals.originalBudget = f.totalOrigBudget;
    totals.currentBudget = f.totalBudget;
    totals.costToDate = f.totalCost;
    totals.projected = f.totalProjected;
    totals.currentVariance = f.totalVar;
    totals.projectedVariance = f.totalProjectedVariance;
    f.breakdown.push_back(totals);
}

// Odd rows (1, 3, 5 ...) take the green bar.
template <class Row>
void stripeJobList(std::vector<Row>& rows, std::int32_t greenBar)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].background = i % 2 == 0 ? greenBar : -1;
}

// The walk adds to these with +=, so a second pass without this would double them. Clearing the
// types also drops their committed amounts and percentages. latestCostWhatIf is left alone, so an
// entered what-if figure outlasts a new pass.
void clearJobSums(JobFigures& f)
{
    f.costCodeGraph.clear();
    f.types = {};
    f.unspentSubcontractBudget = f.budgetHours = f.hoursToDate = f.committedHours = f.hoursPercent = 0;
    f.totalProjected = f.totalProjectedVariance = f.totalCommitted = 0;
    f.calculatedCostEstimate = f.totalCost = f.totalVar = f.totalBudget = f.totalOrigBudget = 0;
    f.totalBudgetChangeOrders = f.totalPercent = f.contractChangeOrders = 0;
}

// Spreads the expected profit over the work done. With contract 100000, estimate 80000, cost 40000
// and billed 60000, the job is 50 percent complete, the final profit is 20000, 10000 of it is
// earned to date, and earnedToDate is 50000. That leaves overBillings at 10000 and underBillings
// at 0. latestCostEst has to be chosen before the call.
void deriveJobProfit(const data::JCHEADER::Record& job, JobFigures& f)
{
    const Decimal contract = job.CurrentContract;
    const Decimal billed = job.Billed;
    if (!f.latestCostEst.isZero())
        f.totalPercent = (f.totalCost * 100 / f.latestCostEst).roundedTo(4);
    f.estimatedFinalProfit = contract - f.latestCostEst;
    if (f.estimatedFinalProfit.sign() > 0)
        f.grossProfitToDate = f.latestCostEst.isZero() ? Decimal(0)
                                                        : jobFiguresMoney(f.totalPercent / 100 * f.estimatedFinalProfit);
    else
        f.grossProfitToDate = f.estimatedFinalProfit; // a projected loss is taken in full
    if (!f.latestCostEst.isZero()) {
        f.profitRate = (f.estimatedFinalProfit * 100 / contract).roundedTo(2);
        f.grossMarginPercent = contract.isZero() ? 0 : 100 * f.estimatedFinalProfit.toDouble() / contract.toDouble();
    }
    // The same difference taken both ways and cut at 0, so at most one of the two is above 0. The
    // over and under billings below work alike.
    f.capitalContribution = jobFiguresNotNegative(billed - f.totalCost);
    f.requiredCapital = jobFiguresNotNegative(f.totalCost - billed);
    f.earnedToDate = f.totalCost + f.grossProfitToDate;
    f.overBillings = jobFiguresNotNegative(billed - f.earnedToDate);
    f.underBillings = jobFiguresNotNegative(f.earnedToDate - billed);
}

// Works out each type's percentages. With actual 300, projected 1200, budget 1000 and a job budget
// of 4000, percentComplete is 25 and percentOfBudget 25. The earned budget is 250, so a current
// variance of -50 gives -20 percent.
void deriveJobPercents(JobFigures& f)
{
    for (JobTypeSums& s : f.types) {
        s.percentComplete = s.projected.isZero() ? 0 : (s.actual / s.projected * 100).toDouble();
        // Without a job budget only percentComplete is set; the other percentages keep the values
        // they had.
        if (f.totalBudget.isZero())
            continue;
        s.percentOfBudget = jobFiguresWhole(s.budget / f.totalBudget * 100);
        if (!s.budget.isZero())
            s.projectedVariancePercent = jobFiguresWhole(s.projectedVariance / s.budget * 100);
        // The current variance is measured against the part of the budget the work done has
        // earned, not the whole budget, and needs the percentComplete set above.
        const Decimal earnedBudget = Decimal::fromDouble(s.percentComplete / 100) * s.budget;
        if (!earnedBudget.isZero())
            s.currentVariancePercent = jobFiguresWhole(s.currentVariance / earnedBudget * 100);
    }
}

// Compares the contract and header amounts with budget and cost. A contract of 125000 on a budget
// of 100000 gives a markup of 25.00, and 120 of 160 budgeted hours gives 75.00. What remains here
// is measured from the budget, whereas costToComplete is measured from the estimate.
void deriveJobBillings(const data::JCHEADER::Record& job, JobFigures& f)
{
    const Decimal contract = job.CurrentContract;
    if (!f.totalBudget.isZero())
        f.totalCostRemaining = f.totalBudget - f.totalCost;
    if (!contract.isZero())
        f.remainingToBill = contract - job.Billed;
    f.billedNotReceived = Decimal(job.Billed) - job.Received;
    f.cashMargin = Decimal(job.Received) - f.totalCost;
    f.percentMarkup = f.totalBudget.isZero() ? Decimal(0) : (contract / f.totalBudget * 100 - 100).roundedTo(2);
    f.hoursPercent = f.budgetHours.isZero() ? Decimal(0) : (f.hoursToDate / f.budgetHours * 100).roundedTo(2);
}

// Splits the job into earlier years and the current one. With earnedToDate 50000, prior cost 15000
// and prior profit 5000, the current year has earned 30000. It must follow deriveJobProfit, whose
// earnedToDate it reads and may replace at the end.
void deriveJobYears(const data::JCHEADER::Record& job, JobFigures& f)
{
    f.currentYearCost = f.totalCost - job.PriorYearsCost;
    f.costToComplete = f.latestCostEst - f.totalCost;
    f.earnedPriorYears = Decimal(job.PriorYearsCost) + job.PriorYearsProfit;
    f.earnedCurrentYear = f.earnedToDate - f.earnedPriorYears;
    f.currentYearProfit = f.grossProfitToDate - job.PriorYearsProfit;
    f.currentYearBillings = Decimal(job.Billed) - job.PriorYearsBillings;
    // Shown in place of a negative earned figure; the figures above keep the sum they used.
    if (f.earnedToDate.isNegative())
        f.earnedToDate = f.grossProfitToDate;
}

} // namespace

// For 2.00 of 3.00 the mantissas are 200 and 300. The scaled quotient rounds to 666666666666667,
// and dividing that by 10^11 rounds to 6667, which is 66.67.
Decimal jobPercentOfBudget(const Decimal& part, const Decimal& budget)
{
    // Two amounts of the same places (a line's money) below 10^16 in their last place: the
    // quotient rounded to fifteen places is their mantissas' quotient scaled by 10^15, under
    // 10^31, and its hundredfold rounded to two places that quotient rounded by 10^11. Both
    // are the roundings the decimal operations make, taken from two integer divisions instead
    // of a decimal division, product and rounding. Any other pair goes by those operations.
    constexpr Int128 Mantissas = Int128(10000000000000000LL);       // 10^16
    constexpr Int128 Scale = Int128(1000000000000000LL);            // 10^15
    constexpr Int128 Quotients = Scale * Int128(10000000000000LL);  // 10^28
    constexpr Int128 Rounding = Int128(100000000000LL);             // 10^11
    const Int128 a = part.mantissa();
    const Int128 b = budget.mantissa();
    // No budget gives 0 with two places, like the other answers, and keeps the divisions below
    // from dividing by zero.
    if (b == 0)
        return Decimal(0).roundedTo(2);
    const Int128 magnitudeA = a < 0 ? -a : a;
    const Int128 magnitudeB = b < 0 ? -b : b;
    // With equal places the two scales cancel, so the mantissas alone give the ratio. Under 10^16
    // the scaled dividend stays under 10^31, which fits in 128 bits.
    if (part.places() == budget.places() && magnitudeA < Mantissas && magnitudeB < Mantissas) {
        const Int128 dividend = magnitudeA * Scale;
        Int128 quotient = dividend / magnitudeB;
        if (2 * (dividend - quotient * magnitudeB) >= magnitudeB)
            ++quotient; // half away from zero
        // A part of about 10^13 times the budget or more falls through to the decimal operations.
        if (quotient < Quotients) {
            Int128 percent = quotient / Rounding;
            if (2 * (quotient - percent * Rounding) >= Rounding)
                ++percent;
            // Rounding was done on magnitudes and the sign is put back here, so -2.00 of 3.00
            // gives -66.67, the mirror of the positive case.
            return Decimal::fromScaled((a < 0) != (b < 0) ? -percent : percent, 2);
        }
    }
    return jobFiguresMoney(part / budget * 100);
}

// The letter must match exactly; -1 tells the caller that the line belongs to no type.
int jobCostTypeIndex(char letter)
{
    for (int type = 0; type < JobCostTypeCount; ++type)
        if (JobCostTypeLetters[type] == letter)
            return type;
    return -1;
}

// Empties the calculation first, so without a source it stays empty rather than keeping another
// job's entries. Only a fieldReports of 1 is passed on as "1"; other values become "0". The answer
// is always 0.
int LoadJobCalculation(data::Session& session, const data::JCHEADER::Record& job, std::uint8_t fieldReports,
                       const JobCalculationSource& source, JobCalculation& calculation)
{
    calculation.free();
    if (source)
        source(session, clip(job.JobID.str()), fieldReports == 1 ? "1" : "0", calculation);
    return 0;
}

int ComputeJobFigures(data::Session& session, const data::JCHEADER::Record& job, const JobCalculation& calculation,
                      JobFigures& figures)
{
    // Every read of the figures sees the company as of one moment.
    const data::ReadRun reads(session);
    clearJobSums(figures);
    // The company's settings, read once: the walk and the derived figures both use them.
    const bool systemsRead = ReadSystemsRecord(session) == 0;
    const bool unspentCommitted = systemsRead && session.rec<data::SYSTEMS>().UnspentSubcontractCommitted == 1;
    if (const int code = walkJobLines(session, clip(job.JobID.str()), calculation, unspentCommitted, figures))
        return code;
    // A stored estimate of zero means none was entered, so the calculated one is used. That sum is
    // complete only after the walk, so the choice cannot come earlier.
    const Decimal stored = job.EstimatedTotalCost;
    figures.latestCostEstimateToUse = stored.isZero() ? JobEstimateMode::Calculated : JobEstimateMode::UserSupplied;
    figures.latestCostEst = stored.isZero() ? figures.calculatedCostEstimate : stored;
    if (const int code = deriveJobFigures(session, job, systemsRead, figures))
        return code;
    // The lists copy finished figures, so they are filled last and striped once their rows exist.
    fillJobCostInformation(session, figures);
    fillJobBreakdown(session, figures);
    stripeJobList(figures.costInformation, session.globals().GLO_LISTBOXGREENBAR);
    stripeJobList(figures.breakdown, session.globals().GLO_LISTBOXGREENBAR);
    return 0;
}

int ComputeDerivedFigures(data::Session& session, const data::JCHEADER::Record& job, JobFigures& f)
{
    return deriveJobFigures(session, job, ReadSystemsRecord(session) == 0, f);
}

namespace {

// Runs in full for each change of estimate. The profit step comes before the years step, which
// uses its results, and the ledger sums follow with the job id trimmed of blanks.
int deriveJobFigures(data::Session& session, const data::JCHEADER::Record& job, bool systemsRead, JobFigures& f)
{
    const std::string jobId = clip(job.JobID.str());
    f.paidOut = 0;
    // Summed afresh from the types, so a repeated derivation does not add to the earlier total.
    f.totalProjected = 0;
    for (const JobTypeSums& s : f.types)
        f.totalProjected += s.projected;
    deriveJobProfit(job, f);
    deriveJobPercents(f);
    deriveJobBillings(job, f);
    deriveJobYears(job, f);
    if (const int code = addJobPaidOut(session, jobId, systemsRead, f.paidOut))
        return code;
    if (const int code = sumJobCommitted(session, jobId, f))
        return code;
    f.contractChangeOrders = 0;
    if (const int code = sumApprovedChangeOrders(session, jobId, f.contractChangeOrders))
        return code;
    f.totalCommitted = 0;
    // The walk does not set the types' committed amounts, so this sum waits until sumJobCommitted
    // has run.
    for (const JobTypeSums& s : f.types)
        f.totalCommitted += s.committed;
    const Decimal received = job.Received;
    // Equal amounts take this branch and give a negativeCashFlow of 0.
    if (received <= f.paidOut)
        f.negativeCashFlow = f.paidOut - received;
    else
        f.positiveCashFlow = received - f.paidOut;
    // Each link flag is on only when its amount is not zero; a negative amount counts too.
    f.contractChangeOrdersLink = !f.contractChangeOrders.isZero();
    f.billedLink = !Decimal(job.Billed).isZero();
    f.receivedLink = !Decimal(job.Received).isZero();
    return 0;
}

} // namespace

// UserSupplied takes the stored estimate even when it is zero, whereas the full pass falls back to
// the calculated one. WhatIf uses the figure already in latestCostWhatIf. The rows of
// costInformation and breakdown are not refilled here.
int ChooseJobEstimate(data::Session& session, const data::JCHEADER::Record& job, JobEstimateMode mode,
                      JobFigures& figures)
{
    figures.latestCostEstimateToUse = mode;
    switch (mode) {
    case JobEstimateMode::Calculated: figures.latestCostEst = figures.calculatedCostEstimate; break;
    case JobEstimateMode::UserSupplied: figures.latestCostEst = job.EstimatedTotalCost; break;
    case JobEstimateMode::WhatIf: figures.latestCostEst = figures.latestCostWhatIf; break;
    }
    return ComputeDerivedFigures(session, job, figures);
}

int EnterWhatIfEstimate(data::Session& session, const data::JCHEADER::Record& job, const Decimal& whatIf,
                        JobFigures& figures)
{
    // Kept in the figures, rounded to cents, so 1234.567 becomes 1234.57 and a later switch back
    // to WhatIf finds it again.
    figures.latestCostWhatIf = jobFiguresMoney(whatIf);
    return ChooseJobEstimate(session, job, JobEstimateMode::WhatIf, figures);
}

} // namespace corlane::cormisc
