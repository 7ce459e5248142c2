/*
 * Stores the rows an AP void starts from and reads back what it leaves, working through the
 * session's own table objects. Each add method opens its table, clears the table's record buffer,
 * fills it and inserts, so the row is stored and also remains current in the buffer. The void
 * helpers are called with that state in place, which makes the order of the add calls matter. The
 * readers move the same buffers, so a test calls them after the routine it checks. Set-up failures
 * are recorded through EXPECT and do not stop the test by themselves.
 */
#pragma once
// A company for the AP invoice void tests: the source-routine test company with the company's
// payables accounts (2000 for all three), vendor 501, posted AP
// invoices and their lines, notes, attachments, amortisation schedules and loans, and readers for
// what the void leaves in the payables tables.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/FieldValue.h"
#include "cordata/tables/APDETAIL.h"
#include "cordata/tables/APDETB.h"
#include "cordata/tables/APINV.h"
#include "cordata/tables/APINVALIAS.h"
#include "cordata/tables/APINVB.h"
#include "cordata/tables/APINVPMT.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

class APVoidCompany : public SourceRoutineCompany {
public:
    using SourceRoutineCompany::dumpTables;

    APVoidCompany()
    {
        // The settings row is read and then updated, not inserted, so the base company must
        // already have SYSTEMS usable with a row in it. The accounts are set only after tryNext,
        // which fills the buffer and would overwrite anything put there earlier.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        systems.rec().AccountsPayable = "2000";
        systems.rec().SubcontractsPayable = "2000";
        systems.rec().RetentionPayable = "2000";
        EXPECT_EQ(systems.tryUpdate(), 0);
        data::Table<data::APVENDOR>& vendors = session().access<data::APVENDOR>();
        EXPECT_EQ(vendors.tryOpen(), 0);
        vendors.clear();
        vendors.rec().VendorID = 501;
        vendors.rec().VendorName = "Prairie Supply";
        EXPECT_EQ(vendors.tryInsert(), 0);
    }

    // The payables tables made ready, as a void run makes them ready before it calls its helpers.
    void makePayablesReady()
    {
        // ASSERT leaves only this method, at the first table that does not open, and names that
        // table; the caller's next statement still runs. The add methods open their tables again
        // later and expect 0 from that as well.
        for (const data::TableDef* table :
             {&data::APINV::def(), &data::APDETAIL::def(), &data::APINVB::def(), &data::APDETB::def(),
              &data::APINVALIAS::def(), &data::APINVPMT::def(), &data::GLAMORT::def(), &data::GLLOAN::def(),
              &data::IMAGES::def(), &data::NOTES::def()})
            ASSERT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
    }

    // A posted invoice of `approved` with `retention` held back, in the APINV buffer afterwards.
    data::APINV::Record& addInvoice(std::int32_t invoiceId, std::uint32_t vendor, const char* approved,
                                    const char* retention = "0", const char* type = "T")
    {
        // The returned reference is the APINV buffer itself. A later addInvoice, invoice or all on
        // APINV replaces what it shows, and a change made through it stays out of the table until
        // tryUpdate is called.
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        EXPECT_EQ(invoices.tryOpen(), 0);
        invoices.clear();
        data::APINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = static_cast<std::uint32_t>(invoiceId);
        invoice.VendorID = vendor;
        invoice.Type = type;
        invoice.InvoiceNo = "INV-" + std::to_string(invoiceId);
        invoice.INVOICEDATE = makeDate(10, 20, 2024);
        invoice.EnterDate = makeDate(10, 21, 2024);
        invoice.ApprovedAmount = dec(approved);
        invoice.Retention = dec(retention);
        // The posting marks are given values other than zero or blank, so one wrongly carried into
        // a batch would show. Batch number 3 likewise differs from the 7 that the tests void into.
        invoice.Posted = 1;
        invoice.FPPosted = 2;
        invoice.FPPostedLabel = "P02";
        invoice.PostedJournalNo = 7;
        invoice.PayStatusFlag = "O";
        invoice.BatchNo = "3";
        invoice.APAccount = "2000";
        EXPECT_EQ(invoices.tryInsert(), 0);
        return invoice;
    }

    // A posted line of an invoice.
    data::APDETAIL::Record& addLine(std::int32_t detailId, std::int32_t invoiceId, const char* amount,
                                    const char* account = "5100")
    {
        // The line comes back as the live APDETAIL buffer, in the same way as an invoice. RecInvID
        // and AmtRec are left cleared, so a retention release is made by setting them on the
        // returned record.
        data::Table<data::APDETAIL>& lines = session().access<data::APDETAIL>();
        EXPECT_EQ(lines.tryOpen(), 0);
        lines.clear();
        data::APDETAIL::Record& line = lines.rec();
        line.DetailID = static_cast<std::uint32_t>(detailId);
        line.InvoiceID = static_cast<std::uint32_t>(invoiceId);
        line.DetailType = "G/L Account";
        line.ControlAccount = account;
        line.Amount = dec(amount);
        line.TotalAmount = dec(amount);
        line.Description = "Line " + std::to_string(detailId);
        EXPECT_EQ(lines.tryInsert(), 0);
        return line;
    }

    void addNote(std::string_view kind, std::int64_t owner)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        EXPECT_EQ(notes.tryOpen(), 0);
        notes.clear();
        // The number is primed after the clear, which would otherwise wipe it, and before the
        // insert that needs it. The owner is stored as text here, while an attachment holds it as
        // a number.
        EXPECT_EQ(notes.tryPrimeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = std::to_string(owner);
        EXPECT_EQ(notes.tryInsert(), 0);
    }

    void addAttachment(std::string_view type, std::int32_t owner)
    {
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        EXPECT_EQ(images.tryOpen(), 0);
        images.clear();
        // As with notes, the key is drawn between clear and insert. Type and NumericID together
        // name the owner, so the same number under APInv and APInvB means two different invoices.
        EXPECT_EQ(images.tryPrimeAutoInc(), 0);
        images.rec().Type = type;
        images.rec().NumericID = owner;
        images.rec().Caption = "Scan";
        EXPECT_EQ(images.tryInsert(), 0);
    }

    void addLoan(std::uint32_t loanId, const char* amount)
    {
        data::Table<data::GLLOAN>& loans = session().access<data::GLLOAN>();
        EXPECT_EQ(loans.tryOpen(), 0);
        loans.clear();
        // The caller chooses the id, and addSchedule refers to the loan by it; nothing here checks
        // that the two match.
        loans.rec().LoanID = loanId;
        loans.rec().Type = "AP";
        loans.rec().Amount = dec(amount);
        EXPECT_EQ(loans.tryInsert(), 0);
    }

    void addSchedule(std::int32_t recordId, std::int32_t loanId, std::int32_t invoiceId, const char* amount,
                     std::uint8_t posted)
    {
        data::Table<data::GLAMORT>& schedules = session().access<data::GLAMORT>();
        EXPECT_EQ(schedules.tryOpen(), 0);
        schedules.clear();
        // Period and status are the same for each schedule, so rows differ only by what the caller
        // passes. With `posted` 1 a schedule of the voided invoice is expected to move to the
        // batch; with 0 it is expected to stay.
        data::GLAMORT::Record& schedule = schedules.rec();
        schedule.RecordID = recordId;
        schedule.LoanID = loanId;
        schedule.APInvoiceID = invoiceId;
        schedule.Amount = dec(amount);
        schedule.Posted = posted;
        schedule.FiscalPeriod = 2;
        schedule.ScheduleStatus = 1;
        EXPECT_EQ(schedules.tryInsert(), 0);
    }

    // Every row of a table, read in stored order.
    template <class T>
    std::vector<typename T::Record> all()
    {
        data::Table<T>& table = session().access<T>();
        std::vector<typename T::Record> found;
        // A table that cannot be opened or positioned gives an empty list and records no failure,
        // so a test that expects rows should check the size before it uses front().
        if (table.tryOpen() != 0 || table.setStored() != 0)
            return found;
        // Each row is copied out of the buffer, so the list stays valid when the table moves on.
        // Any code other than 0 ends the loop, and the buffer no longer holds the record that was
        // current before the call.
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }

    data::APINV::Record invoice(std::int32_t invoiceId)
    {
        data::Table<data::APINV>& invoices = session().access<data::APINV>();
        // The key goes into a cleared buffer before the fetch by that key. The result is a copy,
        // so it survives later reads, unlike the reference from addInvoice. If the invoice is
        // missing, a failure with its id is recorded and the buffer is returned as it stands.
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        EXPECT_EQ(invoices.tryFetch(data::APINV::KeyInvoiceID), 0) << invoiceId;
        return invoices.rec();
    }
};

} // namespace corlane::cormisc::testing
