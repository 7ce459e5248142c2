// The employee row through a payroll posting whose check is made of several timesheets: the lines
// of each timesheet add to the row in both passes, and the next timesheet goes on from what the
// lines before left. The row, the check and its detail come out the same whether the employee's
// lines stand in one timesheet or are spread over three, also when a line charges its
// unemployment to another state (which writes the row between the lines), and the employee's run
// figures are the sums of the check's detail rows.

#include "PayrollPostingCompany.h"

#include "cordata/RowText.h"
#include "cordata/tables/PREMPL.h"
#include "cordata/tables/PREMPS.h"
#include "cordata/tables/PRSTATE.h"
#include "cordata/tables/PRTAXYR.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Two more lines of the hourly employee: a day on the job in CA whose unemployment goes to NV,
// and an afternoon in CA.
std::vector<TimesheetLine> moreHourlyLines()
{
    TimesheetLine nevadaUnemployment;
    nevadaUnemployment.description = "Framing, NV crew";
    nevadaUnemployment.job = "2701";
    nevadaUnemployment.costCode = "03-100L";
    nevadaUnemployment.unempState = "NV";
    nevadaUnemployment.regularHours = "6.00";
    nevadaUnemployment.overtimeHours = "1.25";
    nevadaUnemployment.regularRate = 32.50;
    nevadaUnemployment.overtimeRate = 48.75;
    nevadaUnemployment.date = makeDate(10, 29, 2024);
    TimesheetLine afternoon;
    afternoon.description = "Cleanup";
    afternoon.job = "2701";
    afternoon.costCode = "03-100L";
    afternoon.regularHours = "3.75";
    afternoon.regularRate = 27.10;
    afternoon.date = makeDate(10, 30, 2024);
    return {nevadaUnemployment, afternoon};
}

struct PostedEmployee {
    std::vector<std::string> employee; // the PREMP row, one text per column
    std::vector<std::string> check;    // the PRTRANS row but its id
    std::vector<std::vector<std::string>> details; // the PRDETAIL rows but their ids
    data::PREMP::Record employeeRow;
    std::vector<data::PRDETAIL::Record> detailRows;
    std::vector<std::vector<std::string>> priors; // the employee's PRPRIOR rows
    Decimal futaBefore;                           // their FUTAYTD before the posting
    Decimal futaAfter;
    // The employee's state, locality and state-year rows and every state's row, as texts.
    std::vector<std::vector<std::string>> stateRows;
};

template <class Table, class Company, class Keep>
void addRowTexts(Company& company, Keep keep, std::vector<std::vector<std::string>>& texts)
{
    for (const typename Table::Record& row : company.template allRows<Table>())
        if (keep(row))
            texts.push_back(data::rowTexts(Table::def(), &row));
}

// The hourly employee's year rows (PRPRIOR) as texts, and the sum of their FUTAYTD.
template <class Company>
std::vector<std::vector<std::string>> priorRowsOf(Company& company, Decimal& futa)
{
    std::vector<std::vector<std::string>> rows;
    futa = Decimal();
    for (const data::PRPRIOR::Record& row : company.template allRows<data::PRPRIOR>())
        if (row.EmployeeID == HourlyEmployee) {
            rows.push_back(data::rowTexts(data::PRPRIOR::def(), &row));
            futa += Decimal(row.FUTAYTD);
        }
    return rows;
}

std::vector<std::string> textsWithout(const data::TableDef& table, const void* record, std::vector<std::string> fields)
{
    std::vector<std::string> texts = data::rowTexts(table, record);
    const std::vector<data::RowColumn> columns = data::columnsOf(table);
    for (std::size_t i = 0; i < columns.size() && i < texts.size(); ++i)
        for (const std::string& field : fields)
            if (data::columnName(table, columns[i]) == field)
                texts[i] = "";
    return texts;
}

// Posts batch 1 with the hourly employee's two more lines in `timesheets` timesheets (1: in his
// timesheet of the batch; 3: each in a timesheet of its own after it).
PostedEmployee postWithMoreLines(int timesheets, bool federalUnemployment = false)
{
    PayrollPostingCompany company;
    if (federalUnemployment) {
        // The year's federal rate above the states' credit, so that every line owes some.
        data::Table<data::PRTAXYR>& years = company.session().access<data::PRTAXYR>();
        EXPECT_EQ(years.tryOpen(), 0);
        years.clear();
        years.rec().Year = 2024;
        EXPECT_EQ(years.tryFetch(data::PRTAXYR::KeyYear), 0);
        years.rec().FUTARate = dec("6.000");
        EXPECT_EQ(years.tryUpdate(), 0);
    }
    const std::vector<TimesheetLine> more = moreHourlyLines();
    for (const TimesheetLine& line : more) {
        const std::uint32_t timesheet =
            timesheets == 1 ? company.hourlyTimesheet : company.addTimesheet(PayrollBatch, HourlyEmployee);
        company.addLine(timesheet, HourlyEmployee, line);
    }
    company.tag(PayrollBatch);
    company.setFinishRight(MayFinishWithErrors);
    company.port().expect(PayrollCompletedWithErrors, "Finish").expect("Did you backup prior to this posting?", "Yes");

    PostedEmployee posted;
    priorRowsOf(company, posted.futaBefore);
    company.post();

    EXPECT_EQ(company.globals().POSTTYPE, PostType::Committed);
    EXPECT_TRUE(company.logged("Write Error").empty());
    posted.priors = priorRowsOf(company, posted.futaAfter);
    for (const data::PREMP::Record& row : company.allRows<data::PREMP>())
        if (row.EmployeeID == static_cast<std::uint32_t>(HourlyEmployee)) {
            posted.employeeRow = row;
            posted.employee = data::rowTexts(data::PREMP::def(), &row);
        }
    const data::PRTRANS::Record check = company.checkOf(HourlyEmployee);
    posted.check = textsWithout(data::PRTRANS::def(), &check, {"TransID"});
    posted.detailRows = company.rowsOfCheck<data::PRDETAIL>(check.TransID);
    const auto hourly = [](const auto& row) { return row.EmployeeID == HourlyEmployee; };
    addRowTexts<data::PREMPS>(company, hourly, posted.stateRows);
    addRowTexts<data::PREMPL>(company, hourly, posted.stateRows);
    addRowTexts<data::PRPRIORS>(company, hourly, posted.stateRows);
    addRowTexts<data::PRSTATE>(company, [](const auto&) { return true; }, posted.stateRows);
    for (const data::PRDETAIL::Record& row : posted.detailRows)
        posted.details.push_back(textsWithout(data::PRDETAIL::def(), &row, {"DetailID", "TransID", "TimesheetID"}));
    return posted;
}

TEST(EmployeeRowAcrossTimesheets, TheRowTheCheckAndItsDetailAreTheSameInOneTimesheetOrInThree)
{
    const PostedEmployee one = postWithMoreLines(1);
    const PostedEmployee three = postWithMoreLines(3);

    ASSERT_FALSE(one.employee.empty());
    EXPECT_EQ(three.employee, one.employee);
    EXPECT_EQ(three.check, one.check);
    EXPECT_EQ(three.details, one.details);
}

// The state rows the lines raise come out the same too: the raises of every timesheet reach the
// store, from the first timesheet of each pass to the last.
TEST(EmployeeRowAcrossTimesheets, TheStateRowsAreTheSameInOneTimesheetOrInThree)
{
    const PostedEmployee one = postWithMoreLines(1);
    const PostedEmployee three = postWithMoreLines(3);

    ASSERT_GE(one.stateRows.size(), 4u);
    EXPECT_EQ(three.stateRows, one.stateRows);
}

TEST(EmployeeRowAcrossTimesheets, TheEmployeesRunFiguresAreTheSumsOfTheChecksDetail)
{
    for (const int timesheets : {1, 3}) {
        SCOPED_TRACE(timesheets);
        const PostedEmployee posted = postWithMoreLines(timesheets);
        Decimal compensation;
        Decimal liability;
        for (const data::PRDETAIL::Record& row : posted.detailRows) {
            compensation += Decimal(row.WCGross);
            liability += Decimal(row.LBGross);
        }
        EXPECT_GT(compensation, Decimal(0));
        EXPECT_EQ(Decimal(posted.employeeRow.WCGrossRun), compensation);
        EXPECT_EQ(Decimal(posted.employeeRow.LiabGrossRun), liability);
    }
}

// Every line of the check raises the employee's year row by its federal unemployment, whether the
// lines stand in one timesheet or in three: the row holds the sum of the detail rows' figures.
TEST(EmployeeRowAcrossTimesheets, TheYearRowTakesEveryLinesUnemploymentInOneTimesheetOrInThree)
{
    const PostedEmployee one = postWithMoreLines(1, true);
    const PostedEmployee three = postWithMoreLines(3, true);
    for (const PostedEmployee* posted : {&one, &three}) {
        Decimal futa;
        for (const data::PRDETAIL::Record& row : posted->detailRows)
            futa += Decimal(row.FEDUNEMPACCR);
        EXPECT_GT(futa, Decimal(0));
        EXPECT_EQ(posted->futaAfter - posted->futaBefore, futa);
    }
    ASSERT_FALSE(one.priors.empty());
    EXPECT_EQ(three.priors, one.priors);
}

} // namespace
} // namespace corlane::cormisc::testing
