/*
 * Turns a send-to list into printed pages: it builds a layout for the widest row, fills the detail
 * band's controls from each row and prints the band, then ends the report and takes its pages.
 * Layout and filling meet only through the names from sendToColumnName and the shared column
 * count, so both must change together.
 */
#include "cormisc/frame/SendToListReport.h"

#include "framework/report/Report.h"
#include "framework/report/ReportBuilder.h"

#include <algorithm>
#include <string>

namespace corlane::cormisc {

namespace {

constexpr int SendToListLeft = 500;
constexpr int SendToListWidth = 7500;
constexpr int SendToListLine = 200;

std::string sendToColumnName(std::size_t column)
{
    return "COLUMN" + std::to_string(column + 1);
}

report::Report sendToListLayout(const kits::SendToList& list, std::size_t columns)
{
    // At least one column is assumed, which avoids dividing by zero for a list without headers or
    // cells. The division drops the remainder: seven columns get 1071 each and leave 3 units
    // unused at the right.
    const int columnWidth = SendToListWidth / static_cast<int>(std::max<std::size_t>(columns, 1));
    report::ReportBuilder builder;
    builder.jobName(list.title.empty() ? std::string("List") : list.title)
        .font({"Arial Narrow", 8})
        .body({SendToListLeft, 1400, SendToListWidth, 8600});
    builder.pageHeader({SendToListLeft, 500, SendToListWidth, 850})
        .caption(list.title, {0, 0, SendToListWidth, 250})
        .fontSize(12)
        .bold()
        .caption(list.description, {0, 300, SendToListWidth, SendToListLine});
    for (std::size_t column = 0; column < columns; ++column) {
        // Rows may be wider than the header list; the extra columns get a blank header.
        const std::string header = column < list.headers.size() ? list.headers[column] : std::string();
        // The 50 units taken off keep neighbouring columns apart: three columns start at 0, 2500
        // and 5000, each 2450 wide.
        builder.caption(header, {static_cast<int>(column) * columnWidth, 600, columnWidth - 50, SendToListLine}).bold();
    }
    // Lies below the headers, which end at 800, and just inside the 850 high page header.
    builder.line("RULE", {0, 840, SendToListWidth, 0});
    builder.detail("ROW", SendToListLine);
    for (std::size_t column = 0; column < columns; ++column)
        builder.string(sendToColumnName(column),
                       {static_cast<int>(column) * columnWidth, 0, columnWidth - 50, SendToListLine});
    builder.pageFooter({SendToListLeft, 10100, SendToListWidth, 250})
        .pageNumber("PAGENO", {SendToListWidth - 2000, 0, 2000, SendToListLine}, "pPage: <<<#p")
        .right();
    return builder.build();
}

} // namespace

report::PageModel SendToListPages(const kits::SendToList& list)
{
    // The widest of the headers and all rows sets the count, so no cell is left out.
    std::size_t columns = list.headers.size();
    for (const std::vector<std::string>& row : list.rows)
        columns = std::max(columns, row.size());
    report::Report page = sendToListLayout(list, columns);
    for (const std::vector<std::string>& row : list.rows) {
        // The same controls serve every row, so a short row blanks the columns it lacks instead of
        // leaving them with earlier text.
        for (std::size_t column = 0; column < columns; ++column)
            page.control(sendToColumnName(column)).setText(column < row.size() ? row[column] : std::string());
        page.print("ROW");
    }
    if (list.rows.empty())
        page.print("ROW"); // the headers still print, over an empty line
    page.endReport();
    return page.takePages();
}

} // namespace corlane::cormisc
