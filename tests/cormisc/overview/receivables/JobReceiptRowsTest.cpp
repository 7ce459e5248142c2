/*
 * Checks which receipts are listed for a job and how column clicks order and mark those rows. The
 * first test fills a company with receipts and applications and reads them back through the
 * listing call. The second needs no tables: the sorter works on rows in memory and keeps its
 * column and direction from one click to the next.
 */
#include "cormisc/overview/receivables/JobReceiptRows.h"

#include "cordata/tables/IMAGES.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::receivablestest {
namespace {

struct Listed {
    std::int32_t number;
    const char* amount;
    bool voided;
    bool attachments;
};

// A size mismatch ends only this helper, not the calling test, and keeps the loop from indexing
// past the shorter vector.
void expectRows(const std::vector<ReceiptByJobRow>& rows, const std::vector<Listed>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, expected[i].number) << i;
        EXPECT_EQ(rows[i].amount, money(expected[i].amount)) << i;
        EXPECT_EQ(rows[i].voided, expected[i].voided) << i;
        EXPECT_EQ(rows[i].attachments, expected[i].attachments) << i;
    }
}

TEST(JobReceiptRows, AReceiptIsListedOnceWithWhatItAppliedToTheJob)
{
    ReceivablesCompany c;
    c.receipt(1, 7, "500.00", [](auto& r) { r.CheckNumber = "1001"; });
    // Receipt 2 is split between two jobs, 400.00 to J100 and 600.00 to J200, so the J100 list
    // must show 400.00 and not 1000.00.
    c.receipt(2, 7, "1000.00");
    c.receipt(3, 7, "80.00", [](auto& r) { r.VoidID = 4; });
    c.receipt(4, 7, "-80.00", [](auto& r) { r.VoidID = 3; });
    c.receipt(5, 7, "75.00", [](auto& r) {
        r.MiscReceipt = 1;
        r.JobID = "J100"; // charged to the job but applied to no invoice
    });
    // Receipt 1 reaches J100 through invoices 10 and 12: 300.00 + 200.00 become one row of 500.00.
    c.applied(1, 10, "300.00", "0", "J100");
    c.applied(2, 11, "400.00", "40.00", "J100");
    c.applied(1, 12, "200.00", "0", "J100");
    c.applied(2, 20, "600.00", "0", "J200");
    c.applied(3, 10, "80.00", "0", "J100");
    c.applied(4, 10, "-80.00", "0", "J100");
    // The image is tied to receipt 2 by NumericID, which is why that row alone expects the
    // attachments mark.
    c.add<data::IMAGES>([](data::IMAGES::Record& r) {
        r.RecordID = 1;
        r.Type = "ARRcpt";
        r.NumericID = 2;
        r.Caption = "Remittance";
    });

    std::vector<ReceiptByJobRow> rows;
    ASSERT_EQ(listJobReceipts(c.session(), "J100", rows), 0);
    expectRows(rows, {{1, "500.00", false, false}, {2, "400.00", false, true}, {3, "80.00", true, false},
                      {4, "-80.00", true, false}});
    EXPECT_EQ(rows[0].check, "1001");

    // rows still holds the four receipts of J100, so an empty result shows that the listing clears
    // what it is given.
    ASSERT_EQ(listJobReceipts(c.session(), "J999", rows), 0);
    EXPECT_TRUE(rows.empty());
}

TEST(JobReceiptRows, HeaderClicksSortAndMarkTheColumn)
{
    std::vector<ReceiptByJobRow> rows(3);
    rows[0].number = 1;
    rows[0].amount = money("500.00");
    rows[1].number = 2;
    rows[1].amount = money("100.00");
    rows[2].number = 3;
    rows[2].amount = money("300.00");
    const auto numbers = [&] {
        std::vector<std::int32_t> listed;
        for (const ReceiptByJobRow& row : rows)
            listed.push_back(row.number);
        return listed;
    };

    JobReceiptSort sort;
    struct Step {
        int column; // -1: Shift and click
        std::array<std::string, 4> headers;
        std::vector<std::int32_t> order;
    };
    // The steps share one sorter and one vector, so each starts from the order the last one left.
    // A repeated click turns the direction round, a click on another column starts ascending, and
    // the reset brings 3, 2, 1 back to 1, 2, 3 without a mark.
    const std::vector<Step> steps = {
        {2, {"Receipt #", "Date", "Amount[+]", "Check Number"}, {2, 3, 1}},
        {2, {"Receipt #", "Date", "Amount[-]", "Check Number"}, {1, 3, 2}},
        {2, {"Receipt #", "Date", "Amount[+]", "Check Number"}, {2, 3, 1}},
        {0, {"Receipt #[+]", "Date", "Amount", "Check Number"}, {1, 2, 3}},
        {0, {"Receipt #[-]", "Date", "Amount", "Check Number"}, {3, 2, 1}},
        {-1, {"Receipt #", "Date", "Amount", "Check Number"}, {1, 2, 3}},
    };
    for (const Step& step : steps) {
        if (step.column < 0)
            sort.reset();
        else
            sort.click(step.column);
        sort.sort(rows);
        EXPECT_EQ(sort.headers(), step.headers) << step.column;
        EXPECT_EQ(numbers(), step.order) << step.column;
    }
}

} // namespace
} // namespace corlane::cormisc::receivablestest
