// The receivables stand-ins the company overview calls: the average days sales outstanding of
// the periods it is given (what was still owed at each period's end over what the period billed,
// times its days), and the days-sales-outstanding limits list, with a picture of it.

#include "AreaTestProgram.h"
#include "areas/corar/CalcArDso.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARLIMITS.h"
#include "cordata/tables/GLFISCAL.h"
#include "framework/WindowBase.h"
#include "framework/WindowScreenshot.h"
#include "runtime/Dates.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace corlane::areas {
namespace {

class CalcArDsoTest : public ::testing::Test {
protected:
    CalcArDsoTest()
    {
        // January (31 days), February (28) and March (31) of 2027.
        for (int period = 1; period <= 3; ++period) {
            data::Table<data::GLFISCAL>& periods = program.session->access<data::GLFISCAL>();
            EXPECT_EQ(periods.open(), 0);
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            periods.rec().StartDate = makeDate(period, 1, 2027);
            periods.rec().EndDate = makeDate(period + 1, 0, 2027);
            EXPECT_EQ(periods.insert(), 0);
        }
    }

    void addInvoice(std::uint32_t id, int period, const char* amount, std::uint8_t voided = 0)
    {
        data::Table<data::ARINV>& invoices = program.session->access<data::ARINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = id;
        invoices.rec().FPPosted = static_cast<std::int16_t>(period);
        invoices.rec().Amount = Decimal::parse(amount).value();
        invoices.rec().Voided = voided;
        ASSERT_EQ(invoices.insert(), 0);
    }

    void addReceipt(std::uint32_t id, std::uint32_t invoice, int period, const char* amount)
    {
        data::Table<data::ARINVREC>& links = program.session->access<data::ARINVREC>();
        ASSERT_EQ(links.open(), 0);
        links.clear();
        links.rec().RECORDID = id;
        links.rec().InvoiceID = invoice;
        links.rec().FiscalPeriod = static_cast<std::int16_t>(period);
        links.rec().AmountReceived = Decimal::parse(amount).value();
        ASSERT_EQ(links.insert(), 0);
    }

    testing::AreaTestProgram program{{&data::GLFISCAL::def(), &data::ARINV::def(), &data::ARINVREC::def(),
                                      &data::ARLIMITS::def()}};
};

struct DsoCase {
    const char* name;
    int first;
    int last;
    int expected;
};

TEST_F(CalcArDsoTest, TheAverageOfThePeriodsDaysOutstanding)
{
    addInvoice(1, 1, "1000.00");        // January billed 1,000.00
    addReceipt(1, 1, 2, "500.00");      // half of it received in February
    addInvoice(2, 2, "1000.00");        // February billed 1,000.00
    addInvoice(3, 2, "5000.00", 1);     // voided: no billing
    addInvoice(4, 0, "300.00");         // never posted in a period: owed from the start
    const std::vector<DsoCase> cases = {
        // January: 1,300 owed / 1,000 billed * 31 days = 40.3; February: 1,800 / 1,000 * 28 = 50.4.
        {"January", 1, 1, 40},
        {"February", 2, 2, 50},
        {"both, averaged", 1, 2, 45},
        {"March billed nothing", 3, 3, 0},
        {"periods before the first are left out", -4, 1, 40},
        {"none", 5, 4, 0},
    };
    for (const DsoCase& c : cases)
        EXPECT_EQ(CALCARDSO(*program.session, c.first, c.last), c.expected) << c.name;
}

TEST_F(CalcArDsoTest, TheLimitsListOpensWithAPicture)
{
    program.script.on("LIMITARDSO", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle().toStdString(), "Days Sales Outstanding");
        std::string errorText;
        EXPECT_TRUE(fw::saveScreenshot(window.window(), std::filesystem::path(CORLANE_BUILD_DIR) / "screenshots",
                                       "LIMITARDSO-StandIn", errorText))
            << errorText;
        window.press("?Close");
    });
    ASSERT_TRUE(program.registry.call("LIMITARDSO", *program.session, program.environment));
    EXPECT_EQ(program.script.remaining(), 0u);
}

} // namespace
} // namespace corlane::areas
