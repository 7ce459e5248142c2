/*
 * The constructor opens a company on a given table list and fixes its globals, clock and module
 * facts, but writes no rows; setUp then fills the tables through the add helpers. newRun hands the
 * session and the module to a fresh run. Helpers and posting code share the session's tables, so a
 * row added while a transaction is open belongs to that transaction, and reading a table back
 * moves its record buffer. The refuse helpers go beside the data layer and plant triggers in the
 * store, so that a later write fails there.
 */
#pragma once
// A company for the posting tests: a chart of accounts with balance rows for periods 1 to 12,
// the company's setup row, two jobs with cost lines, a fixed clock (5 November 2024, 14:07:33)
// and the posting module of the program. Tests make their runs from it and read its tables
// back through dumps and lookups.

#include "cordata/ErrorCodes.h"
#include "cordata/FieldValue.h"
#include "cordata/tables/AllTables.h"
#include "cordata/tables/CONTROL.h"
#include "cordata/tables/CONVERTLOG.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLSUBACT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTERR.h"
#include "cordata/tables/SYSTEMS.h"
#include "cordata/TestCompany.h"
#include "cormisc/posting/engine/JobCostPrimitives.h"
#include "cormisc/posting/engine/PostingRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The parse result is unwrapped without a check, so the text has to be a valid decimal literal.
inline Decimal dec(const char* text) { return Decimal::parse(text).value(); }

// Every table but `left`: a company without it cannot make that table ready.
inline std::vector<const data::TableDef*> allTablesWithout(const data::TableDef& left)
{
    // Tables are told apart by address, not by name, so `left` must be the object that the table's
    // own def() returns; a copy of it would leave the list whole.
    std::vector<const data::TableDef*> tables;
    for (const data::TableDef* table : data::allTables())
        if (table != &left)
            tables.push_back(table);
    return tables;
}

// The account that takes what cannot be posted elsewhere.
inline constexpr const char* MissingAccount = "9999";
// Both the module's highest period and the loop in addBalances take this value, so no period up to
// the limit lacks its balance rows.
inline constexpr int LastPeriod = 12;

class PostingCompany {
public:
    // A shorter table list gives a company that lacks a table, for tests of what happens when it
    // cannot be made ready. Rows are left to setUp, because the ASSERT macros return from their
    // function and cannot stand in a constructor.
    explicit PostingCompany(std::vector<const data::TableDef*> tables = data::allTables())
        : company(std::move(tables))
    {
        data::Globals& globals = company.globals;
        globals.USERID = "ABC";
        globals.ACCNUMLEN = {4, 0, 0};
        // Period 3 appears here, in the label below and as PostingPeriod in newRun; change the
        // three together, or the run and the globals disagree about the period.
        globals.SELECTEDFISCALPERIOD = 3;
        globals.SELECTEDFPLABEL = "P03";
        globals.POSTTYPE = PostType::GeneralLedger;
        company.context.setToday(makeDate(11, 5, 2024));
        company.context.setClock(makeTime(14, 7, 33));
        module.HighestFiscalPeriod = LastPeriod;
        module.LowestFiscalPeriod = 1;
        // One day before the clock's date, so a row that takes the effective date can be told from
        // one that takes today's.
        module.EFFECTIVEDATE = makeDate(11, 4, 2024);
        module.LibraryFile = {makeDate(1, 2, 2024), makeTime(9, 15, 0)};
    }

    data::Session& session() { return company.session(); }
    data::Globals& globals() { return company.globals; }

    // A run frame with the engine window's facts fixed.
    std::unique_ptr<PostingRun> newRun()
    {
        auto run = std::make_unique<PostingRun>(session(), module);
        // The same level that addSystems writes to the setup row, so the run and its company agree
        // on the data revision.
        run->DataRevisionLevel = dec("2.00");
        // The test context's fixed memory: 37% of 8,000 units of 1,044,000 bytes in use.
        run->MemoryStatus = company.context.memoryStatus();
        run->PostingPeriod = 3;
        return run;
    }

    // The company with its setup row, accounts, balances and jobs.
    void setUp()
    {
        // A failed ASSERT leaves just the helper it stands in, so setUp goes on after it, and the
        // first reported failure is the one to read.
        addSystems();
        addAccount("1000", "Cash");
        addAccount("2000", "Accounts Payable");
        addAccount("4000", "Sales");
        // The one distribution account of the chart. It gets no sub-accounts here; a test that
        // wants its amounts split adds the shares with addSubAccount.
        addAccount("5000", "Shared Overhead", true);
        addAccount("5100", "Overhead Shop");
        addAccount("5200", "Overhead Field");
        addAccount("5300", "Overhead Yard");
        addAccount("6000", "Labor Burden");
        addAccount("6100", "Burden Contra");
        addAccount("7000", "Job Cost Control");
        addAccount(MissingAccount, "Missing Accounts");
        // The list repeats the accounts added above, and a new account needs an entry in both
        // places. Eleven accounts with twelve periods give 132 rows: 1000 gets record ids 1 to 12,
        // 2000 gets 13 to 24, and the missing account ends at 132.
        for (const char* account : {"1000", "2000", "4000", "5000", "5100", "5200", "5300", "6000", "6100",
                                    "7000", MissingAccount})
            addBalances(account);
        // Job 100 is open and job 200 is closed. Neither has a cost line yet; tests add those they
        // need with addCostLine.
        addJob("100", "", 0);
        addJob("200", "", 1);
    }

    void addSystems()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.open(), 0);
        // The session keeps one record buffer per table, so clearing it first keeps values of an
        // earlier row out of the new one. The other add helpers do the same.
        systems.clear();
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Test Contracting";
        setup.DATAREVISIONLEVEL = dec("2.00");
        // The account named here must be in the chart as well; setUp adds it under the same
        // constant.
        setup.MissingAccounts = MissingAccount;
        setup.LastJournalNo = 10;
        setup.COSTCODEDIGITS = 6;
        setup.DataIntegrityTests = 7;
        ASSERT_EQ(systems.insert(), 0);
    }

    void addAccount(const char* account, const char* description, bool distribution = false)
    {
        data::Table<data::GLMASTER>& accounts = session().access<data::GLMASTER>();
        ASSERT_EQ(accounts.open(), 0);
        accounts.clear();
        accounts.rec().AccountNumber = account;
        accounts.rec().Description = description;
        accounts.rec().DistributionAccount = distribution ? 1 : 0;
        ASSERT_EQ(accounts.insert(), 0);
    }

    void addBalances(const char* account)
    {
        data::Table<data::GLBAL>& balances = session().access<data::GLBAL>();
        ASSERT_EQ(balances.open(), 0);
        for (int period = 1; period <= LastPeriod; ++period) {
            balances.clear();
            // Counted on across accounts, so no two balance rows of a company share an id.
            balances.rec().RecordID = ++lastBalanceId_;
            balances.rec().AccountNumber = account;
            balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
            ASSERT_EQ(balances.insert(), 0);
        }
    }

    void addSubAccount(const char* account, const char* subAccount, const char* percent)
    {
        data::Table<data::GLSUBACT>& subAccounts = session().access<data::GLSUBACT>();
        ASSERT_EQ(subAccounts.open(), 0);
        subAccounts.clear();
        subAccounts.rec().Account = account;
        subAccounts.rec().SubAccount = subAccount;
        // The percentage is stored as given. Nothing here adds up the shares of an account, so a
        // test chooses whether they make 100.
        subAccounts.rec().Percent = dec(percent);
        ASSERT_EQ(subAccounts.insert(), 0);
    }

    void addJob(const char* job, const char* department, int closed)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        ASSERT_EQ(jobs.open(), 0);
        jobs.clear();
        jobs.rec().RecordID = ++lastJobId_;
        jobs.rec().JobID = job;
        jobs.rec().DepartmentID = department;
        jobs.rec().Closed = static_cast<std::uint8_t>(closed);
        ASSERT_EQ(jobs.insert(), 0);
    }

    // A cost line of a job; its key text is built from the four parts.
    void addCostLine(const char* job, const char* costCode, const char* type, const char* group,
                     const char* burdenPercent = "0", const char* burdenRate = "0",
                     const char* controlAccount = "7000")
    {
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        ASSERT_EQ(costs.open(), 0);
        costs.clear();
        data::JCCOST::Record& cost = costs.rec();
        cost.PrimaryRecordID = ++lastCostId_;
        // Built with the program's own function, and it is the key costLine looks up; a test that
        // reads the line back has to form the id from the same four parts. PrimaryRecordID is a
        // plain counter.
        cost.RecordID = jobCostRecordId(job, costCode, type, group);
        cost.JobID = job;
        cost.CostCode = costCode;
        cost.CostType = type;
        cost.GroupCode = group;
        cost.BurdenPercent = dec(burdenPercent);
        cost.BurdenRate = dec(burdenRate);
        cost.ControlAccount = controlAccount;
        ASSERT_EQ(costs.insert(), 0);
    }

    // A journal line of an earlier posting.
    void addHistoryLine(std::int32_t recordId, int journalNo, const char* account, const char* creditDebit,
                        const char* amount)
    {
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        ASSERT_EQ(journal.open(), 0);
        journal.clear();
        // The caller picks the id, unlike in the other helpers. Line number and period are fixed
        // at 1, so two lines under one journal number differ by id, account, side and amount but
        // not by line number.
        journal.rec().RecordID = recordId;
        journal.rec().JournalNo = Decimal(journalNo);
        journal.rec().LineNo = Decimal(1);
        journal.rec().AccountNumber = account;
        journal.rec().FiscalPeriod = Decimal(1);
        journal.rec().CreditDebit = creditDebit;
        journal.rec().Amount = dec(amount);
        ASSERT_EQ(journal.insert(), 0);
    }

    // GLBAL of the account and period, read afresh.
    data::GLBAL::Record balance(const char* account, int period)
    {
        // A function that returns a value cannot use ASSERT, so a failed open or fetch marks the
        // test as failed and the buffer is returned as it stands. The caller gets a copy that
        // later reads of the table do not change. job and costLine work the same way.
        data::Table<data::GLBAL>& balances = session().access<data::GLBAL>();
        EXPECT_EQ(balances.tryOpen(), 0);
        balances.rec().AccountNumber = account;
        balances.rec().FiscalPeriod = static_cast<std::int16_t>(period);
        EXPECT_EQ(balances.tryFetch(data::GLBAL::KeyAccountFP), 0) << account << " " << period;
        return balances.rec();
    }

    data::JCHEADER::Record job(const char* jobId)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        EXPECT_EQ(jobs.tryOpen(), 0);
        jobs.rec().JobID = jobId;
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0) << jobId;
        return jobs.rec();
    }

    data::JCCOST::Record costLine(const std::string& recordId)
    {
        data::Table<data::JCCOST>& costs = session().access<data::JCCOST>();
        EXPECT_EQ(costs.tryOpen(), 0);
        costs.rec().RecordID = recordId;
        EXPECT_EQ(costs.tryFetch(data::JCCOST::KeyRecordID), 0) << recordId;
        return costs.rec();
    }

    // From now on the store refuses to insert a row into `table` (for which `when` holds, an SQL
    // condition on NEW), as a full disk or a damaged file would.
    void refuseInserts(const data::TableDef& table, const std::string& when = "") { refuse("INSERT", table, when); }
    // The same for changes to rows of `table`.
    void refuseUpdates(const data::TableDef& table, const std::string& when = "") { refuse("UPDATE", table, when); }

    // Runs `sql` on the store that holds `table`, beside the data layer.
    void executeOnStore(const data::TableDef& table, const std::string& sql)
    {
        data::StoreConnection& store = company.company().store(table.store);
        // The statement goes straight to the connection, so the store's mutex is held here to keep
        // other users of it out until the statement is done.
        std::lock_guard lock(store.mutex());
        std::string errorText;
        ASSERT_EQ(store.execute(sql.c_str(), errorText), 0) << errorText;
    }

    void refuse(const std::string& operation, const data::TableDef& table, const std::string& when)
    {
        // The trigger name is made of table and operation, so a second refusal of the same
        // operation on the same table fails as a duplicate. RAISE(ABORT) undoes the refused
        // statement but leaves the surrounding transaction open.
        const std::string name(table.storedName());
        executeOnStore(table, "CREATE TRIGGER refuse_" + name + "_" + operation + " BEFORE " + operation + " ON \"" +
                                  name + "\"" + (when.empty() ? "" : " WHEN " + when) +
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    // Every row of a table in stored order, one text per row with its fields joined by "|".
    std::vector<std::string> rows(const data::TableDef& table)
    {
        // Works from the field definitions, so any table can be dumped without its record type. An
        // unopenable table gives the same empty result as an empty one.
        data::TableManager& manager = session().manager(table);
        std::vector<std::string> result;
        if (manager.tryOpen() != 0 || manager.setStored() != 0)
            return result;
        while (manager.tryNext() == 0) {
            std::string row;
            for (const data::FieldDef& field : table.fields) {
                if (field.gap)
                    continue;
                // An array field gives one text per element: a field of dimension 3 adds three
                // parts. The last part is followed by "|" too.
                for (int element = 0; element < field.dim; ++element)
                    row += data::toText(data::readField(field, manager.record(), element)) + "|";
            }
            result.push_back(row);
        }
        return result;
    }

    // The business tables a posting writes, as one dump.
    std::vector<std::string> businessTables()
    {
        std::vector<std::string> dump;
        for (const data::TableDef* table : {&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                                            &data::JCHEADER::def(), &data::JCCOST::def()})
            for (const std::string& row : rows(*table))
                dump.push_back(std::string(table->name) + ": " + row);
        return dump;
    }

    // The run log's lines in order.
    std::vector<std::string> runLog()
    {
        data::Table<data::CONVERTLOG>& log = session().access<data::CONVERTLOG>();
        std::vector<std::string> lines;
        if (log.tryOpen() != 0 || log.setStored() != 0)
            return lines;
        while (log.tryNext() == 0)
            lines.push_back(log.rec().Error.str());
        return lines;
    }

    // The journal lines in record id order.
    std::vector<data::GLTRANS::Record> journalLines()
    {
        // Read through the alias, apart from the GLTRANS record that addHistoryLine fills.
        data::Table<data::GLTRANSALIAS>& journal = session().access<data::GLTRANSALIAS>();
        std::vector<data::GLTRANS::Record> lines;
        if (journal.tryOpen() != 0 || journal.setFirst(data::GLTRANSALIAS::KeyRecordID) != 0)
            return lines;
        while (journal.tryNext() == 0)
            lines.push_back(journal.rec());
        return lines;
    }

    // Public, so that tests can set module flags and script the message port directly.
    data::testing::TestCompany company;
    PostingModule module;

private:
    // The last ids given out; they are raised before use, so the first row gets 1.
    std::int32_t lastBalanceId_ = 0;
    std::int32_t lastJobId_ = 0;
    std::int32_t lastCostId_ = 0;
};

} // namespace corlane::cormisc::testing
