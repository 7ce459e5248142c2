// What a void does to the rows that hang on a posted AR invoice: into a void batch the batch
// invoice gets back its lines, receipt links, notes, attachments, commissions, schedules and billed
// job lines, and posting that batch writes the same ledger lines again; without a batch the
// commissions, schedules and billed job lines are released; a Preview or an Undo of the void
// leaves every table as it was.

#include "ARPostCompany.h"

#include "cordata/tables/ARINVREB.h"
#include "cordata/tables/ARRCPTB.h"
#include "cordata/tables/GLBAL.h"
#include "cordata/tables/GLLOAN.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/NOTES.h"
#include "cordata/tables/ORASHD.h"
#include "cormisc/posting/sources/receivables/ARInvPosting.h"
#include "cormisc/posting/sources/receivables/ARVoid.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace arvoidrowstest {

// Runs ARVoid on a posted job billing with dependent rows attached, then reads the tables back and
// compares them with what they held before. VoidRowsCompany posts the billing in its constructor,
// keeps the new invoice id in postedId and hangs the other rows on that id, so the posting has to
// come first. voidPosted sets the globals for the void and queues the answer to its closing
// question. The cases differ in the batch value, the preview flag and the answer, and each builds
// its own company because a void changes the rows the next case would start from.
constexpr const char* InvoicesPosted = "Accounts Receivable posting process is completed";
constexpr const char* InvoiceVoided = "Accounts Receivable voiding process is completed";
constexpr const char* VoidPreviewed = "Accounts Receivable voiding preview is completed";
// Two journal rows of the same job: 900 carries the posted invoice's id, 901 carries invoice 77.
// The second shows that a void changes job lines by invoice and not by job.
constexpr std::int32_t BilledLine = 900;
constexpr std::int32_t OtherInvoicesLine = 901;
constexpr std::uint32_t LoanId = 4;

// Copies the rows out one by one, so the result stays as it was read while later runs change the
// table. It walks the session's own table object and clears its record first, so values set there
// before the call are lost. If setStored fails the result is empty, just as for an empty table.
template <class T>
std::vector<typename T::Record> rowsOf(ARPostCompany& company)
{
    data::Table<T>& table = company.session().access<T>();
    std::vector<typename T::Record> found;
    table.clear();
    if (table.setStored() == 0)
        while (table.tryNext() == 0)
            found.push_back(table.rec());
    return found;
}

// A company with a posted progress billing of job 300 (1,000.00, 100.00 retention, 50.00 tax)
// and, hung on it, a note, an attachment, an unpaid and a part-paid commission, a posted schedule
// of loan 4, a receipt link and a billed job-cost line.
class VoidRowsCompany {
public:
    VoidRowsCompany()
    {
        // Opened before anything is posted, because hangRows inserts into several of these tables
        // and jobLine and everyTable read them.
        for (const data::TableDef* table :
             {&data::NOTES::def(), &data::IMAGES::def(), &data::GLLOAN::def(), &data::ORASHD::def(),
              &data::ARINVREB::def(), &data::ARRCPTB::def(), &data::GLTRANSALIAS::def()})
            EXPECT_EQ(company.session().manager(*table).tryOpen(), 0) << table->name;
        company.addBatch(1);
        // Batch 7 stays empty until a void puts its copy there; the billing itself goes into batch
        // 1.
        company.addBatch(7);
        ARTestInvoice billing;
        billing.id = 5;
        billing.type = 2;
        billing.amount = "1000.00";
        billing.retention = "100.00";
        billing.tax1 = "50.00";
        billing.job = "300";
        company.addBatchInvoice(billing, "1");
        data::Table<data::ARDETB>& lines = company.session().access<data::ARDETB>();
        lines.clear();
        lines.rec().DetailID = 9;
        // Ties the line to billing.id 5 in the batch. Posting gives the invoice another id, so
        // later checks use postedId and not 5.
        lines.rec().InvoiceID = 5;
        lines.rec().Description = "Phase 1";
        lines.rec().Amount = dec("1000.00");
        EXPECT_EQ(lines.tryInsert(), 0);
        // Has to be read before postBatch, which adds the 1,000.00 to the job's Billed;
        // expectJobReturned compares against this copy.
        jobBefore = company.job("300");
        postedId = postBatch(1);
        EXPECT_EQ(Decimal(company.job("300").Billed), Decimal(jobBefore.Billed) + dec("1000.00"));
        // Read straight after the first posting, since later runs may write journals of their own.
        // hangRows comes last because its rows need postedId.
        firstJournal = company.lastJournalNo();
        hangRows();
    }

    std::int32_t postBatch(std::int16_t batchId)
    {
        // Emptying the queue first leaves this batch as the only one tagged, also when an earlier
        // void left the invoice id in it.
        company.globals().TAGQUE.free();
        company.tag(batchId);
        // The answer is queued before the run because the question comes up inside post(); zero
        // remaining afterwards proves that it was asked.
        company.port().expect(InvoicesPosted, "Finish");
        company.post();
        EXPECT_EQ(company.port().remaining(), 0u);
        EXPECT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
        // Takes the last stored invoice as the new one. This matters on the second posting, when
        // the table already holds the first invoice and the void's own invoice.
        return static_cast<std::int32_t>(rowsOf<data::ARINV>(company).back().InvoiceID);
    }

    // Does not check runState, because the same method serves voids that are undone or refused;
    // callers check the outcome they expect. The batch value travels in DECIMALVARIABLE: 7 names a
    // void batch, 0 means none, and a negative value also makes no batch copy but leaves the
    // commissions alone.
    void voidPosted(std::int32_t batchValue, const char* question = InvoiceVoided, const char* answer = "Finish")
    {
        company.globals().POSTTYPE = PostType::ARInvoiceVoid;
        company.globals().GLTRANSDESC = "Billed the wrong phase";
        company.globals().DECIMALVARIABLE = Decimal(batchValue);
        company.globals().TAGQUE.free();
        company.tag(postedId);
        company.port().expect(question, answer);
        company.runSource(ARVoid);
        EXPECT_EQ(company.port().remaining(), 0u) << "the void asks its closing question";
    }

    // Account, side and amount of every line of journal `journalNo`.
    std::vector<std::string> journalLines(std::uint32_t journalNo)
    {
        // The text leaves out the journal number, so two postings compare equal when their
        // accounts, sides, amounts and line order agree. Lines with a blank account are skipped.
        std::vector<std::string> found;
        for (const data::GLTRANS::Record& line : company.ledgerLines())
            if (Decimal(line.JournalNo) == Decimal(static_cast<std::int64_t>(journalNo)) && !line.AccountNumber.clip().empty())
                found.push_back(std::string(line.AccountNumber.clip()) + " " + std::string(line.CreditDebit.clip()) + " " +
                                Decimal(line.Amount).toString(2));
        return found;
    }

    Decimal customerBalance()
    {
        data::Table<data::ARCUST>& customers = company.session().access<data::ARCUST>();
        customers.clear();
        customers.rec().CUSTOMERID = ARCustomerId;
        EXPECT_EQ(customers.tryFetch(data::ARCUST::KeyCustomerID), 0);
        return Decimal(customers.rec().CurrentBalance);
    }

    data::GLTRANS::Record jobLine(std::int32_t recordId)
    {
        // Reads through GLTRANSALIAS the rows that hangRows inserted through GLTRANS. A row that
        // is not found fails the test without ending it, and the record buffer is still returned.
        data::Table<data::GLTRANSALIAS>& journal = company.session().access<data::GLTRANSALIAS>();
        journal.clear();
        journal.rec().RecordID = recordId;
        EXPECT_EQ(journal.tryFetch(data::GLTRANSALIAS::KeyRecordID), 0) << recordId;
        return journal.rec();
    }

    Decimal loanAmount()
    {
        data::Table<data::GLLOAN>& loans = company.session().access<data::GLLOAN>();
        loans.clear();
        loans.rec().LoanID = LoanId;
        EXPECT_EQ(loans.tryFetch(data::GLLOAN::KeyLoanID), 0);
        return Decimal(loans.rec().Amount);
    }

    // Every table a void may write, one text per row.
    std::vector<std::string> everyTable()
    {
        // The table name in front of each row keeps equal rows of different tables apart. Callers
        // compare whole dumps, so an added, changed, missing or reordered row shows up.
        std::vector<std::string> dump = company.postingTables();
        for (const data::TableDef* table : {&data::ARINVREB::def(), &data::ARRCPTB::def(), &data::NOTES::def(),
                                            &data::IMAGES::def(), &data::GLLOAN::def(), &data::ORASHD::def()})
            for (const std::string& row : company.tableRowsOf(*table))
                dump.push_back(std::string(table->name) + ": " + row);
        return dump;
    }

    ARPostCompany company;
    std::int32_t postedId = 0;
    std::uint32_t firstJournal = 0;
    data::JCHEADER::Record jobBefore;

    // The job's billed and retained totals are back where they were before the posting.
    void expectJobReturned(const std::string& when)
    {
        // Reads the job again, as jobBefore is a copy from before the posting. Billed, for
        // example, rose by 1,000.00 and has to have fallen by the same amount.
        const data::JCHEADER::Record job = company.job("300");
        EXPECT_EQ(Decimal(job.Billed), Decimal(jobBefore.Billed)) << when;
        EXPECT_EQ(Decimal(job.Retained), Decimal(jobBefore.Retained)) << when;
    }

private:
    void hangRows()
    {
        // ASSERT_ macros return from the function they stand in and cannot be used in a
        // constructor, so these steps need a method returning void. A failed one skips the rows
        // after it, while the constructor and the test go on.
        data::Table<data::ARINV>& invoices = company.session().access<data::ARINV>();
        invoices.clear();
        invoices.rec().InvoiceID = static_cast<std::uint32_t>(postedId);
        ASSERT_EQ(invoices.tryFetch(data::ARINV::KeyInvoiceID), 0);
        invoices.rec().Commissioned = 1;
        invoices.rec().TMBillingGLID = BilledLine;
        invoices.rec().BillingStartID = BilledLine;
        ASSERT_EQ(invoices.tryUpdate(), 0);

        data::Table<data::NOTES>& notes = company.session().access<data::NOTES>();
        notes.clear();
        ASSERT_EQ(notes.tryPrimeAutoInc(), 0);
        // A note finds its invoice by the pair of Filename and EntityID, with the id as text. The
        // attachment below does the same with Type and a numeric id, so a void into a batch has to
        // change both halves of each pair.
        notes.rec().Filename = "ARInv";
        notes.rec().EntityID = std::to_string(postedId);
        ASSERT_EQ(notes.tryInsert(), 0);
        data::Table<data::IMAGES>& images = company.session().access<data::IMAGES>();
        images.clear();
        ASSERT_EQ(images.tryPrimeAutoInc(), 0);
        images.rec().Type = "ARInv";
        images.rec().NumericID = postedId;
        images.rec().Caption = "Signed billing";
        ASSERT_EQ(images.tryInsert(), 0);

        data::Table<data::ARINVC>& commissions = company.session().access<data::ARINVC>();
        // Two commissions that differ only in what was paid, each with 40.00 due. With batch value
        // 0 the first is deleted and the second stays with its 15.00 paid and 0.00 due.
        for (const char* paid : {"0.00", "15.00"}) {
            commissions.clear();
            ASSERT_EQ(commissions.tryPrimeAutoInc(), 0);
            commissions.rec().INVOICEID = postedId;
            commissions.rec().EmployeeID = 3;
            commissions.rec().InvoicePosted = 1;
            commissions.rec().StatusFlag = 1;
            commissions.rec().CommissionDue = dec("40.00");
            commissions.rec().CommissionPaid = dec(paid);
            ASSERT_EQ(commissions.tryInsert(), 0);
        }

        data::Table<data::GLLOAN>& loans = company.session().access<data::GLLOAN>();
        loans.clear();
        loans.rec().LoanID = LoanId;
        // The loan starts at 1,000.00 and its posted schedule is 50.00, so a released schedule
        // shows as 1,050.00 on the loan and one that waits in a batch leaves 1,000.00.
        loans.rec().Amount = dec("1000.00");
        ASSERT_EQ(loans.tryInsert(), 0);
        data::Table<data::GLAMORT>& schedules = company.session().access<data::GLAMORT>();
        schedules.clear();
        ASSERT_EQ(schedules.tryPrimeAutoInc(), 0);
        schedules.rec().LoanID = static_cast<std::int32_t>(LoanId);
        schedules.rec().ARInvoiceID = postedId;
        schedules.rec().Amount = dec("50.00");
        schedules.rec().Posted = 1;
        schedules.rec().ScheduleStatus = 1;
        ASSERT_EQ(schedules.tryInsert(), 0);

        data::Table<data::ARRCPT>& receipts = company.session().access<data::ARRCPT>();
        receipts.clear();
        ASSERT_EQ(receipts.tryPrimeAutoInc(), 0);
        receipts.rec().CUSTOMERID = static_cast<std::int32_t>(ARCustomerId);
        receipts.rec().Amount = dec("300.00");
        receipts.rec().Posted = 1;
        ASSERT_EQ(receipts.tryInsert(), 0);
        data::Table<data::ARINVREC>& links = company.session().access<data::ARINVREC>();
        links.clear();
        ASSERT_EQ(links.tryPrimeAutoInc(), 0);
        // Takes the number from the receipt record just inserted, so the receipt has to be written
        // before its link.
        links.rec().ReceiptNumber = static_cast<std::uint32_t>(receipts.rec().ReceiptNumber);
        links.rec().InvoiceID = static_cast<std::uint32_t>(postedId);
        links.rec().CustomerID = static_cast<std::int32_t>(ARCustomerId);
        links.rec().AmountReceived = dec("300.00");
        ASSERT_EQ(links.tryInsert(), 0);

        data::Table<data::GLTRANS>& journal = company.session().access<data::GLTRANS>();
        // Both rows are marked billed on job 300 and differ only in their record id and the
        // invoice that billed them.
        for (const auto& [recordId, invoiceId] : {std::pair{BilledLine, postedId}, {OtherInvoicesLine, 77}}) {
            journal.clear();
            journal.rec().RecordID = recordId;
            journal.rec().JobID = "300";
            journal.rec().Billed = 1;
            journal.rec().BilledInvoiceID = invoiceId;
            ASSERT_EQ(journal.tryInsert(), 0);
        }
    }
};

TEST(ARVoidRowsTest, PreviewAndUndoLeaveEveryTableAsItWas)
{
    struct Case {
        const char* name;
        std::uint8_t preview;
        std::int32_t batchValue;
        const char* question;
    };
    for (const Case& c : {Case{"undo", 0, 0, InvoiceVoided}, Case{"undo into a batch", 0, 7, InvoiceVoided},
                          Case{"preview", 1, 0, VoidPreviewed}, Case{"preview into a batch", 1, 7, VoidPreviewed}}) {
        VoidRowsCompany posted;
        // Taken after the constructor, so the baseline includes the posted billing and the rows
        // hung on it.
        const std::vector<std::string> before = posted.everyTable();
        // Set only now, so that the constructor's posting is a real one and the preview applies to
        // the void alone.
        posted.company.module.PreviewMode = c.preview;
        // The preview cases are answered with Undo as well; only the wording of the question
        // differs between the two modes.
        posted.voidPosted(c.batchValue, c.question, "Undo");
        EXPECT_EQ(posted.everyTable(), before) << c.name;
        EXPECT_EQ(posted.company.globals().POSTTYPE, PostType::NotCommitted) << c.name;
    }
}

TEST(ARVoidRowsTest, IntoABatchEveryRowComesBackAndPostsToTheSameLedgerLines)
{
    VoidRowsCompany posted;
    const std::vector<std::string> firstPosting = posted.journalLines(posted.firstJournal);
    // Without this check two empty lists would pass the comparison at the end of the test.
    ASSERT_FALSE(firstPosting.empty());
    // The balance with the billing posted once. The same figure after the second posting shows
    // that the void took the billing off before it was added again.
    const Decimal billedBalance = posted.customerBalance();
    posted.voidPosted(7);
    ASSERT_EQ(posted.company.run->runState, RunState::WentThrough) << ::testing::PrintToString(posted.company.runLog());

    const std::vector<data::ARINVB::Record> batch = rowsOf<data::ARINVB>(posted.company);
    ASSERT_EQ(batch.size(), 1u);
    // The batch copy has an id of its own, and the rows below are checked against that id and not
    // against postedId.
    const auto batchId = static_cast<std::int32_t>(batch[0].InvoiceID);
    EXPECT_EQ(batch[0].BatchNo.str(), "7");
    EXPECT_EQ(Decimal(batch[0].Amount), dec("1000.00"));
    EXPECT_EQ(Decimal(batch[0].Retention), dec("100.00"));
    const std::vector<data::ARDETB::Record> lines = rowsOf<data::ARDETB>(posted.company);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].InvoiceID, batchId);
    EXPECT_EQ(Decimal(lines[0].Amount), dec("1000.00"));
    const std::vector<data::ARINVREB::Record> links = rowsOf<data::ARINVREB>(posted.company);
    ASSERT_EQ(links.size(), 1u) << "only the receipt link, not the void's own";
    EXPECT_EQ(static_cast<std::int32_t>(links[0].InvoiceID), batchId);
    EXPECT_EQ(Decimal(links[0].AmountReceived), dec("300.00"));
    ASSERT_EQ(rowsOf<data::ARRCPTB>(posted.company).size(), 1u);
    EXPECT_EQ(Decimal(rowsOf<data::ARRCPTB>(posted.company)[0].Amount), dec("300.00"));
    const std::vector<data::NOTES::Record> notes = rowsOf<data::NOTES>(posted.company);
    ASSERT_EQ(notes.size(), 1u);
    // Joins both halves of the note's link into one check: for batch invoice 12 the text has to be
    // ARInvB12.
    EXPECT_EQ(notes[0].Filename.str() + notes[0].EntityID.str(), "ARInvB" + std::to_string(batchId));
    const std::vector<data::IMAGES::Record> images = rowsOf<data::IMAGES>(posted.company);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Type.str(), "ARInvB");
    EXPECT_EQ(images[0].NumericID, batchId);
    const std::vector<data::ARINVC::Record> commissions = rowsOf<data::ARINVC>(posted.company);
    ASSERT_EQ(commissions.size(), 2u) << "the batch keeps every commission, paid or not";
    for (const data::ARINVC::Record& commission : commissions) {
        EXPECT_EQ(commission.INVOICEID, batchId);
        EXPECT_EQ(commission.InvoicePosted, 0);
        EXPECT_EQ(Decimal(commission.CommissionDue), dec("40.00"));
    }
    const std::vector<data::GLAMORT::Record> schedules = rowsOf<data::GLAMORT>(posted.company);
    ASSERT_EQ(schedules.size(), 1u);
    EXPECT_EQ(schedules[0].ARInvoiceID, batchId);
    EXPECT_EQ(schedules[0].Posted, 0);
    EXPECT_EQ(posted.loanAmount(), dec("1000.00")) << "the schedule waits with the batch invoice, not on the loan";
    // Billed is 2 while the line waits with a batch invoice, 1 once that invoice is posted and 0
    // when the line is free.
    EXPECT_EQ(posted.jobLine(BilledLine).Billed, 2);
    EXPECT_EQ(posted.jobLine(BilledLine).BilledInvoiceID, batchId);
    EXPECT_EQ(posted.jobLine(OtherInvoicesLine).BilledInvoiceID, 77);
    posted.expectJobReturned("voided into a batch");

    // A second void of the same invoice is refused and writes nothing, also no second batch copy;
    // the run halts with the reason, naming the invoice and its void invoice.
    const std::vector<std::string> afterVoid = posted.everyTable();
    std::int32_t voidingId = 0;
    // The voided invoice stays in the table, and its VoidLinkID leads to the invoice that voided
    // it.
    for (const data::ARINV::Record& invoice : rowsOf<data::ARINV>(posted.company))
        if (static_cast<std::int32_t>(invoice.InvoiceID) == posted.postedId)
            voidingId = invoice.VoidLinkID;
    ASSERT_NE(voidingId, 0);
    // The whole text has to match, with a bar between reason and closing line. With posted id 6
    // and void invoice 7 it starts "ARI:InvoiceID=6 is voided already (by 7)".
    const std::string refused = "ARI:InvoiceID=" + std::to_string(posted.postedId) + " is voided already (by " +
                                std::to_string(voidingId) + "); not voided.|Accounts Receivable voiding process was halted.";
    posted.voidPosted(7, refused.c_str(), "OK");
    EXPECT_EQ(posted.company.run->runState, RunState::Stopped);
    EXPECT_EQ(posted.everyTable(), afterVoid);

    // Posted again, the batch invoice writes the ledger lines of the first posting.
    const std::int32_t repostedId = posted.postBatch(7);
    // The journal number is asked for after the second posting, so it belongs to that run.
    EXPECT_EQ(posted.journalLines(posted.company.lastJournalNo()), firstPosting);
    EXPECT_EQ(posted.customerBalance(), billedBalance);
    EXPECT_EQ(posted.jobLine(BilledLine).BilledInvoiceID, repostedId);
    EXPECT_EQ(posted.jobLine(BilledLine).Billed, 1);
}

// Without a void batch (0) commissions nobody was paid are deleted and the part-paid one keeps
// what was paid with nothing more due; a negative batch value leaves the commissions alone. Either
// way the schedule goes back to its loan and the job line this invoice billed is free again.
TEST(ARVoidRowsTest, WithoutABatchCommissionsSchedulesAndBilledJobLinesAreReleased)
{
    struct Case {
        std::int32_t batchValue;
        std::vector<std::string> commissions; // paid / due / status / invoice per row
    };
    // Batch value 0 leaves one of the two commissions, with status 0 and nothing due. With -1 both
    // rows stay as hangRows wrote them, in the order they were inserted.
    for (const Case& c : {Case{0, {"15.00/0.00/0/posted"}}, Case{-1, {"0.00/40.00/1/posted", "15.00/40.00/1/posted"}}}) {
        VoidRowsCompany posted;
        posted.voidPosted(c.batchValue);
        ASSERT_EQ(posted.company.run->runState, RunState::WentThrough) << ::testing::PrintToString(posted.company.runLog());

        std::vector<std::string> commissions;
        for (const data::ARINVC::Record& row : rowsOf<data::ARINVC>(posted.company))
            commissions.push_back(Decimal(row.CommissionPaid).toString(2) + "/" + Decimal(row.CommissionDue).toString(2) +
                                  "/" + std::to_string(row.StatusFlag) + "/" +
                                  (row.INVOICEID == posted.postedId ? "posted" : std::to_string(row.INVOICEID)));
        EXPECT_EQ(commissions, c.commissions) << c.batchValue;

        const std::vector<data::GLAMORT::Record> schedules = rowsOf<data::GLAMORT>(posted.company);
        ASSERT_EQ(schedules.size(), 1u);
        EXPECT_EQ(schedules[0].Posted, 0) << c.batchValue;
        EXPECT_EQ(schedules[0].ARInvoiceID, 0) << c.batchValue;
        EXPECT_EQ(schedules[0].ScheduleStatus, 0) << c.batchValue;
        // 1,000.00 on the loan plus the 50.00 schedule that came back to it.
        EXPECT_EQ(posted.loanAmount(), dec("1050.00")) << c.batchValue;
        EXPECT_EQ(posted.jobLine(BilledLine).Billed, 0) << c.batchValue;
        EXPECT_EQ(posted.jobLine(BilledLine).BilledInvoiceID, 0) << c.batchValue;
        EXPECT_EQ(posted.jobLine(OtherInvoicesLine).Billed, 1) << c.batchValue;
        EXPECT_EQ(posted.jobLine(OtherInvoicesLine).BilledInvoiceID, 77) << c.batchValue;
        EXPECT_TRUE(rowsOf<data::ARINVB>(posted.company).empty()) << c.batchValue;
        posted.expectJobReturned("voided without a batch");
        // With no batch copy to move to, the note stays under the posted invoice's name.
        EXPECT_EQ(rowsOf<data::NOTES>(posted.company).at(0).Filename.str(), "ARInv") << c.batchValue;
    }
}

} // namespace arvoidrowstest
} // namespace corlane::cormisc::testing
