/*
 * Each builder clears the one buffer a table has in the session, sets the fields a test needs and
 * inserts the row, so that row stays current until the next builder, reader or routine uses the
 * same table. The constructor opens the tables and then writes the setup row, job 100 and batch 7,
 * the batch that addBatchInvoice puts its invoices in. Builders that return a reference hand out
 * the buffer itself, so a test can change a field and call tryUpdate; the row readers return
 * copies. A failed read or write is reported through EXPECT and the test runs on.
 */
#pragma once
// A company for the tests of the AR movers and the AR invoice void: the source-routine test
// company with the receivables setup (cash 1000, sales income 4000, next invoice number 1050),
// its job 100 given the income control account 4100, an AR batch, and builders for batch and posted invoices, lines,
// receipts, applications, notes, attachments, commissions, schedules, job-cost lines, shipments
// and card authorisations; readers for what the routines leave behind.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORASHD.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

// The constructor does all the table setup, so a test can hold the company as a member or make a
// fresh one for each case of a loop. The run log is not started here: a test that reads
// errorsLogged calls startRunLog first.
class ARVoidCompany : public SourceRoutineCompany {
public:
    using SourceRoutineCompany::dumpTables;

    // The checks are EXPECT because the ASSERT macros of GoogleTest return from the function,
    // which a constructor does not allow.
    ARVoidCompany()
    {
        // Opening comes before any row is written, since JCHEADER and ARBATCH are used a few lines
        // further down.
        for (const data::TableDef* table :
             {&data::ARBATCH::def(), &data::ARDETAIL::def(), &data::ARDETB::def(), &data::ARINV::def(),
              &data::ARINVB::def(), &data::ARINVC::def(), &data::ARINVREB::def(), &data::ARINVREC::def(),
              &data::ARRCPT::def(), &data::ARRCPTB::def(), &data::ARRETREC::def(), &data::ARRETRECB::def(),
              &data::CSAUTH::def(), &data::CSAUTHB::def(), &data::GLAMORT::def(), &data::GLTRANS::def(),
              &data::GLTRANSALIAS::def(), &data::IMAGES::def(), &data::JCHEADER::def(), &data::NOTES::def(),
              &data::ORASHD::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        // The reference is the SYSTEMS buffer with the stored row in it, so only these three
        // fields differ when tryUpdate writes it back.
        data::SYSTEMS::Record& setup = systemsRow();
        setup.ARCash = "1000";
        setup.SalesIncome = "4000";
        setup.NextARInvoice = 1050;
        EXPECT_EQ(session().access<data::SYSTEMS>().tryUpdate(), 0);
        // Job 100 has to exist in the base company already: it is fetched by its key and updated,
        // which keeps its other fields.
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = "100";
        EXPECT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().IncomeControl = "4100";
        EXPECT_EQ(jobs.tryUpdate(), 0);
        // Batch 7 starts as not repeating and not numbering its invoices; a test that needs
        // otherwise calls setBatch again for the same id.
        setBatch(7, 0, 0);
    }

    // The SYSTEMS row in its buffer, as a run reads it at its start.
    data::SYSTEMS::Record& systemsRow()
    {
        // Takes the first row in stored order, without a key. Calling it again reads the row
        // afresh, so a change in the buffer that was not written by tryUpdate is lost.
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        return systems.rec();
    }

    // The AR batch `batchId`, added or changed, in the ARBATCH buffer afterwards.
    void setBatch(std::int16_t batchId, std::uint8_t repeating, std::uint8_t numberInvoices)
    {
        // The id is set twice: first as the key for the fetch, then again so that the insert does
        // not depend on what a missed fetch leaves in the buffer.
        data::Table<data::ARBATCH>& batches = session().access<data::ARBATCH>();
        batches.clear();
        batches.rec().BatchID = batchId;
        const bool found = batches.tryFetch(data::ARBATCH::KeyBatchID) == 0;
        batches.rec().BatchID = batchId;
        batches.rec().Description = "Batch " + std::to_string(batchId);
        batches.rec().Repeating = repeating;
        batches.rec().NumberInvoices = numberInvoices;
        // A second call with the same id changes the row instead of adding a duplicate:
        // setBatch(7, 1, 1) after the constructor turns the existing batch 7 into a repeating one.
        EXPECT_EQ(found ? batches.tryUpdate() : batches.tryInsert(), 0);
    }

    // A batch invoice of batch 7, left in the ARINVB buffer.
    data::ARINVB::Record& addBatchInvoice(std::int32_t invoiceId, const char* amount, const char* job = "")
    {
        // The batch number is text here but a number in ARBATCH. The invoice number is made from
        // the id, so id 3 gives "B-3", which lets a test tell a copied number from a newly
        // assigned one.
        data::Table<data::ARINVB>& invoices = session().access<data::ARINVB>();
        invoices.clear();
        data::ARINVB::Record& invoice = invoices.rec();
        invoice.InvoiceID = static_cast<std::uint32_t>(invoiceId);
        invoice.BatchNo = "7";
        invoice.CustomerID = 12;
        invoice.InvoiceNo = "B-" + std::to_string(invoiceId);
        invoice.INVOICEDATE = makeDate(10, 20, 2024);
        invoice.Amount = dec(amount);
        invoice.JobID = job;
        invoice.Description = "Batch invoice " + std::to_string(invoiceId);
        EXPECT_EQ(invoices.tryInsert(), 0);
        return invoice;
    }

    // The caller picks the line id, so a test can look for it in the id maps. The amount is stored
    // as given and is not multiplied by the fixed quantity of 2; the account is the sales income
    // account of the setup.
    void addBatchLine(std::int32_t detailId, std::int32_t invoiceId, const char* amount)
    {
        data::Table<data::ARDETB>& lines = session().access<data::ARDETB>();
        lines.clear();
        lines.rec().DetailID = detailId;
        lines.rec().InvoiceID = invoiceId;
        lines.rec().Description = "Line " + std::to_string(detailId);
        lines.rec().Quantity = dec("2");
        lines.rec().Amount = dec(amount);
        lines.rec().GLAccount = "4000";
        EXPECT_EQ(lines.tryInsert(), 0);
    }

    // The first id is the batch invoice the row belongs to, the last one goes into
    // InvoiceReconciled. The row id is primed after clear, which would otherwise wipe it.
    void addBatchRetention(std::int32_t invoiceId, const char* amount, std::int32_t billedInvoiceId)
    {
        data::Table<data::ARRETRECB>& rows = session().access<data::ARRETRECB>();
        rows.clear();
        EXPECT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().InvoiceID = invoiceId;
        rows.rec().Amount = dec(amount);
        rows.rec().InvoiceReconciled = billedInvoiceId;
        EXPECT_EQ(rows.tryInsert(), 0);
    }

    // A posted invoice, left in the ARINV buffer.
    data::ARINV::Record& addPostedInvoice(std::int32_t invoiceId, const char* amount, const char* job = "")
    {
        // The marks of a posted invoice are set by hand and no posting is run, so neither journal
        // lines nor a customer balance go with the row.
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        invoices.clear();
        data::ARINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = static_cast<std::uint32_t>(invoiceId);
        invoice.CustomerID = 12;
        invoice.InvoiceNo = "INV-" + std::to_string(invoiceId);
        invoice.InvoiceDate = makeDate(10, 20, 2024);
        invoice.Amount = dec(amount);
        invoice.JobID = job;
        invoice.BatchNo = "3";
        invoice.Posted = 1;
        invoice.FPPosted = 2;
        invoice.FPPostedLabel = "P02";
        invoice.POSTEDJOURNALNO = 9;
        invoice.PayStatusFlag = "O";
        invoice.Description = "Posted invoice " + std::to_string(invoiceId);
        EXPECT_EQ(invoices.tryInsert(), 0);
        return invoice;
    }

    void addPostedLine(std::int32_t detailId, std::int32_t invoiceId, const char* amount)
    {
        data::Table<data::ARDETAIL>& lines = session().access<data::ARDETAIL>();
        lines.clear();
        lines.rec().DetailID = static_cast<std::uint32_t>(detailId);
        lines.rec().InvoiceID = static_cast<std::uint32_t>(invoiceId);
        lines.rec().SequenceNo = detailId + 100;
        lines.rec().Description = "Posted line " + std::to_string(detailId);
        lines.rec().Quantity = dec("3");
        lines.rec().Amount = dec(amount);
        lines.rec().CostAmount = dec("11.00");
        lines.rec().Percent1 = dec("5.00");
        EXPECT_EQ(lines.tryInsert(), 0);
    }

    // The owner is stored as text, so invoice 3 becomes "3". The kind tells batch from posted
    // owners: the move tests use "ARInvB" before the move and expect "ARInv" after it.
    void addNote(std::string_view kind, std::int64_t owner)
    {
        data::Table<data::NOTES>& notes = session().access<data::NOTES>();
        notes.clear();
        EXPECT_EQ(notes.tryPrimeAutoInc(), 0);
        notes.rec().Filename = kind;
        notes.rec().EntityID = std::to_string(owner);
        EXPECT_EQ(notes.tryInsert(), 0);
    }

    // Unlike a note, an attachment holds its owner's id as a number.
    void addAttachment(std::string_view type, std::int32_t owner)
    {
        data::Table<data::IMAGES>& images = session().access<data::IMAGES>();
        images.clear();
        EXPECT_EQ(images.tryPrimeAutoInc(), 0);
        images.rec().Type = type;
        images.rec().NumericID = owner;
        images.rec().Caption = "Scan";
        EXPECT_EQ(images.tryInsert(), 0);
    }

    // A job-cost line of the journal, billed (`billed`) by `invoiceId`.
    void addJobLine(std::int32_t recordId, const char* job, std::uint8_t billed, std::int32_t invoiceId)
    {
        // The move tests store 2 in Billed together with a batch invoice's id, and expect 1 once
        // the line carries the posted invoice's id.
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        journal.rec().JobID = job;
        journal.rec().AccountNumber = "5100";
        journal.rec().Billed = billed;
        journal.rec().BilledInvoiceID = invoiceId;
        EXPECT_EQ(journal.tryInsert(), 0);
    }

    // Returns a copy, so lines read one after the other can be compared. When the id is not found
    // the test is marked failed and the copy holds whatever is in the buffer.
    data::GLTRANS::Record jobLine(std::int32_t recordId)
    {
        data::Table<data::GLTRANS>& journal = session().access<data::GLTRANS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        EXPECT_EQ(journal.tryFetch(data::GLTRANS::KeyRecordID), 0);
        return journal.rec();
    }

    // Rows may share an order: the move test adds two for order 60, one for each of two invoices.
    void addShipment(std::int32_t orderId, std::int32_t invoiceId)
    {
        data::Table<data::ORASHD>& shipments = session().access<data::ORASHD>();
        shipments.clear();
        EXPECT_EQ(shipments.tryPrimeAutoInc(), 0);
        shipments.rec().OrderID = orderId;
        shipments.rec().InvoiceID = invoiceId;
        EXPECT_EQ(shipments.tryInsert(), 0);
    }

    // The employee is fixed at 3; whether the invoice exists is not checked here.
    void addCommission(std::int32_t invoiceId, std::uint8_t invoicePosted, const char* due)
    {
        data::Table<data::ARINVC>& commissions = session().access<data::ARINVC>();
        commissions.clear();
        EXPECT_EQ(commissions.tryPrimeAutoInc(), 0);
        commissions.rec().INVOICEID = invoiceId;
        commissions.rec().EmployeeID = 3;
        commissions.rec().InvoicePosted = invoicePosted;
        commissions.rec().CommissionDue = dec(due);
        EXPECT_EQ(commissions.tryInsert(), 0);
    }

    // The loan and the amount of 50.00 are fixed, so schedules of one invoice differ only in their
    // posted mark and their primed id.
    void addSchedule(std::int32_t invoiceId, std::uint8_t posted)
    {
        data::Table<data::GLAMORT>& schedules = session().access<data::GLAMORT>();
        schedules.clear();
        EXPECT_EQ(schedules.tryPrimeAutoInc(), 0);
        schedules.rec().LoanID = 4;
        schedules.rec().ARInvoiceID = invoiceId;
        schedules.rec().Amount = dec("50.00");
        schedules.rec().Posted = posted;
        EXPECT_EQ(schedules.tryInsert(), 0);
    }

    // Every row of a table, read in stored order.
    template <class T>
    std::vector<typename T::Record> all()
    {
        // Reading moves the table's buffer, so a reference got earlier from a builder no longer
        // shows its own row. A table that cannot be opened gives the same empty list as one
        // without rows.
        data::Table<T>& table = session().access<T>();
        std::vector<typename T::Record> found;
        if (table.tryOpen() != 0 || table.setStored() != 0)
            return found;
        while (table.tryNext() == 0)
            found.push_back(table.rec());
        return found;
    }

    // The run log's lines after the header.
    std::vector<std::string> errorsLogged()
    {
        // The empty log is handled first because begin() + 1 is not valid on an empty vector. A
        // log with only its header gives an empty list, which the tests take as no errors.
        std::vector<std::string> log = runLog();
        return log.empty() ? log : std::vector<std::string>(log.begin() + 1, log.end());
    }
};

} // namespace corlane::cormisc::testing
