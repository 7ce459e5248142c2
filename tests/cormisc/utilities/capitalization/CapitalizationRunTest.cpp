// The capitalization processes over a small company: what each treats and what it leaves, the
// wide fields, the look-ups by key that must keep working, a write by another station while a
// process runs, and a failed write.

#include "CapitalizationCompany.h"

#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/CMMASTER.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/PREMP.h"
#include "runtime/Decimal.h"
#include "runtime/Utf8.h"

#include <set>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

TEST(CapitalizationRun, EmployeesGetTheirNamesInProperCaseAndNothingElseChanges)
{
    CapitalizationCompany company;
    company.add<data::PREMP>([](data::PREMP::Record& e) {
        // The values come in pairs that show the list at work: UD10 stays while UD11 is treated,
        // and State stays "TX" while PhysicalState, with the same text, becomes "Tx".
        e.EmployeeID = 5;
        e.FirstName = "JOHN";
        e.LastName = "SMITH";
        e.Suffix = "III";
        e.FullName = "JOHN SMITH III";
        e.State = "TX";
        e.PhysicalState = "TX";
        e.UD1 = "KEEP THIS";
        e.UD10 = "AND THIS";
        e.UD11 = "TREAT THIS";
        e.UD15 = "AND THIS";
        e.Email = "JOHN.SMITH@MAIL.COM";
        e.TaxTable = "FEDERAL";
        e.RunGross = *Decimal::parse("1234.56");
        e.LastCheckDate = 82563;
    });
    data::Table<data::PREMP>& employees = company.session().access<data::PREMP>();
    // A look-up takes its key from the record buffer, so the id is set first and fetch() then
    // fills the rest.
    employees.rec().EmployeeID = 5;
    ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
    // Has to be a copy. The fetch after the run loads the same buffer, and a reference would
    // compare the changed record with itself.
    const data::PREMP::Record before = employees.rec();

    EXPECT_EQ(company.run("CapitalizeEmployees"), fw::ProcessOutcome::Completed);

    // The key is set again because the process works through the same session and may have left
    // something else in the buffer.
    employees.rec().EmployeeID = 5;
    ASSERT_EQ(employees.fetch(data::PREMP::KeyEmployeeID), 0);
    const data::PREMP::Record& after = employees.rec();
    EXPECT_EQ(after.FirstName, "John");
    EXPECT_EQ(after.LastName, "Smith");
    EXPECT_EQ(after.Suffix, "III");
    // The rule keeps "III" in capitals inside a longer text too, while the words around it are
    // lowered after their first letter.
    EXPECT_EQ(after.FullName, "John Smith III");
    EXPECT_EQ(after.State, "TX");
    EXPECT_EQ(after.PhysicalState, "Tx");
    EXPECT_EQ(after.UD1, "KEEP THIS");
    EXPECT_EQ(after.UD10, "AND THIS");
    EXPECT_EQ(after.UD11, "Treat This");
    EXPECT_EQ(after.UD15, "And This");
    // An address is treated like other text here: the letter after a period is raised, giving
    // "Smith" and "Com", but the letter after the @ sign stays small.
    EXPECT_EQ(after.Email, "John.Smith@mail.Com");

    // Every field the process does not list is as it was, amounts, ids and dates included.
    const data::TableDef& table = data::PREMP::def();
    const std::vector<int> treated =
        capitalizationFieldIndexes(table, findCapitalizationProcess("CapitalizeEmployees")->fields);
    const std::set<int> treatedSet(treated.begin(), treated.end());
    for (std::size_t index = 0; index < table.fields.size(); ++index) {
        const data::FieldDef& field = table.fields[index];
        // Treated fields were checked by value above. Gaps and fields with a negative offset are
        // left out of the comparison.
        if (field.gap || field.offset < 0 || treatedSet.count(static_cast<int>(index)) > 0)
            continue;
        EXPECT_EQ(data::toText(data::readField(field, &before)), data::toText(data::readField(field, &after)))
            << field.name;
    }
}

TEST(CapitalizationRun, AWideFieldKeepsWhatLiesPastTheWorkTextAndAFullFieldComesBackWhole)
{
    CapitalizationCompany company;
    // The memo becomes words of nine letters with a blank at 0, 10, 20 and so on. The last
    // position, 2999, holds a Q, so text lost at the end cannot pass for padding.
    std::string memo(3000, 'Q');
    for (std::size_t at = 0; at < memo.size(); at += 10)
        memo[at] = ' ';
    company.add<data::JCCOST>([&](data::JCCOST::Record& line) {
        line.PrimaryRecordID = 1;
        line.RecordID = "J1";
        line.Memo = memo;
    });
    const std::string description = "GENERAL LEDGER MAIN OPERATING CASH ACCOUNT AT FIRST NATIONAL";
    // Guards the literal itself: the case is about a text of 60 characters, and a shortened one
    // would no longer test it.
    ASSERT_EQ(description.size(), 60u);
    company.add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
        account.AccountNumber = "1000";
        account.Description = description;
    });

    // The two processes work on different tables, so both cases can share one company.
    EXPECT_EQ(company.run("CapitalizeBudgets"), fw::ProcessOutcome::Completed);
    EXPECT_EQ(company.run("CapitalizeAccounts"), fw::ProcessOutcome::Completed);

    data::Table<data::JCCOST>& lines = company.session().access<data::JCCOST>();
    lines.rec().PrimaryRecordID = 1;
    ASSERT_EQ(lines.fetch(data::JCCOST::KeyPrimaryRecordID), 0);
    const std::string stored(lines.rec().Memo.padded());
    // An assertion, because the substr(500) below throws if the stored text is shorter than that.
    ASSERT_EQ(characterCount(stored), 3000);
    // Blank at 0, raised Q at 1, eight small letters at 2 to 9, blank at 10, and the next word's
    // raised Q at 11.
    EXPECT_EQ(stored.substr(0, 12), " Qqqqqqqqq Q");
    // From position 500 on the memo still has its capitals: the process changes the front of a
    // wide field and must put the untouched rest back behind it.
    EXPECT_EQ(stored.substr(500), memo.substr(500));

    data::Table<data::GLMASTER>& accounts = company.session().access<data::GLMASTER>();
    accounts.rec().AccountNumber = "1000";
    ASSERT_EQ(accounts.fetch(data::GLMASTER::KeyAccount), 0);
    EXPECT_EQ(accounts.rec().Description, "General Ledger Main Operating Cash Account At First National");
}

TEST(CapitalizationRun, VendorsCustomersAndContactsAreFoundByTheirKeysAfterARun)
{
    CapitalizationCompany company;
    company.add<data::APVENDOR>([](data::APVENDOR::Record& v) {
        v.VendorID = 1;
        // Written in small letters on purpose. If the process treated this key field, the stored
        // value would no longer be the one given to the look-up below.
        v.ExternalID = "smith-01";
        v.VendorName = "SMITH PAVING LLC";
        v.State = "tx";
    });
    company.add<data::ARCUST>([](data::ARCUST::Record& c) {
        c.CUSTOMERID = 2;
        c.ExternalID = "dlc-7";
        c.CustomerName = "DE LA CRUZ CONSTRUCTION";
        c.Email = "OFFICE@DLC.COM";
    });
    company.add<data::CMMASTER>([](data::CMMASTER::Record& m) {
        m.RecordID = 3;
        m.EntityType = "Customer";
        m.EntityNumber = 2;
        m.Address = "PO BOX 44";
        m.Email = "OFFICE@DLC.COM";
    });

    // All three run before anything is looked up, so each look-up also shows that the other
    // processes left its table's keys alone.
    for (const char* procedure : {"CapitalizeVendors", "CapitalizeCustomers", "CapitalizeContacts"})
        EXPECT_EQ(company.run(procedure), fw::ProcessOutcome::Completed) << procedure;

    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    // The buffer is cleared so that the key field set next is the only value carried into the
    // look-up.
    vendors.clear();
    vendors.rec().ExternalID = "smith-01";
    ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyExternalID), 0);
    // "LLC" is lowered to "Llc"; it gets no exception such as the one "III" has in the employee
    // names.
    EXPECT_EQ(vendors.rec().VendorName, "Smith Paving Llc");
    EXPECT_EQ(vendors.rec().State, "tx");

    data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
    customers.clear();
    customers.rec().ExternalID = "dlc-7";
    ASSERT_EQ(customers.fetch(data::ARCUST::KeyExternalID), 0);
    // "DE" at the start becomes "De", while "LA" within the name becomes a small "la".
    EXPECT_EQ(customers.rec().CustomerName, "De la Cruz Construction");
    // The customer's address keeps its capitals, unlike the employee's: which fields are treated
    // is decided by each process's list, not by the kind of text.
    EXPECT_EQ(customers.rec().Email, "OFFICE@DLC.COM");

    data::Table<data::CMMASTER>& contacts = company.session().access<data::CMMASTER>();
    contacts.clear();
    // This key has two parts, and both must be set before the fetch.
    contacts.rec().EntityType = "Customer";
    contacts.rec().EntityNumber = 2;
    ASSERT_EQ(contacts.fetch(data::CMMASTER::KeyEntityID), 0);
    EXPECT_EQ(contacts.rec().Address, "Po Box 44");
    EXPECT_EQ(contacts.rec().Email, "OFFICE@DLC.COM");
}

// The process knows its keys before it reaches a record, so it has to read the record afresh when
// its turn comes. Writing back an older copy of vendor 2 would wipe out the 500.00 posted in
// between.
TEST(CapitalizationRun, AnAmountPostedByAnotherStationWhileTheProcessRunsStays)
{
    CapitalizationCompany company;
    for (std::int32_t id : {1, 2})
        company.add<data::APVENDOR>([id](data::APVENDOR::Record& v) {
            v.VendorID = id;
            v.VendorName = "ACME SUPPLY";
        });
    CapitalizationRun run(company.session(), company.errors, *findCapitalizationProcess("CapitalizeVendors"));
    // With one record per transaction, one step() treats one vendor, which gives the test a point
    // between the two records at which to act.
    run.setRecordsPerTransaction(1);
    ASSERT_EQ(run.step(), fw::StepResult::More); // vendor 1 done, both keys read

    // The other station posts to vendor 2 before the process reaches it.
    std::unique_ptr<data::Session> station = company.company.newSession();
    data::Table<data::APVENDOR>& theirs = station->access<data::APVENDOR>();
    // The company's constructor opened the tables for its own session only, so this session opens
    // the one it uses.
    ASSERT_EQ(theirs.open(), 0);
    theirs.rec().VendorID = 2;
    ASSERT_EQ(theirs.fetch(data::APVENDOR::KeyVendorID), 0);
    theirs.rec().PaidThisYear = *Decimal::parse("500.00");
    ASSERT_EQ(theirs.update(), 0);

    // The step that treats the last record reports Done itself; no extra empty step follows.
    EXPECT_EQ(run.step(), fw::StepResult::Done);
    EXPECT_EQ(run.written(), 2);
    // Read again through the other session, so the values come from the stored record and not from
    // the process's buffer.
    theirs.rec().VendorID = 2;
    ASSERT_EQ(theirs.fetch(data::APVENDOR::KeyVendorID), 0);
    EXPECT_EQ(theirs.rec().PaidThisYear, *Decimal::parse("500.00"));
    EXPECT_EQ(theirs.rec().VendorName, "Acme Supply");
}

TEST(CapitalizationRun, AFailedWriteStopsTheRunWithTheMessageAndKeepsTheRecordsBefore)
{
    CapitalizationCompany company;
    for (std::uint32_t id : {1u, 2u, 3u})
        company.add<data::ARCUST>([id](data::ARCUST::Record& c) {
            c.CUSTOMERID = id;
            c.CustomerName = "ACME HOMES";
        });
    data::Fault fault;
    std::string why;
    // The fault makes the second update of ARCUST fail, which here is customer 2. On a text it
    // cannot parse, the reason in why is printed.
    ASSERT_TRUE(data::parseFault("update:ARCUST:2", fault, why)) << why;
    data::armFault(fault);
    // The message and its answer must be scripted before the run starts, since the failed write
    // shows it while run() is still working.
    company.messages().expect("attempting to change a record in the Process:View file", "OK");
    CapitalizationRun run(company.session(), company.errors, *findCapitalizationProcess("CapitalizeCustomers"));
    EXPECT_EQ(run.run(), fw::ProcessOutcome::Stopped);
    // The fault is set by a free function and not on this company, so it would outlast the test.
    // It is cleared before the assertions below, which could leave the test early.
    data::disarmFault();
    EXPECT_TRUE(run.failed());
    // Customer 1 alone counts: the failed write is not counted, and customer 3 is never written
    // because the run stops.
    EXPECT_EQ(run.written(), 1);
    EXPECT_EQ(company.messages().remaining(), 0u);

    data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
    const char* expected[] = {"Acme Homes", "ACME HOMES", "ACME HOMES"};
    for (std::uint32_t id : {1u, 2u, 3u}) {
        customers.rec().CUSTOMERID = id;
        ASSERT_EQ(customers.fetch(data::ARCUST::KeyCustomerID), 0);
        EXPECT_EQ(customers.rec().CustomerName, expected[id - 1]) << id;
    }
}

// Asks for the cancel once the first record is done.
class CapitalizationCancelAfterFirst : public fw::ProcessObserver {
public:
    // Holds a reference, so the process must outlive the observer. It also needs this reference of
    // its own because rowDone receives the process as const, while the cancel is requested on a
    // changeable one.
    explicit CapitalizationCancelAfterFirst(fw::ProcessClass& run) : run_(run) {}
    void rowDone(const fw::ProcessClass& process) override
    {
        // Compares with exactly 1, so the cancel is requested after the first record and not again
        // for later ones.
        if (process.done() == 1)
            run_.requestCancel();
    }

private:
    fw::ProcessClass& run_;
};

TEST(CapitalizationRun, ACancelKeepsTheRecordsDoneAndLeavesTheOthersAsTheyWere)
{
    CapitalizationCompany company;
    for (std::int32_t id : {1, 2, 3})
        company.add<data::APVENDOR>([id](data::APVENDOR::Record& v) {
            v.VendorID = id;
            v.VendorName = "ACME SUPPLY";
        });
    CapitalizationRun run(company.session(), company.errors, *findCapitalizationProcess("CapitalizeVendors"));
    // One record per transaction puts vendor 1 in a transaction of its own, already complete when
    // the cancel takes effect before vendor 2.
    run.setRecordsPerTransaction(1);
    CapitalizationCancelAfterFirst observer(run);
    EXPECT_EQ(run.run(&observer), fw::ProcessOutcome::Cancelled);
    data::Table<data::APVENDOR>& vendors = company.session().access<data::APVENDOR>();
    // Indexed with id - 1: vendor 1 is converted, and vendors 2 and 3 keep their capitals.
    const char* expected[] = {"Acme Supply", "ACME SUPPLY", "ACME SUPPLY"};
    for (std::int32_t id : {1, 2, 3}) {
        vendors.rec().VendorID = id;
        ASSERT_EQ(vendors.fetch(data::APVENDOR::KeyVendorID), 0);
        EXPECT_EQ(vendors.rec().VendorName, expected[id - 1]) << id;
    }
    // A cancelled run must not leave a transaction open in the session, which the company goes on
    // using.
    EXPECT_FALSE(company.session().transactionActive());
}

// Vendor 2 disappears after its key was read but before its turn. The process must take the
// missing record as nothing to do, not as an error.
TEST(CapitalizationRun, ARecordDeletedByAnotherStationMeanwhileIsPassedOver)
{
    CapitalizationCompany company;
    for (std::int32_t id : {1, 2, 3})
        company.add<data::APVENDOR>([id](data::APVENDOR::Record& v) {
            v.VendorID = id;
            v.VendorName = "ACME SUPPLY";
        });
    CapitalizationRun run(company.session(), company.errors, *findCapitalizationProcess("CapitalizeVendors"));
    run.setRecordsPerTransaction(1);
    ASSERT_EQ(run.step(), fw::StepResult::More);
    std::unique_ptr<data::Session> station = company.company.newSession();
    data::Table<data::APVENDOR>& theirs = station->access<data::APVENDOR>();
    ASSERT_EQ(theirs.open(), 0);
    theirs.rec().VendorID = 2;
    // The record is fetched first because remove() names no key and acts on the table's current
    // record.
    ASSERT_EQ(theirs.fetch(data::APVENDOR::KeyVendorID), 0);
    ASSERT_EQ(theirs.remove(), 0);
    // The step for the deleted vendor writes nothing but still reports More, since vendor 3 is
    // waiting.
    EXPECT_EQ(run.step(), fw::StepResult::More);
    EXPECT_EQ(run.step(), fw::StepResult::Done);
    // Vendors 1 and 3; the one passed over is not counted.
    EXPECT_EQ(run.written(), 2);
    EXPECT_FALSE(run.failed());
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(CapitalizationRun, AnEmptyTableIsDoneAtOnce)
{
    CapitalizationCompany company;
    CapitalizationRun run(company.session(), company.errors, *findCapitalizationProcess("CapitalizeFinancials"));
    EXPECT_EQ(run.run(), fw::ProcessOutcome::Completed);
    // With no records, the run still ends as Completed, not as stopped or cancelled, and its total
    // is zero.
    EXPECT_EQ(run.total(), 0);
}

} // namespace
} // namespace corlane::cormisc::testing
