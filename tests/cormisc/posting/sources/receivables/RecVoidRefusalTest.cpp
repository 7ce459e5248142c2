// Receipt voids that must write nothing: a number naming no posted receipt, a voided or void
// receipt, a receipt with a refund, a second void of the same receipt, an empty tag list; and a
// cancelled, undone or previewed void, which leaves every table as it was.

#include "RecVoidCompany.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace corlane::cormisc::testing {
namespace recvoidrefusaltest {

// Runs receipt voids in a RecVoidCompany and compares the rows returned by voidTables before and
// after, so that a stray write shows up as a difference. The parameterized suite prepares one
// refused receipt per RefusalCase next to the good receipt 60; the separate tests void receipt 60
// itself or tag nothing. Dialog texts and their answers are queued on the port before the run that
// will ask them. Only the doubled tag and the first of two voids are meant to write, and they are
// checked by run state, row counts or balance.
constexpr const char* NothingToPost = "Nothing to post; selected batches are empty.";

// A company with receipt 60 of 1,000.00 applied to invoice 41 of job 300.
void addAppliedReceipt(RecVoidCompany& company)
{
    // The row is a reference into the company's buffer, so changes to it must come before
    // storeInvoice. With 1000.00 of 1000.00 reconciled the invoice is fully paid, which gives a
    // void something to take back.
    data::ARINV::Record& row = company.invoiceRow(41, "1000.00", "300");
    row.AmountReconciled = dec("1000.00");
    company.storeInvoice();
    // No number is set: the application below names receipt 60, so this relies on 60 being the
    // default number of a RecVoidReceipt.
    RecVoidReceipt receipt;
    receipt.amount = "1000.00";
    receipt.fee = "12.00";
    company.addReceipt(receipt);
    company.addApplication(60, 41, "1000.00", "0", "0", "0", "0", "300");
    company.setJobFigures("300", "1000.00", "0.00", "0.00");
}

// The two texts are matched differently: reason has to occur somewhere in a log line, while halted
// is the start of the dialog text, which the test completes. The lambdas given for setUp capture
// nothing, so they convert to a plain function pointer.
struct RefusalCase {
    const char* name;
    std::int32_t tagged;
    const char* reason; // in the run log
    const char* halted; // the reason the run halts with
    void (*setUp)(RecVoidCompany&);
};

class RecVoidRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RecVoidRefusalTest, TheReceiptIsRefusedWithItsReasonAndNothingIsWritten)
{
    const RefusalCase& c = GetParam();
    RecVoidCompany company;
    addAppliedReceipt(company);
    c.setUp(company);
    // Read after setUp, so that the receipt a case adds counts as part of the state to be kept.
    const std::vector<std::string> before = company.voidTables();
    // For number 99 this gives "ARR:ReceiptNumber=99 names no receipt; not voided.|Receipts
    // voiding process was halted."
    company.port().expect(std::string(c.halted) + "; not voided.|Receipts voiding process was halted.", "OK");

    company.voidReceipts({c.tagged}, 4, nullptr);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    const std::vector<std::string> log = company.runLog();
    // Guards the access to log[1] below; the reason is expected in the second line of the run log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_NE(log[1].find(c.reason), std::string::npos) << log[1];
    EXPECT_EQ(company.voidTables(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, RecVoidRefusalTest,
    ::testing::Values(
        RefusalCase{"UnknownNumber", 99, "ARR:ReceiptNumber=99 names no receipt; not voided",
                    "ARR:ReceiptNumber=99 names no receipt", [](RecVoidCompany&) {}},
        RefusalCase{"NotPosted", 62, "ARR:ReceiptNumber=62 is not posted", "ARR:ReceiptNumber=62 is not posted",
                    [](RecVoidCompany& company) {
                        RecVoidReceipt moved;
                        moved.number = 62;
                        moved.amount = "50.00";
                        // The other cases leave this field alone or set it to 2; the zero is what
                        // makes the receipt unposted.
                        moved.posted = 0;
                        company.addReceipt(moved);
                    }},
        RefusalCase{"VoidedAlready", 63, "is voided already (by ReceiptNumber 64)",
                    "ARR:ReceiptNumber=63 is voided already (by 64)",
                    [](RecVoidCompany& company) {
                        RecVoidReceipt voided;
                        voided.number = 63;
                        voided.amount = "50.00";
                        // Receipt 64 is not added in this case: the link number alone is enough
                        // for the refusal.
                        voided.voidId = 64;
                        company.addReceipt(voided);
                    }},
        RefusalCase{"AVoidReceipt", 64, "is a void receipt (it voids ReceiptNumber 63)",
                    "ARR:ReceiptNumber=64 is a void receipt (of 63)",
                    [](RecVoidCompany& company) {
                        RecVoidReceipt paired;
                        paired.number = 64;
                        paired.amount = "-50.00";
                        paired.voidId = 63;
                        // Both this case and the one before carry a void link. The negative amount
                        // and the posted value 2 set the void receipt apart from the voided one,
                        // and the expected reason differs accordingly.
                        paired.posted = 2;
                        company.addReceipt(paired);
                    }},
        RefusalCase{"WithARefund", 65, "has a refund of 25.00, whose check a void would leave standing",
                    "ARR:ReceiptNumber=65 has a refund of 25.00",
                    [](RecVoidCompany& company) {
                        RecVoidReceipt refunded;
                        refunded.number = 65;
                        refunded.amount = "75.00";
                        refunded.refund = "25.00";
                        company.addReceipt(refunded);
                    }}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

TEST(RecVoidRefusalRunTest, ASecondVoidOfTheSameReceiptIsRefused)
{
    RecVoidCompany company;
    addAppliedReceipt(company);
    company.voidReceipts({60});
    ASSERT_EQ(company.run->runState, RunState::WentThrough) << ::testing::PrintToString(company.runLog());
    // The first void rightly writes, so the state to be kept is the one after it.
    const std::vector<std::string> afterFirst = company.voidTables();
    std::int32_t voiding = 0; // the void receipt: the highest number in use
    for (const data::ARRCPT::Record& receipt : company.all<data::ARRCPT>())
        voiding = std::max(voiding, static_cast<std::int32_t>(receipt.ReceiptNumber));

    company.port().expect("ARR:ReceiptNumber=60 is voided already (by " + std::to_string(voiding) +
                              "); not voided.|Receipts voiding process was halted.",
                          "OK");
    company.voidReceipts({60}, 0, nullptr);

    EXPECT_EQ(company.run->runState, RunState::Stopped);
    EXPECT_EQ(company.voidTables(), afterFirst);
}

TEST(RecVoidRefusalRunTest, TheSameNumberTaggedTwiceIsVoidedOnce)
{
    RecVoidCompany company;
    addAppliedReceipt(company);
    // Starting from zero makes the count visible in the balance: one void of 1,000.00 leaves
    // 1000.00, a second one would leave 2000.00.
    company.setCustomerBalance("0.00");
    // The doubled tag makes the run complete with errors, so finishing takes this right, and the
    // backup question follows the Finish answer.
    company.setFinishRight(MayFinishWithErrors);
    company.port()
        .expect("Receipts voiding process is completed with ERROR(S).", "Finish")
        .expect("Did you backup prior to this posting?", "Yes");

    company.voidReceipts({60, 60}, 0, nullptr);

    ASSERT_EQ(company.globals().POSTTYPE, PostType::Committed) << ::testing::PrintToString(company.runLog());
    // Receipt 60 and one void receipt; the applications below likewise number two, the original
    // and one more for the void.
    EXPECT_EQ(company.all<data::ARRCPT>().size(), 2u);
    EXPECT_EQ(company.customerBalance(), dec("1000.00"));
    EXPECT_EQ(company.all<data::ARINVREC>().size(), 2u);
}

TEST(RecVoidRefusalRunTest, AnEmptyTagListPostsNothing)
{
    RecVoidCompany company;
    addAppliedReceipt(company);
    const std::vector<std::string> before = company.voidTables();
    company.port().expect(NothingToPost, "OK");

    company.voidReceipts({}, 0, nullptr);

    // An empty list ends in a state of its own, not in Stopped as a refused receipt does.
    EXPECT_EQ(company.run->runState, RunState::NothingToPost);
    EXPECT_EQ(company.voidTables(), before);
}

TEST(RecVoidRefusalRunTest, CancelUndoAndPreviewLeaveEveryTableAsItWas)
{
    struct Case {
        const char* name;
        int stopAtCheck;
        std::uint8_t preview;
        int batchNo;
        // Question and answer pairs, in the order in which they are queued on the port.
        std::vector<std::pair<const char*, const char*>> answers;
    };
    for (const Case& c :
         {Case{"cancel", 1, 0, 0,
               {{"Do you wish to cancel the posting?", "Yes"}, {"Receipts voiding process was halted.", "OK"}}},
          Case{"undo", 0, 0, 0, {{ReceiptVoidDone, "Undo"}}},
          Case{"undo into a batch", 0, 0, 4, {{ReceiptVoidDone, "Undo"}}},
          Case{"preview into a batch", 0, 1, 4, {{"Receipts voiding preview is completed", "Undo"}}}}) {
        // A fresh company for each case keeps one run's settings and queued answers from reaching
        // the next.
        RecVoidCompany company;
        addAppliedReceipt(company);
        const std::vector<std::string> before = company.voidTables();
        company.stopAtCheck = c.stopAtCheck;
        company.module.PreviewMode = c.preview;
        for (const auto& [question, answer] : c.answers)
            company.port().expect(question, answer);

        company.voidReceipts({60}, c.batchNo, nullptr);

        EXPECT_EQ(company.voidTables(), before) << c.name;
        // Unchanged tables are not enough: the posting type must also tell the caller that nothing
        // was committed, where the doubled tag test expects Committed.
        EXPECT_EQ(company.globals().POSTTYPE, PostType::NotCommitted) << c.name;
    }
}

} // namespace recvoidrefusaltest
} // namespace corlane::cormisc::testing
