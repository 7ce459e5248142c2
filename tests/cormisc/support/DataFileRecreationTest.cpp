// "Recreate Data Files": each payables table made anew from its declaration in one transaction,
// its rows copied back and the former table kept as "<Table>_Saved"; rows whose keys collide are
// kept in the saved copy and listed; a table whose step fails is left as it was.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Company.h"
#include "cordata/Schema.h"
#include "cordata/StoreConnection.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APHIST.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APVENDOR.h"
#include "cormisc/support/DataFileRecreation.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace data_file_recreation_test {

// A small payables company for the recreation tests: two vendors, two invoices and one detail
// line, with the history table left empty. The row counts expected in the tests follow from these
// numbers. It also gives direct SQL access to the store, for states that the table classes would
// not produce.
class RecreationCompany : public RecalculationCompany {
public:
    RecreationCompany()
    {
        addVendor(1, "Prairie Ready Mix");
        addVendor(2, "Carpenters Local 270");
        // The amounts differ in length and have cents, so a copy that lost digits or scale would
        // show up in invoiceAmount.
        addInvoice(10, 1, [](data::APINV::Record& invoice) { invoice.Retention = money("1234.50"); });
        addInvoice(11, 2, [](data::APINV::Record& invoice) { invoice.Retention = money("123456.78"); });
        add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.InvoiceID = 10; });
    }

    data::StoreConnection& store() { return company.company().store(data::Store::Company); }

    // Returns -1 when the statement cannot be prepared or gives no row, so a missing table is told
    // apart from an empty one, which gives 0.
    std::int64_t count(const std::string& table)
    {
        // The lock is declared before the statement, so the statement is destroyed first and the
        // store is still locked when it goes.
        std::lock_guard lock(store().mutex());
        data::SqlStatement statement;
        if (statement.prepare(store(), "SELECT count(*) FROM " + data::quoted(table)) != SQLITE_OK ||
            statement.step() != SQLITE_ROW)
            return -1;
        return statement.columnInt64(0);
    }

    void execute(const std::string& sql)
    {
        std::lock_guard lock(store().mutex());
        std::string why;
        // A fatal assertion leaves just this helper, not the calling test, which goes on after the
        // failure has been recorded.
        ASSERT_EQ(store().execute(sql.c_str(), why), SQLITE_OK) << why;
    }

    // The invoice is found through its InvoiceID key rather than by a scan, so after a recreation
    // this checks the new table's key as well as the amount.
    std::string invoiceAmount(std::uint32_t id)
    {
        return row<data::APINV>(data::APINV::KeyInvoiceID, &data::APINV::Record::InvoiceID, id).Retention.toString(2);
    }
};

// Results are matched by the address of the table definition, so pass the object that def()
// returns and not a copy. A table without a result throws, which fails the test at once instead of
// letting it read a wrong entry.
const TableRecreation& recreationOf(const std::vector<TableRecreation>& results, const data::TableDef& table)
{
    for (const TableRecreation& result : results)
        if (result.table == &table)
            return result;
    throw std::logic_error("not recreated");
}

TEST(DataFileRecreationTest, EveryTableIsMadeAnewWithItsRowsAndItsFormerSelfSaved)
{
    RecreationCompany company;
    std::vector<std::string> prompts;
    company.messages().expect("Process Complete", "OK");
    const std::vector<TableRecreation> results = recreateDataFiles(
        company.session(), [&](const std::string& prompt, int) { prompts.push_back(prompt); });
    // One prompt per table in the order of processing, then an empty one at the end that leaves no
    // table name standing: six tables, seven calls.
    EXPECT_EQ(prompts, (std::vector<std::string>{"Recreating APInvPmt", "Recreating APVendor", "Recreating APInv",
                                                 "Recreating APDetail", "Recreating APDetPmt", "Recreating APHist", ""}));
    ASSERT_EQ(results.size(), 6u);
    for (const TableRecreation& result : results) {
        EXPECT_TRUE(result.recreated) << result.table->name;
        EXPECT_TRUE(result.notCarried.empty()) << result.table->name;
    }
    EXPECT_EQ(recreationOf(results, data::APVENDOR::def()).rows, 2);
    EXPECT_EQ(recreationOf(results, data::APINV::def()).rows, 2);
    EXPECT_EQ(recreationOf(results, data::APHIST::def()).rows, 0) << "an empty table is recreated empty";
    // The saved copy has to hold the same number of rows as the table it came from, also when that
    // number is zero.
    EXPECT_EQ(company.count("APINV_Saved"), 2);
    EXPECT_EQ(company.count("APHIST_Saved"), 0);
    EXPECT_EQ(company.invoiceAmount(11), "123456.78");
    // The recreated table works through its keys as before.
    EXPECT_EQ(std::string(company.row<data::APVENDOR>(data::APVENDOR::KeyVendorID, &data::APVENDOR::Record::VendorID, 2)
                              .VendorName.clip()),
              "Carpenters Local 270");

    // A second run replaces each saved copy and adds every row once.
    company.addVendor(3, "Sangamon Steel");
    // The saved copy is what the table held just before this run, so it has 3 vendors. Adding to
    // the copy of the first run would have given 5.
    company.messages().expect("Process Complete", "OK");
    // An empty callback is allowed here: progress prompts are optional.
    recreateDataFiles(company.session(), {});
    EXPECT_EQ(company.count("APVENDOR"), 3);
    EXPECT_EQ(company.count("APVENDOR_Saved"), 3);
    EXPECT_EQ(company.count("APINV"), 2);
    EXPECT_EQ(company.invoiceAmount(11), "123456.78");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(DataFileRecreationTest, RowsWhoseKeysCollideStayInTheSavedCopyAndAreListed)
{
    RecreationCompany company;
    // A row the declaration's unique key no longer allows, as an older program may have left it.
    company.execute("DROP INDEX " + data::quoted(data::indexNameOf(data::APINV::def(), data::APINV::KeyInvoiceID)));
    company.execute("INSERT INTO APINV (InvoiceID, VendorID) VALUES (10, 2)");
    // The duplicate is named by its position and key: two invoices were added by the constructor,
    // so it is row 3.
    company.messages()
        .expect("These rows could not be added again and remain in the saved copies:|APInv row 3 (InvoiceID 10)", "OK")
        .expect("Process Complete", "OK");
    const std::vector<TableRecreation> results = recreateDataFiles(company.session(), {});
    const TableRecreation& invoices = recreationOf(results, data::APINV::def());
    // Rows left behind do not make the step a failure: the table counts as recreated with 2 of its
    // 3 rows, and the saved copy keeps all 3.
    EXPECT_TRUE(invoices.recreated);
    EXPECT_EQ(invoices.rows, 2);
    EXPECT_EQ(company.count("APINV_Saved"), 3);
    // The inserted row gave no Retention, so 1234.50 proves that the row stored first was carried
    // over.
    EXPECT_EQ(company.invoiceAmount(10), "1234.50") << "the first of the colliding rows is kept";
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(DataFileRecreationTest, ATableWhoseStepFailsIsLeftAsItWasAndTheOthersGoOn)
{
    RecreationCompany company;
    // A view stands where the saved copy of APDETAIL would go: its step cannot drop it.
    company.execute("CREATE VIEW APDETAIL_Saved AS SELECT 1 AS one");
    company.messages().expect(" Creating APDetail", "OK").expect("Process Complete", "OK");
    const std::vector<TableRecreation> results = recreateDataFiles(company.session(), {});
    // APDETAIL fails while APHIST, which comes after it, and APINV, which comes before it, both
    // succeed: each table stands or falls by itself.
    EXPECT_FALSE(recreationOf(results, data::APDETAIL::def()).recreated);
    EXPECT_TRUE(recreationOf(results, data::APHIST::def()).recreated);
    EXPECT_EQ(company.count("APDETAIL"), 1);
    EXPECT_EQ(company.count("APINV_Saved"), 2);
    // Adding a row shows that the failed step left the table under its own name and in working
    // order, and not half renamed.
    company.add<data::APDETAIL>([](data::APDETAIL::Record& line) { line.InvoiceID = 11; });
    EXPECT_EQ(company.count("APDETAIL"), 2) << "the table left as it was still takes rows";
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace data_file_recreation_test
} // namespace corlane::cormisc::testing
