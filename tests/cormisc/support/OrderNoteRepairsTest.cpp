// Buttons 26 and 38: missing extended quantities of order and quote lines filled from the
// quantity; notes filed under an equipment id given that unit as owner, counted.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/EQHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORDETAIL.h"
#include "cordata/tables/ORHEADER.h"
#include "cordata/tables/ORQDET.h"
#include "cordata/tables/ORQHEAD.h"
#include "cormisc/support/OrderNoteRepairs.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace order_note_repairs_test {

// One line's values, used both for an order line and for a quote line, as the two tables must be
// treated alike.
struct QuantityCase {
    std::uint32_t header; // 1 exists, 9 does not
    double quantity;
    double extended;
    double expected;
};

// A quantity of 4.0 fills an extended quantity of 0.0, but an existing 2.0 is kept. The -2.5 is
// copied as well, so the rule is about being non-zero, not positive. The line under header 9 stays
// at 0.0 because it has no parent.
const std::vector<QuantityCase> QuantityCases{
    {1, 4.0, 0.0, 4.0}, {1, 4.0, 2.0, 2.0}, {1, 0.0, 0.0, 0.0}, {1, -2.5, 0.0, -2.5}, {9, 4.0, 0.0, 0.0},
};

// Reads the extended quantities of all rows of T in stored order, which lets the result be
// compared with the cases position by position. T needs a field named ExtQuantity.
template <class T>
std::vector<double> extendedQuantities(RecalculationCompany& company)
{
    std::vector<double> quantities;
    data::Table<T>& lines = company.session().access<T>();
    lines.clear();
    lines.setStored();
    while (lines.next() == 0)
        quantities.push_back(lines.rec().ExtQuantity);
    return quantities;
}

TEST(OrderNoteRepairsTest, LinesWithAQuantityButNoExtendedQuantityTakeTheQuantity)
{
    RecalculationCompany company;
    // Order 1 and quote 1 are the only parents. A quote line's QuoteID refers to the quote's
    // RecordID, while an order line refers to OrderID.
    company.add<data::ORHEADER>([](data::ORHEADER::Record& order) { order.OrderID = 1; });
    company.add<data::ORQHEAD>([](data::ORQHEAD::Record& quote) { quote.RecordID = 1; });
    std::vector<double> expected;
    for (const QuantityCase& item : QuantityCases) {
        company.add<data::ORDETAIL>([&](data::ORDETAIL::Record& line) {
            line.OrderID = item.header;
            line.Quantity = item.quantity;
            line.ExtQuantity = item.extended;
        });
        company.add<data::ORQDET>([&](data::ORQDET::Record& line) {
            line.QuoteID = item.header;
            line.Quantity = item.quantity;
            line.ExtQuantity = item.extended;
        });
        // The quantity is expected only where the parent exists and the extended quantity is 0.0;
        // otherwise the stored value stays. For {1, -2.5, 0.0} that gives -2.5, for {9, 4.0, 0.0}
        // it gives 0.0.
        expected.push_back(item.header == 1 && item.extended == 0.0 ? item.quantity : item.extended);
    }
    company.messages().expect("missing Extended", "Yes").expect("Process Complete", "OK");
    RepairTally tally;
    EXPECT_EQ(runRepair(company.session(), fillExtendedQuantitiesRepair(), nullptr, &tally),
              RepairOutcome::Completed);
    EXPECT_EQ(extendedQuantities<data::ORDETAIL>(company), expected);
    EXPECT_EQ(extendedQuantities<data::ORQDET>(company), expected);
    // Two lines are filled in each table, those with 4.0 and -2.5, which makes 4. The line whose
    // quantity is 0.0 is not counted.
    EXPECT_EQ(tally.fixed, 4);
    EXPECT_EQ(company.messages().shown().front().caption, "Fill Extended Quantities?");
}

struct NoteCase {
    const char* filename;
    const char* entity;
    const char* filenameAfter;
    const char* entityAfter;
};

TEST(OrderNoteRepairsTest, NotesFiledUnderAnEquipmentIdGetThatUnitAsOwnerOnce)
{
    // In the first note the Filename is the id of a unit: it moves to EntityID, replacing 17, and
    // Filename becomes EQHeader. The second is already right, ARCust is no unit's id, and an empty
    // Filename matches nothing.
    const std::vector<NoteCase> cases{
        {"DOZER-1", "17", "EQHeader", "DOZER-1"},
        {"EQHeader", "DOZER-1", "EQHeader", "DOZER-1"},
        {"ARCust", "1042", "ARCust", "1042"},
        {"", "5", "", "5"},
    };
    RecalculationCompany company;
    company.add<data::EQHEADER>([](data::EQHEADER::Record& unit) { unit.EQUIPMENTID = "DOZER-1"; });
    for (const NoteCase& item : cases)
        company.add<data::NOTES>([&](data::NOTES::Record& note) {
            note.Filename = item.filename;
            note.EntityID = item.entity;
        });
    // The repair runs twice on the same notes. After the first run the Filename is EQHeader, which
    // is no unit's id, so the second run must find 0.
    for (const char* count : {"The program repaired 1 note records.", "The program repaired 0 note records."}) {
        company.messages().expect("mapped incorrectly", "Yes").expect(count, "OK");
        EXPECT_EQ(runRepair(company.session(), equipmentNotesRepair(), nullptr), RepairOutcome::Completed);
        EXPECT_EQ(company.messages().shown().back().caption, "Process Complete");
        EXPECT_EQ(company.messages().remaining(), 0u);
    }
    data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
    notes.clear();
    notes.setStored();
    for (const NoteCase& item : cases) {
        // Stops the test if a note is missing, since the checks below would otherwise read a
        // record that was not loaded.
        ASSERT_EQ(notes.next(), 0);
        EXPECT_EQ(std::string(notes.rec().Filename.clip()), item.filenameAfter);
        EXPECT_EQ(std::string(notes.rec().EntityID.clip()), item.entityAfter);
    }
}

} // namespace order_note_repairs_test
} // namespace corlane::cormisc::testing
