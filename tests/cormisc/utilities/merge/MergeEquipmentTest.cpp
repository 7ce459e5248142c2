// The equipment merge: the cost rows of a category both units have add and a category only the
// second has becomes a row of the first with the category's settings; years and periods add per
// key and a new period row is linked to the first unit's year; every table that names the
// second unit names the first (a usage-log row in both its unit fields, a payroll line written
// once); notes and attachments follow by kind, a second photograph as an ordinary attachment;
// a failed write anywhere leaves every table as it was; after the merge a rebuild of the
// equipment totals changes nothing.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/Dictionary.h"
#include "cordata/FaultInjector.h"
#include "cordata/FieldValue.h"
#include "cordata/TableManager.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/EQCODE.h"
#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/EQLOG.h"
#include "cordata/tables/EQLOGB.h"
#include "cordata/tables/EQPRIOR.h"
#include "cordata/tables/EQPRIORC.h"
#include "cordata/tables/EQPRIORCM.h"
#include "cordata/tables/EQPRIORM.h"
#include "cordata/tables/GLDEPR.h"
#include "cordata/tables/GLFISCAL.h"
#include "cordata/tables/GLTARC.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSB.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/INTICKB.h"
#include "cordata/tables/INTICKET.h"
#include "cordata/tables/INTKDET.h"
#include "cordata/tables/INTKDETB.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/PODETAIL.h"
#include "cordata/tables/PRDETAIL.h"
#include "cordata/tables/PRTIMDET.h"
#include "cormisc/utilities/UtilityProgress.h"
#include "cormisc/utilities/UtilityTransaction.h"
#include "cormisc/utilities/merge/MergeEquipment.h"
#include "cormisc/utilities/merge/MergeKind.h"
#include "cormisc/utilities/merge/MergeRun.h"
#include "cormisc/utilities/recalculation/RecalcEquipment.h"
#include "runtime/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace merge_equipment_test {

using Strings = std::vector<std::string>;

// Every row of a table, each field as text, in stored order.
Strings everyRowOf(data::Session& session, const data::TableDef& def)
{
    // An id or link column counts like any other field here, so two dumps are equal when the same
    // rows, with the same ids, stand in the same stored order.
    Strings rows;
    data::TableManager& table = session.manager(def);
    EXPECT_EQ(table.setStored(), 0) << def.name;
    while (table.tryNext() == 0) {
        std::string row;
        // Gap and blob fields are left out of the comparison. The bar after each value keeps
        // neighbouring fields apart, so that "1" and "23" do not read like "12" and "3".
        for (const data::FieldDef& field : def.fields)
            if (!field.gap && field.type != data::FieldType::Blob)
                row += data::toText(data::readField(field, table.record())) + "|";
        rows.push_back(row);
    }
    return rows;
}

// Unit EX-1 stays, EX-2 is its duplicate, EX-3 is a third.
class EquipmentMergeCompany : public RecalculationCompany {
public:
    EquipmentMergeCompany()
    {
        for (const char* unit : {"EX-1", "EX-2", "EX-3"})
            add<data::EQHEADER>([&](data::EQHEADER::Record& row) {
                row.EQUIPMENTID = unit;
                row.DESCRIPTION = std::string("Excavator ") + unit;
                // The fourth character is the unit's digit: EX-1 gets 100.10 and 3.00, the other
                // two units 0.90 and 0.25. Merging EX-2 into EX-1 must then give 101.00 and 3.25.
                row.CumulativeRentalIncome = money(unit[3] == '1' ? "100.10" : "0.90");
                row.CUMULATIVEINTERNALUNITS = money(unit[3] == '1' ? "3.00" : "0.25");
            });
        // TIRES is the one category on file, and its settings differ from those addCost writes, so
        // a cost row shows where its settings came from. REPAIR has no category record, which
        // forces the merge to fall back on the second unit's row.
        add<data::EQCODE>([](data::EQCODE::Record& category) {
            category.CategoryID = "TIRES";
            category.DebitAccount = "6100";
            category.ControlDebit = "6150";
            category.UnitName = "EACH";
            category.CategorySwitch = 1;
            category.CategoryCode = "TR";
            category.CategoryNumber = 7;
            category.CategoryCode2 = "TR2";
            category.CategoryNumber2 = 8;
        });
        // FUEL is on both units and adds up; TIRES and REPAIR are on EX-2 alone and become new
        // rows of EX-1. The row of EX-3 belongs to neither unit and must come through unchanged.
        addCost("EX-1", "FUEL", "10.25", "1000.10");
        addCost("EX-2", "FUEL", "0.75", "0.90");
        addCost("EX-2", "TIRES", "4.00", "800.00");
        addCost("EX-2", "REPAIR", "2.50", "125.05");
        addCost("EX-3", "FUEL", "1.00", "1.00");
        // In each of the four yearly and period tables both units have 2026 and EX-2 alone has
        // 2027, so each table goes through one addition and one new row.
        addYear("EX-1", 2026, "100.00");
        addYear("EX-2", 2026, "0.05");
        addYear("EX-2", 2027, "30.00");
        addCostYear("EX-1", 2026, "50.00");
        addCostYear("EX-2", 2026, "5.55");
        addCostYear("EX-2", 2027, "7.00");
        addPeriod("EX-1", 2026, 1, "40.00");
        addPeriod("EX-2", 2026, 1, "2.50");
        addPeriod("EX-2", 2027, 3, "9.00");
        addCostPeriod("EX-1", 2026, 1, "20.00");
        addCostPeriod("EX-2", 2026, 1, "0.40");
        addCostPeriod("EX-2", 2027, 3, "3.00");
        addReferences();
    }

    void addCost(const char* unit, const char* category, const char* units, const char* amount)
    {
        add<data::EQCOST>([&](data::EQCOST::Record& cost) {
            // The record id is the unit padded with blanks to ten characters, followed by the
            // category, as in "EX-1      FUEL". Since resize would also cut a longer text, unit
            // ids used here must fit into ten characters.
            std::string key(unit);
            key.resize(10, ' ');
            cost.RecordID = key + category;
            cost.EquipmentID = unit;
            cost.CostCategory = category;
            cost.CumulativeUnitUsed = money(units);
            cost.UsageTotal2 = money(units);
            // The third totals are the same on all rows, whatever the caller passes. A combined
            // row therefore reads 2.00 and 0.02, while a row taken over from the second unit stays
            // at 1.00 and 0.01.
            cost.UsageTotal3 = money("1.00");
            cost.CumulativeAmount = money(amount);
            cost.CostTotal2 = money(amount);
            cost.CostTotal3 = money("0.01");
            cost.UnitName = "HRS";
            // The accounts contain the unit's id, so A-EX-1 or A-EX-2 in a result tells whose
            // settings the row has. The codes and numbers below are equal for all units and cannot
            // tell that.
            cost.DebitAccount = std::string("A-") + unit;
            cost.ControlDebit = std::string("C-") + unit;
            cost.CategoryCode = "OWN";
            cost.CategoryNumber = 3;
            cost.Number3 = 11;
            cost.CategoryDate = makeDate(2, 1, 2027);
            cost.Number4 = 12;
        });
    }

    void addYear(const char* unit, std::int16_t year, const char* figure)
    {
        add<data::EQPRIOR>([&](data::EQPRIOR::Record& row) {
            row.EquipmentID = unit;
            row.Year = year;
            // One figure fills six columns, so a column that the merge forgets stands out: 100.00
            // would remain beside 100.05 in the others.
            row.Amount1 = row.Amount2 = row.InternalIncome = row.RentalIncome = money(figure);
            row.InternalUnits = row.RentalUnits = money(figure);
        });
    }

    void addCostYear(const char* unit, std::int16_t year, const char* figure)
    {
        add<data::EQPRIORC>([&](data::EQPRIORC::Record& row) {
            row.EquipmentID = unit;
            row.Category = "FUEL";
            row.Year = year;
            row.UNITS = row.AMOUNT = money(figure);
        });
    }

    void addPeriod(const char* unit, std::int16_t year, std::int16_t period, const char* figure)
    {
        add<data::EQPRIORM>([&](data::EQPRIORM::Record& row) {
            row.EquipmentID = unit;
            row.Year = year;
            row.FiscalPeriod = period;
            // The text "old" is a marker and not the id of a year row. A period that the first
            // unit already had keeps it after the merge, while a new row must show the id of a
            // year row, so the two cases can be told apart.
            row.PriorID = "old";
            row.Amount1 = row.Amount2 = row.InternalIncome = row.RentalIncome = money(figure);
            row.InternalUnits = row.RentalUnits = money(figure);
        });
    }

    void addCostPeriod(const char* unit, std::int16_t year, std::int16_t period, const char* figure)
    {
        add<data::EQPRIORCM>([&](data::EQPRIORCM::Record& row) {
            row.EquipmentID = unit;
            row.CostCategory = "FUEL";
            row.Year = year;
            row.FiscalPeriod = period;
            // The same marker serves the cost periods, whose link leads to a row of EQPRIORC and
            // not of EQPRIOR.
            row.PriorCID = "old";
            row.Units = row.Amount = money(figure);
        });
    }

    // One row naming EX-2 in every referring table, and rows that must stay as they are.
    void addReferences()
    {
        add<data::APDETAIL>([](data::APDETAIL::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::APDETB>([](data::APDETB::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::ARDETAIL>([](data::ARDETAIL::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::ARDETB>([](data::ARDETB::Record& row) { row.EquipmentID = "EX-2"; });
        // This row names EX-2 in both unit fields, so both must change in one row. If the merge
        // stopped after the first field, the row would end as EX-1|EX-2.
        add<data::EQLOG>([](data::EQLOG::Record& row) {
            row.EquipmentID = "EX-2";
            row.ChargeEquipmentID = "EX-2";
        });
        // This row is EX-1's own and names EX-2 in the charge field alone. A search on EquipmentID
        // would pass it by, so the merge has to look through both fields.
        add<data::EQLOG>([](data::EQLOG::Record& row) {
            row.EquipmentID = "EX-1";
            row.ChargeEquipmentID = "EX-2";
        });
        add<data::EQLOGB>([](data::EQLOGB::Record& row) { row.ChargeEquipmentID = "EX-2"; });
        add<data::GLDEPR>([](data::GLDEPR::Record& row) {
            row.RecordID = 1;
            row.EquipmentID = "EX-2";
        });
        // The unit stands in the line twice, as its own field and as the first ten characters of
        // the subsidiary code. The merge must rewrite that first part and leave the category
        // behind it in place.
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 1;
            line.EquipmentID = "EX-2";
            line.SubsidiaryID = "E";
            line.SubsidiaryCode = "EX-2      FUEL";
        });
        // EquipmentID stays unset and the code equals that of the line above, so the letter in
        // SubsidiaryID is what keeps this line from being changed.
        add<data::GLTRANS>([](data::GLTRANS::Record& line) {
            line.RecordID = 2;
            line.SubsidiaryID = "J";
            line.SubsidiaryCode = "EX-2      FUEL"; // a job's code that happens to begin alike
        });
        // The part after the unit need not be a category with a cost row: ".R" has none in this
        // company, yet the code must still become "EX-1      .R".
        add<data::GLTRANSB>([](data::GLTRANSB::Record& line) {
            line.EquipmentID = "EX-2";
            line.SubsidiaryID = "E";
            line.SubsidiaryCode = "EX-2      .R";
        });
        add<data::GLTARC>([](data::GLTARC::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::INTICKET>([](data::INTICKET::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::INTICKB>([](data::INTICKB::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::INTKDET>([](data::INTKDET::Record& row) { row.EquipmentID = "EX-2"; });
        add<data::INTKDETB>([](data::INTKDETB::Record& row) { row.EquipmentID = "EX-2"; });
        // Both notes have the same owner text under different kinds. The second one belongs to
        // something other than a unit and must keep EX-2.
        addNote("EQHeader", "EX-2");
        addNote("JCHeader", "EX-2");
        add<data::PODETAIL>([](data::PODETAIL::Record& row) { row.EquipmentID = "EX-2"; });
        // Both unit fields of one payroll line name EX-2. The test expects a single row with EX-1
        // in both.
        add<data::PRDETAIL>([](data::PRDETAIL::Record& row) {
            row.EquipmentID = "EX-2";
            row.EquipmentUsed = "EX-2";
        });
        add<data::PRTIMDET>([](data::PRTIMDET::Record& row) { row.EquipmentUsed = "EX-2"; });
        // This caption marks an ordinary attachment. The photograph test adds its own images, with
        // the caption that makes one the unit's photograph.
        addImage("Equipment", "EX-2", "Bucket receipt");
        addImage("Job", "EX-2", "Job photo");
    }

    void addNote(const char* kind, const char* owner)
    {
        add<data::NOTES>([&](data::NOTES::Record& note) {
            note.Filename = kind;
            note.EntityID = owner;
        });
    }

    void addImage(const char* type, const char* owner, const char* caption)
    {
        add<data::IMAGES>([&](data::IMAGES::Record& image) {
            image.Type = type;
            image.StringID = owner;
            image.Caption = caption;
        });
    }

    // The progress object ends with this call, so a test that wants to read its counters
    // afterwards has to call MergeEquipment itself. The expected message must be registered before
    // either call.
    bool merge(const char* first = "EX-1", const char* second = "EX-2")
    {
        UtilityProgress progress;
        return MergeEquipment(session(), first, second, progress);
    }

    Strings tablesNaming(const char* unit)
    {
        Strings tables;
        // This covers the tables that refer to a unit, each with its own condition on kind.
        // Whether the unit itself is gone is a question for unitOnFile, and the totals tables are
        // checked by comparing their rows.
        for (const MergeReference& reference : equipmentMergeReferences())
            if (mergeReferenceFound(session(), reference, MergeId::ofText(unit)))
                tables.push_back(std::string(reference.table->name));
        return tables;
    }

    // Every row of every table the merge may write.
    std::map<std::string, Strings> everything()
    {
        // The map is keyed by table name, so a table that appears in more than one reference is
        // held once.
        std::map<std::string, Strings> all;
        for (const MergeReference& reference : equipmentMergeReferences())
            all[std::string(reference.table->name)] = everyRowOf(session(), *reference.table);
        // The header and the five totals tables are named here so that the snapshot holds them
        // whatever the reference list contains. Without them a half-finished addition could go
        // unnoticed after a failed merge.
        for (const data::TableDef* def : {&data::EQHEADER::def(), &data::EQCOST::def(), &data::EQPRIOR::def(),
                                          &data::EQPRIORC::def(), &data::EQPRIORM::def(), &data::EQPRIORCM::def()})
            all[std::string(def->name)] = everyRowOf(session(), *def);
        return all;
    }

    template <class T, class Describe>
    Strings rowsOf(Describe describe)
    {
        Strings rows;
        data::Table<T>& table = session().access<T>();
        // Rows come in stored order, so the expected lists have the rows inserted by the merge at
        // the end: EX-1's new REPAIR and TIRES rows follow the row of EX-3.
        EXPECT_EQ(table.setStored(), 0);
        while (table.tryNext() == 0)
            rows.push_back(describe(table.rec()));
        return rows;
    }

    bool unitOnFile(const char* unit)
    {
        data::Table<data::EQHEADER>& units = session().access<data::EQHEADER>();
        units.clear();
        units.rec().EQUIPMENTID = unit;
        // When the unit is found, its row stays in the table's record, and a caller can read it
        // there through access. A return of false means that the fetch gave something other than
        // 0.
        return units.tryFetch(data::EQHEADER::KeyEquipmentID) == 0;
    }
};

std::string costRow(const data::EQCOST::Record& cost)
{
    // The text has five parts between bars: the keys, the three unit totals, the three amounts,
    // the settings and the last two numbers. A row from addCost has no second category code, which
    // leaves the two blanks in "OWN 3  0". CategoryDate is not in the text, so this comparison
    // says nothing about it.
    return clip(cost.RecordID.str()) + "|" + clip(cost.EquipmentID.str()) + "|" + clip(cost.CostCategory.str()) +
           "|" + cost.CumulativeUnitUsed.toString() + "/" + cost.UsageTotal2.toString() + "/" +
           cost.UsageTotal3.toString() + "|" + cost.CumulativeAmount.toString() + "/" + cost.CostTotal2.toString() +
           "/" + cost.CostTotal3.toString() + "|" + clip(cost.UnitName.str()) + " " + clip(cost.DebitAccount.str()) +
           " " + clip(cost.ControlDebit.str()) + " " + std::to_string(cost.CategorySwitch) + " " +
           clip(cost.CategoryCode.str()) + " " + std::to_string(cost.CategoryNumber) + " " +
           clip(cost.CategoryCode2.str()) + " " + std::to_string(cost.CategoryNumber2) + "|" +
           std::to_string(cost.Number3) + " " + std::to_string(cost.Number4);
}

TEST(EquipmentMergeTest, EveryReferenceNamesTheFirstUnitAndTheSecondIsGone)
{
    EquipmentMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // The text EX-2 still stands in some rows after the merge: the JCHeader note, the Job image
    // and the journal line of subsidiary J keep it. They are not the unit's, so they do not count
    // as naming it and the list is empty.
    EXPECT_EQ(company.tablesNaming("EX-2"), Strings{});
    EXPECT_FALSE(company.unitOnFile("EX-2"));
    // This check also does the reading: it loads EX-1 into the shared record that survivor refers
    // to. Another fetch or scan of EQHEADER before the checks below would change what they see.
    ASSERT_TRUE(company.unitOnFile("EX-1"));
    const data::EQHEADER::Record& survivor = company.session().access<data::EQHEADER>().rec();
    EXPECT_EQ(survivor.CumulativeRentalIncome, money("101.00"));
    EXPECT_EQ(survivor.CUMULATIVEINTERNALUNITS, money("3.25"));
    EXPECT_EQ(clip(survivor.DESCRIPTION.str()), "Excavator EX-1");
    EXPECT_EQ(company.rowsOf<data::EQLOG>([](const data::EQLOG::Record& row) {
        return clip(row.EquipmentID.str()) + "|" + clip(row.ChargeEquipmentID.str());
    }),
              (Strings{"EX-1|EX-1", "EX-1|EX-1"}));
    // One row in the result shows that the line was changed in place, even though two of its
    // fields led to it.
    EXPECT_EQ(company.rowsOf<data::PRDETAIL>([](const data::PRDETAIL::Record& row) {
        return clip(row.EquipmentID.str()) + "|" + clip(row.EquipmentUsed.str());
    }),
              Strings{"EX-1|EX-1"});
    EXPECT_EQ(company.rowsOf<data::NOTES>([](const data::NOTES::Record& note) {
        return clip(note.Filename.str()) + "|" + clip(note.EntityID.str());
    }),
              (Strings{"EQHeader|EX-1", "JCHeader|EX-2"}));
    EXPECT_EQ(company.rowsOf<data::IMAGES>([](const data::IMAGES::Record& image) {
        return clip(image.Type.str()) + "|" + clip(image.StringID.str());
    }),
              (Strings{"Equipment|EX-1", "Job|EX-2"}));
    // The cost codes of the unit's journal lines follow it; a job line's code is not the unit's.
    EXPECT_EQ(company.rowsOf<data::GLTRANS>([](const data::GLTRANS::Record& line) {
        return clip(line.SubsidiaryID.str()) + "|" + clip(line.SubsidiaryCode.str());
    }),
              (Strings{"E|EX-1      FUEL", "J|EX-2      FUEL"}));
    EXPECT_EQ(company.rowsOf<data::GLTRANSB>([](const data::GLTRANSB::Record& line) {
        return clip(line.SubsidiaryCode.str());
    }),
              Strings{"EX-1      .R"});
}

TEST(EquipmentMergeTest, ACategoryBothUnitsHaveAddsAndANewOneTakesTheCategorysSettings)
{
    EquipmentMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // The category sets neither of the last two numbers, so TIRES still reads 11 12 as on the old
    // cost row. REPAIR keeps A-EX-2 and C-EX-2: the accounts are copied as they are, even where
    // the text contains the id of the unit that is gone.
    EXPECT_EQ(company.rowsOf<data::EQCOST>(costRow),
              (Strings{
                  // both units had it: the six figures add, the first unit's settings stay
                  "EX-1      FUEL|EX-1|FUEL|11.00/11.00/2.00|1001.00/1001.00/0.02|HRS A-EX-1 C-EX-1 0 OWN 3  0|11 12",
                  "EX-3      FUEL|EX-3|FUEL|1.00/1.00/1.00|1.00/1.00/0.01|HRS A-EX-3 C-EX-3 0 OWN 3  0|11 12",
                  // not on file: the second unit's row's settings
                  "EX-1      REPAIR|EX-1|REPAIR|2.50/2.50/1.00|125.05/125.05/0.01|HRS A-EX-2 C-EX-2 0 OWN 3  0|11 12",
                  // only the second had it, the category is on file: its settings
                  "EX-1      TIRES|EX-1|TIRES|4.00/4.00/1.00|800.00/800.00/0.01|EACH 6100 6150 1 TR 7 TR2 8|11 12",
              }));
}

TEST(EquipmentMergeTest, YearsAndPeriodsAddPerKeyAndANewPeriodIsLinkedToTheFirstUnitsYear)
{
    EquipmentMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    ASSERT_TRUE(company.merge());
    // The describing functions below fill these maps with the row id of each year as a side
    // effect. The two yearly tables must therefore be read before the period tables, whose
    // expected text is built from these ids.
    std::map<int, std::int32_t> yearRow;
    std::map<int, std::int32_t> costYearRow;
    // Each column of 2026 is 100.00 + 0.05. The unit columns print four decimals and the amounts
    // two, hence 100.0500 beside 100.05.
    EXPECT_EQ(company.rowsOf<data::EQPRIOR>([&](const data::EQPRIOR::Record& row) {
        yearRow[row.Year] = row.RecordID;
        return clip(row.EquipmentID.str()) + " " + std::to_string(row.Year) + " " + row.Amount1.toString() + " " +
               row.Amount2.toString() + " " + row.InternalUnits.toString() + " " + row.RentalUnits.toString() +
               " " + row.InternalIncome.toString() + " " + row.RentalIncome.toString();
    }),
              (Strings{"EX-1 2026 100.05 100.05 100.0500 100.0500 100.05 100.05",
                       "EX-1 2027 30.00 30.00 30.0000 30.0000 30.00 30.00"}));
    // The fixture puts three rows into EQPRIOR, so an id above 3 belongs to a row the merge
    // inserted, not to EX-2's old row under another name. If 2027 were missing, the map would give
    // 0 and the check would fail as well.
    EXPECT_GT(yearRow[2027], 3) << "a year only the second unit had is a new row";
    EXPECT_EQ(company.rowsOf<data::EQPRIORC>([&](const data::EQPRIORC::Record& row) {
        costYearRow[row.Year] = row.RecordID;
        return clip(row.EquipmentID.str()) + " " + clip(row.Category.str()) + " " + std::to_string(row.Year) + " " +
               row.UNITS.toString() + " " + row.AMOUNT.toString();
    }),
              (Strings{"EX-1 FUEL 2026 55.55 55.55", "EX-1 FUEL 2027 7.00 7.00"}));
    // Period 1 of 2026 is on both units, so 40.00 + 2.50 goes into EX-1's row and its link stays
    // as it was. Period 3 of 2027 is a new row and must carry the id of the 2027 row just read,
    // not the marker copied from EX-2.
    EXPECT_EQ(company.rowsOf<data::EQPRIORM>([](const data::EQPRIORM::Record& row) {
        return clip(row.EquipmentID.str()) + " " + std::to_string(row.Year) + "/" +
               std::to_string(row.FiscalPeriod) + " " + row.Amount1.toString() + " " + row.RentalUnits.toString() +
               " " + row.RentalIncome.toString() + " of " + clip(row.PriorID.str());
    }),
              (Strings{"EX-1 2026/1 42.50 42.5000 42.50 of old",
                       "EX-1 2027/3 9.00 9.0000 9.00 of " + std::to_string(yearRow[2027])}));
    // The same rule for the cost periods: 20.00 + 0.40 keeps the old link, and the new row of 2027
    // takes its id from EQPRIORC. A link taken from EQPRIOR by mistake would show wherever the two
    // ids differ.
    EXPECT_EQ(company.rowsOf<data::EQPRIORCM>([](const data::EQPRIORCM::Record& row) {
        return clip(row.EquipmentID.str()) + " " + std::to_string(row.Year) + "/" +
               std::to_string(row.FiscalPeriod) + " " + row.Units.toString() + " " + row.Amount.toString() +
               " of " + clip(row.PriorCID.str());
    }),
              (Strings{"EX-1 2026/1 20.4000 20.40 of old",
                       "EX-1 2027/3 3.0000 3.00 of " + std::to_string(costYearRow[2027])}));
}

TEST(EquipmentMergeTest, ThePhotographFollowsTheUnitAndASecondOneBecomesAnOrdinaryAttachment)
{
    struct Case {
        bool firstHasOne;
        bool secondHasOne;
        Strings after;
    };
    // The fixture's own attachment appears in the result of each case, now under EX-1, whatever
    // happens to the photographs.
    const std::string bucket = "EX-1|Bucket receipt";
    // The caption decides which image is the unit's photograph. If EX-1 has none, the one from
    // EX-2 keeps its caption and takes the place. If both have one, EX-2's gets a caption with the
    // old unit's id, so EX-1 does not end up with two photographs.
    for (const Case& c : {Case{false, true, {bucket, "EX-1|Equipment Photograph"}},
                          Case{true, true,
                               {bucket, "EX-1|Equipment Photograph", "EX-1|Photograph of equipment EX-2"}},
                          Case{true, false, {bucket, "EX-1|Equipment Photograph"}}}) {
        EquipmentMergeCompany company;
        if (c.firstHasOne)
            company.addImage("Equipment", "EX-1", "Equipment Photograph");
        if (c.secondHasOne)
            company.addImage("Equipment", "EX-2", "Equipment Photograph");
        company.messages().expect("Process Complete", "&OK");
        ASSERT_TRUE(company.merge());
        Strings after;
        // Rows that do not start with "Equipment|" are dropped, which removes the fixture's Job
        // photo. The ten characters of that prefix are then cut off, leaving the owner and the
        // caption.
        for (const std::string& row : company.rowsOf<data::IMAGES>([](const data::IMAGES::Record& image) {
                 return clip(image.Type.str()) + "|" + clip(image.StringID.str()) + "|" + clip(image.Caption.str());
             }))
            if (row.rfind("Equipment|", 0) == 0)
                after.push_back(row.substr(10));
        // Sorting makes the check independent of the order in which the images are stored. The
        // expected lists are written in sorted order for the same reason.
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, c.after) << c.firstHasOne << c.secondHasOne;
    }
}

TEST(EquipmentMergeTest, AFailedWriteAnywhereLeavesEveryTableAsItWas)
{
    struct Case {
        data::FaultOperation operation;
        const char* table;
        // Counted from one. EX-2 has two categories that need a new cost row and three cost rows
        // to delete, so the second insert and the third delete in EQCOST fail when earlier ones
        // have already gone through. The rollback then has real changes to undo.
        int nth;
        const char* told;
    };
    for (const Case& c : {Case{data::FaultOperation::Update, "EQHEADER", 1, " Saving EQHeader"},
                          Case{data::FaultOperation::Update, "EQCOST", 1, " Saving EQCost"},
                          Case{data::FaultOperation::Insert, "EQCOST", 2, " Inserting EQCost"},
                          Case{data::FaultOperation::Delete, "EQCOST", 3, " Deleting EQCost"},
                          Case{data::FaultOperation::Update, "EQPRIOR", 1, " Saving EQPrior"},
                          Case{data::FaultOperation::Insert, "EQPRIORC", 1, " Inserting EQPriorC"},
                          Case{data::FaultOperation::Insert, "EQPRIORM", 1, " Inserting EQPriorM"},
                          Case{data::FaultOperation::Delete, "EQPRIORCM", 2, " Deleting EQPriorCM"},
                          Case{data::FaultOperation::Update, "GLTRANS", 1, " Saving GLTrans"},
                          Case{data::FaultOperation::Update, "GLTRANSB", 1, " Saving GLTransB"},
                          Case{data::FaultOperation::Update, "IMAGES", 1, " Saving Images"},
                          Case{data::FaultOperation::Update, "EQLOG", 1, " Saving EQLog"},
                          Case{data::FaultOperation::Update, "NOTES", 1, " Saving Notes"},
                          Case{data::FaultOperation::Update, "PRTIMDET", 1, " Saving PRTimDet"},
                          Case{data::FaultOperation::Delete, "EQHEADER", 1, " Saving EQHeaderAlias"}}) {
        EquipmentMergeCompany company;
        // The snapshot is taken before the fault is armed, from the same company that the merge
        // then works on. Each case builds its own company, so one case cannot affect the next.
        const std::map<std::string, Strings> before = company.everything();
        company.messages().expect(c.told, "OK");
        data::armFault({data::FaultAction::Fail, c.operation, c.table, {}, c.nth});
        const bool merged = company.merge();
        // Disarming comes straight after the merge and before the checks, which read the tables
        // again.
        data::disarmFault();
        EXPECT_FALSE(merged) << c.table;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.table;
        EXPECT_EQ(company.everything(), before) << c.table;
    }
}

TEST(EquipmentMergeTest, AMergeThatCannotBeRightIsRefusedAndNothingChanges)
{
    struct Case {
        const char* first;
        const char* second;
        const char* told;
    };
    // The second id of the first case ends in blanks and still means the same unit. The comparison
    // has to ignore them, or the merge would go on to add a unit to itself. The unit that is not
    // on file is tried in both places.
    for (const Case& c : {Case{"EX-2", "EX-2  ", "An equipment unit cannot be merged into itself."},
                          Case{"EX-1", "EX-9", "Equipment EX-9 is not on file.|Nothing was merged."},
                          Case{"EX-9", "EX-2", "Equipment EX-9 is not on file.|Nothing was merged."}}) {
        EquipmentMergeCompany company;
        const std::map<std::string, Strings> before = company.everything();
        company.messages().expect(c.told, "OK");
        EXPECT_FALSE(company.merge(c.first, c.second)) << c.second;
        EXPECT_EQ(company.messages().remaining(), 0u) << c.second;
        EXPECT_EQ(company.everything(), before) << c.second;
    }
}

TEST(EquipmentMergeTest, TheProgressCountsTheDetailRowsAndEndsShortOfFullByTheCostRows)
{
    EquipmentMergeCompany company;
    company.messages().expect("Process Complete", "&OK");
    // The test needs the counters after the merge, so it keeps the progress object itself and does
    // not use the company's merge.
    UtilityProgress progress;
    std::vector<double> percents;
    progress.setListener([&](double percent) { percents.push_back(percent); });
    ASSERT_TRUE(MergeEquipment(company.session(), "EX-1", "EX-2", progress));
    // One payables, one receivables and one payroll line and two journal lines, read one step
    // each, the 5 cost rows and 20 once-steps; the walk's other 15 tables and the 4 yearly and
    // per-period tables step once each.
    EXPECT_EQ(progress.total(), 30);
    // The 24 steps are 5 detail rows, 15 other tables of the walk and the 4 yearly and period
    // tables. The 6 steps not taken are the 5 cost rows and one of the 20 once-steps, so the last
    // report is 24 of 30, or 80 percent.
    EXPECT_EQ(progress.done(), 24);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 0.0);
    // Reports may repeat a value but must not go back.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_EQ(percents.back(), 80.0);
}

// Units EX-1 and EX-2 with posted fuel and rental lines, their totals first rebuilt, so that they
// agree with the lines.
class RebuiltEquipmentCompany : public RecalculationCompany {
public:
    RebuiltEquipmentCompany()
    {
        // The two periods lie on either side of a calendar year end, December 2026 and January
        // 2027. Lines in both give the rebuild more than one period to total.
        addFiscalPeriod(1, makeDate(12, 1, 2026), makeDate(12, 31, 2026));
        addFiscalPeriod(2, makeDate(1, 1, 2027), makeDate(1, 31, 2027));
        for (const char* unit : {"EX-1", "EX-2"}) {
            // The headers and cost rows go in without figures. The totals come from the first
            // rebuild, so the merge starts from numbers that follow from the journal lines.
            add<data::EQHEADER>([&](data::EQHEADER::Record& row) { row.EQUIPMENTID = unit; });
            std::string key(unit);
            key.resize(10, ' ');
            add<data::EQCOST>([&](data::EQCOST::Record& cost) {
                cost.RecordID = key + "FUEL";
                cost.EquipmentID = unit;
                cost.CostCategory = "FUEL";
            });
        }
        // OIL is on EX-2 alone, so this company also takes the path where the merge makes a new
        // cost row for EX-1.
        add<data::EQCOST>([](data::EQCOST::Record& cost) {
            cost.RecordID = "EX-2      OIL";
            cost.EquipmentID = "EX-2";
            cost.CostCategory = "OIL";
        });
        // In period 1 both units have fuel, in period 2 just EX-2, so the merge has to add one
        // period and create another. The fuel lines of both units come to 148.00 and 13 units,
        // 100.00 + 40.25 + 7.75 and 10 + 2 + 1.
        addLine(1, "EX-1", "FUEL", 1, "D", "100.00", "10");
        addLine(2, "EX-2", "FUEL", 1, "D", "40.25", "2");
        addLine(3, "EX-2", "FUEL", 2, "D", "7.75", "1");
        addLine(4, "EX-2", "OIL", 2, "D", "12.00", "3");
        // Rental lines use ".R" in place of a category and are credits. They have no cost row,
        // which is why the merged company ends with two rows in EQCOST.
        addLine(5, "EX-2", ".R", 2, "C", "300.00", "5");
        addLine(6, "EX-1", ".R", 1, "C", "60.00", "1");
    }

    void addFiscalPeriod(std::uint16_t number, Date start, Date end)
    {
        add<data::GLFISCAL>([&](data::GLFISCAL::Record& period) {
            period.FiscalPeriod = number;
            period.StartDate = start;
            period.EndDate = end;
            period.Status = "O";
        });
    }

    void addLine(std::int32_t id, const char* unit, const char* category, int period, const char* creditDebit,
                 const char* amount, const char* units)
    {
        add<data::GLTRANS>([&](data::GLTRANS::Record& line) {
            // The subsidiary code has the unit padded to ten characters, just like the record id
            // of a cost row, so that line and cost row share one key text. The caller must give
            // each line its own id.
            std::string code(unit);
            code.resize(10, ' ');
            line.RecordID = id;
            line.SubsidiaryID = "E";
            line.SubsidiaryCode = code + category;
            line.EquipmentID = unit;
            line.CostCategory = category;
            line.FiscalPeriod = period;
            line.CreditDebit = creditDebit;
            line.Amount = money(amount);
            line.SubsidiaryQuantity = money(units);
            line.Posted = 1;
        });
    }

    bool rebuild()
    {
        RecalcEquipmentRun step(session());
        UtilityTransaction transaction(session(), "Recalculate Equipment Costs");
        // The transaction must be open on the tables of the step before the rebuild writes to
        // them. If it cannot begin, nothing has been rebuilt and the result is false.
        if (!transaction.begin(step.tables()))
            return false;
        step.rebuildIn(transaction);
        // The outcome of the commit is the result, so a rebuild that could not be stored makes the
        // test stop at its ASSERT_TRUE.
        return transaction.commit();
    }

    std::map<std::string, Strings> totals()
    {
        std::map<std::string, Strings> all;
        // The snapshot holds the tables that carry totals and leaves out the journal lines, which
        // are the source of the rebuild and not its result.
        for (const data::TableDef* def : {&data::EQHEADER::def(), &data::EQCOST::def(), &data::EQPRIOR::def(),
                                          &data::EQPRIORC::def(), &data::EQPRIORM::def(), &data::EQPRIORCM::def()})
            all[std::string(def->name)] = everyRowOf(session(), *def);
        return all;
    }
};

TEST(EquipmentMergeTest, AfterTheMergeARebuildOfTheEquipmentTotalsChangesNothing)
{
    RebuiltEquipmentCompany company;
    // The rebuild must come before the merge. Otherwise the merge would add empty totals, and the
    // second rebuild would differ from them whatever the merge did.
    ASSERT_TRUE(company.rebuild());
    company.messages().expect("Process Complete", "&OK");
    UtilityProgress progress;
    ASSERT_TRUE(MergeEquipment(company.session(), "EX-1", "EX-2", progress));
    const std::map<std::string, Strings> merged = company.totals();
    // One header is left because EX-2 is gone. The two cost rows are FUEL, which was combined, and
    // OIL, which was taken over by EX-1.
    EXPECT_EQ(merged.at("EQHEADER").size(), 1u);
    EXPECT_EQ(merged.at("EQCOST").size(), 2u);
    // This rebuild reads the journal lines as the merge left them, now naming EX-1. A line that
    // still named EX-2, or a subsidiary code not rewritten, would be missing from EX-1's totals
    // and show up below.
    ASSERT_TRUE(company.rebuild());
    // The comparison covers keys, links and order as well as amounts, so the merge must leave the
    // rows just as a rebuild from the lines would.
    EXPECT_EQ(company.totals(), merged);
}

} // namespace merge_equipment_test
} // namespace corlane::cormisc::testing
