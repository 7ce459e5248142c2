/*
 * Prints the accruals of one journal by setting controls by name and then printing the band that
 * holds them; a value set after its band is printed comes too late. The entry function returns
 * early when there is nothing to report, otherwise gathers the figures once and hands them to
 * static helpers, section by section. Workers' compensation and general liability run through the
 * same routine, steered by a table of control names for each. Those names must match the ones
 * created in PayrollAccrualsLayout.cpp.
 */
#include "cormisc/postingreports/PayrollAccrualsPrinting.h"

#include "cormisc/postingreports/PayrollAccrualFigures.h"
#include "cormisc/postingreports/PayrollReportParts.h"
#include "cormisc/postingreports/PayrollJournalRows.h"
#include "cormisc/postingreports/PostingReportModule.h"

#include "cordata/Globals.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace {

// Applies to employer and employee rates, both when a line's double becomes a Decimal and when a
// total's rate is derived. The additional rates use the constant below.
constexpr int RatePlaces = 5;
constexpr int AdditionalRatePlaces = 3;
constexpr std::uint8_t PerHourType = 3;

// Hours, gross and amounts of the lines of one state, or of all lines.
struct RateTotals {
    // Rates are not added up; totals derive them from these sums. Lines with 20 on a gross of 1000
    // and 120 on 3000 give 140 on 4000, a rate of 3.5, not the average of 2 and 4.
    Decimal hours, gross, employer, employee, additionalEmployer, additionalEmployee;

    void add(const PayrollRateLine& line)
    {
        hours += line.hours;
        gross += line.gross;
        employer += line.employerAmount;
        employee += line.employeeAmount;
        additionalEmployer += line.additionalEmployer;
        additionalEmployee += line.additionalEmployee;
    }
};

// The controls one section's lines and totals print through.
struct RateSection {
    // One instance describes one section, so printRateSection needs no knowledge of which it
    // prints. The pointers refer to string literals and need no owner.
    const char* detailBand;
    const char* stateTotalBand;
    const char* grandTotalBand;
    const char* stateName;
    const char* code;
    const char* perHour;
    const char* lineControls[8]; // hours, gross, rates and amounts of a line (pairs of rate, amount)
    const char* statePrefix;     // the state total's controls: prefix + HOURS, GROSS, EMPLRRATE ...
    const char* grandPrefix;
    int pairs;                   // 4 with the additional amounts, 2 without
};

// The prefixes are completed in printRateTotals: WCSTATE and EMPLRRATE give WCSTATEEMPLRRATE. The
// last two line controls are additional amounts without a rate before them, so the rate, amount
// pairing ends after the sixth entry.
const RateSection WorkersCompSection{
    "WORKERSCOMPDETAIL", "WORKERSCOMPTOTAL", "GRANDWCTOTAL", "WCSTATENAME", "WCQ:WCCODE", "PERHR",
    {"WCQ:TOTALHOURS", "WCQ:WCGROSS", "WCQ:WCEMPLRRATE", "WCQ:WCEMPLRAMOUNT", "WCQ:WCEMPLERATE", "WCQ:WCEMPLEAMOUNT",
     "WCQ:ADDWCEMPLRAMOUNT", "WCQ:ADDWCEMPLEAMOUNT"},
    "WCSTATE", "WCGRAND", 4};

const RateSection LiabilitySection{
    "LIABILITYDETAIL", "LIABILITYTOTAL", "GRANDLBTOTAL", "LBSTATENAME", "LBQ:LBCODE", "LBPERHR",
    {"LBQ:LBTOTALHOURS", "LBQ:LBGROSS", "LBQ:LBEMPLRRATE", "LBQ:LBEMPLRAMOUNT", "LBQ:LBEMPLERATE", "LBQ:LBEMPLEAMOUNT",
     nullptr, nullptr},
    "LBSTATE", "LBGRAND", 2};

// A line of the per-hour type without an employer rate gets no marker, even if it has an employee
// rate, because the marker is printed beside the employer rate.
std::string perHourMarker(const PayrollRateLine& line)
{
    return line.rateType == PerHourType && line.employerRate != 0 ? "/hr" : "";
}

class PayrollAccrualsPrinter {
public:
    static void set(report::Report& page, const std::string& control, const Decimal& amount)
    {
        page.control(control).setValue(amount);
    }

    static void printStateSummary(report::Report& page, const PayrollAccrualFigures& figures)
    {
        page.print("STATESUMMARYHEADER");
        for (const PayrollStateAccrual& state : figures.states) {
            page.control("STATENAME").setText(state.name);
            set(page, "LIABILITY", state.liability);
            set(page, "UNEMPLOYMENT", state.unemployment);
            set(page, "WORKERSCOMP", state.workersComp);
            set(page, "ADDITIONALWC", state.additionalWorkersComp);
            page.print("STATESUMMARY");
        }
        set(page, "TOTALLIABILITY", figures.stateLiability());
        set(page, "TOTALUNEMPLOYMENT", figures.stateUnemployment());
        set(page, "TOTALWC", figures.stateWorkersComp());
        set(page, "TOTALADDITIONALWC", figures.stateAdditionalWorkersComp());
        page.print("STATESUMMARYTOTALS");
    }

    // Only sets controls; the caller prints the band. The prefix must be the one of the band
    // printed afterwards, FS or RR.
    static void printFederalSummary(report::Report& page, const PayrollAccrualFigures& figures, const std::string& prefix)
    {
        set(page, prefix + "ACCRUEDSOCSECURITY", figures.socialSecurity);
        set(page, prefix + "ACCRUEDMEDICARE", figures.medicare);
        set(page, prefix + "FEDERALUNEMPLOYMENT", figures.federalUnemployment);
        // The layout creates this control for the railroad band only.
        if (prefix == "RR")
            set(page, prefix + "ACCRUEDTIER2", figures.tier2);
        set(page, prefix + "TOTALUNEMPLOYMENT", figures.stateUnemployment());
        set(page, prefix + "TOTALWC", figures.stateWorkersComp());
        set(page, prefix + "TOTALADDITIONALWC", figures.stateAdditionalWorkersComp());
        set(page, prefix + "UNIONACCRUALS", figures.unionAccruals);
        set(page, prefix + "TOTALLIABILITY", figures.stateLiability());
        set(page, prefix + "OTHERACCRUALS", figures.otherAccruals);
        set(page, prefix + "TOTALACCRUALS", figures.totalAccruals());
        set(page, prefix + "JOBCOSTS", figures.jobCosts);
        set(page, prefix + "EQUIPMENTCOSTS", figures.equipmentCosts);
        set(page, prefix + "OVERHEADCOSTS", figures.overhead);
        set(page, prefix + "TOTALACCRUALSCOST", figures.totalByCost());
    }

    // Looks at each line instead of a sum, so amounts of 50 and -50 that cancel out still count.
    // Without lines the result is false and the section is left out.
    static bool hasLiabilityAmounts(const PayrollAccrualFigures& figures)
    {
        for (const PayrollRateLine& line : figures.liability)
            if (!line.employerAmount.isZero() || !line.employeeAmount.isZero())
                return true;
        return false;
    }

    static void printRateLine(report::Report& page, const PayrollRateLine& line, bool firstOfState,
                              const RateSection& section)
    {
        // The name is shown on a state's first line only; the others set an empty text so that the
        // earlier name is not repeated.
        page.control(section.stateName).setText(firstOfState ? line.stateName : std::string());
        page.control(section.code).setText(line.code);
        page.control(section.perHour).setText(perHourMarker(line));
        // The order must match lineControls index by index: a rate at 2 and 4, its amount at 3 and
        // 5, the additional amounts at 6 and 7.
        const Decimal values[8] = {line.hours,
                                   line.gross,
                                   Decimal::fromDouble(line.employerRate, RatePlaces),
                                   line.employerAmount,
                                   Decimal::fromDouble(line.employeeRate, RatePlaces),
                                   line.employeeAmount,
                                   line.additionalEmployer,
                                   line.additionalEmployee};
        // Four pairs would give 2 + 2 * 4 = 10, beyond the eight entries, hence the second bound.
        // Two pairs stop at 6, before the null names of the liability section.
        for (int index = 0; index < 2 + 2 * section.pairs && index < 8; ++index)
            if (section.lineControls[index] != nullptr)
                set(page, section.lineControls[index], values[index]);
        page.print(section.detailBand);
    }

    // Hours, gross, the four rates per 100 of gross and the amounts of `totals` into the controls
    // named after `prefix`; both sections compute their rates the same way.
    static void printRateTotals(report::Report& page, const RateTotals& totals, const std::string& prefix,
                                const std::string& perHour, int pairs, const char* band)
    {
        set(page, prefix + "HOURS", totals.hours);
        set(page, prefix + "GROSS", totals.gross);
        set(page, prefix + "EMPLRRATE", ratePerHundred(totals.employer, totals.gross, RatePlaces));
        set(page, prefix + "EMPLRAMOUNT", totals.employer);
        set(page, prefix + "EMPLERATE", ratePerHundred(totals.employee, totals.gross, RatePlaces));
        set(page, prefix + "EMPLEAMOUNT", totals.employee);
        // The liability bands have no controls for additional amounts, so these names exist for
        // four pairs only.
        if (pairs == 4) {
            set(page, prefix + "ADDEMPLRRATE", ratePerHundred(totals.additionalEmployer, totals.gross, AdditionalRatePlaces));
            set(page, prefix + "ADDEMPLRAMOUNT", totals.additionalEmployer);
            set(page, prefix + "ADDEMPLERATE", ratePerHundred(totals.additionalEmployee, totals.gross, AdditionalRatePlaces));
            set(page, prefix + "ADDEMPLEAMOUNT", totals.additionalEmployee);
        }
        page.control(prefix + "PERHR").setText(perHour);
        page.print(band);
    }

    // Relies on the lines being sorted by state, since a change of state closes the running total.
    // For OK, TX, TX it prints the OK line, the OK total, both TX lines, the TX total and the
    // grand total.
    static void printRateSection(report::Report& page, const std::vector<PayrollRateLine>& lines,
                                 const RateSection& section)
    {
        RateTotals state;
        RateTotals grand;
        std::string lastMarker;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            const PayrollRateLine& line = lines[index];
            const bool newState = index == 0 || line.state != lines[index - 1].state;
            if (index > 0 && newState) {
                // Comes before the new line is printed or added, so the total holds the finished
                // state only; the reset then starts the next one from zero.
                printRateTotals(page, state, section.statePrefix, lastMarker, section.pairs, section.stateTotalBand);
                state = {};
            }
            printRateLine(page, line, newState, section);
            // Kept for the state total, which thus shows the marker of the state's last line.
            lastMarker = perHourMarker(line);
            state.add(line);
            grand.add(line);
        }
        // The loop closes a state only when another follows, so the last one is closed here. With
        // a single line the state total would repeat the grand total and is omitted.
        if (lines.size() > 1)
            printRateTotals(page, state, section.statePrefix, lastMarker, section.pairs, section.stateTotalBand);
        // Printed even without lines, with zero sums; ratePerHundred gives 0 when there is no
        // gross.
        printRateTotals(page, grand, section.grandPrefix, "", section.pairs, section.grandTotalBand);
    }

    static void printMatches(report::Report& page, const PayrollAccrualFigures& figures)
    {
        // Returning before the spacer leaves no gap or heading when nothing was matched.
        if (figures.matches.empty())
            return;
        page.print("ACCRUALSPACER");
        page.print("EMPLOYERMATCHHEADER");
        Decimal employee;
        Decimal employer;
        for (const PayrollMatchLine& line : figures.matches) {
            set(page, "MQDEDUCTION", Decimal(line.dedNumber));
            page.control("MQDEDDESC").setText(line.description);
            set(page, "MQEMPLOYEE", line.employee);
            set(page, "MQEMPLOYER", line.employer);
            page.print("EMPLOYERMATCHDETAIL");
            employee += line.employee;
            employer += line.employer;
        }
        set(page, "TOTALEMPLOYEEDED", employee);
        set(page, "TOTALEMPLOYERMATCH", employer);
        page.print("EMPLOYERMATCHTOTAL");
    }
};

} // namespace

// Returns false, with nothing set or printed, for journal 0 or a journal without paychecks, and
// true once the sections are printed. The rows come from the share and are held by reference, so
// the share must outlive this call.
bool printPayrollAccrualsContent(report::Report& page, data::Session& session, std::uint32_t journal,
                                 PayrollJournalRowsShare& share)
{
    data::Globals& g = session.globals();
    if (journal == 0)
        return false;
    PayrollJournalRows& rows = share.rows(session, journal);
    if (rows.checks().empty())
        return false;
    const bool railroad = session.access<data::SYSTEMS>().rec().RailroadRetirement != 0;
    page.control(PayPeriodControl).setText(postingReportModule().PayPeriodString.str());
    // Replaces the preset labels of the FS band, which has to happen before that band is printed.
    // The railroad band has its own labels and is not affected.
    if (g.COUNTRY == "Canada") {
        page.control("FSSOCSECLABEL").setText("Accrued Canada Pension Plan:");
        page.control("FSMEDICARELABEL").setText("Accrued Employment Insurance:");
    }
    const PayrollAccrualFigures figures = gatherPayrollAccruals(rows);
    PayrollAccrualsPrinter::printStateSummary(page, figures);
    PayrollAccrualsPrinter::printFederalSummary(page, figures, railroad ? "RR" : "FS");
    // Must follow the same railroad choice as the prefix above, or the band would print with
    // controls that were never filled.
    page.print(railroad ? "RAILROADFEDERALSUMMARY" : "FEDERALSUMMARY");
    page.print("ACCRUALSPACER");
    page.print("WORKERSCOMPHEADER");
    PayrollAccrualsPrinter::printRateSection(page, figures.workersComp, WorkersCompSection);
    // Unlike workers' compensation, whose heading and grand total print in any case, liability
    // appears only when some line has an amount.
    if (PayrollAccrualsPrinter::hasLiabilityAmounts(figures)) {
        page.print("ACCRUALSPACER");
        page.print("LIABILITYHEADER");
        PayrollAccrualsPrinter::printRateSection(page, figures.liability, LiabilitySection);
    }
    PayrollAccrualsPrinter::printMatches(page, figures);
    return true;
}

} // namespace corlane::cormisc
