/*
 * Fills a session with a small set of accounts, jobs, units and journal lines, and reads tables
 * back as text so that a test can compare them before and after a move. fill comes first: it sets
 * the clock and globals, adds the master rows and the lines, and ends by rebuilding the stored
 * totals from those lines. The specific add methods all go through the add template, which inserts
 * one row and asserts success. MoveCompanyRows works on a session owned elsewhere, while
 * MoveCompany joins it to a test company of its own.
 */
#pragma once
// A company for the history moves: a calendar of three periods of 2027 and a cost code length of
// 4; accounts 6120 and 6100 with beginning balances 100.00 and 50.00 and three lines on 6120
// (100.00 and 100.00 debits, a 40.00 credit); jobs 100 and 200 budgeting CONCL2, FORMM1 and
// PAVES3 (200's FORMM1 on another account), job 100 with five CONCL2 lines, seven FORMM1 lines,
// four job-level lines (three billings on its income account 4000, a receipt on 1000); job 300 budgeting nothing; units EQ1 and EQ2 with categories FUEL and
// REPR, EQ1 with two FUEL lines and one REPR line. The stored totals are rebuilt once, so that
// they start as a fresh rebuild leaves them.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Dictionary.h"
#include "cordata/RowText.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/POSTLOG.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/moves/HistoryMoveData.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "cormisc/utilities/recalculation/RecalcGLBal.h"
#include "cormisc/utilities/recalculation/RecalcJobCost.h"
#include "runtime/FixedRuntimeContext.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

using MoveRows = std::map<std::string, std::vector<std::string>>;

// The rows of the company, written into any session (a test company's, a window test's).
class MoveCompanyRows {
public:
    // Only a reference is kept, so the session has to outlive this object.
    explicit MoveCompanyRows(data::Session& session) : session_(session) {}

    // Writes the whole starting state in one pass. The context must be the one the session runs on
    // if the fixed date and time are to have an effect there.
    void fill(FixedRuntimeContext& context)
    {
        // March 15 lies in period 3, while the journal lines are dated February 10 in period 2, so
        // today's period differs from that of the lines.
        context.setToday(makeDate(3, 15, 2027));
        // This length has to agree with addJobLine, which cuts the cost code after four
        // characters.
        session_.globals().COSTCODELEN = 4;
        session_.globals().USERID = "DEM";
        // The clock counts hundredths of a second, 360000 to the hour and 6000 to the minute, so
        // this is 5070001, five past two in the afternoon.
        context.setClock(14 * 360000 + 5 * 6000 + 1);
        for (int period = 1; period <= 3; ++period)
            add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
                row.FiscalPeriod = static_cast<std::uint16_t>(period);
                row.StartDate = makeDate(period, 1, 2027);
                // The day before the first of the next month, which spares a table of month
                // lengths: for period 2 it is March 1 less one day, February 28.
                row.EndDate = makeDate(period + 1, 1, 2027) - 1;
                row.Label = "P" + std::to_string(period);
                row.Status = "O";
            });
        // The opening balances are texts that money turns into decimals. Only 6100 and 6120 start
        // with something other than zero.
        for (const auto& [number, opening] : std::vector<std::pair<const char*, const char*>>{
                 {"1000", "0"}, {"4000", "0"}, {"4010", "0"}, {"5100", "0"}, {"5200", "0"}, {"5300", "0"},
                 {"6100", "50.00"}, {"6120", "100.00"}, {"6500", "0"}, {"6510", "0"}})
            add<data::GLMASTER>([&](data::GLMASTER::Record& account) {
                account.AccountNumber = number;
                account.Description = std::string("Account ") + number;
                account.OpeningBalance = money(opening);
            });
        // The three lines leave 6120 with a net debit of 160.00 from the journal, apart from its
        // opening balance.
        addLine(1, "6120", "D", "100.00");
        addLine(2, "6120", "D", "100.00");
        addLine(3, "6120", "C", "40.00");
        addJob("100", "4000");
        addJob("200", "4010");
        addJob("300", "4010");
        addBudget("100", "CONC", "L", "2", "5100");
        addBudget("100", "FORM", "M", "1", "5200");
        addBudget("100", "PAVE", "S", "3", "5100");
        addBudget("200", "CONC", "L", "2", "5100");
        addBudget("200", "FORM", "M", "1", "5300");
        addBudget("200", "PAVE", "S", "3", "5100");
        // Each group of lines has its own range of ids: 11 to 15 for CONCL2, 21 to 27 for FORMM1,
        // 31 to 34 at job level and 41 to 43 for equipment. New lines need ids outside these,
        // since the id is also the record key and the journal number.
        for (int at = 0; at < 5; ++at)
            addJobLine(11 + at, "100", "CONCL2", "5100", "G/J");
        for (int at = 0; at < 7; ++at)
            addJobLine(21 + at, "100", "FORMM1", "5200", "G/J");
        for (int at = 0; at < 3; ++at)
            addJobLine(31 + at, "100", "0000000000", "4000", "S/J");
        addJobLine(34, "100", "0000000000", "1000", "C/R");
        addUnit("EQ1");
        addUnit("EQ2");
        for (const char* unit : {"EQ1", "EQ2"}) {
            addCategory(unit, "FUEL", "6500");
            addCategory(unit, "REPR", "6510");
        }
        addUnitLine(41, "EQ1", "FUEL", "30.00");
        addUnitLine(42, "EQ1", "FUEL", "20.00");
        addUnitLine(43, "EQ1", "REPR", "75.00");
        // Has to stay last, because the rebuild takes the totals from the lines present at that
        // moment.
        rebuildEverything();
    }

    // Inserts one row of any table: open, clear, prime, fill, insert. The record is cleared first
    // so that values from an earlier row don't carry over into fields that the callback leaves
    // alone. A failed ASSERT leaves only this method, and the caller carries on.
    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session_.access<T>();
        ASSERT_EQ(table.open(), 0);
        table.clear();
        // A negative key number means that the table has no automatic number. Priming comes before
        // the callback, so an id that the callback sets replaces the primed one.
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << session_.errorText();
    }

    // Adds a posted general journal line in period 2. The caller's callback runs after the
    // defaults, so it can replace any of them; job and equipment lines change the journal and the
    // subsidiary this way.
    void addLine(std::int32_t id, const char* account, const char* side, const char* amount,
                 const std::function<void(data::GLTRANS::Record&)>& fill = {})
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            line.RecordID = id;
            line.AccountNumber = account;
            line.FiscalPeriod = 2;
            line.FiscalPeriodLabel = "P2";
            line.TransDate = makeDate(2, 10, 2027);
            line.JournalID = "G/J";
            line.JournalNo = id;
            line.LineNo = 1;
            line.ClearedStatus = "N";
            line.Posted = 1;
            line.SubsidiaryID = "N";
            line.Description = "Line " + std::to_string(id);
            line.CreditDebit = side;
            line.Amount = money(amount);
            // Without a callback the function object is empty, and calling it would throw.
            if (fill)
                fill(line);
        });
    }

    void addJob(const char* job, const char* income)
    {
        add<data::JCHEADER>([&](data::JCHEADER::Record& row) {
            // The job id has to begin with digits, since stoi throws on text that doesn't.
            row.RecordID = std::stoi(job);
            row.JobID = job;
            row.JobName = std::string("Job ") + job;
            row.IncomeControl = income;
            row.Active = 1;
        });
    }

    // Adds one budget line of a job. For job 100, code CONC, type L and group 2 the entry mask is
    // "CONCL2", and the record id is the job and the code, each padded to ten characters, followed
    // by "L2".
    void addBudget(const char* job, const char* code, const char* type, const char* group, const char* account)
    {
        add<data::JCCOST>([&](data::JCCOST::Record& row) {
            // Raised before use, so the first budget gets 1.
            row.PrimaryRecordID = ++budgets_;
            row.JobID = job;
            row.CostCode = code;
            row.CostType = type;
            row.GroupCode = group;
            row.EntryMask = std::string(code) + type + group;
            row.RecordID = padded(job, 10) + padded(code, 10) + type + group;
            row.ControlAccount = account;
            row.Description = std::string(code) + " budget";
        });
    }

    // Adds a job line of 10.00 from a compact code in one of three forms: ten zeros for a line on
    // the job itself, empty for a line without a code, or code, type and group run together. The
    // last form needs at least five characters, because taking the group from a shorter text
    // throws.
    void addJobLine(std::int32_t id, const char* job, const char* compact, const char* account, const char* journal)
    {
        const std::string code(compact);
        // One side is made a std::string so that the texts are compared; two plain pointers would
        // be compared by address. S/J lines are credits, the others debits.
        addLine(id, account, journal == std::string("S/J") ? "C" : "D", "10.00", [&](data::GLTRANS::Record& line) {
            line.JournalID = journal;
            line.SubsidiaryID = "J";
            line.JobID = job;
            line.CodeTypeGroup = code;
            line.SubsidiaryQuantity = money("2");
            // Ten zeros are not split into code, type and group. They stand whole in the cost
            // code, and the type and group stay empty.
            if (code == "0000000000") {
                line.CostCode = code;
                line.SubsidiaryCode = padded(job, 10) + code;
            } else if (code.empty()) {
                line.SubsidiaryCode = job;
            } else {
                // "CONCL2" is split into "CONC", "L" and "2".
                line.CostCode = code.substr(0, 4);
                line.CostType = code.substr(4, 1);
                line.GroupCode = code.substr(5);
                // Builds the same key as the record id in addBudget, and that equality is what
                // ties a line to its budget. A change to the padding has to be made in both
                // places.
                line.SubsidiaryCode = padded(job, 10) + padded(code.substr(0, 4), 10) + code.substr(4);
            }
        });
    }

    void addUnit(const char* unit)
    {
        add<data::EQHEADER>([&](data::EQHEADER::Record& row) {
            row.RecordID = ++units_;
            row.EQUIPMENTID = unit;
            row.DESCRIPTION = std::string("Unit ") + unit;
        });
    }

    // The key is the unit padded to ten characters and then the category without padding, as in
    // "EQ1       FUEL". addUnitLine builds it the same way.
    void addCategory(const char* unit, const char* category, const char* account)
    {
        add<data::EQCOST>([&](data::EQCOST::Record& row) {
            row.RecordID = padded(unit, 10) + category;
            row.EquipmentID = unit;
            row.CostCategory = category;
            row.ControlDebit = account;
        });
    }

    void addUnitLine(std::int32_t id, const char* unit, const char* category, const char* amount)
    {
        // These accounts repeat the ones that fill gives the categories. A category other than
        // FUEL goes to 6510, so a third one would need its own choice here.
        addLine(id, std::string(category) == "FUEL" ? "6500" : "6510", "D", amount, [&](data::GLTRANS::Record& line) {
            line.JournalID = "E/J";
            line.SubsidiaryID = "E";
            line.EquipmentID = unit;
            line.CostCategory = category;
            line.SubsidiaryQuantity = money("1");
            line.SubsidiaryCode = padded(unit, 10) + category;
        });
    }

    // Brings a text to an exact width for the fixed-width keys. Resizing also cuts, so a text
    // longer than the width loses its end.
    static std::string padded(std::string text, std::size_t width)
    {
        text.resize(width, ' ');
        return text;
    }

    // The balances, job totals and equipment totals rebuilt from the journal as a fresh rebuild
    // of every account, job and unit leaves them.
    void rebuildEverything()
    {
        std::vector<std::unique_ptr<RebuildStep>> steps;
        steps.push_back(std::make_unique<RecalcGLBalRun>(session_));
        steps.push_back(std::make_unique<RecalcJobCostRun>(session_, silentJobCostOptions()));
        steps.push_back(std::make_unique<RecalcEquipmentRun>(session_));
        // Each step runs in a transaction of its own that covers just the tables it names, and is
        // committed before the next begins. The failure count is checked before the commit, so
        // totals from a faulty rebuild are not committed.
        for (const std::unique_ptr<RebuildStep>& step : steps) {
            UtilityTransaction transaction(session_, "Test");
            ASSERT_TRUE(transaction.begin(step->tables()));
            step->rebuildIn(transaction);
            ASSERT_EQ(transaction.failures(), 0);
            ASSERT_TRUE(transaction.commit());
        }
    }

    // Turns each row into one text with "|" after every field, grouped by table name in stored
    // order. A table without rows gets no entry at all, so one that a move empties shows up as a
    // missing key.
    MoveRows rowsOf(const std::vector<const data::TableDef*>& tables)
    {
        MoveRows rows;
        for (const data::TableDef* table : tables) {
            data::TableManager& manager = session_.manager(*table);
            EXPECT_EQ(manager.setStored(), 0);
            while (manager.tryNext() == 0) {
                std::string row;
                for (const std::string& value : data::rowTexts(*table, manager.record()))
                    row += value + "|";
                rows[std::string(table->name)].push_back(row);
            }
        }
        return rows;
    }

    // Covers the tables of the company store and leaves out other stores. A new table in the
    // dictionary joins the snapshot by itself.
    MoveRows everyRow()
    {
        std::vector<const data::TableDef*> tables;
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company)
                tables.push_back(table);
        return rowsOf(tables);
    }

    // The stored totals a rebuild writes.
    MoveRows totals()
    {
        // Whole rows are taken, so the descriptions and accounts in these tables count in a
        // comparison too. Journal lines are not included.
        return rowsOf({&data::GLBAL::def(), &data::JCHEADER::def(), &data::JCCOST::def(), &data::EQCOST::def(),
                       &data::EQHEADER::def()});
    }

    // Returns a copy of the line, so the caller's values hold even when the table's shared record
    // is used again. An id that isn't found fails the test but still returns whatever the record
    // holds.
    data::GLTRANS::Record line(std::int32_t id)
    {
        data::Table<data::GLTRANS>& lines = session_.access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = id;
        EXPECT_EQ(lines.fetch(data::GLTRANS::KeyRecordID), 0) << id;
        return lines.rec();
    }

    // Works as line does, by account number: a copy comes back, and an unknown account fails the
    // expectation without stopping the test.
    data::GLMASTER::Record account(const char* number)
    {
        data::Table<data::GLMASTER>& chart = session_.access<data::GLMASTER>();
        chart.clear();
        chart.rec().AccountNumber = number;
        EXPECT_EQ(chart.fetch(data::GLMASTER::KeyAccount), 0) << number;
        return chart.rec();
    }

    // Collects copies of the log in record id order, since the shared record is overwritten by
    // each read.
    std::vector<data::POSTLOG::Record> logRows()
    {
        std::vector<data::POSTLOG::Record> rows;
        data::Table<data::POSTLOG>& log = session_.access<data::POSTLOG>();
        log.clear();
        EXPECT_EQ(log.setFirst(data::POSTLOG::KeyRecordID), 0);
        while (log.tryNext() == 0)
            rows.push_back(log.rec());
        return rows;
    }

    // The move settings for a test to fill in; no method of this class reads or changes them.
    HistoryMoveData moves;

private:
    data::Session& session_;
    // The last numbers given to budgets and units. They belong to this object and not to the
    // tables, so a second object on the same session would start again at 1.
    std::int32_t budgets_ = 0;
    std::int32_t units_ = 0;
};

// The order of the bases matters: RecalculationCompany is built first, and its session is then
// handed to MoveCompanyRows. Both bases offer an add, so the using line picks the one meant here.
class MoveCompany : public RecalculationCompany, public MoveCompanyRows {
public:
    MoveCompany() : MoveCompanyRows(session()) { fill(company.context); }

    using MoveCompanyRows::add;
};

} // namespace corlane::cormisc::testing
