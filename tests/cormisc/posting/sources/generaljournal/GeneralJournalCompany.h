#pragma once
// A company for the tests of the general journal posting: the run-end test company with its
// fiscal periods, a saved GLLIMITS row, and helpers that add batches, entries and lines, run
// GLposting with the end-of-run steps faked and a scripted stop request, and dump the tables a
// posting changes.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/APHIST.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLBATCH.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLLIMITS.h"
#include "cordata/tables/GLRECDET.h"
#include "cordata/tables/GLTGRPP.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/GLTRANSGROUP.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/NOTES.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/generaljournal/GLposting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class GeneralJournalCompany : public SourceRoutineCompany {
public:
    GeneralJournalCompany()
    {
        globals().POSTTYPE = PostType::GeneralLedger;
        addFiscalPeriods();
        addLimitsRow();
    }

    // Periods 1 to 12 labelled "P01" to "P12", all open but `closed`.
    void addFiscalPeriods(int closed = 0)
    {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        ASSERT_EQ(periods.tryOpen(), 0);
        for (int period = 1; period <= LastPeriod; ++period) {
            periods.clear();
            periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
            char label[8];
            std::snprintf(label, sizeof label, "P%02d", period);
            periods.rec().Label = label;
            periods.rec().Status = period == closed ? "C" : "O";
            ASSERT_EQ(periods.tryInsert(), 0);
        }
    }

    void closePeriod(int period)
    {
        data::Table<data::GLFISCAL>& periods = session().access<data::GLFISCAL>();
        periods.clear();
        periods.rec().FiscalPeriod = static_cast<std::uint16_t>(period);
        ASSERT_EQ(periods.tryFetch(data::GLFISCAL::KeyFiscalPeriodUp), 0);
        periods.rec().Status = "C";
        ASSERT_EQ(periods.tryUpdate(), 0);
    }

    void addLimitsRow()
    {
        data::Table<data::GLLIMITS>& limits = session().access<data::GLLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().Report = "GL Posting";
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    // A batch, tagged for the posting unless said otherwise.
    void addBatch(std::int16_t batchId, bool repeating = false, bool tagged = true)
    {
        data::Table<data::GLBATCH>& batches = session().access<data::GLBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Repeating = repeating ? 1 : 0;
        ASSERT_EQ(batches.tryInsert(), 0);
        if (tagged)
            tag(batchId);
    }

    // An entry of the batch that takes the next journal number; change it before addEntry.
    static data::GLTRANSGROUP::Record entry(std::int16_t batchId, const char* description = "Entry")
    {
        data::GLTRANSGROUP::Record row;
        row.BatchID = std::to_string(batchId);
        row.FiscalPeriod = 3;
        row.FPLabel = "P03";
        row.Date = makeDate(11, 4, 2024);
        row.JournalID = "G/J";
        row.AutoJournalNo = 1;
        row.ReadyFlag = 1;
        row.Description = description;
        return row;
    }

    std::int16_t addEntry(const data::GLTRANSGROUP::Record& row)
    {
        data::Table<data::GLTRANSGROUP>& entries = session().access<data::GLTRANSGROUP>();
        EXPECT_EQ(entries.tryOpen(), 0);
        entries.clear();
        entries.rec() = row;
        EXPECT_EQ(entries.tryPrimeAutoInc(), 0);
        EXPECT_EQ(entries.tryInsert(), 0);
        return entries.rec().GroupID;
    }

    // A line of the entry; change it before addLine.
    static data::GLTRANSB::Record line(std::int16_t groupId, const char* account, const char* creditDebit,
                                       const char* amount, int period = 3, const char* description = "Line")
    {
        data::GLTRANSB::Record row;
        row.GroupID = groupId;
        row.AccountNumber = account;
        row.CreditDebit = creditDebit;
        row.Amount = dec(amount);
        row.FiscalPeriod = Decimal(period);
        char label[8];
        std::snprintf(label, sizeof label, "P%02d", period);
        row.FiscalPeriodLabel = label;
        row.JournalID = "G/J";
        row.TransDate = makeDate(11, 4, 2024);
        row.SubsidiaryID = "N";
        row.Description = description;
        return row;
    }

    std::int32_t addLine(const data::GLTRANSB::Record& row)
    {
        data::Table<data::GLTRANSB>& lines = session().access<data::GLTRANSB>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        lines.rec() = row;
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        EXPECT_EQ(lines.tryInsert(), 0);
        return lines.rec().RecordID;
    }

    // A balanced entry of two lines in `period` on a new batch: 1000 debit, 4000 credit.
    std::int16_t addBalancedBatch(std::int16_t batchId, const char* amount, int period = 3, bool repeating = false)
    {
        addBatch(batchId, repeating);
        const std::int16_t group = addEntry(entry(batchId));
        addLine(line(group, "1000", "D", amount, period, "Deposit"));
        addLine(line(group, "4000", "C", amount, period, "Sales"));
        return group;
    }

    // Runs GLposting as the engine would, with a new run frame.
    void post()
    {
        runSource(GLposting);
    }

    // The rows of every table a general journal posting may change, one text per row.
    std::vector<std::string> postingTables()
    {
        return dumpTables({&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(), &data::GLBATCH::def(),
                           &data::GLTRANSGROUP::def(), &data::GLTRANSB::def(), &data::GLTGRPP::def(),
                           &data::GLDEPR::def(), &data::GLRECDET::def(), &data::JCCOST::def(), &data::JCCOD::def(),
                           &data::JCHEADER::def(), &data::EQHEADER::def(), &data::EQCOST::def(),
                           &data::APVENDOR::def(), &data::APHIST::def(), &data::ARRCPT::def(), &data::NOTES::def(),
                           &data::IMAGES::def()});
    }

};

} // namespace corlane::cormisc::testing
