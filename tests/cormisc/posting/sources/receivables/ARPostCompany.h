/*
 * Builds a small company in test tables and gives tests the run, the buffers and the work area
 * that a posting reads. Constructing ARPostCompany does the whole setup. A test then either loads
 * one invoice into the ARINV buffer and calls a posting routine with run and work, or stores batch
 * rows and calls post(). Results are read back from the ledger, the billing headers or table
 * dumps. Helpers and postings reach a table through the same session, so whatever a helper last
 * left in a buffer is what the posting finds there.
 */
#pragma once
// A company for the tests of the AR invoice posting: the source-routine test company with the
// receivables accounts in its setup (1100 A/R Trade, 1110 A/R Other, 1150 Retention Receivable,
// 1010 and 1020 cash, 2150 Sales Tax, 2160 VAT, 4100 Sales, 4200 Job Income, 4250 Job 300
// Income, 4300 Freight, 4400 Other Income, 4500 Discounts Allowed, 5500 Cost of Goods Sold), the
// customer 701 "Harbor Builders Incorporated", the jobs 100 (no income account) and 300 (4250),
// and helpers that put an invoice into the ARINV buffer, prime the run's journal 11 and read
// back what a posting wrote.

#include "cormisc/posting/engine/SourceRoutineCompany.h"

#include "cordata/tables/ARBATCH.h"
#include "cordata/tables/ARCUST.h"
#include "cordata/tables/ARDETAIL.h"
#include "cordata/tables/ARDETB.h"
#include "cordata/tables/ARINV.h"
#include "cordata/tables/ARINVALIAS.h"
#include "cordata/tables/ARINVB.h"
#include "cordata/tables/ARINVC.h"
#include "cordata/tables/ARINVREC.h"
#include "cordata/tables/ARRCPT.h"
#include "cordata/tables/ARRETREC.h"
#include "cordata/tables/ARRETRECB.h"
#include "cordata/tables/CSAUTH.h"
#include "cordata/tables/CSAUTHB.h"
#include "cordata/tables/GLAMORT.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLTRANS.h"
#include "cordata/tables/GLTRANSALIAS.h"
#include "cordata/tables/JCBILLHD.h"
#include "cordata/tables/JCHEADER.h"
#include "cordata/tables/SYSTEMS.h"
#include "cormisc/posting/engine/GeneralLedgerPrimitives.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ReceivablesWork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {

inline constexpr std::int64_t ARJournal = 11;
// Unsigned, so a test that compares it with the signed CustomerID of a ledger line casts it first.
inline constexpr std::uint32_t ARCustomerId = 701;

// One invoice put into the ARINV buffer; change the fields before loadInvoice.
struct ARTestInvoice {
    // Also makes the invoice number: 41 becomes R-41 in loadInvoice and B-41 in addBatchInvoice.
    std::uint32_t id = 41;
    // The invoice tests use 2 for a progress billing and 3 for a retention billing.
    std::uint8_t type = 0;
    std::uint8_t prepaid = 0;
    // Amounts are decimal text that dec() converts, so no binary rounding creeps into the cents.
    // The struct does not own its text: the pointers must stay valid until the invoice is loaded,
    // as string literals do.
    const char* amount = "0";
    const char* retention = "0";
    const char* tax1 = "0";
    const char* tax2 = "0";
    const char* vat = "0";
    const char* freight = "0";
    const char* misc = "0";
    const char* discount = "0";
    const char* profit = "0";
    // Job 100 sends a progress billing on to the company's 4200; choose 300 to reach a job's own
    // account, 4250.
    const char* job = "100";
    const char* costCode = "01-100";
    // Where a case names no account here or in cashAccount, the tests expect the setup's 1100 for
    // receivables and 1010 for cash.
    const char* arAccount = "";
    const char* cashAccount = "";
    const char* progressIncome = "";
    const char* checkNo = "";
    // The invoice that this one reverses; a void posting finds the billing header to release by
    // it.
    std::int32_t voidsInvoiceId = 0;
};

// Each object is a complete company with its own empty work area, so tests that need a clean
// ledger construct a new one instead of resetting an old one.
class ARPostCompany : public SourceRoutineCompany {
public:
    ARPostCompany()
    {
        // 1110, 1020, 4250 and 1300 are not named in the setup record below. A ledger line on one
        // of them therefore shows that the account came from the invoice, the job or the work
        // queues and not from a company default.
        for (const auto& [account, name] :
             {std::pair{"1100", "A/R Trade"}, {"1110", "A/R Other"}, {"1150", "Retention Receivable"},
              {"1010", "Cash"}, {"1020", "Cash Two"}, {"2150", "Sales Tax"}, {"2160", "VAT Payable"},
              {"4100", "Sales"}, {"4200", "Job Income"}, {"4250", "Job 300 Income"}, {"4300", "Freight"},
              {"4400", "Other Income"}, {"4500", "Discounts Allowed"}, {"5500", "Cost of Goods Sold"},
              {"1300", "Inventory"}}) {
            addAccount(account, name);
            addBalances(account);
        }
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        // Clearing, going to stored order and reading one row brings the company row into the
        // buffer. EXPECT is used throughout the constructor because a gtest ASSERT expands to a
        // return with no value, which a constructor does not allow.
        systems.clear();
        EXPECT_EQ(systems.setStored(), 0);
        EXPECT_EQ(systems.tryNext(), 0);
        // A reference to the buffer, not a copy: the assignments below reach the stored row only
        // through the tryUpdate that ends them.
        data::SYSTEMS::Record& setup = systems.rec();
        setup.AccountsReceivableTrade = "1100";
        setup.RetentionReceivable = "1150";
        setup.ARCash = "1010";
        setup.SalesIncome = "4100";
        setup.JobIncome = "4200";
        setup.FreightIncome = "4300";
        setup.MiscIncome = "4400";
        setup.DiscountsAllowed = "4500";
        setup.SalesTaxPayable = "2150";
        setup.VATaxAccount = "2160";
        // This text ends up in the description of the VAT line, "A/R Posting: GST".
        setup.VATaxDescription = "GST";
        setup.CostOfGoodsSold = "5500";
        // Starts at zero so that a bit found set afterwards must have been set by the posting
        // under test.
        setup.DataIntegrityTests = 0;
        EXPECT_EQ(systems.tryUpdate(), 0);
        globals().POSTTYPE = PostType::ARInvoices;
        globals().USERID = "ABC";
        // The job has to exist before setJobIncome, which fetches it by its id and fails
        // otherwise.
        addJob("300", "", 0);
        setJobIncome("300", "4250");
        data::Table<data::ARCUST>& customers = session().access<data::ARCUST>();
        EXPECT_EQ(customers.tryOpen(), 0);
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        customers.rec().CustomerName = "Harbor Builders Incorporated";
        customers.rec().CurrentBalance = dec("1000.00");
        EXPECT_EQ(customers.tryInsert(), 0);
        for (const data::TableDef* table :
             {&data::ARINV::def(), &data::ARDETAIL::def(), &data::ARINVB::def(), &data::ARDETB::def(),
              &data::ARBATCH::def(), &data::ARRCPT::def(), &data::ARINVREC::def(), &data::ARRETREC::def(),
              &data::ARRETRECB::def(), &data::ARINVC::def(), &data::CSAUTH::def(), &data::CSAUTHB::def(),
              &data::GLAMORT::def(), &data::JCBILLHD::def(), &data::GLTRANS::def(), &data::ARINVALIAS::def()})
            EXPECT_EQ(session().manager(*table).tryOpen(), 0) << table->name;
        startRunLog();
        // Comes last because it reads the SYSTEMS row updated above and the ledger table opened in
        // the loop.
        primeJournal();
    }

    // Changes the income account of an existing job. The job stays in the JCHEADER buffer
    // afterwards. A failed ASSERT leaves only this helper, and the calling test carries on.
    void setJobIncome(const char* jobId, const char* account)
    {
        data::Table<data::JCHEADER>& jobs = session().access<data::JCHEADER>();
        jobs.clear();
        jobs.rec().JobID = jobId;
        ASSERT_EQ(jobs.tryFetch(data::JCHEADER::KeyJobID), 0);
        jobs.rec().IncomeControl = account;
        ASSERT_EQ(jobs.tryUpdate(), 0);
    }

    // The company row in the SYSTEMS buffer, as the run reads it, and journal 11 primed over the
    // ledger's last line.
    void primeJournal()
    {
        data::Table<data::SYSTEMS>& systems = session().access<data::SYSTEMS>();
        systems.clear();
        ASSERT_EQ(systems.setStored(), 0);
        ASSERT_EQ(systems.tryNext(), 0);
        std::int32_t lastId = 0;
        ASSERT_EQ(LastGLRecordId(*run, lastId), 0);
        // The run's journal, last record id and line number are set before PrimeGLTrans, which
        // takes the run and prepares the ledger buffer. With an empty ledger the first posted line
        // gets record id 1 and line number 1.
        run->JournalNo = Decimal(ARJournal);
        run->GLTransRecordID = lastId;
        run->JournalLineNo = Decimal(0);
        PrimeGLTrans(*run);
    }

    // Returns the live buffer, so a test sees changes the posting made there without reading the
    // row again.
    data::SYSTEMS::Record& setup() { return session().rec<data::SYSTEMS>(); }

    // The invoice in the ARINV buffer, as the posting hands it to ARInvoicePost; with `insert`
    // also stored.
    void loadInvoice(const ARTestInvoice& row, bool insert = false)
    {
        data::Table<data::ARINV>& invoices = session().access<data::ARINV>();
        // Clearing first keeps fields of an earlier invoice from leaking into this one, since only
        // the fields listed here are set.
        invoices.clear();
        data::ARINV::Record& invoice = invoices.rec();
        invoice.InvoiceID = row.id;
        invoice.CustomerID = ARCustomerId;
        invoice.InvoiceNo = "R-" + std::to_string(row.id);
        // The two dates differ on purpose of comparison: ledger lines of an invoice are expected
        // to carry November 2, the invoice date, not November 1.
        invoice.InvoiceDate = makeDate(11, 2, 2024);
        invoice.EntryDate = makeDate(11, 1, 2024);
        invoice.Type = row.type;
        invoice.PaidWithInvoice = row.prepaid;
        invoice.Amount = dec(row.amount);
        invoice.Retention = dec(row.retention);
        invoice.Tax1 = dec(row.tax1);
        invoice.Tax2 = dec(row.tax2);
        invoice.VATax = dec(row.vat);
        invoice.FREIGHT = dec(row.freight);
        invoice.MISCCHARGE = dec(row.misc);
        invoice.DISCOUNT = dec(row.discount);
        invoice.Profit = dec(row.profit);
        invoice.JobID = row.job;
        invoice.CostCode = row.costCode;
        invoice.ARAccount = row.arAccount;
        invoice.CashAccount = row.cashAccount;
        invoice.ProgressIncomeAccount = row.progressIncome;
        invoice.CheckNo = row.checkNo;
        invoice.VoidsInvoiceID = row.voidsInvoiceId;
        invoice.Description = "Phase 2 billing";
        if (insert) {
            ASSERT_EQ(invoices.tryInsert(), 0);
        }
    }

    // Posted 0 with invoice 9 is a header still waiting for batch invoice 9; posted 1 with invoice
    // 40 is one already billed by invoice 40.
    void addBillingHeader(std::int32_t recordId, const char* jobId, std::uint8_t posted, std::int32_t invoiceId)
    {
        data::Table<data::JCBILLHD>& headers = session().access<data::JCBILLHD>();
        headers.clear();
        headers.rec().RecordID = recordId;
        headers.rec().JobID = jobId;
        headers.rec().Posted = posted;
        headers.rec().InvoiceID = invoiceId;
        ASSERT_EQ(headers.tryInsert(), 0);
    }

    // Returns a copy, so fetching the next header does not change one already held. A failed fetch
    // is recorded as a test failure, but the buffer is still returned.
    data::JCBILLHD::Record billingHeader(std::int32_t recordId)
    {
        data::Table<data::JCBILLHD>& headers = session().access<data::JCBILLHD>();
        headers.clear();
        headers.rec().RecordID = recordId;
        EXPECT_EQ(headers.tryFetch(data::JCBILLHD::KeyRecordID), 0);
        return headers.rec();
    }

    // Every ledger line in record id order.
    std::vector<data::GLTRANS::Record> ledgerLines()
    {
        std::vector<data::GLTRANS::Record> lines;
        // Reads through the alias and leaves the GLTRANS buffer alone, because that buffer holds
        // the record id and line number from which the next posted line continues.
        data::Table<data::GLTRANSALIAS>& journal = session().access<data::GLTRANSALIAS>();
        EXPECT_EQ(journal.tryOpen(), 0);
        journal.clear();
        if (journal.setFirst(data::GLTRANSALIAS::KeyRecordID) == 0) {
            while (journal.tryNext() == 0)
                lines.push_back(journal.rec());
        }
        return lines;
    }

    // "1150 C 200.00 S/J" per line: account, side, amount and journal code.
    std::vector<std::string> ledgerSummary()
    {
        // Amounts print with two decimals and the side stands apart, so a zero credit reads "1300
        // C 0.00 S/J".
        std::vector<std::string> summary;
        for (const data::GLTRANS::Record& line : ledgerLines())
            summary.push_back(std::string(line.AccountNumber.clip()) + " " + std::string(line.CreditDebit.clip()) +
                              " " + Decimal(line.Amount).toString(2) + " " + std::string(line.JournalID.clip()));
        return summary;
    }

    // ---- Batches for whole runs

    void addBatch(std::int16_t batchId)
    {
        data::Table<data::ARBATCH>& batches = session().access<data::ARBATCH>();
        batches.clear();
        batches.rec().BatchID = batchId;
        batches.rec().Description = "Batch " + std::to_string(batchId);
        ASSERT_EQ(batches.tryInsert(), 0);
    }

    // A batch invoice of `batchNo` (the batch number as the batch invoice holds it, as text).
    void addBatchInvoice(const ARTestInvoice& row, const char* batchNo)
    {
        // Only the fields set below reach the batch row. Of the amounts these are amount,
        // retention, tax1 and freight; a tax2, VAT or discount in the test invoice has no effect
        // here.
        data::Table<data::ARINVB>& invoices = session().access<data::ARINVB>();
        invoices.clear();
        data::ARINVB::Record& invoice = invoices.rec();
        invoice.InvoiceID = row.id;
        invoice.BatchNo = batchNo;
        invoice.CustomerID = ARCustomerId;
        invoice.InvoiceNo = "B-" + std::to_string(row.id);
        invoice.INVOICEDATE = makeDate(11, 2, 2024);
        invoice.EntryDate = makeDate(11, 1, 2024);
        invoice.Type = row.type;
        invoice.PaidWithInvoice = row.prepaid;
        invoice.Amount = dec(row.amount);
        invoice.Retention = dec(row.retention);
        invoice.Tax1 = dec(row.tax1);
        invoice.FREIGHT = dec(row.freight);
        invoice.JobID = row.job;
        invoice.CostCode = row.costCode;
        invoice.CashAccount = row.cashAccount;
        invoice.Description = "Batch billing " + std::to_string(row.id);
        ASSERT_EQ(invoices.tryInsert(), 0);
    }

    // A retention row of a batch retention billing.
    void addBatchRetention(std::int32_t batchInvoiceId, const char* amount, std::int32_t billedInvoiceId)
    {
        data::Table<data::ARRETRECB>& rows = session().access<data::ARRETRECB>();
        rows.clear();
        // The row is cleared, then primed, then filled, so neither earlier step can disturb the
        // fields set by hand.
        ASSERT_EQ(rows.tryPrimeAutoInc(), 0);
        rows.rec().InvoiceID = batchInvoiceId;
        rows.rec().Amount = dec(amount);
        rows.rec().InvoiceReconciled = billedInvoiceId;
        ASSERT_EQ(rows.tryInsert(), 0);
    }

    // The tagged batches posted as the engine would.
    void post()
    {
        // Set again because a test may have switched the posting type since construction.
        globals().POSTTYPE = PostType::ARInvoices;
        runSource(ARInvPosting);
    }

    // The rows of every table an AR invoice posting may change, one text per row.
    std::vector<std::string> postingTables()
    {
        // Taken before and after a run, two dumps can be compared to show what changed. A table
        // left off this list would change unnoticed.
        return dumpTables({&data::ARBATCH::def(), &data::ARINVB::def(), &data::ARDETB::def(),
                           &data::ARRETRECB::def(), &data::ARINV::def(), &data::ARDETAIL::def(),
                           &data::ARRETREC::def(), &data::ARCUST::def(), &data::ARRCPT::def(),
                           &data::ARINVREC::def(), &data::ARINVC::def(), &data::CSAUTH::def(),
                           &data::CSAUTHB::def(), &data::GLAMORT::def(), &data::JCBILLHD::def(),
                           &data::GLTRANS::def(), &data::GLBAL::def(), &data::SYSTEMS::def(),
                           &data::JCHEADER::def()});
    }

    std::vector<std::string> tableRowsOf(const data::TableDef& table) { return rows(table); }

    // Run totals and account queues. ARInvoicePost adds to them and ARInvFinal turns them into
    // ledger lines, so a test can fill them directly to try the closing step alone.
    ReceivablesWork work;
};

} // namespace corlane::cormisc::testing
