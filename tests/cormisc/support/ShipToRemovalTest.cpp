// The ship-to removal: only invoices with a ship-to name are listed, by customer; the chosen
// invoices lose their whole ship-to block and nothing else; a refused write undoes them all.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/RowFiles.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cormisc/support/ShipToRemoval.h"
#include "cormisc/utilities/UtilityTransaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Invoices 11 and 12 of customer 2, 13 of customer 1 ship elsewhere; 14 has address lines but no
// ship-to name.
class ShipToCompany : public RecalculationCompany {
public:
    ShipToCompany()
    {
        // Only customer 1 gets a record. Invoices of customer 2 thus have no name to show, which
        // the listing test relies on.
        add<data::ARCUST>([](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = 1;
            customer.CustomerName = "Quarry Hill Homeowners Association";
        });
        for (const auto& [id, customer, name] : std::vector<std::tuple<std::uint32_t, std::uint32_t, const char*>>{
                 {11, 2, "Site office"}, {12, 2, "Yard"}, {13, 1, "Pool house"}, {14, 1, ""}})
            add<data::ARINV>([&](data::ARINV::Record& invoice) {
                invoice.InvoiceID = id;
                invoice.CustomerID = customer;
                invoice.InvoiceNo = "INV-" + std::to_string(id);
                invoice.ShipToName = name;
                invoice.SHIPTOADDRESS1 = "77 Quarry Hill Road";
                invoice.ShipToCity = "Springfield";
                invoice.ShipToState = "IL";
                invoice.ShipToZip = "62711";
                // A value outside the ship-to block, so a test can see that clearing goes no
                // further than it should.
                invoice.Amount = money("100.00");
            });
    }

    // Runs one removal in its own transaction. ARINV has to be taken first; if that fails, nothing
    // is attempted.
    bool remove(const std::vector<std::uint32_t>& ids)
    {
        UtilityTransaction transaction(session(), "Ship To Information Removal Utility");
        if (!transaction.begin({&data::ARINV::def()}))
            return false;
        // The commit is reached only when every chosen invoice was written. Otherwise the
        // transaction goes out of scope uncommitted, and false is returned.
        return removeShipTo(session(), transaction, ids) && transaction.commit();
    }

    // Joins every stored value of every invoice into one text, with "|" after each value and a
    // line break after each row. Comparing two such texts covers all fields, not just those the
    // removal is meant to touch.
    std::string invoices()
    {
        std::vector<data::StoredRow> rows;
        EXPECT_EQ(data::readStoredRows(session(), data::ARINV::def(), rows), 0);
        std::string all;
        for (const data::StoredRow& row : rows) {
            for (const std::string& value : row.values)
                all += value + "|";
            all += "\n";
        }
        return all;
    }

    // Returns a copy, so the values stay put while other invoices are read.
    data::ARINV::Record invoice(std::uint32_t id)
    {
        return row<data::ARINV>(data::ARINV::KeyInvoiceID, &data::ARINV::Record::InvoiceID, id);
    }
};

TEST(ShipToRemovalTest, OnlyInvoicesWithAShipToNameAreListedByCustomer)
{
    ShipToCompany company;
    std::vector<std::string> listed;
    for (const ShipToInvoice& invoice : readShipToInvoices(company.session()))
        listed.push_back(std::to_string(invoice.invoiceId) + " " + invoice.customerName + "|" + invoice.shipToName);
    // Customer 1 comes before customer 2, so 13 precedes 11 and 12. Those two show a blank
    // customer name but are still listed, while 14 is dropped for its empty ship-to name.
    EXPECT_EQ(listed, (std::vector<std::string>{"13 Quarry Hill Homeowners Association|Pool house", "11 |Site office",
                                                "12 |Yard"}));
}

TEST(ShipToRemovalTest, TheChosenInvoicesLoseTheirShipToBlockAndNothingElse)
{
    ShipToCompany company;
    // The ids are out of order and 99 belongs to no invoice; an unknown id is passed over and does
    // not fail the rest.
    ASSERT_TRUE(company.remove({13, 11, 99}));
    for (const std::uint32_t id : {11u, 13u}) {
        const data::ARINV::Record cleared = company.invoice(id);
        EXPECT_EQ(cleared.ShipToName.clip(), "") << id;
        EXPECT_EQ(cleared.SHIPTOADDRESS1.clip(), "") << id;
        EXPECT_EQ(cleared.ShipToCity.clip(), "") << id;
        EXPECT_EQ(cleared.ShipToState.clip(), "") << id;
        EXPECT_EQ(cleared.ShipToZip.clip(), "") << id;
        EXPECT_EQ(cleared.InvoiceNo.clip(), "INV-" + std::to_string(id));
        EXPECT_EQ(Decimal(cleared.Amount), money("100.00"));
    }
    // Invoice 12 has a ship-to name but was not chosen.
    EXPECT_EQ(company.invoice(12).ShipToName.clip(), "Yard");
    EXPECT_EQ(company.invoice(14).SHIPTOADDRESS1.clip(), "77 Quarry Hill Road") << "never listed, never cleared";
}

TEST(ShipToRemovalTest, ARefusedWriteLeavesEveryInvoiceAsItWas)
{
    ShipToCompany company;
    const std::string before = company.invoices();
    company.messages().expect(" Saving ARInv", "OK");
    // The first invoice is written before the second update fails, so there is a finished write
    // that has to be undone.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Update, "ARINV", {}, 2});
    EXPECT_FALSE(company.remove({11, 12, 13}));
    // Shows that the refusal came from the armed fault, and so that a second write was really
    // reached.
    EXPECT_TRUE(data::faultStruck());
    data::disarmFault();
    EXPECT_EQ(company.invoices(), before);
}

} // namespace
} // namespace corlane::cormisc::testing
