/*
 * Turns computed figures into chart descriptions, without reading a table or changing a figure.
 * One builder makes a pie from the year column and the other makes bars from the quarter columns;
 * the public functions choose the title, the names and the measures. The figures must have been
 * through computePayrollOverview, whose last step fills gross pay and the year sums used here.
 */
#include "cormisc/overview/payroll/PayrollOverviewGraphs.h"

#include <initializer_list>
#include <utility>

namespace corlane::cormisc {

namespace payroll_overview_graphs_detail {

using M = PayrollMeasure;

// Points keep the order of the list given. The decimals become doubles for drawing only; the
// figures themselves stay exact.
report::Chart yearPie(const PayrollOverviewFigures& figures, const char* title,
                      std::initializer_list<std::pair<const char*, M>> points)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Pie;
    chart.title = title;
    chart.legend = report::ChartLegend::PointsValuePercent;
    chart.valuePicture = "@n-14.2";
    report::ChartSeries series;
    for (const auto& [name, measure] : points)
        series.points.push_back({name, figures.at(measure, YearColumn).toDouble(), {}, report::NoColor});
    chart.series.push_back(std::move(series));
    return chart;
}

// One series per measure, one point per quarter "Q1" to "Q4". The year is left off: its sums
// would dwarf the quarters.
report::Chart quarterBars(const PayrollOverviewFigures& figures, const char* title,
                          std::initializer_list<std::pair<const char*, M>> measures)
{
    report::Chart chart;
    chart.kind = report::ChartKind::Bar;
    chart.title = title;
    chart.legend = report::ChartLegend::Series;
    chart.valuePicture = "@n-14";
    for (const auto& [name, measure] : measures) {
        report::ChartSeries series;
        series.name = name;
        // Stops before column 4, the year. Column 0 is named Q1 and column 3 is named Q4.
        for (int quarter = 0; quarter < 4; ++quarter)
            series.points.push_back({"Q" + std::to_string(quarter + 1), figures.at(measure, quarter).toDouble(), {},
                                     report::NoColor});
        chart.series.push_back(std::move(series));
    }
    return chart;
}

} // namespace payroll_overview_graphs_detail

// Gross pay is a derived measure, so this slice is zero until deriveFigures has run.
report::Chart payrollCostGraph(const PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_graphs_detail;
    return yearPie(figures, "Total Payroll", {{"Fringes", M::FRINGE}, {"Burden", M::BURDEN}, {"Gross Pay", M::PAYROLL}});
}

// The three slices are the parts that add up to the HOURS measure.
report::Chart payrollHoursGraph(const PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_graphs_detail;
    return yearPie(figures, "Hours Breakdown",
                   {{"Premium Hours", M::PREMHR}, {"Overtime Hours", M::OVTHR}, {"Regular Hours", M::REGHR}});
}

// Social Security and Medicare show the year rows' amounts and the employer's amounts from the
// checks as one bar per quarter.
report::Chart payrollFederalGraph(const PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_graphs_detail;
    return quarterBars(figures, "Federal Taxes & Accruals",
                       {{"Federal Withholding", M::FEDTAX},
                        {"Social Security", M::SSTAX},
                        {"Medicare", M::MCTAX},
                        {"FUTA", M::FUTATAX}});
}

// The withholding and SDI bars come from the state year rows, the other three from the checks.
report::Chart payrollStateGraph(const PayrollOverviewFigures& figures)
{
    using namespace payroll_overview_graphs_detail;
    return quarterBars(figures, "State Taxes & Accruals",
                       {{"State Withholding", M::STATETAX},
                        {"SUTA", M::SUTA},
                        {"Workers Comp", M::WC},
                        {"General Liability", M::GL},
                        {"SDI", M::SDI}});
}

} // namespace corlane::cormisc
