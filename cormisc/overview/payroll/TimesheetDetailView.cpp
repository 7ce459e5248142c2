#include "cormisc/overview/payroll/TimesheetDetailView.h"

#include "cordata/Session.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/JCCOH.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/PRCERT.h"
#include "cordata/tables/PRLIAB.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRUNTABL.h"
#include "cordata/tables/PRWC.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollCheckView.h"
#include "runtime/Strings.h"

#include <functional>

namespace corlane::cormisc {

namespace timesheet_detail_view_detail {

Decimal places(double value, int count)
{
    return Decimal::fromDouble(value, count);
}

// `line` followed by " - " and the text found, or `line` alone.
std::string withFound(const std::string& line, bool found, const std::string& text)
{
    return found ? clip(line) + " - " + clip(text) : line;
}

// The code's text: "(code) name" when found, "(code)" when not.
std::string codeText(const std::string& code, bool found, const std::string& name)
{
    return "(" + clip(code) + (found ? ") " + clip(name) : std::string(")"));
}

std::string localText(data::Session& session, const std::string& locality)
{
    data::Table<data::PRLOCAL>& locals = readyTable<data::PRLOCAL>(session);
    locals.clear();
    locals.rec().LocalID = locality;
    const bool found = locals.tryFetch(data::PRLOCAL::KeyLocalID) == 0;
    return "Local Withholding Tax " + codeText(locality, found, locals.rec().Description.str());
}

template <class T>
bool lookUp(data::Session& session, int key, const std::function<void(typename T::Record&)>& set)
{
    data::Table<T>& table = readyTable<T>(session);
    table.clear();
    set(table.rec());
    return table.tryFetch(key) == 0;
}

} // namespace timesheet_detail_view_detail

std::string timesheetPayDescription(const data::PRDETAIL::Record& line)
{
    const std::string other = clip(line.DESCRIPTION.str());
    switch (line.RecordType) {
    case 1:
    case 2: return "Hourly Pay";
    case 3: return other.empty() ? "Taxable Other Pay" : "Taxable Other Pay - " + other;
    case 4: return other.empty() ? "Nontaxable Other Pay" : "Nontaxable Other Pay - " + other;
    case 6: return "Salary";
    default: return {};
    }
}

std::vector<TimesheetHoursRow> timesheetHoursRows(const data::PRDETAIL::Record& line)
{
    using timesheet_detail_view_detail::places;
    std::vector<TimesheetHoursRow> rows;
    const struct {
        const char* name;
        Decimal hours;
        double rate;
        Decimal amount;
    } kinds[] = {{"Regular", line.REGHOURS, line.REGRATE, line.RegularPay},
                 {"Overtime", line.OVTHOURS, line.OVTRATE, line.OvertimePay},
                 {"Premium", line.PREMIUMHOURS, line.PREMIUMRATE, line.PremiumPay}};
    Decimal hours;
    for (const auto& kind : kinds) {
        hours += kind.hours;
        if (!kind.hours.isZero() || !kind.amount.isZero())
            rows.push_back({kind.name, kind.hours, places(kind.rate, 4), kind.amount});
    }
    if (!Decimal(line.AMOUNT).isZero())
        rows.push_back({"Total", hours, 0, line.AMOUNT});
    return rows;
}

std::vector<TimesheetTaxRow> timesheetTaxRows(data::Session& session, const data::PRDETAIL::Record& line)
{
    using namespace timesheet_detail_view_detail;
    std::vector<TimesheetTaxRow> rows;
    if (!Decimal(line.FedWithholdingAmount).isZero())
        rows.push_back({"Federal Withholding Tax", 0, 0, 0, line.FedWithholdingAmount});
    if (!Decimal(line.FEDUNEMPACCR).isZero())
        rows.push_back({"Federal Unemployment Tax (FUTA)", 0, 0, line.FEDUNEMPACCR, 0});
    const Decimal employerSS = places(line.SocialSecurity, 2);
    if (!employerSS.isZero())
        rows.push_back({"Social Security", 0, 0, employerSS, employerSS});
    if (const Decimal medicare = places(line.EmployerMedicare, 2); !medicare.isZero())
        rows.push_back({"Medicare", 0, 0, medicare, medicare});
    if (const Decimal with = places(line.StateWith, 2); !with.isZero())
        rows.push_back({left(line.State.str(), 2) + " State Withholding Tax", 0, 0, 0, with});
    const std::string unemploymentState = left(line.UnempState.str(), 2);
    if (!Decimal(line.STATEUNEMPACCR).isZero() || !Decimal(line.StateUnempWith).isZero())
        rows.push_back({unemploymentState + " State Unemployment Tax", 0, 0, line.STATEUNEMPACCR, line.StateUnempWith});
    if (!Decimal(line.SDIWith).isZero())
        rows.push_back({unemploymentState + " State Disability Insurance", 0, 0, 0, line.SDIWith});
    if (const Decimal with = places(line.LocWith, 2); !with.isZero())
        rows.push_back({localText(session, line.Locality.str()), 0, 0, 0, with});
    if (const Decimal with = places(line.LocWith2, 2); !with.isZero())
        rows.push_back({localText(session, line.Locality2.str()), 0, 0, 0, with});
    const std::string wc = line.WCID.str();
    if (!clip(wc).empty() && (!Decimal(line.WorkComp).isZero() || !Decimal(line.WCEmple).isZero())) {
        const bool found = lookUp<data::PRWC>(session, data::PRWC::KeyWCID, [&](auto& r) { r.WCID = wc; });
        rows.push_back({left(line.WCState.str(), 2) + " Workers Compensation " +
                            codeText(wc, found, session.rec<data::PRWC>().Description.str()),
                        places(line.WCEmplrRate, 3), places(line.WCEmpleRate, 3), line.WorkComp, line.WCEmple});
    }
    const std::string gl = line.LBID.str();
    if (!clip(gl).empty() && (!Decimal(line.LBEMPLR).isZero() || !Decimal(line.LBEmple).isZero())) {
        const bool found = lookUp<data::PRLIAB>(session, data::PRLIAB::KeyLBID, [&](auto& r) { r.LBID = gl; });
        rows.push_back({left(line.LBState.str(), 2) + " General Liability " +
                            codeText(gl, found, session.rec<data::PRLIAB>().Description.str()),
                        places(line.LBEmplrRate, 3), places(line.LBEmpleRate, 3), line.LBEMPLR, line.LBEmple});
    }
    const std::string craft = line.CERTID.str();
    if (!clip(craft).empty()) {
        const bool found =
            lookUp<data::PRCERT>(session, data::PRCERT::KeyCertifiedID, [&](auto& r) { r.CertifiedID = craft; });
        rows.push_back({"Certified Craft Code " + codeText(craft, found, session.rec<data::PRCERT>().Description.str()),
                        0, 0, line.WorkComp, line.WCEmple});
    }
    if (line.FRTABLE != 0 && !Decimal(line.FRTOTAL).isZero()) {
        const bool found = lookUp<data::PRUNTABL>(session, data::PRUNTABL::KeyTableID, [&](auto& r) {
            r.TableID = static_cast<std::uint16_t>(line.FRTABLE);
        });
        rows.push_back({"Fringe Benefit Table " + codeText(std::to_string(line.FRTABLE), found,
                                                            session.rec<data::PRUNTABL>().Name.str()),
                        0, 0, line.FRTOTAL, 0});
    }
    return rows;
}

std::array<std::string, 3> timesheetDistributionLines(data::Session& session, const data::PRDETAIL::Record& line,
                                                      int costCodeLength)
{
    using namespace timesheet_detail_view_detail;
    std::array<std::string, 3> lines;
    const std::string type = left(line.DetailType.str(), 11);
    if (type == left("G/L Account", 11)) {
        const bool found = lookUp<data::GLMASTER>(session, data::GLMASTER::KeyAccount,
                                                  [&](auto& r) { r.AccountNumber = line.AccountNumber.str(); });
        lines[0] = withFound("Account: " + clip(line.AccountNumber.str()), found,
                             session.rec<data::GLMASTER>().Description.str());
    } else if (type == left("Job", 11)) {
        const std::string job = line.JobID.str();
        const bool jobFound = lookUp<data::JCHEADER>(session, data::JCHEADER::KeyJobID, [&](auto& r) { r.JobID = job; });
        lines[0] = withFound("Job: " + clip(job), jobFound, session.rec<data::JCHEADER>().JobName.str());
        const std::string code = compactCostCode(line.CodeTypeGroup.str(), costCodeLength);
        // The first cost type of the job's code gives the description.
        data::Table<data::JCCOST>& costs = readyTable<data::JCCOST>(session);
        costs.clear();
        costs.rec().JobID = job;
        costs.rec().CostCode = code.substr(0, 10);
        const bool codeFound = costs.setPrefix(data::JCCOST::KeyJobCodeType, 2) == 0 && costs.tryNext() == 0;
        lines[1] = withFound("Cost Code: " + clip(code), codeFound, costs.rec().Description.str());
        if (line.CODID != 0) {
            lines[2] = "Change Order: " + clip(line.COID.str());
            const bool detailFound =
                lookUp<data::JCCOD>(session, data::JCCOD::KeyCODID, [&](auto& r) { r.CODID = line.CODID; });
            if (detailFound) {
                const std::int32_t header = session.rec<data::JCCOD>().COID;
                const bool headerFound =
                    lookUp<data::JCCOH>(session, data::JCCOH::KeyCOID, [&](auto& r) { r.COID = header; });
                lines[2] = withFound(lines[2], headerFound, session.rec<data::JCCOH>().DESCRIPTION.str());
            }
        }
    } else if (type == left("Equipment", 11)) {
        const bool unitFound = lookUp<data::EQHEADER>(session, data::EQHEADER::KeyEquipmentID,
                                                      [&](auto& r) { r.EQUIPMENTID = line.EquipmentID.str(); });
        lines[0] = withFound("Equipment: " + line.EquipmentID.str(), unitFound,
                             session.rec<data::EQHEADER>().DESCRIPTION.str());
        const bool categoryFound = lookUp<data::EQCODE>(session, data::EQCODE::KeyCategoryID,
                                                        [&](auto& r) { r.CategoryID = line.CostCategory.str(); });
        lines[1] = withFound("Cost Category: " + line.CostCategory.str(), categoryFound,
                             session.rec<data::EQCODE>().DESCRIPTION.str());
    }
    return lines;
}

TimesheetDetailView readTimesheetDetailView(data::Session& session, const data::PRDETAIL::Record& line,
                                            int costCodeLength)
{
    return {timesheetPayDescription(line), timesheetDistributionLines(session, line, costCodeLength),
            timesheetHoursRows(line), timesheetTaxRows(session, line)};
}

} // namespace corlane::cormisc
