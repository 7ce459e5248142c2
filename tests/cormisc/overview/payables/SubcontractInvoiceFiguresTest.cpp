// What the AP invoice viewer shows of a subcontract or retention invoice: its job, cost line and
// change order by name, and the subcontract's figures, which add the retention and payments of
// the line's subcontract and retention invoices that are not voided.

#include "cormisc/overview/payables/SubcontractInvoiceFigures.h"

#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "tests/cordata/TestCompany.h"
#include "tests/cormisc/overview/payables/SubcontractRows.h"

#include <gtest/gtest.h>

#include <string>

namespace corlane::cormisc {
namespace {

using subcontracttest::amount;

class SubcontractInvoiceFiguresTest : public ::testing::Test {
protected:
    SubcontractInvoiceFiguresTest() { subcontracttest::addSubcontractRows(company.session()); }

    data::APINV::Record invoice(std::uint32_t id, const char* type, const char* job, const char* costCode,
                                const char* retention, const char* payments, std::int32_t voided = 0)
    {
        data::APINV::Record row{};
        row.InvoiceID = id;
        row.VendorID = 40;
        row.Type = type;
        row.JobID = job;
        row.CostCode = costCode;
        row.Retention = amount(retention);
        row.Payments = amount(payments);
        row.Voided = voided;
        subcontracttest::addRow<data::APINV>(company.session(), row);
        return row;
    }

    data::testing::TestCompany company;
};

// Three subcontract and retention invoices of the steel line count; the voided pair, a trade
// invoice on the same job line, and the same code of another job or another code do not.
TEST_F(SubcontractInvoiceFiguresTest, TheFiguresAddTheLinesInvoicesThatAreNotVoided)
{
    const data::APINV::Record viewed = invoice(10, "S", "2701", "05-120S", "500.00", "4500.00");
    invoice(11, "S", "2701", "05-120S", "300.00", "2700.00");
    invoice(12, "R", "2701", "05-120S", "0", "800.00");
    invoice(13, "S", "2701", "05-120S", "900.00", "0", 14); // voided ...
    invoice(14, "S", "2701", "05-120S", "-900.00", "0", 13); // ... by this one
    invoice(15, "T", "2701", "05-120S", "50.00", "60.00");
    invoice(16, "S", "2702", "05-120S", "70.00", "80.00");
    invoice(17, "S", "2701", "09-250S", "90.00", "100.00");
    SubcontractInvoiceFigures figures;
    ASSERT_EQ(readSubcontractInvoiceFigures(company.session(), viewed, false, figures), 0);
    EXPECT_EQ(figures.jobName, "Riverside Clinic");
    EXPECT_EQ(figures.costDescription, "Steel erection");
    EXPECT_EQ(figures.originalContract, amount("82500.00"));
    EXPECT_EQ(figures.currentContract, amount("86250.00"));
    EXPECT_EQ(figures.invoicedToDate, amount("41000.00"));
    EXPECT_EQ(figures.remainingToInvoice, amount("45250.00"));
    EXPECT_EQ(figures.retainedToDate, amount("800.00"));
    EXPECT_EQ(figures.payments, amount("8000.00"));
    EXPECT_TRUE(figures.changeOrderDescription.empty()); // change orders not kept
}

// The viewed invoice voided itself is not among its own figures.
TEST_F(SubcontractInvoiceFiguresTest, AVoidedInvoiceCountsOnlyTheOthers)
{
    invoice(11, "S", "2701", "05-120S", "300.00", "2700.00");
    const data::APINV::Record viewed = invoice(10, "S", "2701", "05-120S", "500.00", "4500.00", 20);
    SubcontractInvoiceFigures figures;
    ASSERT_EQ(readSubcontractInvoiceFigures(company.session(), viewed, false, figures), 0);
    EXPECT_EQ(figures.retainedToDate, amount("300.00"));
    EXPECT_EQ(figures.payments, amount("2700.00"));
}

TEST_F(SubcontractInvoiceFiguresTest, TheChangeOrderIsNamedOnlyWhenTheCompanyKeepsThem)
{
    data::APINV::Record viewed = invoice(10, "S", "2701", "05-120S", "0", "0");
    viewed.CODID = 2; // a line of CO-1
    for (const bool kept : {false, true}) {
        SubcontractInvoiceFigures figures;
        ASSERT_EQ(readSubcontractInvoiceFigures(company.session(), viewed, kept, figures), 0);
        EXPECT_EQ(figures.changeOrderDescription, kept ? "Added canopy steel" : "") << kept;
    }
    viewed.CODID = 3; // its change order row is missing
    SubcontractInvoiceFigures figures;
    ASSERT_EQ(readSubcontractInvoiceFigures(company.session(), viewed, true, figures), 0);
    EXPECT_TRUE(figures.changeOrderDescription.empty());
}

// A job and line not on file leave their names and the contract blank; the invoices still add up.
TEST_F(SubcontractInvoiceFiguresTest, AMissingJobAndLineLeaveTheirNamesAndTheContractBlank)
{
    const data::APINV::Record viewed = invoice(10, "R", "9999", "01-000S", "25.00", "75.00");
    SubcontractInvoiceFigures figures;
    ASSERT_EQ(readSubcontractInvoiceFigures(company.session(), viewed, true, figures), 0);
    EXPECT_TRUE(figures.jobName.empty());
    EXPECT_TRUE(figures.costDescription.empty());
    EXPECT_EQ(figures.currentContract, Decimal());
    EXPECT_EQ(figures.remainingToInvoice, Decimal());
    EXPECT_EQ(figures.retainedToDate, amount("25.00"));
    EXPECT_EQ(figures.payments, amount("75.00"));
}

// The viewer's buffers stay as they were: the invoice shown and its vendor.
TEST_F(SubcontractInvoiceFiguresTest, TheViewersBuffersAreLeftAlone)
{
    const data::APINV::Record viewed = invoice(10, "S", "2701", "05-120S", "500.00", "4500.00");
    invoice(11, "S", "2701", "05-120S", "300.00", "2700.00");
    data::Session& session = company.session();
    session.access<data::APINV>().rec() = viewed;
    session.access<data::APVENDOR>().rec().VendorID = 40;
    SubcontractInvoiceFigures figures;
    ASSERT_EQ(readSubcontractInvoiceFigures(session, viewed, true, figures), 0);
    EXPECT_EQ(session.access<data::APINV>().rec().InvoiceID, 10u);
    EXPECT_EQ(session.access<data::APVENDOR>().rec().VendorID, 40);
}

} // namespace
} // namespace corlane::cormisc
