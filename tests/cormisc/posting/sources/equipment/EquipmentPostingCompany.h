#pragma once
// A company for the tests of the equipment posting: the run-end test company with the user ABC,
// the chosen period 3 ("P03") in the GLFISCAL buffer, an EQLIMITS row (so that the general-ledger
// summary prints), income accounts 4500 (rental) and 4510 (internal), equipment units with their
// cost categories, job 300 of department D1, and helpers that add batches and usage rows, run
// EQposting with the end-of-run steps faked and a scripted stop request, and dump the tables an
// equipment posting changes.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/EQBATCH.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLIMITS.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/JCCOD.h"
#include "cordata/tables/PREMP.h"
#include "cormisc/posting/engine/SourceRoutineTable.h"
#include "cormisc/posting/sources/equipment/EQposting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// One usage row of a batch; change the fields before addUsage.
struct UsageRow {
    const char* unit = "EX1";
    Date date = makeDate(11, 2, 2024);
    const char* endMeter = "250";
    const char* units = "10";
    char incomeKind = 'I';
    const char* grossAmount = "100.00";
    const char* adjustedAmount = "100.00";
    const char* detailType = "G/L Account";
    const char* account = "1000";
    const char* job = "";
    const char* costCode = ""; // the cost code run together with its type and group code
    std::int32_t changeOrderLine = 0;
    const char* changeOrder = "";
    const char* category = "";
    const char* chargedUnit = "";
    const char* comments = "";
    std::int32_t employee = 0;
    const char* location = "";
};

// The fields of a usage row alike in a batch row (EQLOGB) and a row of the usage log (EQLOG).
template <class Record>
void fillUsage(Record& row, const UsageRow& usage)
{
    row.EquipmentID = usage.unit;
    row.DATE = usage.date;
    row.ENDMETER = dec(usage.endMeter);
    row.UNITS = dec(usage.units);
    row.STARTMETER = Decimal(row.ENDMETER) - Decimal(row.UNITS);
    row.IncomeKind = static_cast<std::uint8_t>(usage.incomeKind);
    row.GROSSAMOUNT = dec(usage.grossAmount);
    row.ADJUSTEDAMOUNT = dec(usage.adjustedAmount);
    row.DETAILTYPE = usage.detailType;
    row.GLAccount = usage.account;
    row.JobID = usage.job;
    row.CostCode = usage.costCode;
    row.CODID = usage.changeOrderLine;
    row.ChangeOrder = usage.changeOrder;
    row.CostCategory = usage.category;
    row.ChargeEquipmentID = usage.chargedUnit;
    row.COMMENTS = usage.comments;
    row.EMPLOYEEID = usage.employee;
    row.LOCATION = usage.location;
}

class EquipmentPostingCompany : public SourceRoutineCompany {
public:
    EquipmentPostingCompany()
    {
        globals().POSTTYPE = PostType::Equipment;
        globals().SELECTEDFISCALPERIOD = 3;
        globals().SELECTEDFPLABEL = "";
        session().rec<data::GLFISCAL>().FiscalPeriod = 3;
        session().rec<data::GLFISCAL>().Label = "P03";
        addLimitsRow();
        for (const char* account : {"4500", "4510", "6200"}) {
            addAccount(account, account);
            addBalances(account);
        }
        addJob("300", "D1", 0);
        addUnit("EX1", "Excavator 320", "95.00", "145.00");
        addUnit("TR2", "Dump truck", "65.00", "90.00");
        for (const char* category : {"FUEL", "REPAIRS"}) {
            addEquipmentCost("EX1", category);
            addEquipmentCost("TR2", category);
        }
    }

    // The company's setup row, changed by `change` and written back.
    template <class Change>
    void changeSetup(Change change)
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        change(systems.rec());
        ASSERT_EQ(systems.tryUpdate(), 0);
    }

    data::SYSTEMS::Record setup()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        return systems.rec();
    }

    void addLimitsRow()
    {
        data::Table<data::EQLIMITS>& limits = session().access<data::EQLIMITS>();
        ASSERT_EQ(limits.tryOpen(), 0);
        limits.clear();
        limits.rec().REPORT = "EQ Posting";
        ASSERT_EQ(limits.tryPrimeAutoInc(), 0);
        ASSERT_EQ(limits.tryInsert(), 0);
    }

    void addUnit(const char* unit, const char* description, const char* internalRate, const char* rentalRate)
    {
        data::Table<data::EQHEADER>& units = session().access<data::EQHEADER>();
        ASSERT_EQ(units.tryOpen(), 0);
        units.clear();
        data::EQHEADER::Record& row = units.rec();
        row.EQUIPMENTID = unit;
        row.DESCRIPTION = description;
        row.LOCATION = "YARD";
        row.RentalIncomeControl = "4500";
        row.InternalIncomeControl = "4510";
        row.InternalRate = dec(internalRate);
        row.RentalRate = dec(rentalRate);
        ASSERT_EQ(units.tryInsert(), 0);
    }

    void addEquipmentCost(const char* unit, const char* category)
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        ASSERT_EQ(costs.tryOpen(), 0);
        costs.clear();
        costs.rec().RecordID = String<10>(unit).padded() + category;
        ASSERT_EQ(costs.tryInsert(), 0);
    }

    void addEmployee(std::uint32_t employee, const char* lastName)
    {
        data::Table<data::PREMP>& employees = session().access<data::PREMP>();
        ASSERT_EQ(employees.tryOpen(), 0);
        employees.clear();
        employees.rec().EmployeeID = employee;
        employees.rec().LastName = lastName;
        ASSERT_EQ(employees.tryInsert(), 0);
    }

    // A change-order line of a job's cost code; answers its id.
    std::int32_t addChangeOrderLine(const char* changeOrder)
    {
        data::Table<data::JCCOD>& lines = session().access<data::JCCOD>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        lines.rec().CHANGEORDERID = changeOrder;
        EXPECT_EQ(lines.tryPrimeAutoInc(), 0);
        EXPECT_EQ(lines.tryInsert(), 0);
        return lines.rec().CODID;
    }

    // A batch, tagged for the posting unless said otherwise.
    void addBatch(std::int16_t batchId, bool repeating = false, bool tagged = true)
    {
        data::Table<data::EQBATCH>& batches = session().access<data::EQBATCH>();
        ASSERT_EQ(batches.tryOpen(), 0);
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Repeating = repeating ? 1 : 0;
        ASSERT_EQ(batches.tryInsert(), 0);
        if (tagged)
            tag(batchId);
    }

    void addUsage(std::int16_t batchId, const UsageRow& usage)
    {
        data::Table<data::EQLOGB>& rows = session().access<data::EQLOGB>();
        ASSERT_EQ(rows.tryOpen(), 0);
        rows.clear();
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().BatchID = batchId;
        fillUsage(rows.rec(), usage);
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    // Runs EQposting as the engine would, with a new run frame.
    void post()
    {
        runSource(EQposting);
    }

    std::vector<data::EQLOG::Record> usageLog()
    {
        std::vector<data::EQLOG::Record> found;
        data::Table<data::EQLOG>& log = session().access<data::EQLOG>();
        if (log.tryOpen() != 0 || log.setFirst(data::EQLOG::KeyLOGID) != 0)
            return found;
        while (log.tryNext() == 0)
            found.push_back(log.rec());
        return found;
    }

    data::EQHEADER::Record unit(const char* unitId)
    {
        data::Table<data::EQHEADER>& units = session().access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = unitId;
        EXPECT_EQ(units.tryFetch(data::EQHEADER::KeyEquipmentID), 0) << unitId;
        return units.rec();
    }

    data::EQCOST::Record equipmentCost(const char* unitId, const char* category)
    {
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        costs.rec().RecordID = String<10>(unitId).padded() + category;
        EXPECT_EQ(costs.tryFetch(data::EQCOST::KeyRecordID), 0) << unitId << " " << category;
        return costs.rec();
    }

    // The rows of every table an equipment posting may change, one text per row.
    std::vector<std::string> postingTables()
    {
        return dumpTables({&data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(), &data::EQBATCH::def(),
                           &data::EQLOGB::def(), &data::EQLOG::def(), &data::EQHEADER::def(), &data::EQCOST::def(),
                           &data::JCCOST::def(), &data::JCCOD::def(), &data::JCHEADER::def()});
    }

};

} // namespace corlane::cormisc::testing
