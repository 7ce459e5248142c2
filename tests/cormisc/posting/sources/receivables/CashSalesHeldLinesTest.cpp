// The cash-sale posting takes a sale's lines as its move wrote them, and the sales it moved as the
// sales to post, only where no posted row of an earlier day can belong to them: a posted line
// that already carries the id the run's first sale takes is that sale's line too, and a sale an
// earlier run left waiting is posted with the run's own. Both modes give the same totals.

#include "ARReportCompany.h"
#include "CashSalesCompany.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace corlane::cormisc::testing {
namespace cashsalesheldlinestest {

constexpr std::int32_t Journal = 11;

void addPostedLine(CashSalesCompany& company, std::int32_t lineId, std::int32_t saleId, const char* amount)
{
    data::Table<data::CSDETAIL>& lines = company.session().access<data::CSDETAIL>();
    ASSERT_EQ(lines.tryOpen(), 0);
    lines.clear();
    lines.rec().RecordID = lineId;
    lines.rec().HeaderID = saleId;
    lines.rec().ItemID = "SERVICE";
    lines.rec().Quantity = dec("1");
    lines.rec().Amount = dec(amount);
    ASSERT_EQ(lines.tryInsert(), 0);
}

void addWaitingSale(CashSalesCompany& company, std::int32_t saleId, const char* total)
{
    data::Table<data::CSHEADER>& sales = company.session().access<data::CSHEADER>();
    ASSERT_EQ(sales.tryOpen(), 0);
    sales.clear();
    data::CSHEADER::Record& sale = sales.rec();
    sale.RecordID = saleId;
    sale.BatchID = 1;
    sale.InvoiceNo = "R0-0001";
    sale.Date = makeDate(11, 2, 2024);
    sale.Subtotal = dec(total);
    sale.Total = dec(total);
    sale.CashTendered = dec(total);
    sale.Posted = 0;
    ASSERT_EQ(sales.tryInsert(), 0);
}

TEST(CashSalesHeldLinesTest, ALineOrSaleOfAnEarlierDayThatBelongsToTheRunsSalesIsPostedWithThem)
{
    struct Case {
        const char* name;
        bool earlierLine;  // posted line 1 already carries sale id 1, the id the run's sale takes
        bool waitingSale;  // posted sale 1 with its line 1 waits; the run's sale takes id 2
        const char* cash;  // the run's sale's tender: its line, and the earlier line when it is its
        const char* income;
        const char* drawer;
        std::size_t sales;
    };
    for (const Case& c : {Case{"an earlier line", true, false, "15.00", "-15.00", "15.00", 1},
                          Case{"a waiting sale", false, true, "10.00", "-30.00", "30.00", 2},
                          Case{"neither", false, false, "10.00", "-10.00", "10.00", 1}}) {
        for (const std::uint8_t detail : {std::uint8_t{0}, std::uint8_t{1}}) {
            const std::string name = std::string(c.name) + (detail != 0 ? ", detail" : ", summary");
            CashSalesCompany company;
            company.setSetup(detail, "2300");
            if (c.earlierLine)
                addPostedLine(company, 1, 1, "5.00");
            if (c.waitingSale) {
                addWaitingSale(company, 1, "20.00");
                addPostedLine(company, 1, 1, "20.00");
            }
            company.addSale({.id = 1, .number = "R1-0001", .subtotal = c.cash, .total = c.cash, .cash = c.cash});
            company.addLine({.sale = 1, .item = "SERVICE", .amount = "10.00"});

            company.post();

            ASSERT_EQ(company.run->runState, RunState::WentThrough)
                << name << ::testing::PrintToString(company.runLog());
            const std::map<std::string, std::string> nets = company.accountNets();
            EXPECT_EQ(nets.at("4000"), c.income) << name;
            EXPECT_EQ(nets.at("1050"), c.drawer) << name;
            ASSERT_EQ(company.all<data::CSHEADER>().size(), c.sales) << name;
            for (const data::CSHEADER::Record& sale : company.all<data::CSHEADER>())
                EXPECT_EQ(sale.PostedJournalNo, Journal) << name << " " << sale.RecordID;
        }
    }
}

// The journal of the run takes the lines of the sales the run moved as the move wrote them, and
// reads the lines of a sale an earlier run left waiting: every sale lists its own lines, in line
// order, an excluded line left out, whether the reports print one by one or together.
TEST(CashSalesHeldLinesTest, TheRunsJournalListsEverySaleWithItsOwnLines)
{
    for (const std::uint8_t separate : {std::uint8_t{1}, std::uint8_t{0}}) {
        const std::string name = separate != 0 ? "one by one" : "together";
        CashSalesCompany company;
        company.setSetup(0, "2300");
        company.globals().SEPARATEPOSTINGREPORTS = separate;
        RecordingReportOutput output;
        company.endings.reports = &output;
        addWaitingSale(company, 1, "20.00");
        addPostedLine(company, 1, 1, "20.00");
        company.addSale({.id = 1, .number = "R1-0001", .subtotal = "12.00", .total = "12.00", .cash = "12.00"});
        company.addSale({.id = 2, .number = "R1-0002", .subtotal = "7.00", .total = "7.00", .cash = "7.00"});
        company.addLine({.sale = 2, .item = "FIRST-OF-2", .amount = "3.00"});
        company.addLine({.sale = 1, .item = "FIRST-OF-1", .amount = "5.00"});
        company.addLine({.sale = 1, .item = "LEFT-OUT", .amount = "1.00", .excluded = true});
        company.addLine({.sale = 2, .item = "SECOND-OF-2", .amount = "4.00"});
        company.addLine({.sale = 1, .item = "SECOND-OF-1", .amount = "7.00"});

        company.post();

        ASSERT_EQ(company.run->runState, RunState::WentThrough) << name << ::testing::PrintToString(company.runLog());
        ASSERT_GE(output.delivered.size(), 1u) << name;
        const report::PageModel& journal = output.delivered.at(0).pages;
        EXPECT_EQ(fieldColumn(journal, "CSDETAIL", "CSD:ItemID"),
                  (StringList{"SERVICE", "FIRST-OF-1", "SECOND-OF-1", "FIRST-OF-2", "SECOND-OF-2"}))
            << name;
        EXPECT_EQ(fieldColumn(journal, "CSDETAIL", "CSD:Amount"),
                  (StringList{"20.00", "5.00", "7.00", "3.00", "4.00"}))
            << name;
        for (const data::CSHEADER::Record& sale : company.all<data::CSHEADER>())
            EXPECT_EQ(sale.Posted, 1) << name << " " << sale.RecordID;
    }
}

} // namespace cashsalesheldlinestest
} // namespace corlane::cormisc::testing
