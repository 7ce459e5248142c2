// Button 54: notes of the older layout are given their owner by table name and id from the first
// filled old owner field, the old fields emptied.

#include "cormisc/utilities/recalculation/RecalculationCompany.h"

#include "cordata/tables/NOTES.h"
#include "cormisc/support/NotesOwnerRepair.h"
#include "cormisc/support/RepairRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace notes_owner_repair_test {

// One note as it stands before the repair and the owner it must have afterwards. The what text is
// printed with a failed check, so a broken row can be told from the others in the loop.
struct OwnerCase {
    const char* what;
    std::int32_t vendor;
    std::int32_t customer;
    std::int32_t employee;
    const char* job;
    const char* equipment;
    const char* filename;
    const char* entity;
};

TEST(NotesOwnerRepairTest, TheFirstFilledOldOwnerFieldGivesTheNoteItsOwner)
{
    // The old fields are tried in the order vendor, customer, employee, job, equipment. Vendor 12
    // wins over customer 30 and job J-1, while vendor 999999999 counts as empty and customer 30 is
    // taken. NoJob and NoEquip count as empty too, so the fifth note goes to EX-1 and the last
    // finds no owner.
    const std::vector<OwnerCase> cases{
        {"vendor first", 12, 30, 0, "J-1", "", "APVendor", "12"},
        {"vendor of none", 999999999, 30, 0, "", "", "ARCust", "30"},
        {"employee", 0, 0, 44, "J-1", "", "PREmp", "44"},
        {"job", 0, 0, 0, "J-1", "EX-1", "JCHeader", "J-1"},
        {"no job", 0, 0, 0, "NoJob", "EX-1", "EQHeader", "EX-1"},
        {"nothing", 0, 0, 0, "", "NoEquip", "Kept", "K-9"},
    };
    RecalculationCompany company;
    std::int32_t id = 1;
    for (const OwnerCase& item : cases)
        company.add<data::NOTES>([&](data::NOTES::Record& note) {
            note.RecordID = id++;
            note.VendorID = item.vendor;
            note.CustomerID = item.customer;
            note.EmployeeID = item.employee;
            note.JobID = item.job;
            note.EquipmentID = item.equipment;
            // A recognisable owner is preset, so the last case can prove that a note without an
            // old owner keeps Kept and K-9, and the other cases that it is overwritten.
            note.Filename = "Kept";
            note.EntityID = "K-9";
        });
    company.messages()
        .expect("re-attach notes belonging to Vendor", "Proceed")
        .expect("Notes have been repaired.", "OK");
    EXPECT_EQ(runRepair(company.session(), notesOwnerRepair(), nullptr), RepairOutcome::Completed);
    EXPECT_EQ(company.messages().shown().front().buttons, "&Proceed|&Cancel");
    EXPECT_EQ(company.messages().shown().front().defaultButton, 1);
    // Ids were given out from 1 in case order, so counting again from 1 finds the note of each
    // case.
    id = 1;
    for (const OwnerCase& item : cases) {
        const data::NOTES::Record& note =
            company.row<data::NOTES>(data::NOTES::KeyRecordID, &data::NOTES::Record::RecordID, id++);
        EXPECT_EQ(std::string(note.Filename.clip()), item.filename) << item.what;
        EXPECT_EQ(std::string(note.EntityID.clip()), item.entity) << item.what;
        // No case has a negative id, so a sum of 0 means that all three are 0. The vendor id
        // 999999999 has to be cleared as well.
        EXPECT_EQ(note.VendorID + note.CustomerID + note.EmployeeID, 0) << item.what;
        // This holds for the last case too: its NoEquip is emptied although it gave no owner.
        EXPECT_TRUE(note.JobID.clip().empty() && note.EquipmentID.clip().empty()) << item.what;
    }
    EXPECT_EQ(company.messages().remaining(), 0u);
}

TEST(NotesOwnerRepairTest, WithoutNotesItTellsSoAndAsksNothing)
{
    RecalculationCompany company;
    company.messages().expect("There are no records in the Notes file.", "OK");
    // An empty table ends the run as Declined, not Completed, and the single queued message shows
    // that no confirmation came first.
    EXPECT_EQ(runRepair(company.session(), notesOwnerRepair(), nullptr), RepairOutcome::Declined);
    EXPECT_EQ(company.messages().shown().back().caption, "No Records Found");
    EXPECT_EQ(company.messages().remaining(), 0u);
}

} // namespace notes_owner_repair_test
} // namespace corlane::cormisc::testing
