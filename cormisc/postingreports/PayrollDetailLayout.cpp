#include "cormisc/postingreports/PayrollDetailLayout.h"

#include "cormisc/postingreports/PayrollGLSummary.h"
#include "cormisc/postingreports/PostingReportLayout.h"

#include <vector>

namespace corlane::cormisc {

namespace {

constexpr int PRDetailLine = 170;
constexpr report::Rect PayrollDetailBody{250, 1450, PayrollDetailWidth, 6500};

// The columns of a timesheet detail line, left to right, with their width with and without the
// premium hours columns (0: not shown).
struct DetailColumn {
    const char* field;
    int width;
    int premiumWidth;
};
constexpr DetailColumn DetailColumns[] = {
    {"SHORTDATE", 380, 330},      {"JOBORACCOUNT", 1500, 1300}, {"REGHOURS", 480, 440},
    {"REGRATE", 520, 480},        {"OVTHOURS", 480, 440},       {"OVTRATE", 520, 480},
    {"PREMIUMHOURS", 0, 440},     {"PREMIUMRATE", 0, 480},      {"AMOUNT", 680, 640},
    {"FICAACRUAL", 640, 600},     {"FEDUNEMPACCR", 520, 500},   {"STATEUNEMPACCR", 520, 500},
    {"WORKERSCOMPCOMBINED", 640, 600}, {"WCCODERATE", 900, 760}, {"FRTABLE", 260, 220},
    {"FRTOTAL", 560, 520},        {"LBEMPLR", 520, 480},        {"CERTID", 420, 380},
    {"NETDETAIL", 680, 640},
};

struct PRDetailPlace {
    int left;
    int width;
};

PRDetailPlace prColumnPlace(std::string_view field, bool premium)
{
    int left = 0;
    for (const DetailColumn& column : DetailColumns) {
        const int width = premium ? column.premiumWidth : column.width;
        if (field == column.field)
            return {left, width};
        left += width;
    }
    return {0, 0};
}

report::Rect prDetailCell(std::string_view field, bool premium, int top = 0, int lines = 1)
{
    const PRDetailPlace place = prColumnPlace(field, premium);
    return {place.left, top, place.width, lines * PRDetailLine};
}

// From the left edge of one column to the right edge of another.
report::Rect prDetailSpan(std::string_view first, std::string_view last, bool premium, int top = 0)
{
    const PRDetailPlace from = prColumnPlace(first, premium);
    const PRDetailPlace to = prColumnPlace(last, premium);
    return {from.left, top, to.left + to.width - from.left, PRDetailLine};
}

std::string prPremiumName(const char* band, bool premium)
{
    return premium ? std::string(band) + "PREM" : std::string(band);
}

void addPRDetailAmount(report::ReportBuilder& builder, const std::string& band, const char* field, bool premium,
               const char* picture, int top = 0)
{
    builder.string(payrollDetailCell(band, field), prDetailCell(field, premium, top)).picture(picture).right();
}

// The employer accrual columns of a detail line, with the tax state at the left of the FICA cell
// and the unemployment state at the left of the workers' compensation cell.
void addAccrualColumns(report::ReportBuilder& builder, const std::string& band, bool premium)
{
    const PRDetailPlace fica = prColumnPlace("FICAACRUAL", premium);
    const PRDetailPlace comp = prColumnPlace("WORKERSCOMPCOMBINED", premium);
    builder.string(payrollDetailCell(band, "STATE"), {fica.left + 20, 0, 200, PRDetailLine}).picture("s2");
    addPRDetailAmount(builder, band, "FICAACRUAL", premium, "N-10.2");
    addPRDetailAmount(builder, band, "FEDUNEMPACCR", premium, "N-7.2");
    addPRDetailAmount(builder, band, "STATEUNEMPACCR", premium, "N-7.2");
    builder.string(payrollDetailCell(band, "UNEMPSTATE"), {comp.left + 20, 0, 200, PRDetailLine}).picture("s2");
    addPRDetailAmount(builder, band, "WORKERSCOMPCOMBINED", premium, "N-10.2");
    builder.string(payrollDetailCell(band, "WCCODERATE"), prDetailCell("WCCODERATE", premium)).picture("s15");
    addPRDetailAmount(builder, band, "FRTABLE", premium, "n_3B");
    addPRDetailAmount(builder, band, "FRTOTAL", premium, "N-10.2");
    addPRDetailAmount(builder, band, "LBEMPLR", premium, "N-10.2");
    builder.string(payrollDetailCell(band, "CERTID"), prDetailCell("CERTID", premium)).picture("s8");
    addPRDetailAmount(builder, band, "NETDETAIL", premium, "N-10.2");
}

void addPRDetailHours(report::ReportBuilder& builder, const std::string& band, bool premium, bool rates)
{
    const char* hours = premium ? "n-7.2B" : "n-8.2B";
    addPRDetailAmount(builder, band, "REGHOURS", premium, hours);
    addPRDetailAmount(builder, band, "OVTHOURS", premium, hours);
    if (premium)
        addPRDetailAmount(builder, band, "PREMIUMHOURS", premium, hours);
    if (!rates)
        return;
    addPRDetailAmount(builder, band, "REGRATE", premium, "n-8.3B");
    addPRDetailAmount(builder, band, "OVTRATE", premium, "n-8.3B");
    if (premium)
        addPRDetailAmount(builder, band, "PREMIUMRATE", premium, "n-8.3B");
}

void addDetailLineBands(report::ReportBuilder& builder, bool premium)
{
    const char* description = premium ? "s30" : "s25";
    std::string band = prPremiumName("PRDETAIL", premium);
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "SHORTDATE"), prDetailCell("SHORTDATE", premium)).picture("s5")
        .string(payrollDetailCell(band, "JOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s25");
    addPRDetailHours(builder, band, premium, true);
    addPRDetailAmount(builder, band, "AMOUNT", premium, "N-10.2");
    addAccrualColumns(builder, band, premium);

    band = prPremiumName("SALARY", premium);
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "SHORTDATE"), prDetailCell("SHORTDATE", premium)).picture("s5")
        .string(payrollDetailCell(band, "JOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s25")
        .caption("Salary", prDetailCell("REGRATE", premium)).right();
    addPRDetailHours(builder, band, premium, false);
    addPRDetailAmount(builder, band, "AMOUNT", premium, "N-10.2");
    addAccrualColumns(builder, band, premium);

    band = premium ? "TAXABLEOTHERPREM" : "TAXABLEOTHERBAND";
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "JOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s25");
    addPRDetailAmount(builder, band, "REGHOURS", premium, "n-8.2B");
    builder.string(payrollDetailCell(band, "DESCRIPTION"), prDetailSpan("REGRATE", premium ? "PREMIUMRATE" : "OVTRATE", premium))
        .picture(description);
    addPRDetailAmount(builder, band, "AMOUNT", premium, "n-13.2");
    addAccrualColumns(builder, band, premium);

    band = prPremiumName("OTHERPAY", premium);
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "JOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s25");
    addPRDetailAmount(builder, band, "REGHOURS", premium, "n-8.2B");
    builder.string(payrollDetailCell(band, "DESCRIPTION"), prDetailSpan("REGRATE", premium ? "PREMIUMRATE" : "OVTRATE", premium))
        .picture(description);
    addPRDetailAmount(builder, band, "AMOUNT", premium, "n-13.2");
    builder.caption("(Other Non-Taxable Income)", prDetailSpan("FICAACRUAL", "WCCODERATE", premium));
    addPRDetailAmount(builder, band, "NETDETAIL", premium, "n-10.2b");

    band = prPremiumName("DEDUCTION", premium);
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "JOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s25")
        .string(payrollDetailCell(band, "DESCRIPTION"), prDetailSpan("REGRATE", premium ? "PREMIUMRATE" : "OVTRATE", premium))
        .picture(description);
    addPRDetailAmount(builder, band, "AMOUNT", premium, "n-13.2");
}

// The two heading lines over the detail lines (`grand`: over the grand section's category rows).
void addDetailHeading(report::ReportBuilder& builder, bool premium, bool grand)
{
    const std::string band = grand ? prPremiumName("GRANDPRDETAILHEADING", premium) : prPremiumName("PRDETAILHEADING", premium);
    const int upper = 0;
    const int lower = PRDetailLine;
    builder.detail(band, 2 * PRDetailLine + 40);
    if (!grand)
        builder.caption("Date", prDetailCell("SHORTDATE", premium, lower));
    builder.caption(grand ? "" : "Pay Distribution", prDetailCell("JOBORACCOUNT", premium, lower))
        .caption("Regular", prDetailCell("REGHOURS", premium, upper)).right()
        .caption("Hours", prDetailCell("REGHOURS", premium, lower)).right()
        .caption("Overtime", prDetailCell("OVTHOURS", premium, upper)).right()
        .caption("Hours", prDetailCell("OVTHOURS", premium, lower)).right();
    if (!grand)
        builder.caption("Rate", prDetailCell("REGRATE", premium, lower)).right().caption("Rate", prDetailCell("OVTRATE", premium, lower)).right();
    if (premium) {
        builder.caption("Premium", prDetailCell("PREMIUMHOURS", premium, upper)).right()
            .caption("Hours", prDetailCell("PREMIUMHOURS", premium, lower)).right();
        if (!grand)
            builder.caption("Rate", prDetailCell("PREMIUMRATE", premium, lower)).right();
    }
    builder.caption("Gross", prDetailCell("AMOUNT", premium, lower)).right()
        .string(payrollDetailCell(band, "FICALABEL"), prDetailCell("FICAACRUAL", premium, lower)).value("FICA").right()
        .string(payrollDetailCell(band, "UNEMPLABEL"), prDetailSpan("FEDUNEMPACCR", "STATEUNEMPACCR", premium, upper))
        .value(premium ? "Unemp." : "Unemployment").center()
        .string(payrollDetailCell(band, "FEDLABEL"), prDetailCell("FEDUNEMPACCR", premium, lower))
        .value(premium ? "Fed." : "Federal").right()
        .string(payrollDetailCell(band, "STATELABEL"), prDetailCell("STATEUNEMPACCR", premium, lower)).value("State").right()
        .caption("Workers", prDetailCell("WORKERSCOMPCOMBINED", premium, upper)).right()
        .caption("Comp", prDetailCell("WORKERSCOMPCOMBINED", premium, lower)).right()
        .caption("Union", prDetailSpan("FRTABLE", "FRTOTAL", premium, upper)).center()
        .caption("Fringe", prDetailCell("FRTABLE", premium, lower))
        .caption("Amount", prDetailCell("FRTOTAL", premium, lower)).right()
        .caption("Liab.", prDetailCell("LBEMPLR", premium, lower)).right();
    if (!grand)
        builder.string(payrollDetailCell(band, "CRAFTLABEL"), prDetailCell("CERTID", premium, upper)).value("Craft")
            .string(payrollDetailCell(band, "CODELABEL"), prDetailCell("CERTID", premium, lower)).value("Code");
    builder.caption("Total", prDetailCell("NETDETAIL", premium, upper)).right()
        .caption("Accrual", prDetailCell("NETDETAIL", premium, lower)).right()
        .line(band + ".RULE", {0, 2 * PRDetailLine + 20, PayrollDetailWidth, 0});
}

// The totals of a check (DETAIL...) or of the posting (GRAND...), under the detail columns.
void addTotalsBand(report::ReportBuilder& builder, const std::string& band, bool premium, bool grand)
{
    const char* prefix = grand ? "GRAND" : "DETAIL";
    const auto name = [&](const char* field) { return payrollDetailCell(band, std::string(prefix) + field); };
    builder.detail(band, PRDetailLine + 40)
        .caption(grand ? "Grand Totals:" : "Totals:", prDetailCell("JOBORACCOUNT", premium, 20)).bold()
        .string(name("REGHOURS"), prDetailCell("REGHOURS", premium, 20)).picture("n-10.2").right()
        .string(name("OVRHOURS"), prDetailCell("OVTHOURS", premium, 20)).picture("n-10.2").right();
    if (premium)
        builder.string(name("PREMHOURS"), prDetailCell("PREMIUMHOURS", premium, 20)).picture("n-10.2").right();
    builder.string(name("GROSS"), prDetailCell("AMOUNT", premium, 20)).picture("n-13.2").right()
        .string(name("FICA"), prDetailCell("FICAACRUAL", premium, 20)).picture("n-10.2").right()
        .string(name("FEDUN"), prDetailCell("FEDUNEMPACCR", premium, 20)).picture("n-10.2").right()
        .string(name("STUN"), prDetailCell("STATEUNEMPACCR", premium, 20)).picture("n-10.2").right()
        .string(name("WC"), prDetailCell("WORKERSCOMPCOMBINED", premium, 20)).picture("n-10.2").right()
        .string(name("UNION"), prDetailCell("FRTOTAL", premium, 20)).picture("n-10.2").right()
        .string(name("LIAB"), prDetailCell("LBEMPLR", premium, 20)).picture("n-10.2").right()
        .string(name("TOTAL"), prDetailCell("NETDETAIL", premium, 20)).picture("n-13.2").right();
}

// One category row of the grand section.
void addGrandCategoryBand(report::ReportBuilder& builder, bool premium)
{
    const std::string band = prPremiumName("GRANDPRDETAIL", premium);
    builder.detail(band, PRDetailLine)
        .string(payrollDetailCell(band, "GRANDJOBORACCOUNT"), prDetailCell("JOBORACCOUNT", premium)).picture("s20");
    const auto amount = [&](const char* field, const char* column) {
        builder.string(payrollDetailCell(band, field), prDetailCell(column, premium)).picture("n-13.2").right();
    };
    amount("GRANDREGHOURS", "REGHOURS");
    amount("GRANDOVTHOURS", "OVTHOURS");
    if (premium)
        amount("GRANDPREMHOURS", "PREMIUMHOURS");
    amount("GRANDAMOUNT", "AMOUNT");
    amount("GRANDFICAACRUAL", "FICAACRUAL");
    amount("GRANDFEDUNEMPACCR", "FEDUNEMPACCR");
    amount("GRANDSTATEUNEMPACCR", "STATEUNEMPACCR");
    amount("GRANDWORKERSCOMPCOMBINED", "WORKERSCOMPCOMBINED");
    amount("GRANDFRTOTAL", "FRTOTAL");
    amount("GRANDLBEMPLR", "LBEMPLR");
    amount("GRANDNETDETAIL", "NETDETAIL");
}

// The check's (or the grand) pay and withholding: labelled columns right of the employee.
void addEmployeeFigures(report::ReportBuilder& builder, const std::string& band, bool grand)
{
    constexpr int first = 2600;
    constexpr int width = 640;
    const char* amount = grand ? "n-15.2" : "n-10.2";
    int column = 0;
    const auto figure = [&](const char* labelName, const char* label, const char* field, const char* picture) {
        const report::Rect labelCell{first + column * width, 0, width, PRDetailLine};
        if (labelName != nullptr)
            builder.string(payrollDetailCell(band, labelName), labelCell).value(label).right();
        else
            builder.caption(label, labelCell).right();
        builder.string(payrollDetailCell(band, field), {first + column * width, PRDetailLine, width, PRDetailLine})
            .picture(picture).right();
        ++column;
    };
    builder.caption("Week:", {first - 420, PRDetailLine, 400, PRDetailLine}).right();
    builder.caption("YTD:", {first - 420, 2 * PRDetailLine, 400, PRDetailLine}).right();
    figure(nullptr, "Gross", "GROSSPAY", grand ? "n-15.2" : "N-11.2");
    builder.string(payrollDetailCell(band, "YTDGROSS"), {first, 2 * PRDetailLine, width, PRDetailLine})
        .picture(grand ? "n-15.2" : "n-14.2").right();
    figure(nullptr, "Other Inc.", "OTHERINCOME", amount);
    figure(nullptr, "Taxable", "FEDWAGES", amount);
    figure(nullptr, "Federal", "FEDERAL", amount);
    figure("SSLABEL", "Soc.Sec", "SSWITHHELD", amount);
    figure("MCLABEL", "Medicare", "MCWITHHELD", amount);
    figure("T2LABEL", "", "T2WITHHELD", grand ? "n-15.2b" : "n-10.2b");
    figure("STATELABEL", "State", "STATE", amount);
    figure(nullptr, "Local", "LOCAL", amount);
    figure("SDILABEL", grand ? "SDI" : "", "SDI", grand ? "n-15.2b" : "n-10.2b");
    figure("TIPSLABEL", "Tips", "REPORTEDTIPS", grand ? "n-15.2b" : "n-10.2b");
    figure(nullptr, "Net Pay", "NETPAY", grand ? "n~$~-16.2" : "n$-14.2");
}

void addCheckBands(report::ReportBuilder& builder)
{
    builder.detail("THICKLINE", 60).line("THICKLINE.RULE", {0, 20, PayrollDetailWidth, 0}).lineWidth(30);
    builder.detail("AFTERTHICKLINE", 60).line("AFTERTHICKLINE.RULE", {0, 20, PayrollDetailWidth, 0}).lineWidth(30);
    builder.detail("SPACE", PRDetailLine);
    builder.detail("LINE", 40).line("LINE.RULE", {0, 20, PayrollDetailWidth, 0});
    builder.detail("TOTALINE", 40).line("TOTALINE.RULE", {prColumnPlace("REGHOURS", false).left, 20,
                                                          PayrollDetailWidth - prColumnPlace("REGHOURS", false).left, 0});

    builder.detail("EMPLOYEE", 3 * PRDetailLine + 40)
        .string(payrollDetailCell("EMPLOYEE", "EMPLOYEEID"), {0, 0, 400, PRDetailLine}).picture("n_5")
        .string(payrollDetailCell("EMPLOYEE", "FULLNAME"), {420, 0, 1700, PRDetailLine}).picture("s30").bold()
        .caption("State of Residence:", {0, PRDetailLine, 1100, PRDetailLine})
        .string(payrollDetailCell("EMPLOYEE", "TAXSTATE"), {1120, PRDetailLine, 300, PRDetailLine}).picture("s2")
        .caption("Workers Comp State:", {0, 2 * PRDetailLine, 1100, PRDetailLine})
        .string(payrollDetailCell("EMPLOYEE", "WCOMPSTATE"), {1120, 2 * PRDetailLine, 300, PRDetailLine}).picture("s2");
    addEmployeeFigures(builder, "EMPLOYEE", false);

    builder.detail("DEDUCTIONHEADER", 3 * PRDetailLine + 20, 1000)
        .caption("Deductions / Accruals", {0, 0, 1000, PRDetailLine}).bold()
        .caption("Employee:", {0, PRDetailLine, 950, PRDetailLine}).right()
        .caption("Employer:", {0, 2 * PRDetailLine, 950, PRDetailLine}).right();
    builder.detail("DEDUCTIONS", 3 * PRDetailLine + 20, 1200)
        .string(payrollDetailCell("DEDUCTIONS", "DEDID"), {0, 0, 1180, PRDetailLine}).picture("s25").right()
        .string(payrollDetailCell("DEDUCTIONS", "AMOUNT"), {0, PRDetailLine, 1180, PRDetailLine}).picture("n-10.2B").right()
        .string(payrollDetailCell("DEDUCTIONS", "MATCH"), {0, 2 * PRDetailLine, 1180, PRDetailLine}).picture("n-10.2B").right();
    builder.detail("FRINGEHEADER", 2 * PRDetailLine + 20, 1000).caption("Fringes", {0, 0, 1000, PRDetailLine}).bold();
    builder.detail("FRINGES", 2 * PRDetailLine + 20, 1200)
        .string(payrollDetailCell("FRINGES", "FRINGEDESCRIPTION"), {0, 0, 1180, PRDetailLine}).picture("s20").right()
        .string(payrollDetailCell("FRINGES", "AMOUNT"), {0, PRDetailLine, 1180, PRDetailLine}).picture("n-10.2B").right();

    builder.detail("TIMEOFF", 4 * PRDetailLine + 20)
        .caption("Time Off", {0, 0, 800, PRDetailLine}).bold()
        .caption("Hours Accrued:", {0, PRDetailLine, 1000, PRDetailLine})
        .caption("Hours Taken:", {0, 2 * PRDetailLine, 1000, PRDetailLine})
        .caption("Amount Paid:", {0, 3 * PRDetailLine, 1000, PRDetailLine});
    const char* titles[] = {"VACATIONTITLE", "SICKTITLE", "PENSIONTITLE"};
    const char* kinds[][3] = {{"VACATIONACCRUED", "VACATIONHOURS", "VACATIONPAY"},
                              {"SICKPAYACCRUED", "SICKHOURS", "SICKPAY"},
                              {"PENSIONACCRUED", "PENSIONHOURS", "PENSIONPAY"}};
    for (int kind = 0; kind < 3; ++kind) {
        const int left = 1100 + kind * 1000;
        builder.string(payrollDetailCell("TIMEOFF", titles[kind]), {left, 0, 950, PRDetailLine}).picture("s20").right();
        for (int row = 0; row < 3; ++row)
            builder.string(payrollDetailCell("TIMEOFF", kinds[kind][row]), {left, (row + 1) * PRDetailLine, 950, PRDetailLine})
                .picture("n-10.2b").right();
    }
}

// The compact block of one check: labelled pairs in rows.
void addSummaryBlock(report::ReportBuilder& builder)
{
    struct Pair {
        const char* labelName; // a named label that may change or hide; none: fixed
        const char* label;
        const char* field;
    };
    const std::vector<std::vector<Pair>> rows = {
        {{nullptr, "Gross:", "GROSSPAY"}, {nullptr, "Other Inc.:", "OTHERINCOME"}, {nullptr, "Taxable:", "FEDWAGES"},
         {nullptr, "Federal:", "FEDERAL"}, {nullptr, "State:", "STATE"}, {nullptr, "Local:", "LOCAL"},
         {"SDILABEL", "", "SDI"}},
        {{"SSLABEL", "Soc.Sec:", "SSWITHHELD"}, {nullptr, "Medicare:", "MCWITHHELD"}, {"T2LABEL", "Tier II:", "T2WITHHELD"}},
        {{nullptr, "Deductions:", "DEDUCTIONAMT"}, {nullptr, "Match:", "MATCHAMT"}, {nullptr, "Fringes:", "FRINGAMT"},
         {nullptr, "FUTA:", "DETAILFEDUN"}, {nullptr, "SUTA:", "DETAILSTUN"}, {nullptr, "W.C.:", "DETAILWC"},
         {nullptr, "Liab.:", "DETAILLIAB"}, {nullptr, "Unions:", "DETAILUNION"}},
        {{nullptr, "Reg Hrs:", "DETAILREGHOURS"}, {nullptr, "Ovt Hrs:", "DETAILOVRHOURS"},
         {"PREMHRSLABEL", "Prem Hrs:", "DETAILPREMHOURS"}, {nullptr, "Net Pay", "NETPAY"}},
    };
    builder.detail("SUMEMP", (static_cast<int>(rows.size()) + 1) * PRDetailLine + 40)
        .string(payrollDetailCell("SUMEMP", "EMPLOYEEID"), {0, 0, 400, PRDetailLine}).picture("n_5")
        .string(payrollDetailCell("SUMEMP", "FULLNAME"), {420, 0, 2000, PRDetailLine}).picture("s30").bold();
    constexpr int pairWidth = 1300;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int top = static_cast<int>(row + 1) * PRDetailLine;
        for (std::size_t at = 0; at < rows[row].size(); ++at) {
            const Pair& pair = rows[row][at];
            const int left = static_cast<int>(at) * pairWidth;
            const report::Rect labelCell{left, top, 600, PRDetailLine};
            if (pair.labelName != nullptr)
                builder.string(payrollDetailCell("SUMEMP", pair.labelName), labelCell).value(pair.label);
            else
                builder.caption(pair.label, labelCell);
            builder.string(payrollDetailCell("SUMEMP", pair.field), {left + 600, top, 650, PRDetailLine})
                .picture("n-12.2").right();
        }
    }
}

} // namespace

std::string payrollDetailCell(std::string_view band, std::string_view field)
{
    return std::string(band) + "." + std::string(field);
}

void addPayrollDetailBands(report::ReportBuilder& builder)
{
    addCheckBands(builder);
    for (const bool premium : {false, true}) {
        addDetailHeading(builder, premium, false);
        addDetailLineBands(builder, premium);
        addTotalsBand(builder, prPremiumName("PRDETAILTOTALS", premium), premium, false);
    }
    addSummaryBlock(builder);
    builder.detail("GRANDEMPLOYEE", 3 * PRDetailLine + 40)
        .caption("Grand", {0, 0, 800, PRDetailLine}).bold()
        .caption("Totals", {0, PRDetailLine, 800, PRDetailLine}).bold();
    addEmployeeFigures(builder, "GRANDEMPLOYEE", true);
    for (const bool premium : {false, true}) {
        addDetailHeading(builder, premium, true);
        addGrandCategoryBand(builder, premium);
        addTotalsBand(builder, prPremiumName("GRANDPRDETAILTOTALS", premium), premium, true);
    }
}

report::Report payrollDetailLayout()
{
    report::ReportBuilder builder;
    builder.jobName("PrintPRDetailListing").landscape().font({"Arial Narrow", 8}).body(PayrollDetailBody);
    builder.pageHeader({PayrollDetailBody.x, 400, PayrollDetailBody.width, 1000});
    addTitleBlock(builder, {PayrollDetailTitle, PayrollDetailBody.width});
    builder.string(PayrollPayPeriodControl, {0, 655, PayrollDetailBody.width, PRDetailLine}).picture("s200").center();
    addPayrollDetailBands(builder);
    addPageFooter(builder, {PayrollDetailBody.x, 8000, PayrollDetailBody.width, 400});
    return builder.build();
}

} // namespace corlane::cormisc
