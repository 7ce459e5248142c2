// The subsidiary side of the job lines: job income and the six cost types, from the jobs'
// totals to date or from the job lines of the chosen periods.

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/Globals.h"
#include "cordata/Predicate.h"
#include "cordata/Session.h"
#include "cordata/View.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCHEADER.h"
#include "cormisc/overview/accounting/BalanceBackRun.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "runtime/Strings.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace corlane::cormisc {

namespace balance_back_jobs_detail {

struct JobSums {
    Decimal income;
    std::array<Decimal, 6> costs{};
};

int endOfRead(int code)
{
    return code == data::ErrorCode::RecordNotAvailable ? 0 : code;
}

int costTypeIndex(std::string_view type)
{
    static constexpr std::string_view Types = "LMSEGB";
    if (type.size() != 1)
        return -1;
    const std::size_t at = Types.find(type[0]);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// A line billed through a time-and-materials invoice (type 3) is counted by that invoice.
bool billedByType3Invoice(data::Session& session, std::int32_t invoiceId)
{
    if (invoiceId == 0)
        return false;
    data::Table<data::ARINV>& invoices = readyTable<data::ARINV>(session);
    invoices.clear();
    invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
    return invoices.tryFetch(data::ARINV::KeyInvoiceID) == 0 && invoices.rec().Type == 3;
}

// The job lines of the periods, summed per job.
using JobSumsById = std::unordered_map<std::string, JobSums>;

// The key of a job in the sums, its id upper-cased, built in `key`: a plain id is cased in place,
// without a new string for each group.
void jobKeyInto(std::string& key, std::string_view jobId)
{
    key.assign(jobId);
    for (char& c : key) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            key = corlane::upper(jobId);
            return;
        }
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
}

// The job lines of the chosen periods, summed by the store in groups of the fields that decide
// where a line counts. A line without a job, and a receipt's line without a cost code, are left
// out by the filter; a line billed through a time-and-materials invoice is left out by its group.
int jobLineSums(BalanceBackRun& run, JobSumsById& sums)
{
    using namespace data::filter;
    using F = data::GLTRANS::F;
    const data::TableDef& GLTRANS = data::GLTRANS::def();
    enum Group { Job, Journal, Subsidiary, CostType, Side, Invoice };
    const std::vector<data::ViewField> groupedBy = {{&GLTRANS, F::JobID},       {&GLTRANS, F::JournalID},
                                                    {&GLTRANS, F::SubsidiaryCode}, {&GLTRANS, F::CostType},
                                                    {&GLTRANS, F::CreditDebit}, {&GLTRANS, F::ARInvoiceID}};
    data::View view(run.session, GLTRANS);
    view.setFilter(field(GLTRANS, F::FiscalPeriod) >= Decimal(run.selection().fpFrom) &&
                   field(GLTRANS, F::FiscalPeriod) <= Decimal(run.selection().fpTo) && field(GLTRANS, F::JobID) != "" &&
                   !(field(GLTRANS, F::CostCode) == "0000000000" && field(GLTRANS, F::JournalID) == "C/R"));
    std::vector<data::ViewSums> groups;
    if (const int code = view.sums({{&GLTRANS, F::Amount}}, groupedBy, groups))
        return code;
    std::string key;
    for (const data::ViewSums& group : groups) {
        const auto text = [&group](Group g) { return corlane::clip(data::toText(group.values[g])); };
        const std::string jobId = text(Job);
        if (jobId.empty())
            continue;
        if (billedByType3Invoice(run.session, static_cast<std::int32_t>(data::toWhole(group.values[Invoice]))))
            continue;
        jobKeyInto(key, jobId);
        JobSums& jobSums = sums[key];
        const Decimal amount = text(Side) == "D" ? group.sums[0] : -group.sums[0];
        const std::string code20 = text(Subsidiary);
        const std::string_view costPart = code20.size() > 10 ? std::string_view(code20).substr(10, 10) : std::string_view();
        if (costPart != "0000000000") {
            if (const int index = costTypeIndex(text(CostType)); index >= 0)
                jobSums.costs[static_cast<std::size_t>(index)] += amount;
        } else if (text(Journal) == "S/J") {
            jobSums.income -= amount;
        }
    }
    return 0;
}

} // namespace balance_back_jobs_detail

int addJobFigures(BalanceBackRun& run)
{
    using namespace balance_back_jobs_detail;
    using namespace data::filter;
    BalanceBackFigures& f = run.figures();
    const bool before = run.selection().fpTo < run.session.globals().CURRENTFISCALPERIOD;
    const bool fromLines = run.selection().periodMode != 0 || before;
    JobSumsById lineSums;
    std::string key;
    if (fromLines)
        if (int code = jobLineSums(run, lineSums))
            return code;

    const data::TableDef& JCHEADER = data::JCHEADER::def();
    data::View view(run.session, JCHEADER);
    view.setOrder(data::JCHEADER::KeyJobID);
    if (!before)
        view.setFilter(field(JCHEADER, "Closed") == 0);
    const data::JCHEADER::Record& job = run.session.rec<data::JCHEADER>();
    int code = view.open();
    while (code == 0 && (code = view.next()) == 0) {
        // A job closed by the end of an earlier range has its income and costs moved off the
        // open-job accounts by then.
        if (before && job.Closed == 1 && job.ClosedPeriod <= run.selection().fpTo)
            continue;
        if (fromLines) {
            jobKeyInto(key, job.JobID.clip());
            const auto found = lineSums.find(key);
            if (found == lineSums.end())
                continue;
            f.jobIncome.subsidiary += found->second.income;
            for (std::size_t type = 0; type < 6; ++type)
                f.jobCostLines()[type]->subsidiary += found->second.costs[type];
            continue;
        }
        f.jobIncome.subsidiary += job.Billed;
        const Decimal costs[6] = {job.LaborCostToDate,     job.MaterialCostToDate, job.SubcontractCostToDate,
                                  job.EquipmentCostToDate, job.GeneralCostToDate,  job.BurdenCostToDate};
        for (std::size_t type = 0; type < 6; ++type)
            f.jobCostLines()[type]->subsidiary += costs[type];
    }
    view.close();
    return endOfRead(code);
}

} // namespace corlane::cormisc
