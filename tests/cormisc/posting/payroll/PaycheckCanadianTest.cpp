// A Canadian check computed through the driver with the small Canadian company: CPP above the
// basic exemption, EI up to its maximum, the insurable earnings split by the Quebec part, the
// federal tax less the credit of the year's claim, CPP and EI, each province's tax on its share
// of the federal wages cut to the cent, and a missing table that logs its error and taxes nothing.
//
// Figures of the week (1,000.00, 750.00 in ON, 250.00 in QC): CPP (1,000.00 - 3,500.00 / 52)
// x 5.95% = 55.50; EI 1,000.00 x 1.66% = 16.60; federal 500.00 x 15% + 500.00 x 20.5% = 177.50
// less (200.00 of CPP, the year's maximum, + 52 x EI) x 15%; ON 39,000.00 x 5.05% = 1,969.50 a
// year and QC 13,000.00 x 14% = 1,820.00, each less the same CPP and EI at its rate, over 52.

#include "CanadianCompany.h"

namespace corlane::cormisc::payroll::testing {
namespace {

struct CanadianCase {
    const char* name;
    const char* yearInsurance; // EI of the year before the check; null for none
    const char* insurance;
    const char* federal;
    const char* ontario;
    const char* quebec;
};

TEST(PaycheckCanadianTest, ContributionsFederalAndProvincialTaxes)
{
    const CanadianCase cases[] = {
        // credit (200.00 + 863.20) x 15% = 159.48; ON (1,969.50 - 53.69) / 52; QC (1,820.00 - 148.85) / 52
        {"EI below its maximum", nullptr, "16.60", "18.02", "36.84", "32.13"},
        // EI stops at 1,049.12: 10.00; credit (200.00 + 520.00) x 15% = 108.00
        {"EI reaching its maximum", "1039.12", "10.00", "69.50", "37.17", "33.06"},
        {"EI past its maximum", "1049.12", "0.00", "147.50", "37.68", "34.46"},
    };
    for (const CanadianCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanadianCompany company;
        if (c.yearInsurance)
            company.addYearInsurance(c.yearInsurance);
        ASSERT_EQ(company.computePaycheck({company.weekInTwoProvinces()}), 0);
        const data::PRTRANS::Record check = company.check();
        EXPECT_EQ(cents(check.GROSSPAY), "1000.00");
        EXPECT_EQ(cents(check.SSWITHHELD), "55.50");
        EXPECT_EQ(cents(check.MCWITHHELD), c.insurance);
        EXPECT_EQ(cents(company.payroll->tax.EiWagesQuebec), "250.00");
        EXPECT_EQ(cents(company.payroll->tax.EiWagesOutsideQuebec), "750.00");
        EXPECT_EQ(cents(check.FEDERAL), c.federal);
        EXPECT_EQ(company.provincialTax("ON"), c.ontario);
        EXPECT_EQ(company.provincialTax("QC"), c.quebec);
        EXPECT_EQ(cents(check.State), cents(dec(c.ontario) + dec(c.quebec)));
        EXPECT_EQ(cents(check.NETPAY), cents(dec("1000") - dec("55.50") - dec(c.insurance) - dec(c.federal) -
                                             dec(c.ontario) - dec(c.quebec)));
        EXPECT_TRUE(company.logged("rror").empty()) << company.logged("rror").front();
    }
}

// Without the federal table "CF" the check has an error line and no federal tax; a province
// without a table has its own error line and no tax, while the other province still withholds.
TEST(PaycheckCanadianTest, MissingTablesGiveAnErrorAndNoTax)
{
    CanadianCompany company;
    data::Table<data::PRTAXTBL>& tables = company.session().access<data::PRTAXTBL>();
    for (const char* state : {"CF", "QC"}) {
        tables.clear();
        tables.rec().StateID = state;
        tables.rec().Year = PayYear;
        ASSERT_EQ(tables.tryFetch(data::PRTAXTBL::KeyStateID), 0);
        ASSERT_EQ(tables.tryRemove(), 0);
    }
    ASSERT_EQ(company.computePaycheck({company.weekInTwoProvinces()}), 0);
    const data::PRTRANS::Record check = company.check();
    EXPECT_EQ(cents(check.FEDERAL), "0.00");
    EXPECT_EQ(company.logged("ERROR! Missing Federal Tax Table: PRE:TaxTable = CF (Canada)").size(), 1u);
    EXPECT_EQ(company.logged("ERROR! Missing State Tax Table: QC").size(), 1u);
    EXPECT_EQ(company.provincialTax("QC"), "0.00");
    EXPECT_EQ(company.provincialTax("ON"), "36.84");
}

} // namespace
} // namespace corlane::cormisc::payroll::testing
