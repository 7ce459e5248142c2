/*
 * Gives each test a fresh company with one settings record and thirteen fiscal periods, and drives
 * an import from text lines to stored rows. A test adds a source, whose layout says how a line is
 * split, and hands it with the lines to the import helper, which reads them, keeps the rows and
 * the dropped lines, and runs the writer. The outcome is the returned end, the end text and the
 * tables, listed in key order as joined strings. Helpers and run share the session's table
 * buffers, so a record is cleared or positioned before it is used.
 */
#pragma once
// The company the import writers' tests run on: the company's settings and fiscal periods, a
// source of each kind added on demand, the read and import of text lines through a source, and
// the rows of a table shown one line each.

#include "cordata/TestCompany.h"
#include "cordata/tables/JCCOST.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/LIMLIST.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/transfer/import/ReadImportFile.h"
#include "cormisc/transfer/import/WriteImportRows.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

using Strings = std::vector<std::string>;

class ImportWritersTest : public ::testing::Test {
protected:
    // Checks with EXPECT because gtest's ASSERT returns from the function, which a constructor
    // does not allow.
    ImportWritersTest()
    {
        data::Globals& globals = company.globals;
        globals.USERID = "DEM";
        globals.JOBIDLEN = 5;
        globals.COSTCODELEN = 6;
        // Matches the account segments set below: 4 + 2 characters, so 1000-00 is stored as
        // 100000.
        globals.ACCNUMLEN = {4, 2, 0};
        // A fixed day keeps the results independent of the clock.
        company.context.setToday(makeDate(3, 14, 2026));
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.open(), 0);
        systems.clear();
        data::SYSTEMS::Record& setup = systems.rec();
        setup.CompanyName = "Test Builders";
        setup.JobIncome = "400000";
        setup.LaborOpen = "510000";
        setup.MaterialOpen = "520000";
        setup.SubcontractOpen = "530000";
        setup.EquipmentOpen = "540000";
        setup.GeneralOpen = "550000";
        setup.BurdenOpen = "560000";
        // 1000 with two decimals is 10.00.
        setup.LaborPercent = Decimal::fromScaled(1000, 2);
        setup.AccountSegment1Length = 4;
        setup.AccountSegment2Length = 2;
        // The department replaces the second segment of an account, so 400000 with department 20
        // becomes 400020.
        setup.DepartmentSegment = 2;
        EXPECT_EQ(systems.insert(), 0);
        // Periods 0 to 12; the account test expects one balance row for each of the 13.
        for (int period = 0; period < 13; ++period) {
            data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
            EXPECT_EQ(periods.open(), 0);
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            EXPECT_EQ(periods.insert(), 0);
        }
    }

    data::Session& session() { return company.session(); }

    void setNextJobNumber(const char* number, std::uint32_t step)
    {
        // The company has one settings record, so the first in stored order is the one to change.
        // It must be read before update writes the buffer back.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        systems.rec().NextJobNumber = number;
        systems.rec().JobNumberIncrement = step;
        ASSERT_EQ(systems.update(), 0);
    }

    std::string nextJobNumber()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        return clip(systems.rec().NextJobNumber.str());
    }

    // A source in JCLIMITS, its row left in the buffer.
    ImportSource addSource(const char* kind, const char* layout, bool merge = false)
    {
        data::Table<data::JCLIMITS>& sources = session().access<data::JCLIMITS>();
        EXPECT_EQ(sources.open(), 0);
        sources.clear();
        sources.rec().Report = StandardImport;
        sources.rec().ReportTitle = std::string("Test ") + kind;
        // JobFrom carries the kind of record and JobTo the date format of the lines, whatever the
        // field names suggest.
        sources.rec().JobFrom = kind;
        sources.rec().JobTo = "MM/DD/YYYY";
        sources.rec().PRINTORDER = "C";
        sources.rec().LAYOUT = layout;
        sources.rec().TYPEM = merge ? 1 : 0;
        EXPECT_EQ(sources.primeAutoInc(), 0);
        EXPECT_EQ(sources.insert(), 0);
        // Must follow the insert directly, because the source is built from the JCLIMITS row still
        // in the buffer.
        return importSourceFromBuffer(session());
    }

    void addListRow(const char* file, std::uint32_t id, const char* type, const std::string& value, std::uint32_t cents)
    {
        data::Table<data::LIMLIST>& list = session().access<data::LIMLIST>();
        ASSERT_EQ(list.open(), 0);
        list.clear();
        list.rec().LimitFile = file;
        list.rec().LimitID = id;
        list.rec().LimitType = type;
        list.rec().StringValue = value;
        // Amounts are whole cents: 150000 stands for 1500.00.
        list.rec().NUMERICVALUE = cents;
        ASSERT_EQ(list.primeAutoInc(), 0);
        ASSERT_EQ(list.insert(), 0);
    }

    // Reads `lines` by the source and imports them; the end of the run.
    ImportEnd import(const ImportSource& source, const Strings& lines)
    {
        // Each call replaces rows, dropped and endText, so they describe the latest import.
        ImportReadResult read = readImportLines(source, importReadSettings(session()), lines);
        rows = std::move(read.rows);
        dropped = std::move(read.dropped);
        WriteImportRows run(session(), source, rows);
        // A refused start skips run and finish; its reason is still taken from endMessage.
        if (!run.start()) {
            endText = run.endMessage().text;
            return run.end();
        }
        const ImportEnd end = run.finish(run.run());
        endText = run.endMessage().text;
        return end;
    }

    template <class T, class Show>
    Strings rowsOf(int key, Show show)
    {
        // Walks the table in the order of the given key until tryNext returns nonzero, so expected
        // lists follow the key and not the order of the imported lines.
        Strings found;
        data::Table<T>& table = session().access<T>();
        EXPECT_EQ(table.open(), 0);
        EXPECT_EQ(table.setFirst(key), 0);
        while (table.tryNext() == 0)
            found.push_back(show(table.rec()));
        return found;
    }

    Strings jobs()
    {
        // Job, name, current contract, customer, type, income account and total budget, in that
        // order.
        return rowsOf<data::JCHEADER>(data::JCHEADER::KeyJobID, [](const data::JCHEADER::Record& j) {
            return clip(j.JobID.str()) + "|" + clip(j.JobName.str()) + "|" + j.CurrentContract.toString(2) +
                   "|" + std::to_string(j.CustomerNumber) + "|" + clip(j.JobType.str()) + "|" +
                   clip(j.IncomeControl.str()) + "|" + j.TotalBudget.toString(2);
        });
    }

    Strings budgetLines()
    {
        return rowsOf<data::JCCOST>(data::JCCOST::KeyRecordID, [](const data::JCCOST::Record& l) {
            return clip(l.JobID.str()) + "|" + clip(l.CostCode.str()) + "|" + clip(l.CostType.str()) + "|" +
                   clip(l.GroupCode.str()) + "|" + l.CurrentBudget.toString(2) + "|" +
                   clip(l.ControlAccount.str()) + "|" + clip(l.Description.str());
        });
    }

    data::testing::TestCompany company;
    std::vector<ImportRow> rows;
    std::vector<DroppedLine> dropped;
    std::string endText;
};

} // namespace
} // namespace corlane::cormisc
