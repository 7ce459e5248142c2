// The form "Cost Category Conversion": an added pair with a To side that has no cost row is
// refused and its To side blanked, then stored once both sides pass; Cancel of an added pair
// removes it. A picture of the form is kept.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"
#include "cormisc/windows/WindowTestProgram.h"

#include "cordata/tables/EQCOST.h"
#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/GLTRANS.h"
#include "cormisc/utilities/moves/CategoryPairs.h"
#include "cormisc/utilities/moves/windows/UpdateMoveHistoryEQ.h"
#include "framework/WindowBase.h"
#include "framework/core/ProcedureRegistry.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace {

// Tests the form that pairs one unit and cost category with another. The two sides pass on
// different evidence: the From side needs a posted journal line, the To side a cost row. The
// company therefore holds a line for EX-1 FUEL and a cost row for EX-2 FUEL, and nothing else for
// either side. A test adds a blank pair to a queue, lets a script fill the form, and checks the
// return value and the queue afterwards.
class PairFormProgram : public WindowTestProgram {
public:
    PairFormProgram() : WindowTestProgram(data::allTables())
    {
        for (const data::TableDef* table : data::allTables()) {
            if (table->store == data::Store::Company) {
                EXPECT_EQ(session().manager(*table).open(), 0) << table->name;
            }
        }
        data::Table<data::EQCOST>& costs = session().access<data::EQCOST>();
        costs.clear();
        // The unit is padded to ten characters before the category. With this as the only cost
        // row, a To side of EX-2 and FUEL passes and EX-2 with TIRES fails.
        costs.rec().RecordID = "EX-2      FUEL";
        EXPECT_EQ(costs.insert(), 0);
        data::Table<data::GLTRANS>& lines = session().access<data::GLTRANS>();
        lines.clear();
        lines.rec().RecordID = 1;
        // Same key layout, but on a journal line: EX-1 has no cost row, so the From side is
        // accepted because of this posting.
        lines.rec().SubsidiaryCode = "EX-1      FUEL";
        EXPECT_EQ(lines.insert(), 0);
    }
};

void enterPairField(fw::WindowBase& window, const char* equate, const char* text)
{
    auto* field = window.control<QLineEdit>(equate);
    field->setText(text);
    // setText alone does not emit this signal, so it is raised here to have the form look up the
    // description of the entry.
    emit field->editingFinished();
}

TEST(UpdateMoveHistoryEQTest, AnAddedPairIsStoredOnlyOnceBothSidesPass)
{
    PairFormProgram program;
    CategoryPairQueue pairs;
    // The caller adds the blank pair before opening the form, which fills it in place; the queue
    // therefore has one entry afterwards, not two.
    pairs.addBlank();
    program.script.on("UpdateMoveHistoryEQ", [](fw::WindowBase& window) {
        EXPECT_EQ(window.window().windowTitle(), "Cost Category Conversion");
        enterPairField(window, "?CCQEquipmentFrom", "EX-1");
        enterPairField(window, "?CCQCategoryFrom", "FUEL");
        enterPairField(window, "?CCQEquipmentTo", "EX-2");
        enterPairField(window, "?CCQCategoryTo", "TIRES");
        EXPECT_EQ(window.control<QLabel>("?CATEGORYTODESC1")->text(), "Coed Not In Dictionary");
        keepScreenshot(window.window(), "UpdateMoveHistoryEQ");
        window.press("?OK");
        EXPECT_FALSE(window.closing());
        // The whole To side is blanked, the valid unit EX-2 included, so both of its entries are
        // typed again while the From side is kept.
        EXPECT_EQ(window.control<QLineEdit>("?CCQEquipmentTo")->text(), "");
        EXPECT_EQ(window.control<QLineEdit>("?CCQEquipmentFrom")->text(), "EX-1");
        enterPairField(window, "?CCQEquipmentTo", "EX-2");
        enterPairField(window, "?CCQCategoryTo", "FUEL");
        window.press("?OK");
    });
    program.messages().expect("The Equipment/Category To is Invalid.", "OK");
    EXPECT_EQ(UpdateMoveHistoryEQ(program.session(), program.environment, pairs), data::RequestCompleted);
    ASSERT_EQ(pairs.entries().size(), 1u);
    EXPECT_EQ(pairs.entries()[0].CCQCategoryTo.clip(), "FUEL");

    // Covers Cancel with another pair already stored: the queue grows to two, and cancelling must
    // remove the new blank one and leave the first.
    pairs.addBlank();
    program.script.on("UpdateMoveHistoryEQ", [](fw::WindowBase& window) { window.press("?CANCEL"); });
    EXPECT_EQ(UpdateMoveHistoryEQ(program.session(), program.environment, pairs), data::RequestCancelled);
    EXPECT_EQ(pairs.entries().size(), 1u);
}

TEST(UpdateMoveHistoryEQTest, TheLookupsPickAUnitAndThenOneOfItsCostCategories)
{
    PairFormProgram program;
    data::Table<data::EQHEADER>& units = program.session().access<data::EQHEADER>();
    units.clear();
    units.rec().EQUIPMENTID = "EX-2";
    ASSERT_EQ(units.insert(), 0);
    data::Table<data::EQCOST>& costs = program.session().access<data::EQCOST>();
    costs.clear();
    costs.rec().RecordID = "EX-2      FUEL";
    // The constructor stored this row with its key alone. It is fetched before the update so that
    // the existing row gains its category instead of a second row being inserted.
    ASSERT_EQ(costs.fetch(data::EQCOST::KeyRecordID), 0);
    costs.rec().CostCategory = "FUEL";
    ASSERT_EQ(costs.update(), 0);
    std::vector<std::string> opened;
    fw::ProcedureRegistry registry;
    // The handlers hold the log by reference, so it has to outlive the calls made through the
    // registry.
    registry.add("BROWSEEQHEADER", "Equipment", [&](data::Session& session, fw::WindowEnvironment&) {
        // Logged before the buffer is overwritten below, because it shows the search text the form
        // passed on, here the unfinished "EX".
        opened.push_back("unit " + std::string(session.rec<data::EQHEADER>().EQUIPMENTID.clip()));
        data::Table<data::EQHEADER>& table = session.access<data::EQHEADER>();
        table.rec().EQUIPMENTID = "EX-2";
        EXPECT_EQ(table.fetch(data::EQHEADER::KeyEquipmentID), 0);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    registry.add("BROWSEEQCOST", "Equipment Costs", [&](data::Session& session, fw::WindowEnvironment&) {
        // The unit arrives in a global and the starting key in the record buffer. With no category
        // entered, the key is just the unit once its trailing spaces are clipped.
        opened.push_back("category of " + std::string(session.globals().EQUIPFIELD.clip()) + " at '" +
                         std::string(session.rec<data::EQCOST>().RecordID.clip()) + "'");
        EXPECT_EQ(session.thread().GLOBALREQUEST, data::SelectRecord);
        data::Table<data::EQCOST>& table = session.access<data::EQCOST>();
        table.rec().RecordID = "EX-2      FUEL";
        EXPECT_EQ(table.fetch(data::EQCOST::KeyRecordID), 0);
        session.thread().GLOBALRESPONSE = data::RequestCompleted;
    });
    CategoryPairQueue pairs;
    pairs.addBlank();
    program.script.on("UpdateMoveHistoryEQ", [](fw::WindowBase& window) {
        enterPairField(window, "?CCQEquipmentFrom", "EX-1");
        enterPairField(window, "?CCQCategoryFrom", "FUEL");
        // Set without editingFinished, so the partial unit is still there when the lookup button
        // is pressed.
        window.control<QLineEdit>("?CCQEquipmentTo")->setText("EX");
        window.press("?CALLLOOKUP:9");
        EXPECT_EQ(window.control<QLineEdit>("?CCQEquipmentTo")->text(), "EX-2");
        // Has to follow the unit lookup, since the category picker is opened for the unit now in
        // the To side, EX-2.
        window.press("?CALLLOOKUP:10");
        EXPECT_EQ(window.control<QLineEdit>("?CCQCategoryTo")->text(), "FUEL");
        window.press("?OK");
    });
    EXPECT_EQ(UpdateMoveHistoryEQ(program.session(), program.environment, pairs, &registry), data::RequestCompleted);
    // The exact comparison shows that each button opened its picker once, the unit first, and that
    // the picked EX-2 had reached the second lookup.
    EXPECT_EQ(opened, (std::vector<std::string>{"unit EX", "category of EX-2 at 'EX-2'"}));
    ASSERT_EQ(pairs.entries().size(), 1u);
    EXPECT_EQ(pairs.entries()[0].CCQEquipmentTo.clip(), "EX-2");
    EXPECT_EQ(pairs.entries()[0].CCQCategoryTo.clip(), "FUEL");
}

} // namespace
} // namespace corlane::cormisc::testing
