// The customer writer over a test company: the fields of a new customer and the company's
// defaults, the find, merge and skip of known customers with their contact rows, the split of a
// contact name, the clean-up of customers the file no longer lists, and failed writes.

#include "cordata/FaultInjector.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ImportCustomers.h"
#include "cormisc/transfer/import/ImportWritersFixture.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corlane::cormisc {
namespace {

// Every column the customer writer reads.
constexpr std::string_view CustomerLayout = "IN10EX20CN40A140A240CT40ST02ZP10PH14FX14EM40WB60CO40A*01"
                                            "U120U020TC10SR50";

using CustomerColumns = std::vector<std::pair<std::string_view, std::string>>;

// A comma line of CustomerLayout with the named columns filled and the others blank.
std::string customerImportLine(const CustomerColumns& given)
{
    // The layout is read as four-character entries whose first two characters are the column code,
    // so the line has one value per entry. IN at offset 0 fills value 0 and EX at offset 4 fills
    // value 1.
    std::vector<std::string> values(CustomerLayout.size() / 4);
    // Stepping by four compares a code only with the start of an entry. A code that the layout
    // lacks is dropped without a sign, so a mistyped code in a test shows up as a blank column,
    // and a code given twice keeps its last value.
    for (const auto& [code, value] : given)
        for (std::size_t at = 0; at < CustomerLayout.size(); at += 4)
            if (CustomerLayout.substr(at, 2) == code)
                values[at / 4] = value;
    std::string line;
    // Values are joined as they are, without quoting, so a comma inside a value would shift the
    // columns after it. With only IN given as 304, the line is 304 followed by 17 commas, one for
    // each further entry of the layout.
    for (std::size_t n = 0; n < values.size(); ++n)
        line += (n == 0 ? "" : ",") + values[n];
    return line;
}

// Takes its field as a template parameter, so text fields of different types can share it as long
// as they have str().
std::string customerText(const auto& field) { return clip(field.str()); }

// Puts known customer defaults into the company's set-up row and offers readers that turn table
// rows into bar-separated text. Tests compare whole tables that way, so an extra, missing or
// reordered row fails as surely as a wrong field.
class ImportCustomersTest : public ImportWritersTest {
protected:
    // The set-up row has to hold these defaults before a test imports a customer. The checks are
    // EXPECT ones because the ASSERT macros return from the function and can't be used in a
    // constructor.
    ImportCustomersTest()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        data::SYSTEMS::Record& setup = systems.rec();
        setup.AccountsReceivableTrade = "1200-00";
        setup.CustomerDueTerms = "Net 30";
        setup.CustomerDueType = "D";
        setup.CustomerDueDays = 30;
        setup.CustomerDiscountTerms = "1% 10 days";
        setup.CustomerDiscountType = "P";
        setup.CustomerDiscountDays = 10;
        // The value is given in hundredths: 100 with two decimals is 1.00, and the finance charge
        // of 150 below is 1.50. The customer rate between them is a floating-point number instead.
        setup.CustomerDiscountRate = Decimal::fromScaled(100, 2);
        setup.CustomerRate = 1.5;
        setup.FinanceChargeRate = Decimal::fromScaled(150, 2);
        EXPECT_EQ(systems.update(), 0);
        // Reads the row again from the start after the update, so the session's table is left on
        // the stored set-up row with its defaults loaded.
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
    }

    ImportSource customerSource(bool merge = false, bool remove = false)
    {
        // The layout is a string_view, which doesn't promise a closing null, so it's copied into a
        // string before it is passed as a C string. The copy lives until the call returns.
        ImportSource source = addSource("Customers", std::string(CustomerLayout).c_str(), merge);
        // The clean-up flag is set on the local source and travels with the returned value, so a
        // test has to pass that value to import() for the flag to count.
        source.remove = remove;
        return source;
    }

    // Looks a customer up by id and hands back a copy of the record, which stays valid when the
    // table's buffer is used for the next lookup. An id that isn't found gives an empty optional,
    // which callers check before they read fields.
    std::optional<data::ARCUST::Record> customer(std::uint32_t id)
    {
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        EXPECT_EQ(customers.open(), 0);
        customers.clear();
        customers.rec().CUSTOMERID = id;
        if (customers.tryFetch(data::ARCUST::KeyCustomerID) != 0)
            return std::nullopt;
        return customers.rec();
    }

    // Lists id, name, address, city and active flag in customer id order, whatever order the rows
    // were written in. A blank field leaves two bars side by side, as in 1|Known|||0, where
    // address and city are empty.
    Strings customers()
    {
        return rowsOf<data::ARCUST>(data::ARCUST::KeyCustomerID, [](const data::ARCUST::Record& c) {
            return std::to_string(c.CUSTOMERID) + "|" + clip(c.CustomerName.str()) + "|" + clip(c.Address.str()) +
                   "|" + clip(c.City.str()) + "|" + std::to_string(c.Active);
        });
    }

    // The entity type and number are run together, so the row of customer 7 starts with C7. Rows
    // come in record id order, which is the order of adding and not of customer number.
    Strings contacts()
    {
        return rowsOf<data::CMMASTER>(data::CMMASTER::KeyRecordID, [](const data::CMMASTER::Record& c) {
            return clip(c.EntityType.str()) + std::to_string(c.EntityNumber) + "|" + clip(c.Name.str()) + "|" +
                   clip(c.Address.str()) + "|" + clip(c.City.str()) + "|" + clip(c.Phone.str()) + "|" +
                   clip(c.Website.str()) + "|" + clip(c.ContactName.str()) + "|" + clip(c.ContactFirst.str()) + "|" +
                   clip(c.ContactMiddle.str()) + "|" + clip(c.ContactLast.str());
        });
    }

    // The import adds no contact row for a new customer, so tests that need one call this after
    // the customer exists. A failed ASSERT here ends the helper but not the test that called it.
    void addContact(std::uint32_t customerId, const char* name)
    {
        data::Table<data::CMMASTER>& table = session().access<data::CMMASTER>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        table.rec().EntityType = "C";
        table.rec().EntityNumber = static_cast<std::int32_t>(customerId);
        table.rec().Name = name;
        // A recognisable old value: if it's still there after an import, the contact row was not
        // rewritten.
        table.rec().Address = "old address";
        ASSERT_EQ(table.primeAutoInc(), 0);
        ASSERT_EQ(table.insert(), 0);
    }

    // The import leaves its count in a session global, so this has to be read before another
    // import replaces it.
    std::string importedCount() { return session().globals().DECIMALVARIABLE.value().toString(0); }
};

using CustomerFieldShown = std::function<std::string(const data::ARCUST::Record&)>;

TEST_F(ImportCustomersTest, EachColumnOfANewCustomerLandsInItsField)
{
    // The id in the columns must be 301 plus the position of the case, because the checks look
    // customers up by that sum. A new case therefore goes at the end with the next id.
    struct Case {
        CustomerColumns columns;
        CustomerFieldShown field;
        const char* expected;
    };
    const auto text = [](const auto& field) { return customerText(field); };
    const std::vector<Case> cases = {
        {{{"IN", "301"}, {"EX", "Q-301"}, {"CN", "Maple Homes"}},
         [&](const auto& c) { return text(c.ExternalID) + "|" + text(c.CustomerName); }, "Q-301|Maple Homes"},
        {{{"IN", "302"}, {"A1", "8 Oak Ave"}, {"A2", "Floor 2"}, {"CT", "Urbana"}, {"ST", "il"}, {"ZP", "61801"}},
         [&](const auto& c) {
             // The state is given as il and expected as IL, so the writer puts it in upper case,
             // while the other address parts come back as typed.
             return text(c.Address) + "|" + text(c.Address2) + "|" + text(c.City) + "|" + text(c.State) + "|" +
                    text(c.Zip);
         },
         "8 Oak Ave|Floor 2|Urbana|IL|61801"},
        // The web address is cut to 40 characters.
        {{{"IN", "303"},
          {"PH", "(217) 555-0300"},
          {"FX", "(217) 555-0301"},
          {"EM", "ar@maple.example"},
          {"WB", "www.a-very-long-customer-address.example.com/homes"},
          {"CO", "Lee Park"}},
         [&](const auto& c) {
             // The web address has 50 characters, so the cut removes its last ten, ".com/homes".
             // The other four values fit and come back unchanged.
             return text(c.Phone) + "|" + text(c.Fax) + "|" + text(c.Email) + "|" + text(c.Website) + "|" +
                    text(c.Contact);
         },
         "(217) 555-0300|(217) 555-0301|ar@maple.example|www.a-very-long-customer-address.example|Lee Park"},
        {{{"IN", "304"}}, [&](const auto& c) { return text(c.CustomerName); }, "Customer 304"},
        // The company's customer defaults.
        {{{"IN", "305"}},
         [&](const auto& c) {
             // The first two values, 1 and O, are not in the set-up row; the others repeat what
             // the constructor stored there. The customer rate is a double and goes through
             // Decimal to get a fixed two-decimal text.
             return std::to_string(c.CustomerFlag) + "|" + text(c.BalanceType) + "|" + text(c.ARAccount) + "|" +
                    Decimal::fromDouble(c.CustomerRate, 2).toString(2) + "|" + text(c.DueTerms) + "|" +
                    text(c.DueType) + "|" + std::to_string(c.DueDays) + "|" + text(c.DiscountTerms) + "|" +
                    text(c.DiscountType) + "|" + std::to_string(c.DiscountDays) + "|" + c.DiscountRate.toString(2) +
                    "|" + c.FinanceCharge.toString(2);
         },
         "1|O|1200-00|1.50|Net 30|D|30|1% 10 days|P|10|1.00|1.50"},
        {{{"IN", "306"}, {"A*", "N"}, {"TC", "IL-CH"}, {"SR", "Pat Ruiz"}},
         [&](const auto& c) { return std::to_string(c.Active) + "|" + text(c.TaxCode) + "|" + text(c.SalesRep); },
         "0|IL-CH|Pat Ruiz"},
        {{{"IN", "307"}, {"U1", "North"}, {"U0", "Tenth"}},
         [&](const auto& c) { return text(c.UD1) + "|" + text(c.UD2) + "|" + text(c.UD10); }, "North||Tenth"},
    };
    Strings lines;
    // The cases go through one import as seven rows, so the count must equal the number of cases
    // and no row may disturb another's fields.
    for (const Case& c : cases)
        lines.push_back(customerImportLine(c.columns));
    ASSERT_EQ(import(customerSource(), lines), ImportEnd::Completed) << endText;
    EXPECT_EQ(importedCount(), std::to_string(cases.size()));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const std::optional<data::ARCUST::Record> found = customer(static_cast<std::uint32_t>(301 + n));
        // Has to stop the test on a missing customer, since the next line reads through the
        // optional.
        ASSERT_TRUE(found) << lines[n];
        EXPECT_EQ(cases[n].field(*found), cases[n].expected) << lines[n];
    }
    // A new customer gets no contact row.
    EXPECT_EQ(contacts(), Strings{});
}

TEST_F(ImportCustomersTest, ARowFindsItsCustomerByIdExternalIdOrNameAndMergesOnlyWhatItGives)
{
    // The first two rows carry no id and are given 1 and 2, while the third keeps its own 40. The
    // flag is Y in all three so that a later change to it would show.
    ASSERT_EQ(import(customerSource(),
                     {customerImportLine({{"CN", "Aspen Homes"}, {"A1", "8 Oak Ave"}, {"CT", "Urbana"}, {"A*", "Y"}}),
                      customerImportLine({{"EX", "Q-2"}, {"CN", "Birch Partners"}, {"A1", "2 Elm St"}, {"CT", "Tolono"}, {"A*", "Y"}}),
                      customerImportLine({{"IN", "40"}, {"CN", "Forty Realty"}, {"A1", "1 Pine Ct"}, {"CT", "Savoy"}, {"A*", "Y"}})}),
              ImportEnd::Completed);
    const Strings added = {"1|Aspen Homes|8 Oak Ave|Urbana|1", "2|Birch Partners|2 Elm St|Tolono|1",
                           "40|Forty Realty|1 Pine Ct|Savoy|1"};
    EXPECT_EQ(customers(), added);

    // The expected list is the whole customer table after the case. Cases build on one another, so
    // changing one or moving it means updating the lists that follow.
    struct Case {
        bool merge;
        CustomerColumns columns;
        const char* count;
        Strings expected;
    };
    // With merge off a known customer is skipped and the count is 0. With merge on the rows match
    // by name, external id and id in turn; the match by external id is what allows a new name to
    // be stored. Blank columns keep the stored value, and the N in the second case leaves the
    // active flag at 1.
    const std::vector<Case> cases = {
        {false, {{"CN", "Aspen Homes"}, {"A1", "9 Ash St"}}, "0", added},
        {true,
         {{"CN", "Aspen Homes"}, {"A1", "9 Ash St"}, {"A*", "N"}},
         "1",
         {"1|Aspen Homes|9 Ash St|Urbana|1", "2|Birch Partners|2 Elm St|Tolono|1", "40|Forty Realty|1 Pine Ct|Savoy|1"}},
        {true,
         {{"EX", "Q-2"}, {"CN", "Birch & Co"}, {"CT", "Mahomet"}},
         "1",
         {"1|Aspen Homes|9 Ash St|Urbana|1", "2|Birch & Co|2 Elm St|Mahomet|1", "40|Forty Realty|1 Pine Ct|Savoy|1"}},
        {true,
         {{"IN", "40"}, {"A1", "3 Pine Ct"}},
         "1",
         {"1|Aspen Homes|9 Ash St|Urbana|1", "2|Birch & Co|2 Elm St|Mahomet|1", "40|Forty Realty|3 Pine Ct|Savoy|1"}},
    };
    for (const Case& c : cases) {
        const std::string line = customerImportLine(c.columns);
        ASSERT_EQ(import(customerSource(c.merge), {line}), ImportEnd::Completed) << line;
        EXPECT_EQ(importedCount(), c.count) << line;
        EXPECT_EQ(customers(), c.expected) << line;
    }
    // Customer 2 was merged above by a row that carries no terms, so the company default taken
    // when it was added must still be there.
    EXPECT_EQ(customerText(customer(2)->DueTerms), "Net 30");
}

TEST_F(ImportCustomersTest, AMergedCustomersContactRowTakesItsFieldsAndItsSplitContactName)
{
    ASSERT_EQ(import(customerSource(), {customerImportLine({{"IN", "1"}, {"CN", "Maple Homes"}}),
                                        customerImportLine({{"IN", "2"}, {"CN", "Birch Partners"}}),
                                        customerImportLine({{"IN", "3"}, {"CN", "Cedar Lofts"}})}),
              ImportEnd::Completed);
    // The contact names are shorter than the customer names, and the rows carry an old address, so
    // the comparison below can tell whether both were replaced from the customer.
    addContact(1, "Maple");
    addContact(2, "Birch");
    // Customer 3 has no contact row and gets none; each split stands on its own.
    ASSERT_EQ(import(customerSource(true),
                     {customerImportLine({{"IN", "1"}, {"A1", "8 Oak Ave"}, {"CT", "Urbana"}, {"PH", "(217) 555-0300"},
                                          {"WB", "maple.example"}, {"CO", "Mary Ann Lee Smith"}}),
                      customerImportLine({{"IN", "2"}, {"CO", "Dana"}}),
                      customerImportLine({{"IN", "3"}, {"CO", "Lee Park"}})}),
              ImportEnd::Completed)
        << endText;
    // Counts customers and not contact rows: customer 3 is included although it has no contact.
    EXPECT_EQ(importedCount(), "3");
    // The contact copies the merged customer, blanks included. Customer 2 has no address, so its
    // contact's old address becomes empty, and its full name comes from the customer because the
    // row gave none. A contact name of four words keeps the first, the initial of the second and
    // the last.
    EXPECT_EQ(contacts(), (Strings{"C1|Maple Homes|8 Oak Ave|Urbana|(217) 555-0300|maple.example|Mary Ann Lee Smith|Mary|A|Smith",
                                   "C2|Birch Partners|||||Dana|Dana||"}));
}

// The split works on a string alone, so it runs without the company fixture.
TEST(ImportCustomerContactName, SplitsIntoFirstMiddleLetterAndLast)
{
    struct Case {
        const char* contact;
        const char* expected;
    };
    // The last word is taken as the last name even when it is a suffix such as Sr, and a middle
    // letter needs at least three words. Trailing blanks don't count as a word, an empty name
    // gives three empty parts, and a long first name is cut to 20 characters.
    const std::vector<Case> cases = {
        {"Dana", "Dana||"},
        {"Lee Park", "Lee||Park"},
        {"Mary Ann Smith", "Mary|A|Smith"},
        {"John Paul Jones Sr", "John|P|Sr"},
        {"Lee Park   ", "Lee||Park"},
        {"", "||"},
        {"Bartholomew-Fitzgerald-Montgomery Jones", "Bartholomew-Fitzgera||Jones"},
    };
    for (const Case& c : cases) {
        const ContactNameParts parts = splitContactName(c.contact);
        EXPECT_EQ(parts.first + "|" + parts.middle + "|" + parts.last, c.expected) << c.contact;
    }
}

TEST_F(ImportCustomersTest, TheCleanUpOffersOnlyCustomersThatNoRowNamesAndNothingUses)
{
    // Customers 1 to 3 will be named by the second file, each in a different way; 4 to 6 get an
    // invoice, a batch receipt and a job; 7 and 8 have neither, so they are the two to be offered
    // for deletion.
    ASSERT_EQ(import(customerSource(), {customerImportLine({{"IN", "1"}, {"CN", "Named By Name"}}),
                                        customerImportLine({{"IN", "2"}, {"CN", "Named By Id"}}),
                                        customerImportLine({{"IN", "3"}, {"EX", "Q-3"}, {"CN", "Named By External Id"}}),
                                        customerImportLine({{"IN", "4"}, {"CN", "Has An Invoice"}}),
                                        customerImportLine({{"IN", "5"}, {"CN", "Has A Batch Receipt"}}),
                                        customerImportLine({{"IN", "6"}, {"CN", "Has A Job"}}),
                                        customerImportLine({{"IN", "7"}, {"CN", "Kept On No"}}),
                                        customerImportLine({{"IN", "8"}, {"CN", "Deleted On Yes"}})}),
              ImportEnd::Completed);
    addContact(8, "Deleted On Yes");
    addContact(7, "Kept On No");
    data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
    ASSERT_EQ(invoices.open(), 0);
    invoices.clear();
    invoices.rec().InvoiceID = 1;
    // The customer number is what ties this invoice to customer 4. The receipt and the job below
    // do the same for customers 5 and 6 through their own fields.
    invoices.rec().CustomerID = 4;
    ASSERT_EQ(invoices.insert(), 0);
    data::Table<data::ARRCPTB>& receipts = session().access<data::ARRCPTB>();
    ASSERT_EQ(receipts.open(), 0);
    receipts.clear();
    receipts.rec().CUSTOMERID = 5;
    ASSERT_EQ(receipts.primeAutoInc(), 0);
    ASSERT_EQ(receipts.insert(), 0);
    data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
    ASSERT_EQ(jobs.open(), 0);
    jobs.clear();
    jobs.rec().RecordID = 1;
    jobs.rec().JobID = "2701";
    jobs.rec().CustomerNumber = 6;
    ASSERT_EQ(jobs.insert(), 0);

    // The answers are button numbers: 2 is No and keeps customer 7, 1 is Yes and deletes customer
    // 8.
    company.port.expect("Delete Customer (7) Kept On No?", 2);
    company.port.expect("Delete Customer (8) Deleted On Yes?", 1);
    // The second row finds customer 2 by id while changing its name, so a renamed customer still
    // counts as listed and must not be offered.
    ASSERT_EQ(import(customerSource(true, true),
                     {customerImportLine({{"CN", "Named By Name"}}), customerImportLine({{"IN", "2"}, {"CN", "Renamed"}}),
                      customerImportLine({{"EX", "Q-3"}})}),
              ImportEnd::Completed)
        << endText;
    // Nothing left in the port means both questions were asked. The first one shown is then
    // checked for its caption, icon and buttons, with No as the default.
    EXPECT_EQ(company.port.remaining(), 0u);
    const Message& asked = company.port.shown().front();
    EXPECT_EQ(asked.caption, "Confirm Delete Customer");
    EXPECT_EQ(asked.buttons, "&Yes|&No");
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    // Deletions are not counted.
    EXPECT_EQ(importedCount(), "3");
    const Strings left = customers();
    // Seven of eight customers remain. The size has to be asserted first because back() on an
    // empty list is undefined.
    ASSERT_EQ(left.size(), 7u);
    // The list is in id order, so a last row of 7 shows that customer 8 is the one that went.
    EXPECT_EQ(left.back().substr(0, 2), "7|");
    // The contact of customer 8 went with it, while that of customer 7, which was kept, still has
    // its old address.
    EXPECT_EQ(contacts(), Strings{"C7|Kept On No|old address|||||||"});
}

TEST_F(ImportCustomersTest, ACleanUpDeletionThatFailsRollsEveryRowBack)
{
    ASSERT_EQ(import(customerSource(), {customerImportLine({{"IN", "1"}, {"CN", "Gone One"}}),
                                        customerImportLine({{"IN", "2"}, {"CN", "Gone Two"}})}),
              ImportEnd::Completed);
    // Both deletions are confirmed, so the third expected message is the storage error and not
    // another question.
    company.port.expect("Delete Customer (1) Gone One?", 1);
    company.port.expect("Delete Customer (2) Gone Two?", 1);
    company.port.expect(" Deleting ARCust", 1);
    data::Fault fault;
    fault.operation = data::FaultOperation::Delete;
    fault.table = "ARCUST";
    // Failing the second deletion lets the first one succeed, so the test can see that finished
    // work is taken back too.
    fault.nth = 2;
    data::armFault(fault);
    // The result is kept in a variable so that the fault is disarmed before anything is checked;
    // the later reads then run on undisturbed storage.
    const ImportEnd end = import(customerSource(true, true), {customerImportLine({{"IN", "3"}, {"CN", "New One"}})});
    data::disarmFault();
    EXPECT_EQ(end, ImportEnd::Stopped);
    EXPECT_NE(endText.find("Nothing was imported."), std::string::npos) << endText;
    // Customers 1 and 2 are both back and the newly imported customer 3 is absent, so the rollback
    // covers the imported row as well as the deletion.
    EXPECT_EQ(customers(), (Strings{"1|Gone One|||0", "2|Gone Two|||0"}));
    EXPECT_EQ(company.port.remaining(), 0u);
}

TEST_F(ImportCustomersTest, AWriteFailingInTheStorageIsShownAndUndoesTheWholeImport)
{
    ASSERT_EQ(import(customerSource(), {customerImportLine({{"IN", "1"}, {"CN", "Known"}})}), ImportEnd::Completed);
    // The third case needs a contact row: without one the merge has no contact to update and the
    // fault would not be met.
    addContact(1, "Known");
    // The second row of each case is sound and stands after the failing one, so its absence from
    // the table shows that the import stopped.
    struct Case {
        data::FaultOperation operation;
        const char* table;
        std::string first; // the row that fails
        std::string second;
        const char* shown;
        ImportEnd end;
        const char* count;
        Strings expected;
    };
    const std::vector<Case> cases = {
        {data::FaultOperation::Insert, "ARCUST", customerImportLine({{"CN", "Fresh"}}),
         customerImportLine({{"IN", "11"}, {"CN", "Eleven"}}), " Adding ARCust", ImportEnd::Stopped, "",
         {"1|Known|||0"}},
        {data::FaultOperation::Update, "ARCUST", customerImportLine({{"IN", "1"}, {"CT", "Moved"}}),
         customerImportLine({{"IN", "12"}, {"CN", "Twelve"}}), " Saving ARCust.", ImportEnd::Stopped, "",
         {"1|Known|||0"}},
        // The contact row fails after its customer was saved.
        {data::FaultOperation::Update, "CMMASTER", customerImportLine({{"IN", "1"}, {"CT", "Moved"}}),
         customerImportLine({{"IN", "13"}, {"CN", "Thirteen"}}), " Saving CMMaster.", ImportEnd::Stopped, "",
         {"1|Known|||0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // The storage message must be expected before the import starts, because it is shown and
        // answered while the import runs.
        company.port.expect(c.shown, 1);
        data::Fault fault;
        fault.operation = c.operation;
        fault.table = c.table;
        data::armFault(fault);
        const ImportEnd end = import(customerSource(true), {c.first, c.second});
        data::disarmFault();
        EXPECT_EQ(end, c.end) << endText;
        if (end == ImportEnd::Completed) {
            EXPECT_EQ(importedCount(), c.count);
        }
        // The table is the same after each case, so the next one starts from the same single
        // customer. In the contact case this also shows that the city already saved on the
        // customer was undone.
        EXPECT_EQ(customers(), c.expected);
        EXPECT_EQ(company.port.remaining(), 0u);
    }
}

} // namespace
} // namespace corlane::cormisc
