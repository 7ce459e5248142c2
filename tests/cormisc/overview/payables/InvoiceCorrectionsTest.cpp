/*
 * Checks how corrections to a posted invoice are saved, together with the note and log row that
 * record a changed invoice number. The save is given two records, the invoice as it was loaded and
 * as it was edited; comparing both with the stored row is what separates the user's changes from
 * those another session made meanwhile. The fixture therefore reads invoice 77 once and lets each
 * test change only the edited copy. The tests then read the tables again to see that invoice, note
 * and log were written together or not at all.
 */
#include "cormisc/overview/payables/InvoiceCorrections.h"

#include "cordata/FaultInjector.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/USERLOG.h"
#include "tests/cormisc/overview/payables/PayablesCompany.h"

#include <gtest/gtest.h>

#include <vector>

namespace corlane::cormisc::payablestest {
namespace {

// Three wordings, chosen by which side is blank: changed, added or removed. The log's text is the
// note followed by the reference and the vendor, so 77 and 10 appear only there.
TEST(InvoiceNumberNotes, TheNoteAndTheLogSayHowTheNumberChanged)
{
    struct Case {
        const char* before;
        const char* after;
        const char* heading;
        const char* note;
        const char* activity;
    };
    const std::vector<Case> cases = {
        {"A1", "B2", "Changed Invoice No.", "Invoice Number was changed from A1 to B2.",
         "Invoice Number was changed from A1 to B2. Reference #77 from Vendor 10."},
        {"", "B2", "Added Invoice No.", "Invoice Number was changed from blank to B2.",
         "Invoice Number was changed from blank to B2. Reference #77 from Vendor 10."},
        {"A1", "", "Removed Invoice No.", "Invoice Number of A1 was changed to blank.",
         "Invoice Number of A1 was changed to blank. Reference #77 from Vendor 10."},
    };
    for (const Case& c : cases) {
        const auto text = invoiceNumberNote(c.before, c.after, 77, 10);
        // Stops here if there is no text, since the lines below dereference it.
        ASSERT_TRUE(text.has_value()) << c.before << "->" << c.after;
        EXPECT_EQ(text->heading, c.heading);
        EXPECT_EQ(text->note, c.note);
        EXPECT_EQ(text->activity, c.activity);
    }
    // Trailing spaces do not count as a change, so padding alone produces no note.
    EXPECT_FALSE(invoiceNumberNote("A1", "A1   ", 77, 10).has_value());
}

// Fixture holding one stored invoice, number A1, and two copies of it in memory. Whatever a test
// does not touch stays equal in both copies and so is not a correction.
class InvoiceCorrections : public ::testing::Test {
protected:
    // The invoice must be stored before it is read back. `edited` starts as an exact copy of
    // `loaded`.
    InvoiceCorrections()
    {
        c.vendor(10, "Harbor Steel Supply");
        c.invoice(77, 10, "500.00", 5, [](auto& r) { r.InvoiceNo = "A1"; });
        loaded = c.storedInvoice(77);
        edited = loaded;
    }
    // An armed fault is set by a free function and does not end with the fixture, so it is
    // disarmed here too, in case a test stops before doing so itself.
    ~InvoiceCorrections() override { data::disarmFault(); }

    // Opens the table before counting, because a test may ask about one it has not used, often to
    // show that nothing was written.
    template <class T>
    std::int64_t rows()
    {
        data::Table<T>& table = c.session().template access<T>();
        EXPECT_EQ(table.open(), 0);
        return table.records();
    }

    PayablesCompany c;
    data::APINV::Record loaded;
    data::APINV::Record edited;
};

TEST_F(InvoiceCorrections, ANewNumberIsSavedWithItsNoteAndLogRow)
{
    // With 2 the log row is written; the next test shows that with 1 it is not.
    c.company.globals.GLO_LOGUSERACTIVITY = 2;
    edited.InvoiceNo = "B2";
    edited.Description = "Rebar, second delivery";
    // The last argument comes back as the stored Attachments value below.
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 1), CorrectionOutcome::Saved);
    const data::APINV::Record stored = c.storedInvoice(77);
    EXPECT_EQ(stored.InvoiceNo.str(), "B2");
    EXPECT_EQ(stored.Description.str(), "Rebar, second delivery");
    EXPECT_EQ(stored.Attachments, 1);

    data::Table<data::NOTES>& notes = c.session().access<data::NOTES>();
    ASSERT_EQ(notes.open(), 0);
    // Positions before the first row in stored order, so next() reads the note just written.
    ASSERT_EQ(notes.setStored(), 0);
    ASSERT_EQ(notes.next(), 0);
    EXPECT_EQ(notes.rec().Filename.str(), "APInv");
    // The note points to its invoice by table name and by the invoice ID as text.
    EXPECT_EQ(notes.rec().EntityID.str(), "77");
    EXPECT_EQ(notes.rec().UserID.str(), "DEM");
    EXPECT_EQ(notes.rec().Date, Today);
    EXPECT_EQ(notes.rec().Heading.str(), "Changed Invoice No.");
    EXPECT_EQ(notes.rec().Note.str(), "Invoice Number was changed from A1 to B2.");

    data::Table<data::USERLOG>& log = c.session().access<data::USERLOG>();
    ASSERT_EQ(log.open(), 0);
    ASSERT_EQ(log.setStored(), 0);
    ASSERT_EQ(log.next(), 0);
    EXPECT_NE(log.rec().RecordID, 0);
    EXPECT_EQ(log.rec().UserID.str(), "DEM");
    EXPECT_EQ(log.rec().Date, Today);
    EXPECT_EQ(log.rec().Time, makeTime(10, 30, 0));
    EXPECT_EQ(log.rec().Area.str(), "Posted AP Invoice Overview");
    EXPECT_EQ(log.rec().Activity.str(), "Invoice Number was changed from A1 to B2. Reference #77 from Vendor 10.");
}

TEST_F(InvoiceCorrections, WithoutActivityLoggingOnlyTheNoteIsWritten)
{
    c.company.globals.GLO_LOGUSERACTIVITY = 1;
    edited.InvoiceNo = "B2";
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 0), CorrectionOutcome::Saved);
    EXPECT_EQ(rows<data::NOTES>(), 1);
    EXPECT_EQ(rows<data::USERLOG>(), 0);
}

TEST_F(InvoiceCorrections, ASaveWithTheSameNumberWritesNoNote)
{
    // Logging is on, so the missing log row comes from the unchanged number and not from the
    // setting.
    c.company.globals.GLO_LOGUSERACTIVITY = 2;
    edited.DueDate = Today + 30;
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 0), CorrectionOutcome::Saved);
    EXPECT_EQ(c.storedInvoice(77).DueDate, Today + 30);
    EXPECT_EQ(rows<data::NOTES>(), 0);
    EXPECT_EQ(rows<data::USERLOG>(), 0);
}

// The second session posts a payment after `loaded` was read, so `edited` still holds the old
// amounts. Writing the whole edited record would undo the payment; only the corrected column may
// be written.
TEST_F(InvoiceCorrections, APaymentPostedWhileTheViewerIsOpenSurvivesTheSave)
{
    {
        auto other = c.company.newSession();
        data::Table<data::APINV>& invoices = other->access<data::APINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 77;
        ASSERT_EQ(invoices.fetch(data::APINV::KeyInvoiceID), 0);
        invoices.rec().Payments = money("500.00");
        invoices.rec().PayStatusFlag = "P";
        ASSERT_EQ(invoices.update(), 0);
    }
    edited.InvoiceNo = "B2";
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 0), CorrectionOutcome::Saved);
    const data::APINV::Record stored = c.storedInvoice(77);
    EXPECT_EQ(stored.InvoiceNo.str(), "B2");
    EXPECT_EQ(stored.Payments, money("500.00"));
    EXPECT_EQ(stored.PayStatusFlag.str(), "P");
}

// Here both sides changed the same column: loaded A1, stored C3, edited B2. The stored value no
// longer equals the loaded one, so the save is refused, C3 stays and no note is written.
TEST_F(InvoiceCorrections, AColumnAnotherStationChangedIsNotOverwritten)
{
    {
        auto other = c.company.newSession();
        data::Table<data::APINV>& invoices = other->access<data::APINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 77;
        ASSERT_EQ(invoices.fetch(data::APINV::KeyInvoiceID), 0);
        invoices.rec().InvoiceNo = "C3";
        ASSERT_EQ(invoices.update(), 0);
    }
    edited.InvoiceNo = "B2";
    c.port().expect("changed by another station", 1);
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 0), CorrectionOutcome::Refused);
    EXPECT_EQ(c.storedInvoice(77).InvoiceNo.str(), "C3");
    EXPECT_EQ(rows<data::NOTES>(), 0);
}

// The note's insert is made to fail. The invoice must then keep its old number and its attachment
// value of 0, which holds only if invoice and note are saved as one unit.
TEST_F(InvoiceCorrections, AFailedNoteLeavesTheInvoiceAsItWas)
{
    data::Fault fault;
    fault.operation = data::FaultOperation::Insert;
    fault.table = "NOTES";
    // Armed only after the fixture has stored its rows, and disarmed before the results are read.
    data::armFault(fault);
    edited.InvoiceNo = "B2";
    c.port().expect("Saving APInv", 1);
    EXPECT_EQ(saveInvoiceCorrections(c.session(), loaded, edited, 1), CorrectionOutcome::Failed);
    data::disarmFault();
    EXPECT_EQ(c.storedInvoice(77).InvoiceNo.str(), "A1");
    EXPECT_EQ(c.storedInvoice(77).Attachments, 0);
    EXPECT_EQ(rows<data::NOTES>(), 0);
}

} // namespace
} // namespace corlane::cormisc::payablestest
