/*
 * Describes the accruals summary as named bands, either wrapped into a complete report with header
 * and footer or added to the builder of another report. No figure is computed or printed here: the
 * bands hold captions and named controls, which PayrollAccrualsPrinting.cpp fills and prints by
 * name, so a renamed band or control must change in both places. Controls land in the band that
 * detail() opened last, which makes the order of calls within a helper matter. Workers'
 * compensation and general liability share their row and heading helpers and differ in names and
 * in the number of rate pairs.
 */
#include "cormisc/postingreports/PayrollAccrualsLayout.h"

#include "cormisc/postingreports/PayrollReportParts.h"

#include "framework/report/ReportBuilder.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int AccrualsLineHeight = 170;

// Arguments come as left, width, top, while the Rect is filled as left, top, width, height. All
// are ints, so a mix-up of the two orders still compiles.
constexpr report::Rect accrualCell(int left, int width, int top = 0)
{
    return {left, top, width, AccrualsLineHeight};
}

// ---- State summary: name and four amounts ----
constexpr int StateNameWidth = 1600;
constexpr int StateColumnLeft[] = {1800, 3000, 4200, 5400};
constexpr int StateColumnWidth = 1100;

// The arrays here run in parallel: index 2 is the heading Workers Comp, the amount WORKERSCOMP and
// the total TOTALWC. Reorder upper, lower, amounts and totals together, or amounts print under the
// wrong heading.
void addStateSummaryBands(report::ReportBuilder& builder)
{
    builder.detail("STATESUMMARYHEADER", 2 * AccrualsLineHeight + 60)
        .caption("State", accrualCell(0, StateNameWidth, AccrualsLineHeight)).bold();
    const char* upper[] = {"Liability", "Unemployment", "Workers", "Additional"};
    const char* lower[] = {"Insurance", "Insurance", "Comp", "Workers Comp"};
    for (int column = 0; column < 4; ++column)
        builder.caption(upper[column], accrualCell(StateColumnLeft[column], StateColumnWidth)).bold().right()
            .caption(lower[column], accrualCell(StateColumnLeft[column], StateColumnWidth, AccrualsLineHeight)).bold().right();
    builder.detail("STATESUMMARY", AccrualsLineHeight).string("STATENAME", accrualCell(0, StateNameWidth)).picture("s20");
    const char* amounts[] = {"LIABILITY", "UNEMPLOYMENT", "WORKERSCOMP", "ADDITIONALWC"};
    for (int column = 0; column < 4; ++column)
        builder.string(amounts[column], accrualCell(StateColumnLeft[column], StateColumnWidth)).picture("n-13.2").right();
    builder.detail("STATESUMMARYTOTALS", AccrualsLineHeight + 60).caption("TOTALS:", accrualCell(0, StateNameWidth, 40)).bold();
    const char* totals[] = {"TOTALLIABILITY", "TOTALUNEMPLOYMENT", "TOTALWC", "TOTALADDITIONALWC"};
    for (int column = 0; column < 4; ++column)
        builder.string(totals[column], accrualCell(StateColumnLeft[column], StateColumnWidth, 40)).picture("n-13.2").right();
}

// ---- Federal summary: labelled amounts at the left, the breakdown by cost at the right ----
constexpr int FederalLabelLeft = 300, FederalLabelWidth = 2000, FederalAmountLeft = 2400;
constexpr int CostLabelLeft = 4200, CostLabelWidth = 1500, CostAmountLeft = 5800;
constexpr int FederalAmountWidth = 1100;

// Prefixes each named control because both variants live in one layout and names such as TOTALWC
// already belong to the state summary's totals. The printing code has to build the same names: FS
// and JOBCOSTS give FSJOBCOSTS.
void addFederalSummaryBand(report::ReportBuilder& builder, const std::string& band, const std::string& prefix,
                           bool railroad)
{
    struct Row {
        const char* labelName;
        const char* label;
        const char* amount;
    };
    std::vector<Row> rows;
    if (railroad)
        rows = {{"TIER1LABEL", "Accrued Tier I Tax:", "ACCRUEDSOCSECURITY"},
                {"TIER2LABEL", "Accrued Tier II Tax:", "ACCRUEDTIER2"},
                {"MEDICARELABEL", "Accrued Medicare:", "ACCRUEDMEDICARE"},
                {"FUTALABEL", "Railroad Unemployment:", "FEDERALUNEMPLOYMENT"}};
    else
        rows = {{"SOCSECLABEL", "Accrued Social Security:", "ACCRUEDSOCSECURITY"},
                {"MEDICARELABEL", "Accrued Medicare:", "ACCRUEDMEDICARE"},
                {"FUTALABEL", "Federal Unemployment:", "FEDERALUNEMPLOYMENT"}};
    rows.insert(rows.end(), {{"SUTALABEL", "State Unemployment:", "TOTALUNEMPLOYMENT"},
                             {"WCLABEL", "Workers Compensation:", "TOTALWC"},
                             {"ADDWCLABEL", "Additional Workers Comp:", "TOTALADDITIONALWC"},
                             {"UNIONLABEL", "Union Accruals:", "UNIONACCRUALS"},
                             {"LIABILITYLABEL", "Liability Insurance:", "TOTALLIABILITY"},
                             {"OTHERLABEL", "Other Accruals:", "OTHERACCRUALS"}});
    // The three extra lines are the blank one at the top, the total and the space beneath. Nine
    // rows give 12 * 170 = 2040, the railroad's ten give 2210.
    const int height = static_cast<int>(rows.size() + 3) * AccrualsLineHeight;
    builder.detail(band, height);
    int top = AccrualsLineHeight;
    for (const Row& row : rows) {
        // The label is a named string with a preset value rather than a caption, so its text can
        // be replaced at print time; the Canadian wording depends on this.
        builder.string(prefix + row.labelName, accrualCell(FederalLabelLeft, FederalLabelWidth, top)).picture("s40").value(row.label)
            .string(prefix + row.amount, accrualCell(FederalAmountLeft, FederalAmountWidth, top)).picture("n-13.2").right();
        top += AccrualsLineHeight;
    }
    // After the loop, top is just below the last row. With nine rows it is 170 + 9 * 170 = 1700,
    // which puts the rule at 1710 and the total at 1730.
    builder.line(prefix + "TOTALRULE", {FederalAmountLeft, top + 10, FederalAmountWidth, 0})
        .string(prefix + "TOTALACCRUALS", accrualCell(FederalAmountLeft, FederalAmountWidth, top + 30)).picture("n-13.2").right().bold();
    builder.caption("Accrual Breakdown by Cost", accrualCell(CostLabelLeft, 2700, AccrualsLineHeight)).bold();
    const char* costLabels[] = {"Job Costs:", "Equipment Costs:", "Overhead:"};
    const char* costAmounts[] = {"JOBCOSTS", "EQUIPMENTCOSTS", "OVERHEADCOSTS"};
    // Adding 2 passes the blank line and the heading, so the cost rows stand at 340, 510 and 680.
    for (int index = 0; index < 3; ++index)
        builder.caption(costLabels[index], accrualCell(CostLabelLeft, CostLabelWidth, (index + 2) * AccrualsLineHeight))
            .string(prefix + costAmounts[index], accrualCell(CostAmountLeft, FederalAmountWidth, (index + 2) * AccrualsLineHeight))
            .picture("n-13.2").right();
    // Fixed for three cost rows, unlike the left side: the last row ends at 850, the rule is at
    // 860 and the total at 880. A fourth row would need the 5 raised here.
    builder.line(prefix + "COSTRULE", {CostAmountLeft, 5 * AccrualsLineHeight + 10, FederalAmountWidth, 0})
        .string(prefix + "TOTALACCRUALSCOST", accrualCell(CostAmountLeft, FederalAmountWidth, 5 * AccrualsLineHeight + 30))
        .picture("n-13.2").right().bold();
}

// ---- Workers' compensation and general liability by state and rate ----
constexpr int RateStateWidth = 900;
// The columns are packed with gaps of 10 to 20 units: code ends at 1470, hours run from 1480 to
// 2000, gross from 2010 to 2660. Widening one means shifting those after it, RatePairLeft
// included.
constexpr int RateCodeLeft = 920, RateCodeWidth = 550;
constexpr int RateHoursLeft = 1480, RateHoursWidth = 520;
constexpr int RateGrossLeft = 2010, RateGrossWidth = 650;
// The first pair also holds the per-hour field: 450 + 200 + 620 = 1270, hence a step of 1280 to
// the second pair against 1080 between the later ones.
constexpr int RateWidth = 450, PerHourWidth = 200, RateAmountWidth = 620;
// The left edge of the four rate-and-amount pairs.
constexpr int RatePairLeft[] = {2670, 3950, 5030, 6110};

// Control names of one row. A null state or code leaves that field out; the total rows use this.
// Names left out of the initializer are null too, so a row must not ask for more pairs than it
// names.
struct RateColumns {
    const char* state;
    const char* code;
    const char* hours;
    const char* gross;
    const char* rates[4];
    const char* amounts[4];
    const char* perHour;
};

// Places one row in the band opened last, so detail() has to come first. Lines and totals go
// through the same positions and therefore align; total only switches the pictures, which carry a
// B for lines and none for totals.
void addRateLine(report::ReportBuilder& builder, const RateColumns& columns, int pairs, bool total, int top)
{
    if (columns.state != nullptr)
        builder.string(columns.state, accrualCell(0, RateStateWidth, top)).picture("s20");
    if (columns.code != nullptr)
        builder.string(columns.code, accrualCell(RateCodeLeft, RateCodeWidth, top)).picture("s8");
    builder.string(columns.hours, accrualCell(RateHoursLeft, RateHoursWidth, top)).picture(total ? "n-10.2" : "n-10.2B").right()
        .string(columns.gross, accrualCell(RateGrossLeft, RateGrossWidth, top)).picture(total ? "n-13.2" : "n-13.2B").right();
    for (int pair = 0; pair < pairs; ++pair) {
        int left = RatePairLeft[pair];
        builder.string(columns.rates[pair], accrualCell(left, RateWidth, top)).picture(total ? "n-13.3" : "n-13.3B").right();
        left += RateWidth;
        // The marker follows the employer rate only. In pair 0 the rate starts at 2670, the marker
        // at 3120 and the amount at 3320; in pair 1 the amount comes straight after the rate, at
        // 4400.
        if (pair == 0) {
            builder.string(columns.perHour, accrualCell(left, PerHourWidth, top)).picture("s3");
            left += PerHourWidth;
        }
        builder.string(columns.amounts[pair], accrualCell(left, RateAmountWidth, top)).picture(total ? "n-13.2" : "n-13.2B").right();
    }
}

// Takes at most four pairHeadings, one for each edge in RatePairLeft, and their number has to
// match the pairs given to addRateLine. The grossOver caption starts 200 left of Gross and is 200
// wider, so both end at 2660.
void addRateHeader(report::ReportBuilder& builder, const std::string& band, const char* title, const char* grossOver,
                   const std::vector<std::pair<const char*, const char*>>& pairHeadings)
{
    builder.detail(band, 4 * AccrualsLineHeight + 40)
        .caption(title, accrualCell(0, PayrollReportWidth, 20)).bold().center()
        .caption("State", accrualCell(0, RateStateWidth, 3 * AccrualsLineHeight)).bold()
        .caption("Code", accrualCell(RateCodeLeft, RateCodeWidth, 3 * AccrualsLineHeight)).bold()
        .caption("Hours", accrualCell(RateHoursLeft, RateHoursWidth, 3 * AccrualsLineHeight)).bold().right()
        .caption(grossOver, accrualCell(RateGrossLeft - 200, RateGrossWidth + 200, 2 * AccrualsLineHeight)).bold().right()
        .caption("Gross", accrualCell(RateGrossLeft, RateGrossWidth, 3 * AccrualsLineHeight)).bold().right();
    for (std::size_t pair = 0; pair < pairHeadings.size(); ++pair) {
        const int left = RatePairLeft[pair];
        // A heading spans its pair up to 20 units before the next edge, the first being 3950 -
        // 2670 - 20 = 1260 wide. The fourth has no next edge and uses the report width instead,
        // which keeps the index inside the array.
        const int width = (pair + 1 < std::size(RatePairLeft) ? RatePairLeft[pair + 1] : PayrollReportWidth) - left - 20;
        builder.caption(pairHeadings[pair].first, accrualCell(left, width, AccrualsLineHeight)).bold().center()
            .caption(pairHeadings[pair].second, accrualCell(left, width, 2 * AccrualsLineHeight)).bold().center()
            .caption("Rate", accrualCell(left, RateWidth, 3 * AccrualsLineHeight)).bold().right()
            .caption("Amount", accrualCell(width + left - RateAmountWidth, RateAmountWidth, 3 * AccrualsLineHeight)).bold().right();
    }
}

// The total controls here must be spelled as the printing code composes them: WCSTATE or WCGRAND
// followed by HOURS, EMPLRRATE and so on.
void addWorkersCompBands(report::ReportBuilder& builder)
{
    addRateHeader(builder, "WORKERSCOMPHEADER", "Workers Compensation by State and Rate", "Workers Compable",
                  {{"", "Employer Accrual"}, {"", "Employee Deduction"}, {"Additional", "Employer Accrual"},
                   {"Additional", "Employee Deduction"}});
    builder.detail("WORKERSCOMPDETAIL", AccrualsLineHeight);
    addRateLine(builder,
                {"WCSTATENAME", "WCQ:WCCODE", "WCQ:TOTALHOURS", "WCQ:WCGROSS",
                 {"WCQ:WCEMPLRRATE", "WCQ:WCEMPLERATE", "WCADDEMPLRRATE", "WCADDEMPLERATE"},
                 {"WCQ:WCEMPLRAMOUNT", "WCQ:WCEMPLEAMOUNT", "WCQ:ADDWCEMPLRAMOUNT", "WCQ:ADDWCEMPLEAMOUNT"}, "PERHR"},
                4, false, 0);
    // The caption stands where state and code would be and ends at 1400, short of the hours at
    // 1480. The row's top of 40 has to equal the caption's for both to share a line.
    builder.detail("WORKERSCOMPTOTAL", AccrualsLineHeight + 80).caption("State Totals:", accrualCell(0, 1400, 40)).bold();
    addRateLine(builder,
                {nullptr, nullptr, "WCSTATEHOURS", "WCSTATEGROSS",
                 {"WCSTATEEMPLRRATE", "WCSTATEEMPLERATE", "WCSTATEADDEMPLRRATE", "WCSTATEADDEMPLERATE"},
                 {"WCSTATEEMPLRAMOUNT", "WCSTATEEMPLEAMOUNT", "WCSTATEADDEMPLRAMOUNT", "WCSTATEADDEMPLEAMOUNT"},
                 "WCSTATEPERHR"},
                4, true, 40);
    builder.detail("GRANDWCTOTAL", AccrualsLineHeight + 120).caption("Grand Totals:", accrualCell(0, 1400, 60)).bold();
    addRateLine(builder,
                {nullptr, nullptr, "WCGRANDHOURS", "WCGRANDGROSS",
                 {"WCGRANDEMPLRRATE", "WCGRANDEMPLERATE", "WCGRANDADDEMPLRRATE", "WCGRANDADDEMPLERATE"},
                 {"WCGRANDEMPLRAMOUNT", "WCGRANDEMPLEAMOUNT", "WCGRANDADDEMPLRAMOUNT", "WCGRANDADDEMPLEAMOUNT"},
                 "WCGRANDPERHR"},
                4, true, 60);
}

// Two pairs only, as liability has no additional amounts. The columns still use the workers'
// compensation edges, so the two sections line up on the page.
void addLiabilityBands(report::ReportBuilder& builder)
{
    addRateHeader(builder, "LIABILITYHEADER", "General Liability by State and Rate", "General Liability",
                  {{"", "Employer Accrual"}, {"", "Employee Deduction"}});
    builder.detail("LIABILITYDETAIL", AccrualsLineHeight);
    addRateLine(builder,
                {"LBSTATENAME", "LBQ:LBCODE", "LBQ:LBTOTALHOURS", "LBQ:LBGROSS", {"LBQ:LBEMPLRRATE", "LBQ:LBEMPLERATE"},
                 {"LBQ:LBEMPLRAMOUNT", "LBQ:LBEMPLEAMOUNT"}, "LBPERHR"},
                2, false, 0);
    builder.detail("LIABILITYTOTAL", AccrualsLineHeight + 80).caption("Totals:", accrualCell(0, 1400, 40)).bold();
    addRateLine(builder,
                {nullptr, nullptr, "LBSTATEHOURS", "LBSTATEGROSS", {"LBSTATEEMPLRRATE", "LBSTATEEMPLERATE"},
                 {"LBSTATEEMPLRAMOUNT", "LBSTATEEMPLEAMOUNT"}, "LBSTATEPERHR"},
                2, true, 40);
    builder.detail("GRANDLBTOTAL", AccrualsLineHeight + 120).caption("Grand Totals:", accrualCell(0, 1400, 60)).bold();
    addRateLine(builder,
                {nullptr, nullptr, "LBGRANDHOURS", "LBGRANDGROSS", {"LBGRANDEMPLRRATE", "LBGRANDEMPLERATE"},
                 {"LBGRANDEMPLRAMOUNT", "LBGRANDEMPLEAMOUNT"}, "LBGRANDPERHR"},
                2, true, 60);
}

void addEmployerMatchBands(report::ReportBuilder& builder)
{
    builder.detail("EMPLOYERMATCHHEADER", 3 * AccrualsLineHeight + 40)
        .caption("Deductions Matched by Employer and Other Employer Accruals", accrualCell(0, PayrollReportWidth, 20)).bold().center()
        .caption("Deduction / Accrual", accrualCell(300, 2500, 2 * AccrualsLineHeight)).bold()
        .caption("Employee Amount", accrualCell(3200, 1200, 2 * AccrualsLineHeight)).bold().right()
        .caption("Employer Amount", accrualCell(4600, 1200, 2 * AccrualsLineHeight)).bold().right();
    builder.detail("EMPLOYERMATCHDETAIL", AccrualsLineHeight)
        .string("MQDEDUCTION", accrualCell(300, 300)).picture("n_3")
        .string("MQDEDDESC", accrualCell(700, 2400)).picture("s40")
        .string("MQEMPLOYEE", accrualCell(3200, 1200)).picture("n-15.2b").right()
        .string("MQEMPLOYER", accrualCell(4600, 1200)).picture("n-15.2b").right();
    // The rule runs from 3200 to 5800, the right edge of the employer column, and so covers both
    // totals.
    builder.detail("EMPLOYERMATCHTOTAL", AccrualsLineHeight + 60)
        .line("MATCHRULE", {3200, 10, 2600, 0})
        .string("TOTALEMPLOYEEDED", accrualCell(3200, 1200, 30)).picture("n-15.2").right()
        .string("TOTALEMPLOYERMATCH", accrualCell(4600, 1200, 30)).picture("n-15.2").right();
}

} // namespace

report::Report payrollAccrualsLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRAccruals").font({"Arial Narrow", 8}).body(PayrollReportBody);
    addPayrollReportHeader(builder, PayrollAccrualsTitle);
    addPayrollAccrualsBands(builder);
    addPayrollReportFooter(builder);
    return builder.build();
}

// Adds both federal variants regardless of the railroad setting; the printing code picks one by
// band name.
void addPayrollAccrualsBands(report::ReportBuilder& builder)
{
    addStateSummaryBands(builder);
    addFederalSummaryBand(builder, "FEDERALSUMMARY", "FS", false);
    addFederalSummaryBand(builder, "RAILROADFEDERALSUMMARY", "RR", true);
    // Has no controls: it is printed as a gap ahead of a section and reused for several of them.
    builder.detail("ACCRUALSPACER", AccrualsLineHeight);
    addWorkersCompBands(builder);
    addLiabilityBands(builder);
    addEmployerMatchBands(builder);
}

} // namespace corlane::cormisc
