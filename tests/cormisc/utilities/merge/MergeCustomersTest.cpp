// The customer merge: a job naming the customer in both its customer fields is written once
// with both changed; the survivor's balance, carried amount and sales are the exact sums and the
// later last payment wins with its amount; notes and attachments move by kind; the ship-to
// customer of purchase orders and unposted invoices follows; the second customer is gone.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POMASTER.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/merge/MergeCustomers.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_customers_test {

using Strings = std::vector<std::string>;

// Merges customer 21 into customer 20 in a small company and checks both the finished merge and
// one that fails near its end. The company's constructor stores three customers and rows that
// refer to 21 in several tables, and the two payments passed in decide which last payment should
// win. A test queues the message it expects, calls merge(), and then reads the tables back through
// tablesNaming, rowsOf and the inherited row lookup. The message has to be queued first, because
// it appears while the merge is running.
struct Payment {
    Date date;
    const char* amount;
};

// Customer 20 stays, 21 is its duplicate, 22 is a third.
class CustomerMergeCompany : public RecalculationCompany {
public:
    CustomerMergeCompany(Payment firstPayment, Payment secondPayment)
    {
        addCustomer(20, "Springfield Library District", "1000.00", "10.00", "5000.00", "4000.00", firstPayment);
        addCustomer(21, "Springfield Library", "250.55", "0.45", "1200.10", "0.05", secondPayment);
        // Customer 22 takes no part in the merge. It has no payment, and rows naming it must come
        // through unchanged.
        addCustomer(22, "Ridge Homes", "1.00", "0", "0", "0", {0, "0"});
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "2601";
            job.CustomerNumber = 21;
            job.CustomerID2 = 21;
        });
        // Here only the second field names the duplicate, so the merge must change that one field
        // and leave 22 in the other.
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 2;
            job.JobID = "2602";
            job.CustomerNumber = 22;
            job.CustomerID2 = 21;
        });
        add<data::NOTES>([](data::NOTES::Record& note) {
            note.Filename = "ARCust";
            note.EntityID = "21";
        });
        // This note carries the same number for a vendor. Matching on the number alone would
        // wrongly move it, as it would the vendor image below.
        add<data::NOTES>([](data::NOTES::Record& note) {
            note.Filename = "APVendor";
            note.EntityID = "21";
        });
        add<data::IMAGES>([](data::IMAGES::Record& image) {
            image.Type = "Customer";
            image.NumericID = 21;
        });
        add<data::IMAGES>([](data::IMAGES::Record& image) {
            image.Type = "Vendor";
            image.NumericID = 21;
        });
        add<data::POMASTER>([](data::POMASTER::Record& order) {
            order.POID = 1;
            order.ShipToCustomer = 21;
        });
        add<data::ARINVB>([](data::ARINVB::Record& invoice) {
            invoice.InvoiceID = 1;
            invoice.CustomerID = 22;
            invoice.ShipToCustomer = 21;
        });
    }

    // Amounts are given as text and parsed by money, so cents are exact and a sum such as 4000.00
    // plus 0.05 can be compared for equality.
    void addCustomer(std::uint32_t id, const char* name, const char* balance, const char* carried, const char* ytd,
                     const char* lastYear, Payment payment)
    {
        add<data::ARCUST>([&](data::ARCUST::Record& customer) {
            customer.CUSTOMERID = id;
            customer.CustomerName = name;
            customer.CurrentBalance = money(balance);
            customer.AccumTotal = money(carried);
            customer.Ytd = money(ytd);
            customer.LastYear = money(lastYear);
            customer.DATELASTPAYMENT = payment.date;
            customer.AMOUNTLASTPAYMENT = money(payment.amount);
        });
    }

    // The order of the numbers matters: the first customer is kept and the second is merged into
    // it and deleted.
    bool merge()
    {
        UtilityProgress progress;
        return MergeCustomers(session(), 20, 21, progress);
    }

    // Walks the merge's own list of references, so a table added to that list is checked here as
    // well. Names come back in the list's order, which the failed-merge test relies on. The search
    // respects the kind of row: a vendor's note numbered 21 does not count as naming customer 21.
    Strings tablesNaming(std::int64_t customer)
    {
        Strings tables;
        for (const MergeReference& reference : customerMergeReferences())
            if (mergeReferenceFound(session(), reference, MergeId::ofNumber(customer)))
                tables.push_back(std::string(reference.table->name));
        return tables;
    }

    // Turns each row into text in stored order, so one comparison checks the number of rows, their
    // order and their contents. The text is made before the next read replaces the shared buffer.
    template <class T, class Describe>
    Strings rowsOf(Describe describe)
    {
        Strings rows;
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(describe(table.rec()));
        return rows;
    }
};

const Date March1 = makeDate(3, 1, 2027);
const Date March9 = makeDate(3, 9, 2027);

TEST(CustomerMergeTest, EveryReferenceMovesTheTotalsAddAndTheLaterPaymentWins)
{
    CustomerMergeCompany company({March1, "75.00"}, {March9, "120.00"});
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // The vendor note and image still hold 21 at this point, yet the list must be empty, because
    // they do not refer to a customer.
    EXPECT_EQ(company.tablesNaming(21), Strings{});
    const data::ARCUST::Record& survivor =
        company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 20u);
    // 1000.00 and 250.55 make 1250.55; the carried amounts, 10.00 and 0.45, make 10.45.
    EXPECT_EQ(survivor.CurrentBalance, money("1250.55"));
    EXPECT_EQ(survivor.AccumTotal, money("10.45"));
    EXPECT_EQ(survivor.Ytd, money("6200.10"));
    EXPECT_EQ(survivor.LastYear, money("4000.05"));
    EXPECT_EQ(survivor.DATELASTPAYMENT, March9);
    EXPECT_EQ(survivor.AMOUNTLASTPAYMENT, money("120.00"));
    // Only figures are combined. The name remains that of the customer kept.
    EXPECT_EQ(survivor.CustomerName.str(), "Springfield Library District");
    EXPECT_EQ(company.rowsOf<data::JCHEADER>([](const data::JCHEADER::Record& job) {
        return clip(job.JobID.str()) + "|" + std::to_string(job.CustomerNumber) + "|" + std::to_string(job.CustomerID2);
    }),
              (Strings{"2601|20|20", "2602|22|20"}));
    EXPECT_EQ(company.rowsOf<data::NOTES>([](const data::NOTES::Record& note) {
        return clip(note.Filename.str()) + "|" + clip(note.EntityID.str());
    }),
              (Strings{"ARCust|20", "APVendor|21"}));
    EXPECT_EQ(company.rowsOf<data::IMAGES>([](const data::IMAGES::Record& image) {
        return clip(image.Type.str()) + "|" + std::to_string(image.NumericID);
    }),
              (Strings{"Customer|20", "Vendor|21"}));
    EXPECT_EQ(company.row<data::POMASTER>(data::POMASTER::KeyPOID, &data::POMASTER::Record::POID, 1u).ShipToCustomer, 20);
    EXPECT_EQ(company.rowsOf<data::ARINVB>([](const data::ARINVB::Record& invoice) {
        return std::to_string(invoice.CustomerID) + "|" + std::to_string(invoice.ShipToCustomer);
    }),
              (Strings{"22|20"}));
    data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
    customers.clear();
    // The buffer is cleared and only the key is filled in, so a nonzero result means that no such
    // customer is stored.
    customers.rec().CUSTOMERID = 21;
    EXPECT_NE(customers.tryFetch(data::ARCUST::KeyCustomerID), 0) << "the second customer is gone";
}

TEST(CustomerMergeTest, APaymentOnTheSameDayOrEarlierLeavesTheFirstCustomersPair)
{
    // The second date is once equal to March 1 and once earlier, February 20. Only a strictly
    // later payment may replace the pair, and the date and amount must stay together. A merge
    // deletes customer 21, so each date needs a new company.
    for (const Date secondDate : {March1, makeDate(2, 20, 2027)}) {
        CustomerMergeCompany company({March1, "75.00"}, {secondDate, "120.00"});
        company.messages().expect("Process Complete", "&OK");
        ASSERT_TRUE(company.merge());
        const data::ARCUST::Record& survivor =
            company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 20u);
        EXPECT_EQ(survivor.DATELASTPAYMENT, March1);
        EXPECT_EQ(survivor.AMOUNTLASTPAYMENT, money("75.00"));
    }
}

TEST(CustomerMergeTest, AFailedDeleteOfTheSecondCustomerUndoesTheWholeMerge)
{
    CustomerMergeCompany company({March1, "75.00"}, {March9, "120.00"});
    company.messages().expect(" Deleting ARCust", "OK");
    // The delete of the customer row is made to fail after the references have been moved, so
    // there is real work to undo.
    data::armFault({data::FaultAction::Fail, data::FaultOperation::Delete, "ARCUST", {}, 1});
    // The result is kept in a variable so that the fault can be disarmed before anything is
    // checked or another test runs.
    const bool merged = company.merge();
    data::disarmFault();
    EXPECT_FALSE(merged);
    // Every table that named customer 21 before the merge must name it again, which shows that the
    // moves were rolled back.
    EXPECT_EQ(company.tablesNaming(21), (Strings{"ARINVB", "JCHEADER", "NOTES", "IMAGES", "POMASTER"}));
    // The balance is back at 1000.00 and not left at the sum of 1250.55, so the survivor's own row
    // was restored too.
    EXPECT_EQ(company.row<data::ARCUST>(data::ARCUST::KeyCustomerID, &data::ARCUST::Record::CUSTOMERID, 20u).CurrentBalance,
              money("1000.00"));
}

} // namespace merge_customers_test
} // namespace corlane::cormisc::testing
