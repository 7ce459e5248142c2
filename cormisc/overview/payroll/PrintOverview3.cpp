/*
 * Prints either the company's payroll overview or one employee's overview, chosen by the layout
 * name found in the session's globals. The layout declares the bands of both, with cells named by
 * row and column, and the printing code builds the same names again to fill them, so the two sides
 * have to change together. A band is filled first and then printed, and the next row fills the
 * same controls again. Company figures and employee costs come from the request, while the
 * employee's personal data, wages and taxes are read from the tables here.
 */
#include "cormisc/overview/payroll/PrintOverview3.h"

#include "cordata/Session.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/PRDED.h"
#include "cordata/tables/PREMP.h"
#include "cordata/tables/PREMPD.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRLOCAL.h"
#include "cordata/tables/PRPRIOR.h"
#include "cordata/tables/PRSTATE.h"
#include "cormisc/overview/common/OverviewReportBase.h"
#include "cormisc/overview/company/OverviewTables.h"
#include "cormisc/overview/payroll/PayrollNames.h"
#include "cormisc/overview/payroll/PayrollYearRows.h"
#include "cormisc/postingreports/PostingReport.h"
#include "cormisc/postingreports/PostingReportFrame.h"
#include "cormisc/postingreports/PostingReportLayout.h"
#include "framework/report/ReportBuilder.h"
#include "runtime/Dates.h"
#include "runtime/RuntimeContext.h"
#include "runtime/Strings.h"

#include <QImage>

#include <string>
#include <vector>

namespace corlane::cormisc {

namespace print_overview3_detail {

using M = PayrollMeasure;
using namespace payroll_year_rows;

// The widest rows just fit: a label of 1500 and six cells of 1000 make the body's 7500. A seventh
// column or a wider cell would run over the edge.
constexpr report::Rect Body{500, 1500, 7500, 8700};
constexpr int Line = 180;
constexpr int LabelWidth = 1500;
constexpr int CellWidth = 1000;
constexpr const char* Amount = "n-19.2";

// One block of the company print: a heading with a list of row labels and their measures.
struct PrintedGroup {
    const char* heading;
    std::vector<std::pair<const char*, M>> rows;
};

// Built on the first call and then shared. Layout and printing both walk this list and name cells
// by position, not by measure: Social Security Tax is row 3 of group 1, so its year cell is
// "P1R3:4". Reordering rows here therefore moves label and value together.
const std::vector<PrintedGroup>& payrollGroups()
{
    static const std::vector<PrintedGroup> groups{
        {"Total Payroll",
         {{"Total Gross Pay", M::PAYROLL}, {"Total Hours", M::HOURS}, {"Average Rate", M::RATE},
          {"Total Burden Amount", M::BURDEN}, {"Average Burden Rate", M::BURDENRATE},
          {"Total Fringe Amount", M::FRINGE}, {"Average Fringe Rate", M::FRINGERATE},
          {"Total Cost of Payroll", M::TOTAL}, {"Average Rate", M::TOTALRATE}}},
        {"Federal Taxes & Accruals",
         {{"Federal Wages", M::FEDWAGE}, {"Federal Withholding Tax", M::FEDTAX}, {"Social Security Wages", M::SSWAGE},
          {"Social Security Tax", M::SSTAX}, {"Medicare Wages", M::MCWAGE}, {"Medicare Tax", M::MCTAX},
          {"FUTA Wages", M::FUTAWAGE}, {"FUTA Tax", M::FUTATAX}}},
        {"State Taxes & Accruals",
         {{"State Gross Wages", M::STATEWAGE}, {"State Withholding Tax", M::STATETAX}, {"SUTA Tax", M::SUTA},
          {"Workers Compensation", M::WC}, {"General Liability", M::GL}, {"State Disability (SDI)", M::SDI}}},
        {"Hours & Rates",
         {{"Regular Hours", M::REGHR}, {"Regular Wages", M::REGWAGE}, {"Average Rate", M::REGRATE},
          {"Overtime Hours", M::OVTHR}, {"Overtime Wages", M::OVTWAGE}, {"Average Rate", M::OVTRATE},
          {"Premium Hours", M::PREMHR}, {"Premium Wages", M::PREMWAGE}, {"Average Rate", M::PREMRATE}}}};
    return groups;
}

const char* const QuarterHeads[] = {"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter", "Year to Date"};
// Six heads for the employee's bands, the month first; the order must match what `six` returns.
const char* const MonthHeads[] = {"Month to Date", "First Quarter", "Second Quarter", "Third Quarter",
                                  "Fourth Quarter", "Year to Date"};
const char* const EmployeeRows[] = {"Regular Hours", "Overtime Hours", "Premium Hours", "Federal Gross",
                                    "Non-Taxable", "Social Security", "Medicare"};
const char* const CostRows[] = {"Gross Pay", "Total Hours", "Average Rate", "Burden Amount", "Average Rate",
                                "Fringe Benefits", "Average Rate", "Total Cost", "Average Rate"};

// The one place where a cell's name is formed, for the layout as well as for setRow: row "E0" and
// column 2 give "E0:2".
std::string cellName(const std::string& row, int column)
{
    return row + ":" + std::to_string(column);
}

// A labelled row of `columns` amounts named "ROW:0", "ROW:1" ...
void amountRow(report::ReportBuilder& builder, const std::string& label, const std::string& name, int line,
               int columns, int left = 0)
{
    builder.caption(label, {left, line * Line, LabelWidth, 170});
    for (int column = 0; column < columns; ++column)
        builder.string(cellName(name, column), {left + LabelWidth + column * CellWidth, line * Line, CellWidth, 170})
            .picture(Amount)
            .right();
}

// Uses the same left edge and cell width as amountRow, so each head stands right-aligned over its
// amounts.
void heads(report::ReportBuilder& builder, const char* const* texts, int count, int line, int left = 0)
{
    for (int column = 0; column < count; ++column)
        builder.caption(texts[column], {left + LabelWidth + column * CellWidth, line * Line, CellWidth, 170})
            .bold()
            .right();
}

// Names each row "P", group, "R", row, counted from 0 in the same way as in printPayroll.
void addPayrollBand(report::ReportBuilder& builder)
{
    // The height is counted before the band is opened. Each group takes its rows, a heading line
    // and a blank line: 32 rows and 4 groups make 40 lines, so the band is 40 * 180 + 60 = 7260
    // high and fits the body's 8700.
    int lines = 0;
    for (const PrintedGroup& group : payrollGroups())
        lines += 2 + static_cast<int>(group.rows.size());
    builder.detail("PAYROLL", lines * Line + 60);
    int line = 0;
    int groupIndex = 0;
    for (const PrintedGroup& group : payrollGroups()) {
        builder.caption(group.heading, {0, line * Line, LabelWidth, 170}).bold();
        heads(builder, QuarterHeads, 5, line);
        ++line;
        int rowIndex = 0;
        for (const auto& [label, measure] : group.rows)
            amountRow(builder, label, "P" + std::to_string(groupIndex) + "R" + std::to_string(rowIndex++), line++, 5);
        ++line;
        ++groupIndex;
    }
}

// Declares the bands that printEmployee fills. The subheading band is shared: its text is set to
// State, Local or Deductions before each print.
void addEmployeeBands(report::ReportBuilder& builder)
{
    builder.detail("EMPHEAD", 17 * Line);
    builder.string("PRE:FULLNAME", {0, 0, 4000, 200}).bold();
    builder.image("EMPLOYEEPHOTO", {4250, 0, 1500, 1500});
    const char* labels[] = {"Address:", "", "", "Phone:", "Email:", "Hire Date:"};
    const char* names[] = {"PRE:ADDRESS1", "LOC:ADDRESS2", "LOC:ADDRESS3", "PRE:PHONE", "PRE:EMAIL", "PRE:HIREDATE"};
    for (int at = 0; at < 6; ++at) {
        builder.caption(labels[at], {0, (at + 2) * Line, 700, 170});
        builder.string(names[at], {700, (at + 2) * Line, 3300, 170});
    }
    builder.caption("Wages, Taxes & Accruals", {0, 9 * Line, 2400, 170}).bold();
    heads(builder, MonthHeads, 6, 9);
    for (int row = 0; row < 7; ++row)
        amountRow(builder, EmployeeRows[row], "E" + std::to_string(row), 10 + row, 6);
    builder.detail("EMPSUBHD", 2 * Line);
    builder.string("SUBHEADNAME", {0, Line / 2, 3000, 170}).bold();
    // States and localities have the same shape, so one loop declares both; the band's name
    // prefixes its cells and keeps the two sets apart.
    for (const char* band : {"EMPSTATEDET", "EMPLOCALDET"}) {
        builder.detail(band, 3 * Line);
        builder.string(std::string(band) + ":ID", {0, 0, 400, 170});
        builder.string(std::string(band) + ":NAME", {400, 0, 1100, 170});
        heads(builder, MonthHeads, 6, 0);
        amountRow(builder, "Gross", std::string(band) + ":GROSS", 1, 6);
        amountRow(builder, "Tax", std::string(band) + ":TAX", 2, 6);
    }
    builder.detail("EMPDEDDET", Line);
    // The row's own caption is empty because the label changes with each deduction; the
    // description control below takes its place.
    amountRow(builder, "", "EMPDEDDET:AMOUNT", 0, 6);
    builder.string("PRD:DESCRIPTION", {0, 0, LabelWidth, 170});
    builder.detail("EMPTOTCOST", 11 * Line);
    builder.caption("Total Employee Cost", {0, 0, 2400, 170}).bold();
    heads(builder, MonthHeads, 6, 1);
    for (int row = 0; row < 9; ++row)
        amountRow(builder, CostRows[row], "C" + std::to_string(row), 2 + row, 6);
}

// Holds the bands of both overviews whatever the title says; which of them appear is decided when
// the content is printed.
report::Report overview3Layout(const std::string& title)
{
    report::ReportBuilder builder;
    builder.jobName(PrintOverview3Name).font({"Arial Narrow", 8}).body(Body);
    builder.pageHeader({Body.x, 500, Body.width, 900});
    addTitleBlock(builder, {title, Body.width, false});
    addPayrollBand(builder);
    addEmployeeBands(builder);
    addPageFooter(builder, {Body.x, 10250, Body.width, 400}, {false, false});
    return builder.build();
}

// Each value needs a cell in the layout, so `values` must not have more entries than the row was
// declared with.
void setRow(report::Report& page, const std::string& name, const std::vector<Decimal>& values)
{
    for (std::size_t column = 0; column < values.size(); ++column)
        page.control(cellName(name, static_cast<int>(column))).setValue(values[column]);
}

// Puts the month in front of the quarters and the year. The month comes from the employee's own
// row because the year rows have no month column.
std::vector<Decimal> six(const Decimal& month, const FiveColumns& columns)
{
    return {month, columns[0], columns[1], columns[2], columns[3], columns[4]};
}

// Copies the values in their own order, which therefore has to be the order of MonthHeads.
std::vector<Decimal> six(const SixColumns& columns)
{
    return {columns.begin(), columns.end()};
}

// Supplies the frame with a layout and its content. The layout name is set in `start`, so `start`
// has to run before the other two steps.
class Overview3Report : public OverviewReportBase {
public:
    explicit Overview3Report(const PrintOverview3Request& request) : request_(request) {}

    std::string procedureName() const override { return PrintOverview3Name; }

    void start(PostingReportFrame& frame) override
    {
        OverviewReportBase::start(frame);
        const data::Globals& globals = frame.globals();
        // Kept in a member, so the title and the choice of content use the same name even if the
        // global changes during the run.
        layoutName_ = clip(globals.REPORTFILTER.str());
    }

    // Only the title is cut to 50 characters; the comparison in produceContent uses the full name.
    report::Report layout() override { return overview3Layout(layoutName_.substr(0, 50)); }

    // A name that matches neither layout prints no content band.
    void produceContent(PostingReportFrame& frame) override
    {
        if (layoutName_ == PayrollOverviewLayout)
            printPayroll(frame.page());
        else if (layoutName_ == EmployeeOverviewLayout)
            printEmployee(frame.session(), frame.page());
    }

private:
    // Reads no table: the figures are those of the request. Group and row counters run just as in
    // addPayrollBand, so each value meets its label.
    void printPayroll(report::Report& page)
    {
        int groupIndex = 0;
        for (const PrintedGroup& group : payrollGroups()) {
            int rowIndex = 0;
            for (const auto& [label, measure] : group.rows) {
                std::vector<Decimal> values;
                for (int column = 0; column < PayrollColumns; ++column)
                    values.push_back(request_.figures.at(measure, column));
                setRow(page, "P" + std::to_string(groupIndex) + "R" + std::to_string(rowIndex++), values);
            }
            ++groupIndex;
        }
        // The whole overview is one band, printed once after all its cells are set.
        page.print("PAYROLL");
    }

    // The order of the calls is the order on the page: head, states, localities, deductions,
    // costs.
    void printEmployee(data::Session& session, report::Report& page)
    {
        data::Table<data::PREMP>& employees = readyTable<data::PREMP>(session);
        employees.clear();
        employees.rec().EmployeeID = request_.employee;
        employees.tryFetch(data::PREMP::KeyEmployeeID);
        // Copied out of the table's buffer, so the values stay the same through the reads that
        // follow.
        const data::PREMP::Record employee = employees.rec();
        data::Table<data::PRPRIOR>& prior = readyTable<data::PRPRIOR>(session);
        prior.clear();
        prior.rec().EmployeeID = static_cast<std::int32_t>(employee.EmployeeID);
        prior.rec().EarningsYear = static_cast<std::int16_t>(yearOf(session.context().today()));
        // An employee without a row for this year is still printed; clearing drops the key values
        // set for the lookup, and the copy is taken from the cleared buffer.
        if (prior.tryFetch(data::PRPRIOR::KeyEmployeeYear) != 0)
            prior.clear();
        const data::PRPRIOR::Record year = prior.rec();
        printHead(session, page, employee, year);
        printStates(session, page, employee.EmployeeID);
        printLocals(session, page, employee.EmployeeID);
        printDeductions(session, page, employee.EmployeeID);
        // The gross pay row repeats the federal gross of the head. The other eight cost rows come
        // from the request.
        setRow(page, "C0", six(employee.MTDFEDGROSS, federalGross(year)));
        const EmployeeCostFigures& cost = request_.employeeCost;
        // The order must follow CostRows from its second entry on, since the loop below writes
        // entry 0 to row C1 and entry 7 to C8.
        const SixColumns* rows[] = {&cost.hours, &cost.rate,  &cost.burden, &cost.burdenRate,
                                    &cost.fringe, &cost.fringeRate, &cost.total, &cost.totalRate};
        for (int row = 0; row < 8; ++row)
            setRow(page, "C" + std::to_string(row + 1), six(*rows[row]));
        page.print("EMPTOTCOST");
    }

    void printHead(data::Session& session, report::Report& page, const data::PREMP::Record& employee,
                   const data::PRPRIOR::Record& year)
    {
        // The city line moves up when there is no second address, so no gap is left between the
        // lines. With a second address it takes the third line; without one the third line is
        // emptied.
        const std::string city = employeeCityLine(employee);
        const bool second = !clip(employee.Address2.str()).empty();
        page.control("PRE:FULLNAME").setText(clip(employee.FullName.str()));
        page.control("PRE:ADDRESS1").setText(clip(employee.Address1.str()));
        page.control("LOC:ADDRESS2").setText(second ? clip(employee.Address2.str()) : city);
        page.control("LOC:ADDRESS3").setText(second ? city : std::string());
        page.control("PRE:PHONE").setText(clip(employee.Phone.str()).substr(0, 14));
        page.control("PRE:EMAIL").setText(clip(employee.Email.str()).substr(0, 40));
        page.control("PRE:HIREDATE").setText(formatDate(employee.HIREDATE));
        // Seven rows in the order of EmployeeRows: the index here becomes the number in the cell
        // name, so row 3 fills "E3", Federal Gross.
        const std::vector<std::vector<Decimal>> rows{
            six(employee.MTDREGHOURS, regularHours(year)),     six(employee.MTDOVERTIMEHOURS, overtimeHours(year)),
            six(employee.MTDPREMIUMHOURS, premiumHours(year)), six(employee.MTDFEDGROSS, federalGross(year)),
            six(employee.MTDOTHERPAY, otherPay(year)),         six(employee.MTDSOCIALSECURITY, socialSecurity(year)),
            six(employee.MTDMEDICARE, medicare(year))};
        for (std::size_t row = 0; row < rows.size(); ++row)
            setRow(page, "E" + std::to_string(row), rows[row]);
        showPhoto(session, page, employee.EmployeeID);
        page.print("EMPHEAD");
    }

    // A date of 0 means none is set and prints as an empty text.
    static std::string formatDate(Date date)
    {
        return date == 0 ? std::string() : corlane::format(Decimal(date), "@d1");
    }

    // The photo scaled into its 1500 by 1500 box, its centre 5000 from the band's left edge.
    void showPhoto(data::Session& session, report::Report& page, std::uint32_t employee)
    {
        report::ReportControl& photo = page.control("EMPLOYEEPHOTO");
        data::Table<data::IMAGES>& images = readyTable<data::IMAGES>(session);
        images.clear();
        images.rec().Type = "Employee";
        images.rec().NumericID = static_cast<std::int32_t>(employee);
        // The first image row under the employee's key is taken, and later ones are ignored.
        const bool found = images.setPrefix(data::IMAGES::KeyTypeNumericID, 2) == 0 && images.tryNext() == 0;
        const QImage picture = found ? QImage(QString::fromStdString(clip(images.rec().Filename.str()))) : QImage();
        // With no row, or a file that cannot be loaded, the picture is null and the control is
        // hidden, so no empty box is printed.
        photo.setVisible(!picture.isNull());
        if (picture.isNull())
            return;
        double width = picture.width();
        double height = picture.height();
        // The height is limited first and then the width, each time scaling the other side to keep
        // the proportions. A picture of 3000 by 2000 becomes 2250 by 1500 and then 1500 by 1000.
        // One that already fits is not enlarged.
        if (height > 1500) {
            width *= 1500 / height;
            height = 1500;
        }
        if (width > 1500) {
            height *= 1500 / width;
            width = 1500;
        }
        photo.setImage(picture);
        // Half the width is taken off the centre: a width of 1500 starts at 4250, a width of 600
        // at 4700. The top stays at 0.
        photo.setRect({static_cast<int>(5000 - width / 2), 0, static_cast<int>(width), static_cast<int>(height)});
    }

    // The heading is printed before the rows are read, so it appears even when the employee has no
    // states. Localities and deductions print theirs only when there are rows.
    void printStates(data::Session& session, report::Report& page, std::uint32_t employee)
    {
        page.control("SUBHEADNAME").setText("State");
        page.print("EMPSUBHD");
        data::Table<data::PREMPS>& states = readyTable<data::PREMPS>(session);
        states.clear();
        states.rec().EmployeeID = static_cast<std::int32_t>(employee);
        // The rows are copied out first, and the names are looked up after the walk has ended.
        std::vector<data::PREMPS::Record> rows;
        int code = states.setPrefix(data::PREMPS::KeyEmployeeID, 1);
        while (code == 0 && (code = states.tryNext()) == 0)
            rows.push_back(states.rec());
        data::Table<data::PRSTATE>& names = readyTable<data::PRSTATE>(session);
        for (const data::PREMPS::Record& row : rows) {
            names.clear();
            names.rec().StateID = row.STATEID.str();
            const bool named = names.tryFetch(data::PRSTATE::KeyStateID) == 0;
            page.control("EMPSTATEDET:ID").setText(clip(row.STATEID.str()));
            // The name is set for every row, also when none is found, or the one from the row
            // before would print again.
            page.control("EMPSTATEDET:NAME").setText(named ? clip(names.rec().STATENAME.str()) : std::string());
            // These amounts come from the employee's state row itself, month included, and not
            // from the year rows.
            setRow(page, "EMPSTATEDET:GROSS",
                   {row.MTDSTATEGROSS, row.Q1STATEGROSS, row.Q2STATEGROSS, row.Q3STATEGROSS, row.Q4STATEGROSS,
                    row.YTDSTATEGROSS});
            setRow(page, "EMPSTATEDET:TAX",
                   {row.MTDSTATETAX, row.Q1STATETAX, row.Q2STATETAX, row.Q3STATETAX, row.Q4STATETAX, row.YTDSTATETAX});
            page.print("EMPSTATEDET");
        }
    }

    // Works like printStates, with its own band and names from PRLOCAL.
    void printLocals(data::Session& session, report::Report& page, std::uint32_t employee)
    {
        data::Table<data::PREMPL>& locals = readyTable<data::PREMPL>(session);
        locals.clear();
        locals.rec().EmployeeID = static_cast<std::int32_t>(employee);
        std::vector<data::PREMPL::Record> rows;
        int code = locals.setPrefix(data::PREMPL::KeyEmployeeID, 1);
        while (code == 0 && (code = locals.tryNext()) == 0)
            rows.push_back(locals.rec());
        if (rows.empty())
            return; // no heading without a row
        page.control("SUBHEADNAME").setText("Local");
        page.print("EMPSUBHD");
        data::Table<data::PRLOCAL>& names = readyTable<data::PRLOCAL>(session);
        for (const data::PREMPL::Record& row : rows) {
            names.clear();
            names.rec().LocalID = row.LOCALITYID.str();
            const bool named = names.tryFetch(data::PRLOCAL::KeyLocalID) == 0;
            page.control("EMPLOCALDET:ID").setText(clip(row.LOCALITYID.str()));
            page.control("EMPLOCALDET:NAME").setText(named ? clip(names.rec().Description.str()) : std::string());
            setRow(page, "EMPLOCALDET:GROSS",
                   {row.MTDLOCALGROSS, row.Q1LOCALGROSS, row.Q2LOCALGROSS, row.Q3LOCALGROSS, row.Q4LOCALGROSS,
                    row.YTDLOCALGROSS});
            setRow(page, "EMPLOCALDET:TAX",
                   {row.MTDLOCALTAX, row.Q1LOCALTAX, row.Q2LOCALTAX, row.Q3LOCALTAX, row.Q4LOCALTAX, row.YTDLOCALTAX});
            page.print("EMPLOCALDET");
        }
    }

    // One line per deduction of the employee, with a single row of amounts and the description
    // from PRDED as its label.
    void printDeductions(data::Session& session, report::Report& page, std::uint32_t employee)
    {
        data::Table<data::PREMPD>& deductions = readyTable<data::PREMPD>(session);
        deductions.clear();
        deductions.rec().EmployeeID = static_cast<std::int32_t>(employee);
        std::vector<data::PREMPD::Record> rows;
        int code = deductions.setPrefix(data::PREMPD::KeyEmployeeID, 1);
        while (code == 0 && (code = deductions.tryNext()) == 0)
            rows.push_back(deductions.rec());
        // Returning here keeps the heading off the page when there is nothing to list.
        if (rows.empty())
            return;
        page.control("SUBHEADNAME").setText("Deductions");
        page.print("EMPSUBHD");
        data::Table<data::PRDED>& definitions = readyTable<data::PRDED>(session);
        for (const data::PREMPD::Record& row : rows) {
            definitions.clear();
            definitions.rec().DedNumber = row.DedNumber;
            const bool defined = definitions.tryFetch(data::PRDED::KeyDedNumber) == 0;
            // A deduction number without a definition prints its amounts with an empty
            // description.
            page.control("PRD:DESCRIPTION").setText(defined ? clip(definitions.rec().DESCRIPTION.str()) : std::string());
            setRow(page, "EMPDEDDET:AMOUNT",
                   {row.MONTH, row.QUARTER1, row.QUARTER2, row.QUARTER3, row.QUARTER4, row.YEAR});
            page.print("EMPDEDDET");
        }
    }

    // A reference, not a copy: the request must outlive the report. PrintOverview3 keeps to this
    // by running the frame before it returns.
    const PrintOverview3Request& request_;
    std::string layoutName_;
};

} // namespace print_overview3_detail

// The layout name does not come with the request. The caller has to put it into the globals'
// REPORTFILTER before the call, because `start` reads it there.
PostingStepResult PrintOverview3(data::Session& session, const PrintOverview3Request& request,
                                 PostingReportOutput* output)
{
    // Both are reset before the run, so values left by an earlier procedure on this thread are not
    // carried into it.
    session.thread().GLOBALREQUEST = 0;
    session.thread().GLOBALRESPONSE = 0;
    print_overview3_detail::Overview3Report report(request);
    PostingReportFrame frame(session, report, output);
    return frame.run();
}

} // namespace corlane::cormisc
