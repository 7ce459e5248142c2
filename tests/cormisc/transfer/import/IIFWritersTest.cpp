/*
 * Runs the writers of a QuickBooks IIF import against the tables of a session and reads those
 * tables back to see what was stored. Entries and accounts are built in memory and handed to a
 * writer, which is started, run and finished in that order. Accounts pass through two stages: the
 * import returns the numbers it created, and that list goes to the statement builder together with
 * the same accounts. Calls within a test share one session, so a later call meets what an earlier
 * one stored. The failure tests check that a refused or broken run leaves no trace in the tables.
 */
#include "IIFFixture.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLGROUP.h"
#include "cordata/tables/GLGRPMEM.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSTMT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/INMASTER.h"
#include "cordata/tables/INVENDOR.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/transfer/import/BuildIIFStatement.h"
#include "cormisc/transfer/import/ImportIIFAccounts.h"
#include "cormisc/transfer/import/ImportedItemChanges.h"
#include "cormisc/transfer/import/WriteIIFRecords.h"

#include <map>

namespace corlane::cormisc {
namespace {

// Holds the builders for input, the helpers that take a writer through its steps, and the readers
// that turn tables into text. The readers go to the tables again on each call, so a test can call
// one before and after a change.
class IIFWritersTest : public IIFTest {
protected:
    // The name goes into both the customer field and the display name. The default number 0 stands
    // for an entry without a QuickBooks number of its own.
    static IIFRecord customer(const char* name, std::uint32_t number = 0)
    {
        IIFRecord record;
        record.type = "Customer";
        record.customer = name;
        record.displayName = name;
        record.displayNumber = number;
        return record;
    }
    // Starts from a customer and moves the name over. The customer field has to be cleared, or the
    // record would carry a name for both kinds; the display name and number stay.
    static IIFRecord vendor(const char* name, std::uint32_t number = 0)
    {
        IIFRecord record = customer(name, number);
        record.type = "Vendor";
        record.customer.clear();
        record.vendor = name;
        return record;
    }
    // One name serves as import code and description, so a colon in it, as in "Utilities:Gas",
    // reaches the import in both. The debit side is fixed, which is why imported accounts end in
    // "D" in the chart lines.
    static IIFAccount account(const char* name, const char* type, const char* number)
    {
        IIFAccount entry;
        entry.importCode = name;
        entry.description = name;
        entry.importAccountType = type;
        entry.glAccount = number;
        entry.creditDebit = "D";
        entry.accountType = "U";
        return entry;
    }

    // Keeps the results of a run after the writer itself has gone out of scope at the end of
    // write(). The text is the summary of a saved run or the failure message of one that was not
    // saved.
    struct Written {
        IIFCounts counts;
        std::string text;
        std::vector<std::uint32_t> items;
        std::string summary() const { return text; }
        const std::vector<std::uint32_t>& insertedItems() const { return items; }
    };

    // Takes one set of entries through start, run and finish. The caller states in saved whether
    // finish should succeed; with false the returned text is the failure, so summary() then gives
    // the error message. A test that expects start to be refused has to create the writer itself.
    Written write(const IIFRecords& records, bool newNumbers, bool saved = true)
    {
        WriteIIFRecords run(session(), records, newNumbers);
        EXPECT_TRUE(run.start()) << run.failure();
        run.run();
        EXPECT_EQ(run.finish(), saved) << run.failure();
        return {run.counts(), saved ? run.summary() : run.failure(), run.insertedItems()};
    }

    // Expects the import to succeed and returns the account numbers it created. BuildIIFStatement
    // takes that list as its third argument, so the import has to come first.
    std::vector<std::string> importAccounts(const IIFAccounts& list, bool replace)
    {
        ImportIIFAccounts run(session(), list, replace);
        EXPECT_TRUE(run.start()) << run.failure();
        run.run();
        EXPECT_TRUE(run.finish()) << run.failure();
        return run.created();
    }

    // Gives each account as "number description side", for example "100000 Checking D".
    Strings chart()
    {
        return rows<data::GLMASTER>([](const data::GLMASTER::Record& r) {
            return clip(r.AccountNumber.str()) + " " + clip(r.Description.str()) + " " + clip(r.DebitCredit.str());
        });
    }

    // Counts the balance rows by account number. An account without rows has no key in the map, so
    // comparing whole maps also catches rows left behind by a deleted account.
    std::map<std::string, int> balanceRows()
    {
        std::map<std::string, int> count;
        for (const std::string& number :
             rows<data::GLBAL>([](const data::GLBAL::Record& r) { return clip(r.AccountNumber.str()); }))
            ++count[number];
        return count;
    }

    // Each line as "description type [members]".
    Strings statementLines()
    {
        // The members are gathered by group id first, so that the walk over the lines below can
        // look up its list by the id of the line.
        std::map<int, std::string> members;
        // Each member row travels as "group=member", since rows() is used here to return text. An
        // account member gives its number and a group member gives its id after "#": "5=100000"
        // and "5=#3" end up as "100000,#3" under group 5.
        for (const std::string& row : rows<data::GLGRPMEM>([](const data::GLGRPMEM::Record& r) {
                 return std::to_string(r.GroupID) + "=" +
                        (clip(r.Type.str()) == "A" ? clip(r.MemberAccount.str()) : "#" + std::to_string(r.MemberGroupID));
             })) {
            // The group id before the separator is a plain number, so the first "=" is the right
            // place to cut.
            const std::size_t at = row.find('=');
            std::string& list = members[std::stoi(row.substr(0, at))];
            list += (list.empty() ? "" : ",") + row.substr(at + 1);
        }
        Strings out;
        data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
        // The lines are read in group id order, which is what lets a test speak of the first and
        // last line of the statement. The loop ends at the first read that does not return 0.
        EXPECT_EQ(lines.setFirst(data::GLGROUP::KeyGroupID), 0);
        for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
            out.push_back(clip(lines.rec().Description.str()) + " " + clip(lines.rec().Type.str()) + " [" +
                          members[lines.rec().GroupID] + "]");
        return out;
    }

    // Compares whole lines, so a match on a statement line covers its type and its full member
    // list too.
    static bool has(const Strings& list, const std::string& text)
    {
        return std::find(list.begin(), list.end(), text) != list.end();
    }
};

TEST_F(IIFWritersTest, EachKindOfEntryBecomesItsRecord)
{
    IIFRecords records;
    IIFRecord acme = vendor("Acme Supply", 40);
    // The first address line repeats the name. The expected vendor row has "12 Main St" as its
    // address, so the repeated name is not taken for a street; the employee below is treated the
    // same way.
    acme.ad1 = "Acme Supply";
    acme.ad2 = "12 Main St";
    acme.ad3 = "Springfield, IL 62701";
    acme.is1099 = "Y";
    // One text feeds five columns: "2% 10" becomes the discount terms with rate 2.00 and 10 days,
    // and "Net 30" the due terms with 30 days.
    acme.terms = "2% 10 Net 30";
    acme.active = 1;
    records.push_back(acme);
    records.push_back(customer("Ann Lee"));
    IIFRecord mary;
    mary.type = "Employee";
    mary.first = "Mary";
    mary.last = "Johnson";
    mary.middle = "K";
    mary.ad1 = "Mary Johnson";
    mary.ad2 = "1 Elm St";
    mary.socialSecurity = 123456789;
    records.push_back(mary);
    IIFRecord lumber;
    lumber.type = "Item";
    lumber.itemId = "LUMBER";
    lumber.itemDescription = "Lumber";
    // 25000 with four decimals is 2.5, which std::to_string shows as "2.500000" in the item row
    // below.
    lumber.itemCost = Decimal::fromScaled(25000, 4);
    records.push_back(lumber);

    const Written run = write(records, false);
    // The summary goes by kind and not by the order of the entries: the customer is counted first
    // although the vendor was written before it.
    EXPECT_EQ(run.summary(), "1 Customer Record|1 Vendor Record|1 Employee Record|1 Inventory Item|");
    // The vendor keeps its number 40 because the run was told not to give new ones. The "17" in
    // the expected row is two columns side by side, Print1099 as 1 and the box as 7.
    EXPECT_EQ(rows<data::APVENDOR>([](const data::APVENDOR::Record& v) {
                  return std::to_string(v.VendorID) + "|" + clip(v.Address.str()) + "|" + clip(v.Address2.str()) + "|" +
                         clip(v.City.str()) + "|" + clip(v.State.str()) + "|" + clip(v.Zip.str()) + "|" +
                         std::to_string(v.Print1099) + std::to_string(v.Print1099Box) + "|" + clip(v.DueTerms.str()) +
                         "|" + std::to_string(v.DueDays) + "|" + clip(v.DiscountTerms.str()) + "|" +
                         v.DiscountRate.toString(2) + "|" + std::to_string(v.DiscountDays) + "|" + clip(v.Type.str());
              }),
              Strings{"40|12 Main St||Springfield|IL|62701|17|Net 30|30|2% 10|2.00|10|V"});
    const Strings customers = rows<data::ARCUST>([](const data::ARCUST::Record& c) {
        return std::to_string(c.CUSTOMERID) + "|" + clip(c.CustomerName.str()) + "|" + clip(c.BalanceType.str());
    });
    EXPECT_EQ(customers, Strings{"1|Ann Lee|O"}) << "a QuickBooks number of 0 takes an automatic number";
    // The middle initial gains a period in the full name. State, marital status and pay type are
    // not set on the entry, so the values expected here are filled in by the writer.
    EXPECT_EQ(rows<data::PREMP>([](const data::PREMP::Record& e) {
                  return clip(e.FullName.str()) + "|" + clip(e.Address1.str()) + "|" + clip(e.Address2.str()) + "|" +
                         std::to_string(e.SSN) + "|" + clip(e.TAXSTATE.str()) + "|" + clip(e.MaritalStatus.str()) +
                         "|" + clip(e.PayType.str());
              }),
              Strings{"Mary K. Johnson|1 Elm St||123456789|IL|Single|Hourly"});
    // Unit, costing method and ledger account are also supplied by the writer, since the entry
    // gives only id, description and cost.
    EXPECT_EQ(rows<data::INMASTER>([](const data::INMASTER::Record& i) {
                  return clip(i.ItemID.str()) + "|" + clip(i.Unit.str()) + "|" + clip(i.CostingMethod.str()) + "|" +
                         clip(i.GLAccount.str()) + "|" + std::to_string(i.StandardCost);
              }),
              Strings{"LUMBER|Each|F|130000|2.500000"});
    // The size is asserted because the next line reads the first element.
    ASSERT_EQ(run.insertedItems().size(), 1u);
    EXPECT_NE(run.insertedItems()[0], 0u);
}

// With the QuickBooks numbers kept, a number already on file leaves the entry out: "Second" also
// has 7 and is not written. With new numbers the given ones are ignored: "Second" becomes 8, the
// next after 7, and "First" is left out for its name although 9 is free.
TEST_F(IIFWritersTest, QuickBooksNumbersAlreadyTakenAreLeftOutAndNewNumbersAreNot)
{
    write({vendor("First", 7)}, false);
    const Written kept = write({vendor("Second", 7)}, false);
    EXPECT_EQ(kept.counts.vendors, 0);
    const Written numbered = write({vendor("Second", 7), vendor("First", 9)}, true);
    EXPECT_EQ(numbered.counts.vendors, 1) << "a vendor of the same name is on file";
    EXPECT_EQ(rows<data::APVENDOR>([](const data::APVENDOR::Record& v) {
                  return std::to_string(v.VendorID) + " " + clip(v.VendorName.str());
              }),
              (Strings{"7 First", "8 Second"}));
}

TEST_F(IIFWritersTest, AFailedWriteAtAnyEntryUndoesTheWholeRun)
{
    IIFRecord bolt;
    bolt.type = "Item";
    bolt.itemId = "BOLT";
    bolt.itemDescription = "Bolt";
    // The preferred vendor is one of the entries of this run. Without it no vendor link would be
    // inserted and the last case would have nothing to fail on.
    bolt.itemVendor = "Three";
    const IIFRecords records = {customer("One"), vendor("Two"), vendor("Three"), bolt};
    struct Case {
        const char* what;
        data::FaultOperation operation;
        const char* table;
        const char* shown;
    };
    // The cases move the failure further into the run. At the first vendor insert a customer is
    // already written; at the item insert both vendors are too; at the link insert all the entries
    // are in. Undoing only the failing entry would therefore not pass.
    const std::vector<Case> cases = {
        {"the first entry", data::FaultOperation::Insert, "ARCUST", "Unable to Insert ARCust."},
        {"a middle entry", data::FaultOperation::Insert, "APVENDOR", "Unable to Insert APVendor."},
        {"the last entry", data::FaultOperation::Insert, "INMASTER", "Unable to Insert INMaster."},
        {"the last item's vendor link", data::FaultOperation::Insert, "INVENDOR", " Inserting INVendor"},
    };
    for (const Case& c : cases) {
        // The message is announced before the write that raises it. The check at the end of the
        // loop body sees that none is left over, so one case cannot disturb the next.
        company.port.expect(c.shown, 1);
        data::Fault fault;
        fault.operation = c.operation;
        fault.table = c.table;
        fault.nth = 1;
        // The fault is armed just around the write and disarmed before the tables are read back,
        // so the checks below run on a session without faults.
        data::armFault(fault);
        const Written run = write(records, true, false);
        data::disarmFault();
        // The run was expected not to be saved, so summary() returns the failure text here.
        EXPECT_NE(run.summary().find("|Nothing was imported."), std::string::npos) << c.what << ": " << run.summary();
        EXPECT_TRUE(run.insertedItems().empty()) << c.what;
        EXPECT_EQ(rows<data::ARCUST>([](const data::ARCUST::Record& r) { return clip(r.CustomerName.str()); }),
                  Strings{}) << c.what;
        EXPECT_EQ(rows<data::APVENDOR>([](const data::APVENDOR::Record& r) { return clip(r.VendorName.str()); }),
                  Strings{}) << c.what;
        EXPECT_EQ(rows<data::INMASTER>([](const data::INMASTER::Record& r) { return clip(r.ItemID.str()); }),
                  Strings{}) << c.what;
        EXPECT_EQ(rows<data::INVENDOR>([](const data::INVENDOR::Record& r) { return clip(r.ItemID.str()); }),
                  Strings{}) << c.what;
        EXPECT_EQ(company.port.remaining(), 0u) << c.what;
    }
}

TEST_F(IIFWritersTest, PreferredVendorsLinkTheItemsThisRunInsertedAndFollowTheirIds)
{
    IIFRecord bolt;
    bolt.type = "Item";
    bolt.itemId = "BOLT";
    bolt.itemDescription = "Bolt";
    bolt.itemVendor = "Acme Supply";
    // 5 with one decimal is 0.5, the price that the links show as "0.50".
    bolt.itemCost = Decimal::fromScaled(5, 1);
    IIFRecord nut = bolt;
    nut.itemId = "NUT";
    nut.itemDescription = "Nut";
    // No vendor has this name, so the nut gets no link. It is still imported, as the item list at
    // the end shows.
    nut.itemVendor = "Nobody";
    // Copied from the bolt and not from the nut, so it keeps "Acme Supply" as its vendor.
    IIFRecord washer = bolt;
    washer.itemId = "WASHER";
    washer.itemDescription = "Washer";
    // The vendor comes after the items in the file: the links are made once every entry is in.
    const Written run = write({bolt, nut, washer, vendor("Acme Supply")}, true);
    // Reads the links afresh on each call, once after the import and once after the items have
    // changed.
    const auto links = [this] {
        return rows<data::INVENDOR>([](const data::INVENDOR::Record& v) {
            return clip(v.ItemID.str()) + " " + std::to_string(v.VendorID) + " " + std::to_string(v.Position) + " " +
                   Decimal(v.Price).toString(2);
        });
    };
    EXPECT_EQ(links(), (Strings{"BOLT 1 1 0.50", "WASHER 1 1 0.50"}));
    // The ids are in the order of the entries: 0 is the bolt, 1 the nut and 2 the washer. The
    // calls below rely on that and on there being three.
    ASSERT_EQ(run.insertedItems().size(), 3u);
    // The id assignment gives the bolt its id and deletes the washer: the links follow.
    ASSERT_TRUE(renameImportedItem(session(), run.insertedItems()[0], "BOLT-12"));
    ASSERT_TRUE(removeImportedItem(session(), run.insertedItems()[2]));
    EXPECT_EQ(links(), Strings{"BOLT-12 1 1 0.50"});
    EXPECT_EQ(rows<data::INMASTER>([](const data::INMASTER::Record& r) { return clip(r.ItemID.str()); }),
              (Strings{"BOLT-12", "NUT"}));
}

// The third account repeats number 100000. It is passed over: the number appears once in the
// created list, the first description stays, and the balance rows are 13 and not 26.
TEST_F(IIFWritersTest, AccountsImportWithOneBalanceRowPerPeriod)
{
    const std::vector<std::string> created =
        importAccounts({account("Checking", "BANK", "100000"), account("Rent", "EXP", "601000"),
                        account("Checking again", "BANK", "100000")},
                       false);
    EXPECT_EQ(created, (std::vector<std::string>{"100000", "601000"}));
    EXPECT_EQ(chart(), (Strings{"100000 Checking D", "601000 Rent D"}));
    EXPECT_EQ(balanceRows(), (std::map<std::string, int>{{"100000", 13}, {"601000", 13}}));
}

TEST_F(IIFWritersTest, ReplacingTheChartIsRefusedWhileTheCompanyHasPostings)
{
    importAccounts({account("Checking", "BANK", "100000")}, false);
    // A single posting is enough to block the replacement. It is inserted directly through the
    // table, since none of the writers used here makes postings.
    data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
    ASSERT_EQ(lines.open(), 0);
    lines.clear();
    lines.rec().RecordID = 1;
    lines.rec().AccountNumber = "100000";
    ASSERT_EQ(lines.insert(), 0);
    const IIFAccounts savings = {account("Savings", "BANK", "102000")};
    // Created without importAccounts(), which expects start to succeed. The refusal comes from
    // start itself, before the run could delete anything, so the old chart is still complete
    // below.
    ImportIIFAccounts run(session(), savings, true);
    EXPECT_FALSE(run.start());
    EXPECT_EQ(run.failure(), "The chart of accounts cannot be replaced: the company has general-ledger postings.");
    EXPECT_EQ(chart(), Strings{"100000 Checking D"});
}

// The comparison of the whole map shows that the balance rows of 100000 went together with the
// account.
TEST_F(IIFWritersTest, ReplacingAChartWithoutPostingsDeletesItInTheSameTransaction)
{
    importAccounts({account("Checking", "BANK", "100000")}, false);
    importAccounts({account("Savings", "BANK", "102000")}, true);
    EXPECT_EQ(chart(), Strings{"102000 Savings D"});
    EXPECT_EQ(balanceRows(), (std::map<std::string, int>{{"102000", 13}}));
}

TEST_F(IIFWritersTest, ParentAccountsBecomeMasterLinesOfTheirSubAccounts)
{
    // An account that was on file keeps its name, even where the import names it as a sub-account.
    importAccounts({account("Utilities:Gas", "EXP", "604000")}, false);
    // "Utilities" is the parent of the names that begin with it and a colon. "Utilities Deposits"
    // shares only the word, and "Vehicles:Truck" has no "Vehicles" account in the list, so both
    // stay single lines under their full names.
    IIFAccounts list = {account("Checking", "BANK", "100000"),         account("Utilities", "EXP", "601000"),
                        account("Utilities:Water", "EXP", "602000"),   account("Utilities:Power", "EXP", "603000"),
                        account("Utilities Deposits", "EXP", "605000"), account("Vehicles:Truck", "EXP", "606000"),
                        account("Utilities:Gas", "EXP", "604000")};
    const std::vector<std::string> created = importAccounts(list, false);
    const IIFStatementResult result = BuildIIFStatement(session(), list, created, IIFStatementAction::Replace);
    ASSERT_TRUE(result.built) << result.failure;
    EXPECT_EQ(result.statementId, 1);
    const Strings lines = statementLines();
    EXPECT_TRUE(has(lines, "Cash M [100000]"));
    // Name order is Gas, Power, Water, which gives 604000, 603000, 602000; the list itself has
    // Water first and Gas last.
    EXPECT_TRUE(has(lines, "Utilities M [604000,603000,602000]")) << "its sub-accounts in name order";
    EXPECT_TRUE(has(lines, "Utilities Deposits S [605000]"));
    EXPECT_TRUE(has(lines, "Vehicles:Truck S [606000]"));
    // These accounts are not in the import list. The builder adds them itself, and the checks
    // below find them in the chart and with balance rows of their own.
    EXPECT_TRUE(has(lines, "Contract Sales & Revenue M [41100,41200,41300]"));
    EXPECT_TRUE(has(lines, "Labor Costs M [45010,45020,45030]"));
    EXPECT_EQ(lines.front(), "[Company] H []");
    EXPECT_EQ(lines.back(), "============================== H []");
    const Strings accounts = chart();
    EXPECT_FALSE(has(accounts, "601000 Utilities D")) << "the parent account goes";
    EXPECT_TRUE(has(accounts, "602000 Water D"));
    EXPECT_TRUE(has(accounts, "603000 Power D"));
    EXPECT_TRUE(has(accounts, "604000 Utilities:Gas D")) << "an account on file before stays as it was";
    EXPECT_TRUE(has(accounts, "41100 Contract Revenue - Open Jobs C"));
    EXPECT_EQ(balanceRows().count("601000"), 0u) << "with its balance rows";
    // Indexing a missing account would give 0, so the check fails plainly if the rows were not
    // written.
    EXPECT_EQ(balanceRows()["45530"], 13);
    // The system record must point to the accounts the builder added, here 41100 for job income
    // and 45530 for prior burden.
    EXPECT_EQ(clip(session().rec<data::SYSTEMS>().JobIncome.str()), "41100");
    EXPECT_EQ(clip(session().rec<data::SYSTEMS>().BurdenPrior.str()), "45530");
}

TEST_F(IIFWritersTest, TotalsIncludeTheLinesCountedUnderTheirNames)
{
    IIFAccounts list = {account("Checking", "BANK", "100000"), account("Equipment", "FIXASSET", "151000")};
    const std::vector<std::string> created = importAccounts(list, false);
    ASSERT_TRUE(BuildIIFStatement(session(), list, created, IIFStatementAction::Replace).built);
    // Group ids are given out by the builder, so the expected member lists are put together from
    // the ids found by description instead of fixed numbers.
    std::map<std::string, std::uint16_t> ids;
    data::Table<data::GLGROUP>& lines = session().access<data::GLGROUP>();
    ASSERT_EQ(lines.setFirst(data::GLGROUP::KeyGroupID), 0);
    for (int read = lines.tryNext(); read == 0; read = lines.tryNext())
        ids[clip(lines.rec().Description.str())] = lines.rec().GroupID;
    const Strings all = statementLines();
    // The space after the name keeps a longer word from matching. A line that is not found gives
    // an empty text, which then fails the comparison.
    const auto line = [&all](const std::string& start) {
        for (const std::string& text : all)
            if (text.starts_with(start + " "))
                return text;
        return std::string();
    };
    EXPECT_EQ(line("Total Current Assets"), "Total Current Assets T [#" + std::to_string(ids["Cash"]) + ",#" +
                                                std::to_string(ids["Accounts Receivable"]) + "]")
        << "the receivables line is written also without accounts";
    EXPECT_EQ(line("Total Fixed Assets"), "Total Fixed Assets T [#" + std::to_string(ids["Equipment"]) + "]");
    // A total can count other totals: this one takes in the two totals above and the "Other
    // Assets" line, but not their single lines again. With ids 4, 7 and 9 the members would read
    // "[#4,#7,#9]".
    EXPECT_EQ(line("Total Assets"), "Total Assets T [#" + std::to_string(ids["Total Current Assets"]) + ",#" +
                                        std::to_string(ids["Total Fixed Assets"]) + ",#" +
                                        std::to_string(ids["Other Assets"]) + "]");
}

// Replace on an empty company gives "Statement 1". The first added statement takes the import name
// as it is, and the second gets " (1)" because that name is in use; the earlier statements stay.
TEST_F(IIFWritersTest, AddingAStatementNamesItAfterTheOnesBefore)
{
    IIFAccounts first = {account("Checking", "BANK", "100000")};
    ASSERT_TRUE(BuildIIFStatement(session(), first, importAccounts(first, false), IIFStatementAction::Replace).built);
    IIFAccounts second = {account("Savings", "BANK", "102000")};
    const IIFStatementResult added = BuildIIFStatement(session(), second, importAccounts(second, false), IIFStatementAction::Add);
    ASSERT_TRUE(added.built) << added.failure;
    IIFAccounts third = {account("Payroll", "BANK", "103000")};
    ASSERT_TRUE(BuildIIFStatement(session(), third, importAccounts(third, false), IIFStatementAction::Add).built);
    EXPECT_EQ(rows<data::GLSTMT>([](const data::GLSTMT::Record& s) {
                  return std::to_string(s.StatementID) + " " + clip(s.Description.str()) + " " + clip(s.UserID.str());
              }),
              (Strings{"1 Statement 1 DEM", "2 Statement Created During Quickbooks Import DEM",
                       "3 Statement Created During Quickbooks Import (1) DEM"}));
    EXPECT_EQ(session().rec<data::SYSTEMS>().MultipleStatements, 1);
}

} // namespace
} // namespace corlane::cormisc

namespace corlane::cormisc {
namespace {

// Each writer takes its tables first: when another station holds one, it writes nothing and says
// why.
TEST_F(IIFWritersTest, TablesHeldByAnotherStationStopEachWriterBeforeAnyWrite)
{
    std::unique_ptr<data::Session> other = company.newSession();
    // Holding these two tables is enough to stop all three writers. The result 0 matters: if the
    // tables were not held, the refusals below would prove nothing.
    ASSERT_EQ(other->logout(1, {&data::ARCUST::def(), &data::GLMASTER::def()}), 0);
    const IIFRecords one = {customer("One")};
    // Created directly because write() expects start to succeed.
    WriteIIFRecords records(session(), one, true);
    EXPECT_FALSE(records.start());
    EXPECT_NE(records.failure().find("another station"), std::string::npos) << records.failure();
    const IIFAccounts checking = {account("Checking", "BANK", "100000")};
    ImportIIFAccounts accounts(session(), checking, false);
    EXPECT_FALSE(accounts.start());
    EXPECT_NE(accounts.failure().find("another station"), std::string::npos) << accounts.failure();
    IIFAccounts list = {account("Checking", "BANK", "100000")};
    const IIFStatementResult statement = BuildIIFStatement(session(), list, {}, IIFStatementAction::Replace);
    EXPECT_FALSE(statement.built);
    EXPECT_NE(statement.failure.find("another station"), std::string::npos) << statement.failure;
    // The other station ends its transaction before the tables are read back for the final checks.
    other->rollback();
    EXPECT_EQ(rows<data::ARCUST>([](const data::ARCUST::Record& c) { return clip(c.CustomerName.str()); }), Strings{});
    EXPECT_EQ(chart(), Strings{});
    EXPECT_EQ(rows<data::GLGROUP>([](const data::GLGROUP::Record& g) { return clip(g.Description.str()); }), Strings{});
}

} // namespace
} // namespace corlane::cormisc
