#pragma once
// A company for the history purge tests: a calendar of four periods (START, JAN27, FEB27,
// MAR27), a chart of three accounts (1000 a checking account, 2000, 4000), journal lines of
// every kind the general-ledger purge tells apart, their balances as the journal makes them, a
// job that exists and one that was deleted, notes and attachment rows of lines and entries, and
// activity log entries. The clock is fixed on 20 December 2027; the data folder is DATAPATH.

#include "cordata/FieldValue.h"
#include "cordata/TestCompany.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLMASTER.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/POSTLOG.h"
#include "cordata/tables/PURGEFILE.h"
#include "cordata/tables/USERFILE.h"
#include "cordata/tables/USERLOG.h"
#include "runtime/Dates.h"
#include "runtime/Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

struct PurgeLine {
    std::int32_t id;
    const char* account;
    int period;
    const char* amount;
    const char* creditDebit;
    std::uint8_t posted;
    const char* cleared;
    const char* job; // blank: no job
    std::int16_t group;
};

// Lines 1-9 lie in periods 1 to 3, lines 10 and 11 in period 4. With a cut-off of 3:
//   1, 2   posted lines of 2000 and 4000 in JAN27: archived
//   3      unposted: stays
//   4      a line of the job J100, which exists: stays
//   5      a line of the job J900, which was deleted: archived
//   6      an uncleared line of the checking account 1000: stays
//   7      a cleared line of 1000: archived
//   8, 9   START and FEB27 lines of 2000 and 4000: archived
//   10, 11 MAR27: stay
inline const PurgeLine purgeLines[] = {
    {1, "2000", 2, "100.00", "D", 1, "", "", 1},   {2, "4000", 2, "100.00", "C", 1, "", "", 1},
    {3, "2000", 2, "5.00", "D", 0, "", "", 2},     {4, "2000", 3, "40.00", "D", 1, "", "J100", 2},
    {5, "2000", 3, "60.00", "D", 1, "", "J900", 2}, {6, "1000", 3, "25.00", "D", 1, "", "", 3},
    {7, "1000", 3, "75.00", "C", 1, "C", "", 3},    {8, "2000", 1, "10.00", "D", 1, "", "", 4},
    {9, "4000", 3, "12.34", "C", 1, "", "", 4},     {10, "2000", 4, "7.00", "D", 1, "", "", 5},
    {11, "4000", 4, "7.00", "C", 1, "", "", 5},
};

class PurgeCompany {
public:
    PurgeCompany()
    {
        company.context.setToday(makeDate(12, 20, 2027));
        company.globals.DATAPATH = company.folders().data.string();
        company.globals.USERID = "DEM";
        company.globals.GNAME = "Corlane";
        for (const data::TableDef* table : data::allTables())
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        add<data::USERFILE>([](data::USERFILE::Record& user) {
            user.UserID = "DEM";
            user.EditAttachments = 1;
        });
        const char* labels[] = {"START", "JAN27", "FEB27", "MAR27"};
        for (std::uint16_t period = 1; period <= 4; ++period)
            add<data::GLFISCAL>([&](data::GLFISCAL::Record& row) {
                row.FiscalPeriod = period;
                row.Label = labels[period - 1];
                row.Description = labels[period - 1];
                row.Status = "O";
            });
        for (const char* account : {"1000", "2000", "4000"})
            add<data::GLMASTER>([&](data::GLMASTER::Record& row) {
                row.AccountNumber = account;
                row.CheckingAccount = std::string(account) == "1000" ? 1 : 0;
            });
        add<data::JCHEADER>([](data::JCHEADER::Record& job) {
            job.RecordID = 1;
            job.JobID = "J100";
            job.JobName = "Harbor Street Garage";
        });
        for (std::int16_t group = 1; group <= 6; ++group)
            add<data::GLTGRPP>([&](data::GLTGRPP::Record& entry) { entry.GroupID = group; });
        for (const PurgeLine& line : purgeLines)
            addLine(line);
        writeBalances();
        addNote("GLTrans", "1");
        addNote("GLTrans", "3");
        addNote("GLTrnGrp", "1");
        addNote("GLTrnGrp", "5");
        addImage(1);
        addImage(10);
        for (int day : {30, 31})
            add<data::USERLOG>([&](data::USERLOG::Record& row) {
                row.Date = makeDate(1, day, 2027);
                row.Activity = "Changed an invoice";
            });
        add<data::USERLOG>([](data::USERLOG::Record& row) { row.Date = makeDate(2, 1, 2027); });
    }

    data::Session& session() { return company.session(); }
    ScriptedMessagePort& messages() { return company.port; }
    std::filesystem::path dataFolder() const { return company.folders().data; }

    template <class T>
    void add(const std::function<void(typename T::Record&)>& fill)
    {
        data::Table<T>& table = session().access<T>();
        table.clear();
        if (table.def().autoIncKey >= 0) {
            ASSERT_EQ(table.primeAutoInc(), 0);
        }
        fill(table.rec());
        ASSERT_EQ(table.insert(), 0) << T::Name << " " << session().errorText();
    }

    void addLine(const PurgeLine& line)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& row) {
            row.RecordID = line.id;
            row.AccountNumber = line.account;
            row.FiscalPeriod = Decimal(line.period);
            row.Amount = *Decimal::parse(line.amount);
            row.CreditDebit = line.creditDebit;
            row.Posted = line.posted;
            row.ClearedStatus = line.cleared;
            row.SubsidiaryID = std::string(line.job).empty() ? "N" : "J";
            row.JobID = line.job;
            row.GroupID = line.group;
            row.SubsidiaryQuantity = *Decimal::parse("1.2345");
            row.Description = "Line " + std::to_string(line.id);
        });
    }

    // Every account's balance in every period, as the journal makes it.
    void writeBalances()
    {
        for (const char* account : {"1000", "2000", "4000"}) {
            Decimal running;
            for (int period = 1; period <= 4; ++period) {
                Decimal balance;
                for (const PurgeLine& line : purgeLines)
                    if (std::string(line.account) == account && line.period == period) {
                        const Decimal amount = *Decimal::parse(line.amount);
                        balance = std::string(line.creditDebit) == "C" ? balance - amount : balance + amount;
                    }
                running = running + balance;
                add<data::GLBAL>([&](data::GLBAL::Record& row) {
                    row.AccountNumber = account;
                    row.FiscalPeriod = static_cast<std::int16_t>(period);
                    row.Balance = balance;
                    row.RunningBalance = running;
                });
            }
        }
    }

    void addNote(const char* kind, const char* entity)
    {
        add<data::NOTES>([&](data::NOTES::Record& note) {
            note.Filename = kind;
            note.EntityID = entity;
        });
    }

    void addImage(std::int32_t line)
    {
        add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.Type = "GLTrans";
            image.NumericID = line;
            image.Filename = "receipt" + std::to_string(line) + ".pdf";
        });
    }

    // Every row of the table, each field as text, in stored order.
    std::vector<std::string> rows(const data::TableDef& table)
    {
        std::vector<std::string> texts;
        data::TableManager& manager = session().manager(table);
        manager.setStored();
        while (manager.tryNext() == 0) {
            std::string text;
            for (const data::FieldDef& field : table.fields)
                if (!field.gap && field.type != data::FieldType::Blob)
                    text += data::toText(data::readField(field, manager.record())) + "|";
            texts.push_back(text);
        }
        return texts;
    }

    // The tables a purge may change, as text.
    std::map<std::string, std::vector<std::string>> state()
    {
        std::map<std::string, std::vector<std::string>> tables;
        for (const data::TableDef* table :
             {&data::GLTRANS::def(), &data::GLTARC::def(), &data::GLBAL::def(), &data::GLFISCAL::def(),
              &data::NOTES::def(), &data::IMAGES::def(), &data::GLTGRPP::def(), &data::POSTLOG::def(),
              &data::PURGEFILE::def(), &data::USERLOG::def(), &data::JCHEADER::def()})
            tables[std::string(table->name)] = rows(*table);
        return tables;
    }

    std::vector<std::int32_t> journalIds()
    {
        std::vector<std::int32_t> ids;
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.setStored();
        while (journal.tryNext() == 0)
            ids.push_back(journal.rec().RecordID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::vector<std::string> auditTexts()
    {
        std::vector<std::string> texts;
        data::Table<data::POSTLOG>& log = session().access<data::POSTLOG>();
        log.setStored();
        while (log.tryNext() == 0)
            texts.push_back(std::string(log.rec().Type.clip()) + ": " + std::string(log.rec().Error.clip()));
        return texts;
    }

    data::testing::TestCompany company;
};

} // namespace corlane::cormisc::testing
