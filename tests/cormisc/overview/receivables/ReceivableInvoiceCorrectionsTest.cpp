/*
 * Checks how corrections made in the invoice viewer are saved while other stations may write the
 * same invoice. The save gets the record as it was loaded, the edited copy and the attachments
 * flag, and answers Saved, Refused, Failed or Unchanged. Each test starts from the same three
 * invoices, changes the edited copy, sometimes writes through a second session first, and then
 * reads the invoice back to see what was really stored.
 */
#include "cormisc/overview/receivables/ReceivableInvoiceCorrections.h"

#include "cordata/FaultInjector.h"
#include "tests/cormisc/overview/receivables/ReceivablesCompany.h"

#include <gtest/gtest.h>

#include <functional>

namespace corlane::cormisc::receivablestest {
namespace {

// Invoice 77 of customer 7 (number A1) as the viewer read it, beside the customer's D4 and another
// customer's B2.
struct InvoiceUnderCorrection {
    InvoiceUnderCorrection()
    {
        c.invoice(77, 7, "1000.00", 10, [](auto& r) {
            r.InvoiceNo = "A1";
            r.Description = "Foundation work";
        });
        c.invoice(78, 7, "200.00", 10, [](auto& r) { r.InvoiceNo = "D4"; });
        c.invoice(79, 8, "200.00", 10, [](auto& r) { r.InvoiceNo = "B2"; }); // another customer's B2
        loaded = stored(77);
        edited = loaded;
    }

    // Reads the invoice anew and returns a copy, so loaded and edited do not change when the
    // session's record buffer is used again. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    data::ARINV::Record stored(std::uint32_t id)
    {
        data::Table<data::ARINV>& invoices = c.session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = id;
        EXPECT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
        return invoices.rec();
    }

    // Another station writes the invoice while the viewer is open.
    void otherStation(const std::function<void(data::ARINV::Record&)>& change)
    {
        // A session of its own has its own record buffer, so this write reaches the table without
        // touching what the viewer's session holds.
        auto other = c.company.newSession();
        data::Table<data::ARINV>& invoices = other->access<data::ARINV>();
        ASSERT_EQ(invoices.open(), 0);
        invoices.clear();
        invoices.rec().InvoiceID = 77;
        ASSERT_EQ(invoices.fetch(data::ARINV::KeyInvoiceID), 0);
        change(invoices.rec());
        ASSERT_EQ(invoices.update(), 0);
    }

    ReceivablesCompany c;
    data::ARINV::Record loaded;
    data::ARINV::Record edited;
};

// GoogleTest builds a new fixture for each test, so no correction carries over from one test to
// the next.
class ReceivableInvoiceCorrections : public ::testing::Test, protected InvoiceUnderCorrection {};

TEST_F(ReceivableInvoiceCorrections, ANewNumberIsSavedAndAReceiptPostedMeanwhileKeepsItsAmount)
{
    // edited still carries the AmountReconciled read before this write. Storing it whole would
    // undo the 400.00, so the save may write only the corrected fields. A description rewritten
    // with the same text must not count as a conflict.
    otherStation([](data::ARINV::Record& r) {
        r.AmountReconciled = money("400.00");
        r.Description = "Foundation work"; // rewritten as it was
    });
    edited.InvoiceNo = "B2"; // another customer's number may be taken again
    EXPECT_EQ(saveReceivableInvoiceCorrections(c.session(), loaded, edited, 1), ReceivableCorrection::Saved);
    const data::ARINV::Record now = stored(77);
    EXPECT_EQ(now.InvoiceNo.str(), "B2");
    EXPECT_EQ(now.AmountReconciled, money("400.00"));
    EXPECT_EQ(now.ATTACHMENTS, 1);
    EXPECT_EQ(now.Description.str(), "Foundation work");
}

TEST_F(ReceivableInvoiceCorrections, ACorrectionIsRefusedAndNothingWritten)
{
    struct Case {
        const char* name;
        std::function<void(data::ARINV::Record&)> edit;
        bool otherStationTakesTheNumber;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"duplicate", [](auto& r) { r.InvoiceNo = "D4"; }, false, "already has an invoice numbered D4"},
        {"no date", [](auto& r) { r.InvoiceDate = 0; }, false, "Please enter the invoice date."},
        {"changed elsewhere", [](auto& r) { r.InvoiceNo = "B2"; }, true, "changed by another station"},
    };
    for (const Case& k : cases) {
        // Each case needs invoices of its own, since the third one changes the stored number
        // before the save.
        InvoiceUnderCorrection fresh;
        if (k.otherStationTakesTheNumber)
            fresh.otherStation([](data::ARINV::Record& r) { r.InvoiceNo = "C3"; });
        k.edit(fresh.edited);
        // A second, valid change rides along with the refused one: neither it nor the attachments
        // flag of 1 may be stored.
        fresh.edited.Description = "Changed too";
        // The message has to be announced before the save that brings it up.
        fresh.c.port().expect(k.message, 1);
        EXPECT_EQ(saveReceivableInvoiceCorrections(fresh.c.session(), fresh.loaded, fresh.edited, 1),
                  ReceivableCorrection::Refused)
            << k.name;
        const data::ARINV::Record now = fresh.stored(77);
        EXPECT_EQ(now.InvoiceNo.str(), k.otherStationTakesTheNumber ? "C3" : "A1") << k.name;
        EXPECT_EQ(now.Description.str(), "Foundation work") << k.name;
        EXPECT_EQ(now.ATTACHMENTS, 0) << k.name;
    }
}

TEST_F(ReceivableInvoiceCorrections, AFailedWriteLeavesTheInvoiceAsItWas)
{
    data::Fault fault;
    fault.operation = data::FaultOperation::Update;
    fault.table = "ARINV";
    // Armed only now, after the fixture has stored its invoices, so the save's own update is the
    // one that meets the fault.
    data::armFault(fault);
    edited.DueDate = loaded.DueDate + 30;
    c.port().expect("Saving ARInv", 1);
    EXPECT_EQ(saveReceivableInvoiceCorrections(c.session(), loaded, edited, 1), ReceivableCorrection::Failed);
    // The fault is set through free functions and not on this company, so it is taken back before
    // the test ends and cannot reach later ones.
    data::disarmFault();
    EXPECT_EQ(stored(77).DueDate, loaded.DueDate);
    EXPECT_EQ(stored(77).ATTACHMENTS, 0);
}

TEST_F(ReceivableInvoiceCorrections, AnUntouchedInvoiceWritesNothing)
{
    // Both copies are equal and 0 is also the stored attachments flag, so there is nothing to
    // write.
    EXPECT_EQ(saveReceivableInvoiceCorrections(c.session(), loaded, edited, 0), ReceivableCorrection::Unchanged);
}

} // namespace
} // namespace corlane::cormisc::receivablestest
