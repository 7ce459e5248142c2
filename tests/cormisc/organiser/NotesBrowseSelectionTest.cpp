// The simple notes list's selection: by note type, and by customer among the customer notes,
// read through a view as the list reads it.

#include "cormisc/organiser/NotesBrowseSelection.h"

#include "cordata/TestCompany.h"
#include "cordata/View.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corlane::cormisc {
namespace {

// noteType and customerId are the choices made in the list, kind is the name the type stands for
// in the stored notes, and headings are the notes expected in order.
struct NotesBrowseCase {
    int noteType;
    std::uint32_t customerId;
    const char* kind;
    std::vector<std::string> headings;
};

// Ten notes whose ids are chosen to collide, so a filter that looks at the id without the kind, or
// at only the start of the id, picks up a wrong note.
class NotesBrowseSelectionTest : public ::testing::Test {
protected:
    NotesBrowseSelectionTest() : company({&data::NOTES::def()})
    {
        // A job shares the customer's id, and another customer's id begins with it.
        add("ARCust", "1042", "Acme gate");
        add("JCHeader", "1042", "Job 1042");
        add("ARCust", "10420", "Acme East");
        add("APVendor", "1042", "Vendor 1042");
        add("PREmp", "12", "Employee 12");
        add("ARCust", "77", "Other customer");
        add("EQHeader", "EX-4", "Excavator");
        add("INMaster", "PIPE-6", "Pipe");
        add("GLTrans", "55", "Ledger line");
        add("ARCust", "1042", "Acme retainage");
    }

    // Stores one note. The buffer is cleared first, so no field of the previous note is carried
    // over, and the record id is assigned before the other fields are filled.
    void add(const char* kind, const char* id, const char* heading)
    {
        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        EXPECT_EQ(notes.open(), 0);
        notes.clear();
        EXPECT_EQ(notes.primeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = id;
        notes.rec().Date = makeDate(3, 5, 2027);
        notes.rec().Heading = heading;
        notes.rec().Note = std::string(heading) + " text";
        EXPECT_EQ(notes.insert(), 0);
    }

    // Reads the notes through the filter and returns their headings. The order by record id makes
    // the result follow the order of the add calls, so the lists can be compared directly.
    std::vector<std::string> listed(int noteType, std::uint32_t customerId)
    {
        data::View view(company.session(), data::NOTES::def());
        view.setOrder(data::NOTES::KeyRecordID);
        view.setFilter(NotesBrowseFilter(noteType, customerId));
        std::vector<std::string> headings;
        EXPECT_EQ(view.open(), 0);
        // Each step of the view puts its row into the session's shared record buffer, so the
        // heading has to be copied before the next step.
        while (view.next() == 0)
            headings.push_back(company.session().rec<data::NOTES>().Heading.str());
        view.close();
        return headings;
    }

    data::testing::TestCompany company;
};

TEST_F(NotesBrowseSelectionTest, TheTypeAndTheCustomerChooseTheNotes)
{
    // The full list includes the ledger note, whose kind has no list type of its own here. It
    // therefore appears only when no type filter applies.
    const std::vector<std::string> every{"Acme gate",      "Job 1042",  "Acme East", "Vendor 1042",
                                         "Employee 12",    "Other customer", "Excavator", "Pipe",
                                         "Ledger line",    "Acme retainage"};
    // Types 0 and 7 stand for no kind and list everything, even with a customer given. For
    // customer notes, 0 means all customers and 1042 must match the whole id, which leaves out
    // Acme East with 10420. An unknown customer gives an empty list and not an error.
    const NotesBrowseCase cases[] = {
        {0, 0, "", every},
        {0, 1042, "", every},
        {7, 1042, "", every},
        {CustomerNotesType, 0, "ARCust", {"Acme gate", "Acme East", "Other customer", "Acme retainage"}},
        {CustomerNotesType, 1042, "ARCust", {"Acme gate", "Acme retainage"}},
        {CustomerNotesType, 999, "ARCust", {}},
        {VendorNotesType, 1042, "APVendor", {"Vendor 1042"}},
        {EmployeeNotesType, 0, "PREmp", {"Employee 12"}},
        {JobNotesType, 1042, "JCHeader", {"Job 1042"}},
        {EquipmentNotesType, 0, "EQHeader", {"Excavator"}},
        {ItemFileNotesType, 0, "INMaster", {"Pipe"}},
    };
    for (const NotesBrowseCase& c : cases) {
        EXPECT_EQ(NotesKindOfBrowseType(c.noteType), c.kind) << c.noteType;
        // Each case opens and closes its own view, so one filter cannot affect the next.
        EXPECT_EQ(listed(c.noteType, c.customerId), c.headings) << "type " << c.noteType << ", customer " << c.customerId;
    }
}

} // namespace
} // namespace corlane::cormisc
