// The board's values on the bands it prints: a band printed again shows the values set since,
// a field first set after the band's first print shows on its next, a field's later controls
// (":2") show the same value, and a control whose field the board never held keeps its own text.

#include "cormisc/postingreports/ReportFieldBoard.h"

#include "framework/report/ReportBuilder.h"
#include "support/ReportText.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc::testing {
namespace {

report::Report boardReport()
{
    report::ReportBuilder builder;
    builder.body({500, 500, 7500, 10000});
    builder.detail("LINE", 200)
        .string("ITEM", {0, 0, 2000, 200})
        .string("AMOUNT", {2100, 0, 1500, 200}).picture("n-14.2")
        .string("NOTE", {3700, 0, 2000, 200});
    builder.detail("TOTAL", 200)
        .string("ITEM:2", {0, 0, 2000, 200})
        .string("AMOUNT:2", {2100, 0, 1500, 200}).picture("n-14.2");
    return builder.build();
}

TEST(ReportFieldBoardTest, EachPrintShowsTheValuesSetLastOnEveryControlOfTheirField)
{
    report::Report page = boardReport();
    page.control("NOTE").setText("own");
    ReportFieldBoard board;
    board.setText("ITEM", "pipe");
    board.print(page, "LINE");
    board.setText("ITEM", "valve");
    board.setValue("AMOUNT", Decimal::fromScaled(1250, 2));
    board.print(page, "LINE");
    board.print(page, "TOTAL");
    board.setValue("AMOUNT", Decimal::fromScaled(-75, 2));
    board.print(page, "TOTAL");

    EXPECT_EQ(testsupport::reportText(page.pages()), "--- page 1\n"
                                                      "LINE | pipe | 0.00 | own\n"
                                                      "LINE | valve | 12.50 | own\n"
                                                      "TOTAL | valve | 12.50\n"
                                                      "TOTAL | valve | -0.75\n");
}

} // namespace
} // namespace corlane::cormisc::testing
